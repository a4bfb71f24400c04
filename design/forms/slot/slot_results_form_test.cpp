// The slot diffuser results window driven as a user drives it, on the fixture tables of
// slot_test_fixture.h in a temporary program folder: the section of each mode with its angle
// controls, the track bar's angle and redraw, the results and legend pages with the sound
// table's message and the picture's menu (the layout's reference is checked with the slot
// tab's windows).
#include "design/forms/slot/slot_results_form.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "design/forms/slot/slot_views.h"
#include "design/forms/terminal_windows/jet_type_form.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "design/slot/slot_results.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_types.h"
#include "design/slot/slot_test_fixture.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace slot_results_form_test {
namespace {

using air_testing::kBlue;
using air_testing::kMaroon;
using air_testing::kRed;

using air_testing::PixelsOf;

ProjectState Cold(int mode) {
  ProjectState s = slot::SlotDesign();
  s.SlotDiffuser_Mode = mode;
  s.SlotDiffuser_MountHeight = 2.5f;
  return s;
}

ProjectState Warm(int mode) {
  ProjectState s = Cold(mode);
  s.Supply_TemperatureK = 301;
  return s;
}

class SlotResultsFormTest : public slot::SlotTablesTest {
 protected:
  void TearDown() override {
    slot::SlotTablesTest::TearDown();
    State() = ProjectState{};
  }
  static bool AngleShown(const TForm30& form) {
    return form.Label3->isVisible() && form.TrackBar5->isVisible() && form.StaticText1->isVisible();
  }
  air_testing::ScopedScriptedServices services;
};

// The angle controls show only where the track bar sets an angle: mode 3 with the free jet
// (clearance above 0.3 m) and mode 7. Both print buttons are enabled.
// A ZU-14/2 cooling along the wall (mode 3), mounted at 1.9 m in a 3 m room with a 1.8 m zone,
// on either wall: on the screen "h=1.9" and "occ=1.8" stand apart and readable.
TEST_F(SlotResultsFormTest, WallModeMountLabelStandsApartFromTheZoneLabel) {
  services->SetPixelsPerInch(96);
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    ProjectState s = Cold(3);
    s.SlotDiffuser_Type = slot::kSlotSeriesZU14;
    s.SlotDiffuser_SlotCountIndex = 1;
    s.SlotDiffuser_MountHeight = 1.9f;
    s.SlotDiffuser_WallSide = side;
    State() = s;
    auto form = air_testing::OpenForm<TForm30>(nullptr);
    air_testing::SaveScreenshot(*form->Image1);
    EXPECT_TRUE(air_testing::TextsReadableAndApart(*form->Image1, 0));
    EXPECT_TRUE(air_testing::TextInkReadable(*form->Image1));
  }
}

TEST_F(SlotResultsFormTest, OpensOnTheSectionOfTheModeWithItsAngleControls) {
  struct Case {
    const char* name;
    ProjectState design;
    bool angle;
    QColor jets;
  };
  ProjectState coanda = Cold(3);
  coanda.SlotDiffuser_MountHeight = 2.6925f;  // c = 3 − 2.6925 − 0.0075 = 0.3 m
  const Case cases[] = {
      {"mode 0", Cold(0), false, kBlue},         {"mode 3 free", Cold(3), true, kBlue},
      {"mode 3 attached", coanda, false, kBlue}, {"mode 4", Warm(4), false, kRed},
      {"mode 7", Warm(7), true, kRed},           {"mode 8", Cold(8), false, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State() = c.design;
    State().SlotDiffuser_SlotWidth = State().SlotDiffuser_FaceWidth = 0;
    auto form = air_testing::OpenForm<TForm30>(nullptr);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_EQ(AngleShown(*form), c.angle);
    EXPECT_GT(PixelsOf(*form->Image1, c.jets), 20);
    // The window keeps the sizes its drawing leaves, as the page does.
    EXPECT_GT(State().SlotDiffuser_SlotWidth, 0);
    EXPECT_GT(State().SlotDiffuser_FaceWidth, 0);
    EXPECT_EQ(form->StaticText1->text().toStdString(), c.angle ? "0 °" : "");
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_TRUE(form->Button5->isEnabled());
  }
  EXPECT_TRUE(services->ErrorBoxes().empty());
  EXPECT_TRUE(services->Messages().empty());
}

// Mode 3 stores the position, mode 7 minus it; both redraw while their jet can be drawn. A
// mode 7 slot too close to the ceiling keeps the picture until the page is shown again.
TEST_F(SlotResultsFormTest, TrackBarStoresTheAngleAndRedraws) {
  struct Case {
    const char* name;
    ProjectState design;
    int position;
    float angle;
    const char* text;
    bool redraws;
  };
  ProjectState close = Warm(7);
  close.SlotDiffuser_MountHeight = 2.9f;
  const Case cases[] = {
      {"mode 3", Cold(3), 30, 30, "30 °", true},
      {"mode 7", Warm(7), 15, -15, "-15 °", true},
      {"mode 7 under the ceiling", close, 15, -15, "-15 °", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State() = c.design;
    auto form = air_testing::OpenForm<TForm30>(nullptr);
    const QImage before = form->Image1->Snapshot();
    form->TrackBar5->setValue(c.position);
    EXPECT_EQ(State().SlotDiffuser_JetAngle, c.angle);
    EXPECT_EQ(form->StaticText1->text().toStdString(), c.text);
    EXPECT_EQ(form->Image1->Snapshot() != before, c.redraws);
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    EXPECT_EQ(form->TrackBar5->value(), c.position);
    EXPECT_EQ(form->StaticText1->text().toStdString(), c.text);
    EXPECT_NE(form->Image1->Snapshot(), before);  // drawn at the new angle
  }
  // A mode without an angle stores nothing, whatever moves the bar.
  State() = Cold(0);
  auto form = air_testing::OpenForm<TForm30>(nullptr);
  form->TrackBar5->setValue(10);
  EXPECT_EQ(State().SlotDiffuser_JetAngle, 0);
}

TEST_F(SlotResultsFormTest, ResultsAndLegendPages) {
  State() = Cold(1);
  State().SlotDiffuser_nl = 2;
  auto form = air_testing::OpenForm<TForm30>(nullptr);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ProjectState copy = State();
  const std::string expected = slot::SlotResultText(copy, *slot::ComputeSlotResults(copy));
  EXPECT_EQ(form->Label1->text().toStdString(), expected);
  EXPECT_NE(expected.find("vH1 = "), std::string::npos);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  const std::string legend = form->Label2->text().toStdString();
  EXPECT_EQ(legend, slot::SlotLegendText());
  EXPECT_EQ(std::count(legend.begin(), legend.end(), '\n'), 21);
  EXPECT_TRUE(legend.starts_with("dtz   [ K ] :   Рабочая разность температур\n"));
  EXPECT_NE(expected.find("\nLW63 = "), std::string::npos);  // the slot sound, not another's
  EXPECT_TRUE(services->Messages().empty());
}

// The sound table's limit is told each time the page is shown; the rest of the text stays.
TEST_F(SlotResultsFormTest, FlowBeyondTheSoundTableIsToldOnEveryShow) {
  State() = Cold(0);
  State().SlotDiffuser_FlowPerMetre = 125;
  auto form = air_testing::OpenForm<TForm30>(nullptr);
  for (int show = 1; show <= 2; ++show) {
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
    ASSERT_EQ(services->Messages().size(), static_cast<size_t>(show));
    EXPECT_EQ(services->Messages().back().caption, "LpA");
    EXPECT_EQ(services->Messages().back().icon, platform::MsgIcon::Information);
    EXPECT_EQ(services->Messages().back().text, slot::kSlotSoundFlowMessage);
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  }
  const std::string text = form->Label1->text().toStdString();
  EXPECT_NE(text.find("Vol = 125.0л/с м"), std::string::npos);
  EXPECT_EQ(text.find("LW63"), std::string::npos);
}

TEST_F(SlotResultsFormTest, AMissingDatabaseIsReportedAndTheTextKept) {
  State() = Cold(0);
  auto form = air_testing::OpenForm<TForm30>(nullptr);
  std::filesystem::remove(m_dir.File("WFlp.sqlite"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("WFlp.sqlite"), std::string::npos);
  EXPECT_TRUE(form->Label1->text().isEmpty());
}

// The explanations come as warnings; each view opens owned by the window.
TEST_F(SlotResultsFormTest, ThePictureMenuExplainsAndOpensTheViews) {
  State() = Cold(0);
  auto form = air_testing::OpenForm<TForm30>(nullptr);
  EXPECT_EQ(form->Image1->toolTip().toStdString(), "Нажмите правую кнопку мыши !");
  std::string items;
  for (QAction* a : form->PopupMenu1->actions()) {
    items += a->objectName().toStdString() + " " + a->text().toStdString() + "; ";
  }
  EXPECT_EQ(items,
            "SeparationPoint1 Точка отрыва при охлаждении; PenetrationDistance1 Расстояние "
            "проникания для отопления; Placement1 Размещение диффузоров; Typeofairdischarge1 "
            "Тип струи; ");
  form->PenetrationDistance1->trigger();  // mode 0: nothing to tell
  form->SeparationPoint1->trigger();
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(services->Messages()[0].icon, platform::MsgIcon::Warning);
  EXPECT_TRUE(services->Messages()[0].text.starts_with(
      "Точка отрыва струи от потолка находится на расстоянии 5.1м !\n"));

  struct Opening {
    int mode;
    QAction* item;
    const char* window;
  };
  for (const Opening& o :
       {Opening{0, form->Placement1, "TForm31"}, Opening{3, form->Placement1, "TForm32"},
        Opening{7, form->Placement1, "TForm32"},
        Opening{8, form->Typeofairdischarge1, "TForm33"}}) {
    SCOPED_TRACE(o.window);
    State().SlotDiffuser_Mode = o.mode;
    air_testing::ModalScript script;
    std::string opened;
    QWidget* owner = nullptr;
    script.Then([&](QWidget* w) {
      opened = w->objectName().toStdString();
      owner = w->parentWidget();
      w->close();
    });
    o.item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(opened, o.window);
    EXPECT_EQ(owner, form.get());
  }
}

// On a 96-ppi screen the section shows whole, the angle controls and the buttons readable.
TEST_F(SlotResultsFormTest, SectionShowsWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  for (const ProjectState& design : {Cold(0), Cold(3), Warm(7)}) {
    SCOPED_TRACE(design.SlotDiffuser_Mode);
    State() = design;
    auto form = air_testing::OpenForm<TForm30>(nullptr);
    EXPECT_TRUE(air_testing::ShowsWholePicture(*form->Image1, kMaroon));
  }
}

// The longest text (two-sided jets between two diffusers and the whole sound block) and the
// legend stand above the buttons, inside the window.
TEST_F(SlotResultsFormTest, LongestTextAndLegendFitTheirPagesAt96Ppi) {
  services->SetPixelsPerInch(96);
  State() = Cold(1);
  State().SlotDiffuser_nl = 2;
  State().SlotDiffuser_X2 = 3;
  State().Criteria_SoundIncrease = 3;
  auto form = air_testing::OpenForm<TForm30>(nullptr);
  for (auto [page, label, button] : {std::tuple{form->TabSheet2, form->Label1, form->Button2},
                                     std::tuple{form->TabSheet3, form->Label2, form->Button3}}) {
    ASSERT_TRUE(form->PageControl1->SetActivePage(page));
    QApplication::processEvents();
    air_testing::SaveScreenshot(*page);
    const std::string name = page->objectName().toStdString();
    EXPECT_LT(label->geometry().bottom(), button->geometry().top()) << name;
    EXPECT_LT(label->geometry().right(), page->width()) << name;
  }
}

// Both "Напечатать" buttons print the same one-page report of the design; Cancel prints nothing.
TEST_F(SlotResultsFormTest, BothPrintButtonsPrintTheReport) {
  m_dir.WriteFile(report::kReportLogoFile, air_testing::BmpHeader(166, 60));
  State() = Cold(0);
  auto form = air_testing::OpenForm<TForm30>(nullptr);
  platform::RecordingPrintJob& first = services->QueuePrintJob(4800, 6800);
  air_testing::Click(form->Button4);
  ASSERT_TRUE(first.Ended());
  EXPECT_NE(first.Page().FindText("Воздухораспределение :"), nullptr);
  EXPECT_NE(first.Page().FindText("Результаты расчета для охлаждения :"), nullptr);
  platform::RecordingPrintJob& second = services->QueuePrintJob(4800, 6800);
  air_testing::Click(form->Button5);
  ASSERT_TRUE(second.Ended());
  EXPECT_EQ(second.Page().Dump(), first.Page().Dump());
  services->QueuePrintCancel();
  air_testing::Click(form->Button4);
  EXPECT_EQ(services->PrintDialogs(), 3);
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

}  // namespace
}  // namespace slot_results_form_test
}  // namespace mur5
