#pragma once
// TForm5 "Results of the calculation": the variants of the automatic search, lowest ranking
// value first, one grid row each; OK takes the chosen one into the main window.

#include "platform/qt/legacy_form.h"

class QPushButton;

namespace platform {
class DataGrid;
}

namespace rq {

class TForm5 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* owner);

  // Solution_Selected = 0; the grid shows the key, d, B, H, L, s and n of every variant.
  void FormShow();
  // A row of the grid was selected (0 = the first variant): Solution_Selected.
  void StringGrid1SelectCell(int row);
  // "OK": the selected variant's B, H, L, n and s into SilencerInput and the main window's
  // edits ("%1.2f", n "%d"); closes.
  void Button1Click();
  // "Cancel": closes; nothing is taken.
  void Button2Click();

  platform::DataGrid* StringGrid1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
};

}  // namespace rq
