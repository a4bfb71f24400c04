#pragma once
// The grille tab "Решетки" (TabSheet2) of the design form TForm7: the left panel with the
// supply temperature, the grille type and size, the jet angle and the picture; the placement
// and regulation pages on the right. The page restores its controls from ProjectState when it
// is shown and stores each input when the user leaves or changes it.

#include <QWidget>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

// Size of the picture box Image1 in pixels; the blade-angle chart covers it.
inline constexpr int kGrilleImageWidth = 262;
inline constexpr int kGrilleImageHeight = 214;

class GrilleTab : public QWidget {
 public:
  // Built as a child of its form, so that its labels are sized in the form's font; the page
  // control takes it over when it becomes a page.
  explicit GrilleTab(QWidget* form);

  void TabSheet2Show();
  void Edit91Exit();
  void ComboBox1Change();
  void ComboBox12Change();
  void Edit98Enter();
  void Edit98Exit();
  // "Закрыть": closes the design form.
  void Button2Click();

  // Loads the picture of the current Grille_Type from the program folder into Image1, centred
  // in the box. A type outside the catalogue names no picture: Image1 is left as it is. A
  // missing or unreadable file is reported in the error box and Image1 is left as it is;
  // returns false then, true when the picture is shown or there is none to show.
  bool ShowGrilleTypePicture();

  QFrame* Panel1 = nullptr;
  QLineEdit* Edit91 = nullptr;      // supply air temperature, °C
  QComboBox* ComboBox1 = nullptr;   // grille type
  QComboBox* ComboBox12 = nullptr;  // grille size
  QLineEdit* Edit98 = nullptr;      // jet angle, °
  platform::ImageBox* Image1 = nullptr;
  QPushButton* Button2 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl2 = nullptr;
  QWidget* TabSheet4 = nullptr;  // "Разместить"
  QWidget* TabSheet5 = nullptr;  // "Регулирование"
};

}  // namespace mur5
