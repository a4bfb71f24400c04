#pragma once
// TForm7 "Расчет воздухораспределения": the design form. One page control with seven pages,
// the room and one page per kind of air terminal; every page restores its controls from
// ProjectState when it is shown and writes each input back when the user leaves it. The form
// keeps nothing itself: a new instance is made for every opening and destroyed when it closes.
//
// The form's frame and the room tab are in design_form.cpp, the grille tab in grille_tab.cpp.
// Controls and handlers carry their legacy names.

#include <QDialog>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

// Size of the grille tab's picture box Image1 in pixels; the blade-angle chart covers it.
inline constexpr int kGrilleImageWidth = 262;
inline constexpr int kGrilleImageHeight = 214;

class TForm7 : public QDialog {
  Q_OBJECT

 public:
  // Builds the form with every page; the room tab is the active page. Nothing is read from
  // ProjectState until a page is shown.
  explicit TForm7(QWidget* owner);

  // --- room tab "Помещение" ---
  void TabSheet1Show();
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit6Exit();
  void Button6Click();
  void Button7Click();

  // --- grille tab "Решетки" (grille_tab.cpp) ---
  void TabSheet2Show();
  void Edit91Exit();
  void ComboBox1Change();
  void ComboBox12Change();
  void Edit98Enter();
  void Edit98Exit();
  void Button2Click();

  // Loads the picture of the current Grille_Type from the program folder into Image1, centred
  // in the box. A type outside the catalogue names no picture: Image1 is left as it is. A
  // missing or unreadable file is reported in the error box and Image1 is left as it is;
  // returns false then, true when the picture is shown or there is none to show.
  bool ShowGrilleTypePicture();

  // --- the "Закрыть" buttons of the other terminal pages: each closes the form ---
  void Button5Click();   // "Диффузоры"
  void Button10Click();  // "Переменные диффузоры"
  void Button13Click();  // "Щелевые диффузоры", and Button15 of "Круглые щелевые диффузоры"
  void Button28Click();  // "Сопла"

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;   // "Помещение"
  QWidget* TabSheet2 = nullptr;   // "Решетки"
  QWidget* TabSheet3 = nullptr;   // "Диффузоры"
  QWidget* TabSheet6 = nullptr;   // "Переменные диффузоры"
  QWidget* TabSheet7 = nullptr;   // "Щелевые диффузоры"
  QWidget* TabSheet10 = nullptr;  // "Круглые щелевые диффузоры"
  QWidget* TabSheet14 = nullptr;  // "Сопла"

  // Room tab.
  QFrame* Panel2 = nullptr;
  QFrame* Panel6 = nullptr;
  QLineEdit* Edit1 = nullptr;  // length, m
  QLineEdit* Edit2 = nullptr;  // width, m
  QLineEdit* Edit3 = nullptr;  // height, m
  QLineEdit* Edit4 = nullptr;  // floor area, m² (shown only)
  QLineEdit* Edit5 = nullptr;  // volume, m³ (shown only)
  QLineEdit* Edit6 = nullptr;  // occupied-zone height, m
  QPushButton* Button7 = nullptr;  // "Закрыть"
  QPushButton* Button6 = nullptr;  // "Критерии для расчета"

  // Grille tab: the left panel with the supply temperature, the type and size boxes, the
  // jet-angle edit, the picture and "Закрыть"; the placement and regulation pages on the right.
  QFrame* Panel1 = nullptr;
  QLineEdit* Edit91 = nullptr;     // supply air temperature, °C
  QComboBox* ComboBox1 = nullptr;  // grille type
  QComboBox* ComboBox12 = nullptr; // grille size
  QLineEdit* Edit98 = nullptr;     // jet angle, °
  platform::ImageBox* Image1 = nullptr;
  QPushButton* Button2 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl2 = nullptr;
  QWidget* TabSheet4 = nullptr;    // "Разместить"
  QWidget* TabSheet5 = nullptr;    // "Регулирование"

  // The "Закрыть" buttons of the other terminal pages.
  QPushButton* Button5 = nullptr;
  QPushButton* Button10 = nullptr;
  QPushButton* Button13 = nullptr;
  QPushButton* Button15 = nullptr;
  QPushButton* Button28 = nullptr;

 protected:
  // The legacy form has no cancel button: Escape does not close it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildRoomTab();
  void BuildGrilleTab();        // grille_tab.cpp
  void BuildTerminalPages();
  // Area and volume of the stored room into Room_Area, Room_Volume and Edit4, Edit5.
  void ShowRoomAreaVolume();
};

}  // namespace mur5
