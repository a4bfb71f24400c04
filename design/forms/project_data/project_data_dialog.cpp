/*
 * Fills five edits from the shared project state when the dialog is shown, and copies them back as
 * each edit is left and once more when the dialog closes. The constructor builds the widgets and
 * binds the handlers, which work on State() directly, so there is no working copy and no way to
 * cancel an edit. Two of the buttons open a further form with this dialog as its owner.
 */
#include "design/forms/project_data/project_data_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "design/forms/form_openers.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"

namespace mur5 {

using platform::EditText;
using platform::ToQt;

TForm14::TForm14(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm14");
  platform::SetupFixedDialog(this, 902, 586, "Данные о проекте");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormShow(); });
  Hooks().BindClose([this] { FormClose(); });
  Hooks().SetKeys(platform::EscapeKey::Ignored);

  const QFont labelFont = platform::LegacyFont("Arial", 18);
  auto label = [&](const char* name, const char* text, int y) {
    QLabel* l = platform::MakeLabel(this, name, text, 16, y);
    l->setFont(labelFont);
    l->setStyleSheet("color: rgb(128, 0, 0);");
    platform::SetLabelText(l, l->text());
    return l;
  };
  Label1 = label("Label1", "Проект", 32);
  Label2 = label("Label2", "Пользователь", 64);
  Label3 = label("Label3", "Объект", 96);
  Label4 = label("Label4", "Проектировщик", 128);
  Label5 = label("Label5", "Информация", 160);

  // Each edit takes the y of its label. The column ends at 169 + 699 = 868, level to a pixel with
  // the buttons below, which end at 714 + 153 = 563 + 304 = 867.
  auto edit = [&](const char* name, int y, int maxLength) {
    return platform::MakeEdit(this, name, 169, y, 699, 24, maxLength);
  };
  // The capacity cuts text set by code as well as typed text: 300 characters put into this edit
  // leave 255.
  Edit1 = edit("Edit1", 32, kProjectTextCapacity);
  Edit1->setFont(platform::LegacyFont("MS Sans Serif", 15));
  Edit2 = edit("Edit2", 64, kProjectTextCapacity);
  Edit3 = edit("Edit3", 96, kProjectTextCapacity);
  Edit4 = edit("Edit4", 128, kProjectTextCapacity);
  // The information text has a field of 1023 characters; the edit holds no more than that.
  Edit5 = edit("Edit5", 160, kProjectInfoCapacity);

  const QFont buttonFont = platform::LegacyFont("Arial", 18);
  auto button = [&](const char* name, const char* text, int x, int y, int w, int h) {
    QPushButton* b = platform::MakeButton(this, name, text, x, y, w, h);
    b->setFont(buttonFont);
    return b;
  };
  Button2 = button("Button2", "Закрыть", 714, 202, 153, 24);
  Button1 = button("Button1", "Критерии для расчета", 563, 263, 304, 25);
  Button3 = button("Button3", "Расчет воздухораспределения", 563, 295, 304, 25);

  // The order follows the buttons down the window (y 202, 263, 295), not their numbers, so Button2
  // comes before Button1.
  platform::SetTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Button2, Button1, Button3});

  platform::BindExit(Edit1, [this] { Edit1Exit(); });
  platform::BindExit(Edit2, [this] { Edit2Exit(); });
  platform::BindExit(Edit3, [this] { Edit3Exit(); });
  platform::BindExit(Edit4, [this] { Edit4Exit(); });
  platform::BindExit(Edit5, [this] { Edit5Exit(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
}

void TForm14::FormShow() {
  const ProjectState& s = State();
  Edit1->setText(ToQt(s.Project_Name));
  Edit2->setText(ToQt(s.Project_User));
  Edit3->setText(ToQt(s.Project_Object));
  Edit4->setText(ToQt(s.Project_Designer));
  Edit5->setText(ToQt(s.Project_Info));
}

// The exit handlers store the text as it stands, without trimming or checking it, and leave
// Project_Modified alone. An emptied edit stores an empty text.
void TForm14::Edit1Exit() { State().Project_Name = EditText(Edit1); }
void TForm14::Edit2Exit() { State().Project_User = EditText(Edit2); }
void TForm14::Edit3Exit() { State().Project_Object = EditText(Edit3); }
void TForm14::Edit4Exit() { State().Project_Designer = EditText(Edit4); }
void TForm14::Edit5Exit() { State().Project_Info = EditText(Edit5); }

// Stores all five again because an edit can hold text that no exit has copied, for example text
// set by code while the focus was elsewhere.
void TForm14::FormClose() {
  Edit1Exit();
  Edit2Exit();
  Edit3Exit();
  Edit4Exit();
  Edit5Exit();
}

void TForm14::Button2Click() { close(); }

void TForm14::Button1Click() {
  // Reset before the form opens, so that a page number left from earlier, say 5, does not carry
  // over into this opening.
  State().Criteria_StartPage = 0;
  OpenCriteriaForm(this);
}

void TForm14::Button3Click() { OpenDesignForm(this); }

void OpenProjectDataDialog(QWidget* owner) {
  TForm14 dialog(owner);
  // Blocks until the dialog closes. FormClose has stored the texts by then, so the caller can read
  // them from State() straight away.
  dialog.exec();
}

}  // namespace mur5
