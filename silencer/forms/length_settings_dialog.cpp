#include "silencer/forms/length_settings_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/text.h"
#include "platform/qt/forms.h"
#include "silencer/core/length_setting_text.h"
#include "silencer/core/silencer_state.h"

namespace rq {

TForm8::TForm8(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm8");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  platform::SetupFixedDialog(this, 295, 196, "Length Settings");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });

  QLabel** labels[] = {&Label1, &Label2, &Label3};
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
  const char* labelNames[] = {"Label1", "Label2", "Label3"};
  const char* editNames[] = {"Edit1", "Edit2", "Edit3"};
  const char* captions[] = {"Minimum [mm]", "Maximum [mm]", "Step [mm]"};
  const platform::RowLayout layout{.labelX = 20, .labelWidth = 130, .editX = 156, .editWidth = 118};
  for (int i = 0; i < 3; ++i) {
    const platform::EditRow row =
        platform::MakeEditRow(this, layout, labelNames[i], captions[i], editNames[i], 18 + i * 38);
    *labels[i] = row.label;
    *edits[i] = row.edit;
  }

  Button1 = platform::MakeDefaultButton(this, "Button1", "OK", 40, 148, 100, 30);
  platform::BindClick(Button1, [this] { Button1Click(); });
  Button2 = platform::MakeButton(this, "Button2", "Cancel", 156, 148, 100, 30);
  platform::BindClick(Button2, [this] { Button2Click(); });
}

void TForm8::FormShow() {
  const LengthSearch& search = State().Search;
  Edit1->setText(platform::ToQt(LengthSettingText(search.LengthSearch_Min)));
  Edit2->setText(platform::ToQt(LengthSettingText(search.LengthSearch_Max)));
  Edit3->setText(platform::ToQt(LengthSettingText(search.LengthSearch_Step)));
}

void TForm8::Button1Click() {
  LengthSearch& search = State().Search;
  search.LengthSearch_Min = platform::ReadFloat(platform::EditText(Edit1));
  search.LengthSearch_Max = platform::ReadFloat(platform::EditText(Edit2));
  search.LengthSearch_Step = platform::ReadFloat(platform::EditText(Edit3));
  accept();
}

void TForm8::Button2Click() { reject(); }

}  // namespace rq
