#include "design/forms/project_data/project_data_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "design/forms/form_openers.h"
#include "design/project/project_state.h"
#include "platform/qt/fonts.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

TForm14::TForm14(QWidget* owner) : QDialog(owner) {
  setObjectName("Form14");
  platform::SetupFixedDialog(this, 902, 586, "Данные о проекте");
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  const QFont labelFont = platform::LegacyFont("Arial", 18);
  auto label = [&](const char* name, const char* text, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(name);
    l->setFont(labelFont);
    l->setStyleSheet("color: rgb(128, 0, 0);");
    l->adjustSize();
    l->move(platform::Px(16), platform::Px(y));
    return l;
  };
  Label1 = label("Label1", "Проект", 32);
  Label2 = label("Label2", "Пользователь", 64);
  Label3 = label("Label3", "Объект", 96);
  Label4 = label("Label4", "Проектировщик", 128);
  Label5 = label("Label5", "Информация", 160);

  auto edit = [&](const char* name, int y, int maxLength) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    platform::SetLegacyGeometry(e, 169, y, 699, 24);
    return e;
  };
  Edit1 = edit("Edit1", 32, kProjectTextCapacity);
  Edit1->setFont(platform::LegacyFont("MS Sans Serif", 15));
  Edit2 = edit("Edit2", 64, kProjectTextCapacity);
  Edit3 = edit("Edit3", 96, kProjectTextCapacity);
  Edit4 = edit("Edit4", 128, kProjectTextCapacity);
  // The information text has a field of 1023 characters; the edit holds no more than that.
  Edit5 = edit("Edit5", 160, kProjectInfoCapacity);

  const QFont buttonFont = platform::LegacyFont("Arial", 18);
  auto button = [&](const char* name, const char* text, int x, int y, int w, int h) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(name);
    b->setFont(buttonFont);
    b->setAutoDefault(false);
    platform::SetLegacyGeometry(b, x, y, w, h);
    return b;
  };
  Button2 = button("Button2", "Закрыть", 714, 202, 153, 24);
  Button1 = button("Button1", "Критерии для расчета", 563, 263, 304, 25);
  Button3 = button("Button3", "Расчет воздухораспределения", 563, 295, 304, 25);

  QWidget::setTabOrder(Edit1, Edit2);
  QWidget::setTabOrder(Edit2, Edit3);
  QWidget::setTabOrder(Edit3, Edit4);
  QWidget::setTabOrder(Edit4, Edit5);
  QWidget::setTabOrder(Edit5, Button2);
  QWidget::setTabOrder(Button2, Button1);
  QWidget::setTabOrder(Button1, Button3);

  platform::BindExit(Edit1, [this] { Edit1Exit(); });
  platform::BindExit(Edit2, [this] { Edit2Exit(); });
  platform::BindExit(Edit3, [this] { Edit3Exit(); });
  platform::BindExit(Edit4, [this] { Edit4Exit(); });
  platform::BindExit(Edit5, [this] { Edit5Exit(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
}

void TForm14::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunHandler([this] { FormShow(); });
}

void TForm14::done(int result) {
  platform::RunHandler([this] { FormClose(); });
  QDialog::done(result);
}

// No button is the cancel button, so Escape does not close the dialog.
void TForm14::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm14::FormShow() {
  const ProjectState& s = State();
  Edit1->setText(Q(s.Project_Name));
  Edit2->setText(Q(s.Project_User));
  Edit3->setText(Q(s.Project_Object));
  Edit4->setText(Q(s.Project_Designer));
  Edit5->setText(Q(s.Project_Info));
}

void TForm14::Edit1Exit() { State().Project_Name = S(Edit1); }
void TForm14::Edit2Exit() { State().Project_User = S(Edit2); }
void TForm14::Edit3Exit() { State().Project_Object = S(Edit3); }
void TForm14::Edit4Exit() { State().Project_Designer = S(Edit4); }
void TForm14::Edit5Exit() { State().Project_Info = S(Edit5); }

void TForm14::FormClose() {
  Edit1Exit();
  Edit2Exit();
  Edit3Exit();
  Edit4Exit();
  Edit5Exit();
}

void TForm14::Button2Click() { close(); }

void TForm14::Button1Click() {
  State().Criteria_StartPage = 0;
  OpenCriteriaForm(this);
}

void TForm14::Button3Click() { OpenDesignForm(this); }

void OpenProjectDataDialog(QWidget* owner) {
  TForm14 dialog(owner);
  dialog.exec();
}

}  // namespace mur5
