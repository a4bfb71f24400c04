#pragma once
// TForm13 "List": the chosen silencers of the list file project.nal in the working folder, as
// a grid; deletes one position or all of them, exports the list to a workbook and prints it.
// Every change goes to the file at once and the grid is read again from it.

#include "platform/qt/legacy_form.h"

class QPushButton;

namespace platform {
class DataGrid;
}

namespace rq {

class TForm13 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm13(QWidget* owner);

  // The selection starts at the first position; the list is read from the file. More lines
  // than the list holds, or lines that cannot be read, are told once.
  void FormShow();
  // Remembers the position of the row the user chose.
  void StringGrid1SelectCell(int row);
  // Takes the selected position out of the file and reads the list again; the selection
  // stays at its number.
  void Button1Click();
  // Empties the file and the grid.
  void Button2Click();
  // Saves the header texts and the shown list as a workbook chosen in the save dialog (the
  // legacy `FileSaveAs1` action and its `FileSaveAs1Accept`).
  void Button3Click();
  // Prints the list as last read on one page.
  void Button4Click();
  void Button5Click();

  platform::DataGrid* StringGrid1 = nullptr;
  QPushButton* Button1 = nullptr;  // "Delete position"
  QPushButton* Button2 = nullptr;  // "Delete all"
  QPushButton* Button3 = nullptr;  // "Export to XLS"
  QPushButton* Button4 = nullptr;  // "Print"
  QPushButton* Button5 = nullptr;  // "Close"

 private:
  // Reads the file into the list and the grid; tells what the read found when asked to.
  void LoadList(bool tellNotice);
  void ShowList();

  bool m_filling = false;  // the grid is being refilled: its selection changes are not the user's
};

}  // namespace rq
