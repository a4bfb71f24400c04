#pragma once
// TForm2 "Критерии для расчета": the design criteria of the room, one page per criterion.
// The comfort page ("Условия  комфорта") finds the optimal room temperature (left panel) and
// the allowed air velocity of the occupied zone (right panel); the air-quality, CO2 and heat
// pages find the three air rates per floor area of which the design tabs take the largest; the
// acoustics page gives the allowed sound level and the reverberation time of the room type.
// Every value goes into ProjectState as soon as it is read or computed; closing writes nothing,
// and nothing here marks the project as modified. The look-up buttons open the dialogs of
// look_up_dialogs.h. Opened with OpenCriteriaForm (form_openers.h) on the page
// Criteria_StartPage names.
//
// Sources: criteria_form.cpp (frame, comfort page), air_quality_page.cpp (TabSheet3),
// co2_page.cpp (TabSheet4), heat_removal_page.cpp (TabSheet5), acoustics_page.cpp (TabSheet6).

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
class TreeView;
}  // namespace platform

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
  // "Метаболизм " and "Одежда ": open the look-up dialog (TForm3, TForm4), then show the stored
  // metabolism (clothing) in its edit and focus it, whether or not a row was taken. Neither
  // recomputes.
  void Button6Click();
  void Button7Click();

  // Perceived air quality page.
  void TabSheet3Show();
  // Leaving the occupancy: stores it; with a known load per person, the people's load.
  void Edit19Exit();
  // Leaving the building's load: the total load from the people's and the building's loads.
  void Edit21Exit();
  // Categories A, B, C: store the presets and the index, then the rate from the total load.
  void RadioButton7Click();
  void RadioButton8Click();
  void RadioButton9Click();
  // "Заполняемость", "Люди", "Здание": the look-up dialogs TForm10, TForm5, TForm6.
  void Button13Click();
  void Button8Click();
  void Button10Click();
  // "Вычислить", also the exit of Edit26: total load and rate from the page's edits.
  void Button3Click();

  // CO2 page.
  void TabSheet4Show();
  // Categories A, B, C: store the limit, the outdoor CO2 and the index, then the rate.
  void RadioButton13Click();
  void RadioButton14Click();
  void RadioButton15Click();
  // "Заполняемость", "Количество CO2": the look-up dialogs TForm10, TForm5.
  void Button12Click();
  void Button9Click();
  // "Вычислить", also the exit of Edit35 (Edit35Exit).
  void Button2Click();
  void Edit35Exit();

  // Heat removal page.
  void TabSheet5Show();
  // "Вычислить", also the exit of Edit28 (Edit28Exit).
  void Button1Click();
  void Edit28Exit();

  // Acoustics page.
  void TabSheet6Show();
  // A mouse click in the tree: stores the selected node and looks its values up.
  void TreeView1Click();
  // Categories A, B, C: store the index, then look the selected room type up.
  void RadioButton10Click();
  void RadioButton11Click();
  void RadioButton12Click();
  // Leaving the sound increase and the reverberation time: store them.
  void Edit6Exit();
  void Edit7Exit();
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

  // Perceived air quality page "Воздухообмен из условия теплового комфорта (CEN CR 1752)".
  QFrame* Panel3 = nullptr;
  QLineEdit* Edit19 = nullptr;      // occupancy, persons/m²
  QLineEdit* Edit20 = nullptr;      // people's load, olf/m²
  QLineEdit* Edit21 = nullptr;      // building's load, olf/m²
  QLineEdit* Edit22 = nullptr;      // total load, olf/m²
  QLineEdit* Edit23 = nullptr;      // air flow per olf, l/s
  QLineEdit* Edit24 = nullptr;      // desired quality, decipol
  QLineEdit* Edit25 = nullptr;      // outdoor quality, decipol
  QLineEdit* Edit26 = nullptr;      // ventilation effectiveness
  QLineEdit* Edit30 = nullptr;      // rate, l/s per m²
  QPushButton* Button13 = nullptr;  // "Заполняемость"
  QPushButton* Button8 = nullptr;   // "Люди"
  QPushButton* Button10 = nullptr;  // "Здание"
  QPushButton* Button3 = nullptr;   // "Вычислить"
  QFrame* Panel4 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QRadioButton* RadioButton7 = nullptr;
  QRadioButton* RadioButton8 = nullptr;
  QRadioButton* RadioButton9 = nullptr;
  QLabel* Label36 = nullptr;  // "PD < 15%"
  QLabel* Label37 = nullptr;  // "PD < 20%"
  QLabel* Label38 = nullptr;  // "PD < 30%"

  // CO2 page "Норма воздухообмена (CEN CR 1752)".
  QFrame* Panel5 = nullptr;
  QLineEdit* Edit31 = nullptr;      // occupancy, persons/m²
  QLineEdit* Edit32 = nullptr;      // CO2 per person, l/h
  QLineEdit* Edit33 = nullptr;      // CO2 limit, ppm
  QLineEdit* Edit34 = nullptr;      // outdoor CO2, ppm
  QLineEdit* Edit35 = nullptr;      // ventilation effectiveness
  QLineEdit* Edit36 = nullptr;      // rate, l/s per m²
  QPushButton* Button12 = nullptr;  // "Заполняемость"
  QPushButton* Button9 = nullptr;   // "Количество CO2"
  QPushButton* Button2 = nullptr;   // "Вычислить"
  QFrame* Panel6 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QRadioButton* RadioButton13 = nullptr;
  QRadioButton* RadioButton14 = nullptr;
  QRadioButton* RadioButton15 = nullptr;
  QLabel* Label56 = nullptr;  // "PD < 15%"
  QLabel* Label57 = nullptr;  // "PD < 20%"
  QLabel* Label58 = nullptr;  // "PD < 30%"

  // Heat removal page "Воздухообмен по теплоизбыткам (CEN CR 1752)".
  QFrame* Panel7 = nullptr;
  QLineEdit* Edit8 = nullptr;      // heat gains, W/m²
  QLineEdit* Edit27 = nullptr;     // supply temperature, °C
  QLineEdit* Edit28 = nullptr;     // room temperature, °C (shows Room_Temperature)
  QLineEdit* Edit29 = nullptr;     // rate, l/s per m²
  QPushButton* Button1 = nullptr;  // "Вычислить"
  QFrame* Panel8 = nullptr;        // the empty right panel

  // Acoustics page.
  platform::TreeView* TreeView1 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QRadioButton* RadioButton10 = nullptr;
  QRadioButton* RadioButton11 = nullptr;
  QRadioButton* RadioButton12 = nullptr;
  QLineEdit* Edit5 = nullptr;  // allowed sound level, dB(A) (shown only)
  QLineEdit* Edit6 = nullptr;  // sound increase, dB
  QLineEdit* Edit7 = nullptr;  // reverberation time, s
  QLabel* Label2 = nullptr;    // the note on the reverberation time
  QPushButton* Button14 = nullptr;
  QPushButton* Button11 = nullptr;
  QPushButton* Button16 = nullptr;

 private:
  void BuildComfortPanel();
  void BuildDraughtPanel();
  void BuildAirQualityPage();
  void BuildCO2Page();
  void BuildHeatRemovalPage();
  void BuildAcousticsPage();
  void ComfortCategoryClick(int category);
  void DraughtCategoryClick(int category);
  void QualityCategoryClick(int category);
  void CO2CategoryClick(int category);
  void AcousticCategoryClick(int category);
  // The rate of the air-quality (CO2) page from the stored inputs and the given qualities
  // (concentrations): stored and shown, or its failure shown and nothing stored.
  void ShowQualityRate(float desiredQuality, float outdoorQuality);
  void ShowCO2Rate(float limit, float outdoor);
  // The room-type look-up of the acoustics page.
  void LookUpRoomTypeValues();

  // True while a page's show handler runs. A stored category A or C computes during the show
  // and may leave the focus on the effectiveness edit with its message; the show handler then
  // puts the focus on the page's first edit, and that move must not run the effectiveness
  // edit's exit (the whole calculation, with a second message).
  bool m_showingPage = false;
};

}  // namespace mur5
