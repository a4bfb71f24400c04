#pragma once
// The room tab "Помещение" (TabSheet1) of the design form TForm7: the room's length, width and
// height with the area and volume derived from them, and the height of the occupied zone. The
// page restores its edits from ProjectState when it is shown and stores each input when the
// user leaves its edit.

#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;

namespace mur5 {

class RoomTab : public QWidget {
 public:
  // Built as a child of its form, so that its labels are sized in the form's font; the page
  // control takes it over when it becomes a page.
  explicit RoomTab(QWidget* form);

  void TabSheet1Show();
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit6Exit();
  // "Критерии для расчета": the criteria form on its comfort page, over the design form.
  void Button6Click();
  // "Закрыть": closes the design form.
  void Button7Click();

  QFrame* Panel2 = nullptr;
  QFrame* Panel6 = nullptr;
  QLineEdit* Edit1 = nullptr;      // length, m
  QLineEdit* Edit2 = nullptr;      // width, m
  QLineEdit* Edit3 = nullptr;      // height, m
  QLineEdit* Edit4 = nullptr;      // floor area, m² (shown only)
  QLineEdit* Edit5 = nullptr;      // volume, m³ (shown only)
  QLineEdit* Edit6 = nullptr;      // occupied-zone height, m
  QPushButton* Button7 = nullptr;  // "Закрыть"
  QPushButton* Button6 = nullptr;  // "Критерии для расчета"

 private:
  // Area and volume of the stored room into Room_Area, Room_Volume and Edit4, Edit5.
  void ShowRoomAreaVolume();
};

}  // namespace mur5
