// The print preview: each opening starts in English without geometry, the choices redraw the
// preview, "Print" puts the same sheet on one page, and a missing logo is reported once.
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/core/recording_print_job.h"
#include "platform/qt/forms.h"
#include "platform/qt/qt_print_jobs.h"
#include "platform/testing/form_driver.h"
#include "silencer/core/project_file.h"
#include "silencer/core/table_fixture.h"
#include "silencer/forms/main_window.h"
#include "silencer/forms/print_preview_window.h"
#include "silencer/forms/rq_forms_fixture.h"
#include "silencer/output/data_sheet_texts.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/text_boxes.h"
#include "silencer/output/data_sheet.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"

namespace rq {
namespace print_preview_window_test {
namespace {

class PrintPreviewTest : public RqFormsTest {
 protected:
  void SetUp() override {
    RqFormsTest::SetUp();
    State() = testing::ThinSilencer(1500);
    SilencerState& s = State();
    s.Input.Silencer_AirFlow = 12960;
    s.Header.SilencerProject_FileName = "hall.pro";
    s.Header.SilencerProject_Name = "Dvorana Łódź – Зал";
    s.Result.Result_Attenuation = {6, 11, 18, 27, 33, 29, 21, 14};
    s.Result.Result_FlowNoise = {52, 50, 48, 45, 42, 38, 33, 28};
  }
  void RemoveLogo() { std::filesystem::remove(m_program.File("sorvel 166x60.bmp")); }
};

// At 96 ppi the page is drawn at the 342 × 486 of its box: the page frame's right and bottom
// edges show.
TEST_F(PrintPreviewTest, PageShowsWholeAt96Ppi) {
  m_services->SetPixelsPerInch(96);
  TForm12 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  EXPECT_EQ(w.Image1->size(), QSize(342, 486));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*w.Image1, QColor(0, 0, 0)));
}

TEST_F(PrintPreviewTest, EveryOpeningStartsInEnglishWithoutGeometry) {
  State().Print = PrintSettings{5, 1};
  TForm12 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  EXPECT_EQ(State().Print.Print_Language, 0);
  EXPECT_EQ(State().Print.Print_Geometry, 0);
  EXPECT_TRUE(w.RadioButtons[0]->isChecked());
  EXPECT_FALSE(w.CheckBox1->isChecked());
  const QImage english = w.Image1->Snapshot();
  EXPECT_EQ(english.size(), QSize(428, 607));
  EXPECT_EQ(english.pixel(0, 0), qRgb(255, 255, 255));  // left of the binding margin
  EXPECT_EQ(english.pixel(38, 300), qRgb(0, 0, 0));     // the page frame at 0.09·W

  w.RadioButtons[2]->setChecked(true);
  EXPECT_EQ(State().Print.Print_Language, 2);
  EXPECT_NE(w.Image1->Snapshot(), english);
  EXPECT_EQ(w.windowTitle(), "Print Preview");
  w.CheckBox1->setChecked(true);
  EXPECT_EQ(State().Print.Print_Geometry, 1);
  w.CheckBox1->setChecked(false);
  EXPECT_EQ(State().Print.Print_Geometry, 0);
  w.RadioButtons[0]->setChecked(true);
  EXPECT_EQ(w.Image1->Snapshot(), english);  // the same values give the same picture
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
  air_testing::Click(w.Button1);
  EXPECT_FALSE(w.isVisible());
}

// The printed page carries the choice of the preview; on 4800 × 6800 pixels the title stands at
// (0.12·W, 0.025·W).
TEST_F(PrintPreviewTest, PrintPutsThePreviewedSheetOnOnePage) {
  TForm12 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  w.RadioButtons[2]->setChecked(true);
  w.CheckBox1->setChecked(true);
  m_services->QueuePrintCancel();
  air_testing::Click(w.Button2);
  platform::RecordingPrintJob& job = m_services->QueuePrintJob(4800, 6800);
  air_testing::Click(w.Button2);
  EXPECT_EQ(m_services->PrintDialogs(), 2);
  ASSERT_TRUE(job.Ended());
  EXPECT_EQ(job.Title(), "Silencer calculation");
  const platform::RecordedCall* title = job.Page().FindText("Расчет шумоглушителя");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->points[0], (platform::Point{576, 120}));
  EXPECT_EQ(title->font.charset, 204);
  EXPECT_NE(job.Page().FindText("H=600"), nullptr);                   // the geometry
  EXPECT_EQ(job.Page().FindText("Уровень шума")->points[0].x, 3600);  // the table only
  EXPECT_EQ(job.Page().CallsOf(platform::CallKind::StretchDraw).size(), 1u);
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

// The sheet is drawn without the logo; the preview says so once however often it repaints, a
// print says so for its page, and the job is ended so that the next print works.
TEST_F(PrintPreviewTest, MissingLogoIsReportedOnceAndLeavesNoJobOpen) {
  RemoveLogo();
  TForm12 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  for (int i : {3, 4, 0}) w.RadioButtons[i]->setChecked(true);
  w.FormPaint();
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("sorvel 166x60.bmp"), std::string::npos);

  platform::RecordingPrintJob& first = m_services->QueuePrintJob(4800, 6800);
  air_testing::Click(w.Button2);
  EXPECT_TRUE(first.Ended());
  EXPECT_NE(first.Page().FindText("RQ-2 / 100 / 6   1200x600x1500"), nullptr);
  EXPECT_EQ(m_services->ErrorBoxes().size(), 2u);
  platform::RecordingPrintJob& second = m_services->QueuePrintJob(4800, 6800);
  air_testing::Click(w.Button2);
  EXPECT_TRUE(second.Ended());
}

// Every text of the seven languages is in the face the sheet's Arial stands for, so no letter
// falls back to another font or a blank box; a page printed to PDF holds one page with that
// face embedded.
TEST_F(PrintPreviewTest, PdfPageKeepsEveryScript) {
  const QFont arial(platform::SubstituteTypeface("Arial"));
  ASSERT_EQ(QFontInfo(arial).family(), "Liberation Sans");
  const QRawFont raw = QRawFont::fromFont(arial);
  for (int language = 0; language < kSheetLanguageCount; ++language) {
    const SheetTexts& t = SheetTextsOf(language);
    const SheetUnits& u = SheetUnitsOf(language);
    std::vector<const char*> texts{
        t.title,         t.attenuationChart, t.flowNoiseChart,     t.projectHeading,
        t.inputTitle,    t.typeLabel,        t.attenuationTable,   t.flowNoiseTable,
        t.requestsTitle, t.keyTitle,         t.resultsTitle,       u.levelUnit,
        u.frequencyUnit, u.bandHeading,      u.attenuationHeading, u.flowNoiseHeading};
    texts.insert(texts.end(), t.projectLabels.begin(), t.projectLabels.end());
    texts.insert(texts.end(), t.requests.begin(), t.requests.end());
    texts.insert(texts.end(), u.inputRows.begin(), u.inputRows.end());
    texts.insert(texts.end(), u.resultRows.begin(), u.resultRows.end());
    for (const char* text : texts) {
      for (char32_t c : QString::fromUtf8(text).toUcs4())
        EXPECT_TRUE(raw.supportsCharacter(c)) << language << " " << text;
    }
  }

  class PdfServices : public platform::ScriptedServices {
   public:
    explicit PdfServices(std::string path) : m_path(std::move(path)) {}
    std::unique_ptr<platform::PrintJob> PrintDialog() override {
      return std::make_unique<platform::PdfFileJob>(m_path, 150);
    }

   private:
    std::string m_path;
  } pdf(m_work.File("sheet.pdf"));
  TForm12 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  platform::ScopedServices installed(pdf);
  w.RadioButtons[5]->setChecked(true);
  air_testing::Click(w.Button2);
  EXPECT_TRUE(pdf.ErrorBoxes().empty());
  QFile file(QString::fromStdString(m_work.File("sheet.pdf")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
  EXPECT_TRUE(bytes.contains("LiberationSans"));
}

// The sheet of every language printed into a PDF file, its texts measured in the faces the
// file holds: each text that starts inside a box or chart of the sheet ends inside it, also
// for project texts longer than their rows (set smaller and shown whole, or cut with "…" when
// they hold all the 255 characters the file keeps).
TEST_F(PrintPreviewTest, EveryLanguagesTextsEndInsideTheirBoxes) {
  const std::string name = "Office building Ljubljana, block C, ventilation unit AHU-3 supply side";
  const std::string info =
      "Second variant with guide rails; offer valid until 31.01.2027; see drawing M-301";
  const std::string longest = StoreProjectText(std::string(300, 'W'));  // cut to 255
  for (int language = 0; language < 2 * kSheetLanguageCount; ++language) {
    SCOPED_TRACE(language);
    const bool longTexts = language >= kSheetLanguageCount;
    SilencerHeader& header = State().Header;
    header.SilencerProject_Name = longTexts ? name : "Dvorana Łódź – Зал";
    header.SilencerProject_Info = longTexts ? info : "";
    header.SilencerProject_Designer = longTexts ? longest : "";
    const PrintSettings settings{language % kSheetLanguageCount, 0};
    platform::PdfFileJob job(m_work.File("boxes.pdf"), 600);
    ASSERT_TRUE(job.Begin("sheet"));
    const int kW = job.PageWidth(), kH = job.PageHeight();
    platform::RecordingCanvas layout(kW, kH, 600);
    (void)DrawDataSheet(layout, State(), settings, platform::ProgramFolder() + kSheetLogoFile);
    std::vector<platform::Rect> boxes;
    for (const platform::RecordedCall& c : layout.CallsOf(platform::CallKind::Rectangle)) {
      if (c.pen.color == platform::Color{0, 51, 153}) boxes.push_back(c.rect);
    }
    ASSERT_FALSE(boxes.empty());
    air_testing::TextBoxCanvas measured(job.PageCanvas());
    (void)DrawDataSheet(measured, State(), settings, platform::ProgramFolder() + kSheetLogoFile);
    ASSERT_TRUE(job.End());
    if (longTexts) {
      auto drawn = [&](const std::string& text) {
        return std::ranges::any_of(measured.Boxes(),
                                   [&](const air_testing::TextBox& t) { return t.text == text; });
      };
      EXPECT_TRUE(drawn(name));
      EXPECT_TRUE(drawn(info));
      EXPECT_TRUE(std::ranges::any_of(measured.Boxes(), [](const air_testing::TextBox& t) {
        return t.text.starts_with("WW") && t.text.ends_with("W\u2026");
      }));
    }
    for (const air_testing::TextBox& t : measured.Boxes()) {
      for (const platform::Rect& b : boxes) {
        if (t.box.left < b.left || t.box.left >= b.right || t.box.top < b.top ||
            t.box.top >= b.bottom) {
          continue;
        }
        EXPECT_LE(t.box.right, b.right) << "'" << t.text << "' in the box from " << b.left;
      }
    }
  }
}

// The captions of the check boxes and radio buttons show whole beside their indicators and
// inside their group boxes, at 96 and 120 ppi (and at twice the pixels in the scaled run):
// "Geometry" lost its last letter and stood on its group's frame.
TEST_F(PrintPreviewTest, CheckAndRadioCaptionsShowWhole) {
  for (int ppi : {96, 120}) {
    SCOPED_TRACE(ppi);
    m_services->SetPixelsPerInch(ppi);
    auto preview = air_testing::OpenForm<TForm12>(nullptr);
    EXPECT_TRUE(air_testing::CaptionsShowWhole(preview.get()));
    auto main = air_testing::OpenForm<TForm1>();
    EXPECT_TRUE(air_testing::CaptionsShowWhole(main.get()));
  }
}

}  // namespace
}  // namespace print_preview_window_test
}  // namespace rq
