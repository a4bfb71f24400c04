/*
 * Edits an eight-band spectrum of the shared state through a window that two small subclasses
 * specialise. The base class builds the rows, fills the edits from Values() when shown and writes
 * them back on OK. Values() returns a reference into State(), so OK changes the program's input
 * directly, and Stored() then lets a subclass pass the change on.
 */
#include "silencer/forms/octave_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/text.h"
#include "platform/qt/forms.h"
#include "silencer/core/input_rules.h"
#include "silencer/forms/main_window.h"

namespace rq {

OctaveDialog::OctaveDialog(QWidget* owner, const char* name, const char* caption,
                           const char* labelStem)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  platform::SetupFixedDialog(this, 392, 273, caption);
  // The edits are filled at show time because Values() is pure virtual here: the subclass part
  // does not exist until this constructor has returned.
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });

  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
  const platform::RowLayout layout{.labelX = 20, .labelWidth = 130, .editX = 156, .editWidth = 100};
  for (int i = 0; i < kBandCount; ++i) {
    const std::string labelName = "Label" + std::to_string(i + 1);
    const std::string editName = "Edit" + std::to_string(i + 1);
    const QString text =
        platform::ToQt(platform::Format("%s %dHz [dB]", labelStem, kBandFrequencies[i]));
    // Rows are 31 apart: the first stands at 14, the third (250 Hz) at 14 + 2 * 31 = 76.
    const platform::EditRow row =
        platform::MakeEditRow(this, layout, labelName.c_str(), text, editName.c_str(), 14 + i * 31);
    *labels[i] = row.label;
    *edits[i] = row.edit;
  }

  Button1 = platform::MakeDefaultButton(this, "Button1", "OK", 276, 14, 100, 30);
  platform::BindClick(Button1, [this] { Button1Click(); });
  Button2 = platform::MakeButton(this, "Button2", "Cancel", 276, 52, 100, 30);
  platform::BindClick(Button2, [this] { Button2Click(); });
}

std::array<QLineEdit*, kBandCount> OctaveDialog::Edits() const {
  return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
}

void OctaveDialog::FormShow() {
  const Octaves& values = Values();
  const auto edits = Edits();
  for (int i = 0; i < kBandCount; ++i) edits[i]->setText(platform::ToQt(OctaveEditText(values[i])));
}

void OctaveDialog::Button1Click() {
  Octaves& values = Values();
  const auto edits = Edits();
  // The text is what gets stored, so a value keeps only the two decimals shown: 12.346 appears as
  // 12.35 and OK stores 12.35.
  for (int i = 0; i < kBandCount; ++i)
    values[i] = platform::ReadFloat(platform::EditText(edits[i]));
  // Must follow the loop, since TForm3 reads the new values back from the state here.
  Stored();
  accept();
}

void OctaveDialog::Button2Click() { reject(); }

TForm3::TForm3(QWidget* owner) : OctaveDialog(owner, "TForm3", "De Data", "De") {}

Octaves& TForm3::Values() { return State().Input.Silencer_RequiredAttenuation; }

void TForm3::Stored() {
  // Without a main window only the state changes.
  if (TForm1* main = Form1()) {
    main->Edit11->setText(platform::ToQt(OctaveEditText(Values()[2])));
  }
}

TForm4::TForm4(QWidget* owner) : OctaveDialog(owner, "TForm4", "Fan", "Lw") {}

Octaves& TForm4::Values() { return State().Input.Silencer_FanSoundPower; }

}  // namespace rq
