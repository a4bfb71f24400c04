#include "silencer/forms/length_settings_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "platform/core/text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/controls.h"
#include "platform/qt/geometry.h"
#include "platform/qt/handler.h"
#include "silencer/core/silencer_state.h"
#include "silencer/core/length_setting_text.h"

namespace rq {
namespace {

// A number is read from at most 31 characters; the edits take no more.
constexpr int kNumberEditLength = 31;

}  // namespace

TForm8::TForm8(QWidget* owner) : QDialog(owner) {
  setObjectName("Form8");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  platform::SetupFixedDialog(this, 295, 196, "Length Settings");

  QLabel** labels[] = {&Label1, &Label2, &Label3};
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
  const char* captions[] = {"Minimum [mm]", "Maximum [mm]", "Step [mm]"};
  for (int i = 0; i < 3; ++i) {
    const int y = 18 + i * 38;
    auto* label = new QLabel(captions[i], this);
    label->setObjectName(QString("Label%1").arg(i + 1));
    platform::SetLegacyGeometry(label, 20, y, 130, 24);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("Edit%1").arg(i + 1));
    edit->setMaxLength(kNumberEditLength);
    platform::SetLegacyGeometry(edit, 156, y, 118, 24);
    label->setBuddy(edit);
    *labels[i] = label;
    *edits[i] = edit;
  }

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setAutoDefault(false);
  platform::SetLegacyGeometry(Button1, 40, 148, 100, 30);
  platform::BindClick(Button1, [this] { Button1Click(); });
  Button2 = new QPushButton("Cancel", this);
  Button2->setObjectName("Button2");
  Button2->setAutoDefault(false);
  platform::SetLegacyGeometry(Button2, 156, 148, 100, 30);
  platform::BindClick(Button2, [this] { Button2Click(); });
}

void TForm8::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  platform::RunHandler([this] { FormShow(); });
}

void TForm8::FormShow() {
  const LengthSearch& search = State().Search;
  Edit1->setText(QString::fromStdString(LengthSettingText(search.LengthSearch_Min)));
  Edit2->setText(QString::fromStdString(LengthSettingText(search.LengthSearch_Max)));
  Edit3->setText(QString::fromStdString(LengthSettingText(search.LengthSearch_Step)));
}

void TForm8::Button1Click() {
  LengthSearch& search = State().Search;
  search.LengthSearch_Min = platform::ReadFloat(Edit1->text().toStdString());
  search.LengthSearch_Max = platform::ReadFloat(Edit2->text().toStdString());
  search.LengthSearch_Step = platform::ReadFloat(Edit3->text().toStdString());
  accept();
}

void TForm8::Button2Click() { reject(); }

}  // namespace rq
