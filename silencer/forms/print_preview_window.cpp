/*
 * Previews the data sheet and prints it. Each choice of language or geometry is first written to
 * State().Print and then the preview is redrawn, because PrintToCanvas takes its settings from
 * there and not from the controls. The preview and the printer share that one drawing method, so
 * the paper follows the same settings as the screen. Errors from either path end in ReportError.
 */
#include "silencer/forms/print_preview_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/program_folder.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "silencer/core/silencer_state.h"
#include "silencer/core/wording.h"
#include "silencer/output/data_sheet.h"

namespace rq {
namespace {

// The position of a caption is the number LanguageClick stores in Print_Language, so reordering
// this list changes what each button selects.
constexpr const char* kLanguageCaptions[7] = {"English", "Slovenian", "Russian",   "German",
                                              "Serbian", "Polish",    "Portuguese"};
constexpr const char* kPrintTitle = "Silencer calculation";

void ReportError(const platform::Error& error) {
  platform::Services::Current().ErrorBox(rq::DescribeError(error));
}

}  // namespace

TForm12::TForm12(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm12");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 596, 639, "Print Preview");
  const QFont arial = platform::LegacyFont("Arial", 15);
  Panel1 = platform::MakePanel(this, "Panel1", 10, 12, 438, 617, platform::PanelBevel::Styled);
  Image1 = platform::MakeImageBox(Panel1, "Image1", 3, 3, 428, 607);
  Image1->SetShowsPage(true);
  Button1 = platform::MakeButton(this, "Button1", "OK", 468, 14, 112, 31);
  Button2 = platform::MakeButton(this, "Button2", "Print", 468, 51, 112, 31);
  GroupBox2 = platform::MakeGroupBox(this, "GroupBox2", "Template", 460, 158, 125, 56);
  // 104 wide and 27 down, not the 89 and 23 it had: at 96 ppi the caption in Arial 15 ran
  // past the box and lost its last letter, and the indicator stood on the group's frame, whose
  // top lies below the title here. The group box holds the moved box.
  CheckBox1 = platform::MakeCheckBox(GroupBox2, "CheckBox1", "Geometry", 11, 27, 104, 21);
  GroupBox1 = platform::MakeGroupBox(this, "GroupBox1", "Language", 460, 229, 125, 261);
  for (int i = 0; i < 7; ++i) {
    const std::string name = "RadioButton" + std::to_string(i + 1);
    // Tops run from 37 to 37 + 32 * 6 = 229, inside the box's height of 261. The last button is
    // wider for its longer caption and still ends at 15 + 103 = 118 of 125.
    RadioButtons[i] = platform::MakeRadio(GroupBox1, name.c_str(), kLanguageCaptions[i], 15,
                                          37 + 32 * i, i == 6 ? 103 : 91, i == 6 ? 17 : 21);
  }
  // Qt hands a group box's font down to its children, so the radio buttons and the check box need
  // no entry here.
  for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, GroupBox1, GroupBox2})
    w->setFont(arial);
  // Matches the language 0 that FormShow puts in the state.
  RadioButtons[0]->setChecked(true);

  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormShow(); });
  for (int i = 0; i < 7; ++i) platform::BindClick(RadioButtons[i], [this, i] { LanguageClick(i); });
  platform::BindClick(CheckBox1, [this] { CheckBox1Click(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
}

void TForm12::FormShow() {
  State().Print = PrintSettings{0, 0};
  FormPaint();
}

void TForm12::FormPaint() {
  platform::Result<void> drawn =
      Image1->SetDrawing([this](platform::Canvas& canvas) { return PrintToCanvas(canvas); });
  // Every click on a language or on the check box draws again; the flag limits the error box to
  // one per window object, however often the drawing fails.
  if (!drawn && !m_logoReported) {
    m_logoReported = true;
    ReportError(drawn.error());
  }
}

void TForm12::LanguageClick(int language) {
  State().Print.Print_Language = language;
  FormPaint();
}

void TForm12::CheckBox1Click() {
  State().Print.Print_Geometry = CheckBox1->isChecked() ? 1 : 0;
  FormPaint();
}

void TForm12::Button1Click() { close(); }

void TForm12::Button2Click() {
  // No job means nothing is printed and no error is shown.
  std::unique_ptr<platform::PrintJob> job = platform::Services::Current().PrintDialog();
  if (!job) return;
  // The page callback returns nothing, so a drawing error is carried out through this variable and
  // reported once PrintOnePage has returned. It is kept apart from the print result: both can
  // fail, and then two boxes appear. m_logoReported plays no part here, so each print reports its
  // own error.
  std::optional<platform::Error> logoError;
  const platform::Result<void> printed =
      platform::PrintOnePage(*job, kPrintTitle, [&](platform::Canvas& canvas, int, int) {
        if (platform::Result<void> drawn = PrintToCanvas(canvas); !drawn) logoError = drawn.error();
      });
  if (logoError) ReportError(*logoError);
  if (!printed) ReportError(printed.error());
}

platform::Result<void> TForm12::PrintToCanvas(platform::Canvas& canvas) {
  const SilencerState& state = State();
  return DrawDataSheet(canvas, state, state.Print, platform::ProgramFolder() + kSheetLogoFile);
}

}  // namespace rq
