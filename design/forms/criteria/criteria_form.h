#pragma once
// TForm2 "Критерии для расчета": the design criteria of the room, one page per criterion.
// The comfort page ("Условия  комфорта") finds the optimal room temperature (left panel) and
// the allowed air velocity of the occupied zone (right panel); the other pages carry their
// captions and the frame buttons. Every value goes into ProjectState as soon as it is read or
// computed; closing writes nothing, and nothing here marks the project as modified.
// Opened with OpenCriteriaForm (form_openers.h) on the page Criteria_StartPage names.

#include "platform/qt/legacy_form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class PageControl;
}

namespace mur5 {

class TForm2 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* owner);

  // Runs each time the form is about to be shown, before its page control shows its page (so
  // that only the start page's show handler runs when the form opens): chooses the start page from
  // Criteria_StartPage (0 the comfort page, 5 the acoustics page; any other value leaves the
  // page of the new form, the comfort page).
  void FormShow();

  // Comfort page: fills both panels from ProjectState and checks the stored categories'
  // buttons (which runs a category's computation when its button was not checked yet).
  void TabSheet2Show();
  // "Вычислить" of the left panel, also the exit of Edit13: the optimal room temperature and
  // its band from the five inputs and Criteria_PmvLimit.
  void Button5Click();
  // "Вычислить" of the right panel, also the exit of Edit17: the allowed air velocity from the
  // local temperature, the turbulence and Criteria_DraughtLimit.
  void Button4Click();
  // Comfort categories A, B, C: store limit and index, then compute.
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  // Draught categories A, B, C: store limit and index, then compute.
  void RadioButton4Click();
  void RadioButton5Click();
  void RadioButton6Click();
  // "Метаболизм " and "Одежда ": show the stored metabolism (clothing) in its edit and focus
  // it. Neither recomputes.
  void Button6Click();
  void Button7Click();
  // Both "Закрыть" buttons: close the form.
  void Button14Click();
  // "Расчет воздухораспределения": opens the design form over this one.
  void Button11Click();
  // "Напечатать" on the acoustics page: prints the design criteria report (criteria_report.h).
  void Button16Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet2 = nullptr;  // "Условия  комфорта"
  QWidget* TabSheet3 = nullptr;  // "Ощутимое качество воздуха"
  QWidget* TabSheet4 = nullptr;  // "Качество воздуха / CO2"
  QWidget* TabSheet5 = nullptr;  // "Воздухообмен по теплу"
  QWidget* TabSheet6 = nullptr;  // "Акустические требования"

  // Comfort page, left panel "Температура помещения (ISO 7730)".
  QFrame* Panel1 = nullptr;
  QLineEdit* Edit9 = nullptr;   // clothing, clo
  QLineEdit* Edit10 = nullptr;  // metabolism, met
  QLineEdit* Edit11 = nullptr;  // external work, met
  QLineEdit* Edit12 = nullptr;  // relative air velocity, m/s
  QLineEdit* Edit13 = nullptr;  // relative humidity, %
  QLineEdit* Edit14 = nullptr;  // optimal room temperature, °C
  QLineEdit* Edit15 = nullptr;  // permissible band, ± °C
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QLabel* Label30 = nullptr;  // "PD < 6%"
  QLabel* Label31 = nullptr;  // "PD < 10%"
  QLabel* Label32 = nullptr;  // "PD < 15%"
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;

  // Comfort page, right panel "Макс. подвижность воздуха (ISO 7730)".
  QFrame* Panel2 = nullptr;
  QLineEdit* Edit16 = nullptr;  // local air temperature, °C
  QLineEdit* Edit17 = nullptr;  // turbulence intensity, %
  QLineEdit* Edit18 = nullptr;  // allowed air velocity, m/s
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton6 = nullptr;
  QLabel* Label33 = nullptr;  // "PD < 15%"
  QLabel* Label34 = nullptr;  // "PD < 20%"
  QLabel* Label35 = nullptr;  // "PD < 25%"
  QPushButton* Button4 = nullptr;
  QPushButton* Button15 = nullptr;

  // Acoustics page: the frame buttons.
  QPushButton* Button14 = nullptr;
  QPushButton* Button11 = nullptr;
  QPushButton* Button16 = nullptr;

 private:
  void BuildComfortPanel();
  void BuildDraughtPanel();
  void BuildAcousticsPage();
  void ComfortCategoryClick(int category);
  void DraughtCategoryClick(int category);
};

}  // namespace mur5
