#pragma once
// The look-up dialogs of the criteria form over the criteria database dc.sqlite: each shows one
// table in a read-only grid (every column titled, rows in stored order, the first row current);
// "OK" copies the selected row's number(s) at fixed positions into ProjectState and closes,
// the close box copies nothing. Created by the criteria form's buttons, shown modally and
// destroyed when they close (OpenLookUp).
//
//   TForm3  "Метаболизм "         met        column 2 -> Criteria_Metabolism
//   TForm4  "Тепловая изоляция"   clothing   column 1 -> Criteria_Clothing
//   TForm5  "Вредности от людей"  polload    column 1 -> Criteria_OlfPerPerson,
//                                            column 2 -> Criteria_CO2PerPerson
//   TForm6  "Вредности от здания" polloadb   column 1 -> Criteria_BuildingOlf
//   TForm10 "Заполняемость"       occupancy  column 1 -> Criteria_Occupancy and
//                                                        Criteria_CO2Occupancy
//
// A database or table that cannot be opened is reported in the error box when the dialog
// shows, and the grid stays empty. "OK" on a row whose cell at a position read is empty stores
// 0, and on a table without rows 0; a table without the column, or a cell that holds no number,
// is reported and stores nothing.

#include <optional>
#include <vector>

#include "platform/core/product_table.h"
#include "platform/qt/legacy_form.h"

class QPushButton;

namespace platform {
class DataGrid;
}

namespace mur5 {

// Where a dialog's controls stand and what it reads (legacy pixels).
struct LookUpLayout {
  const char* name;  // the class name, also the objectName
  const char* caption;
  const char* table;  // table of dc.sqlite
  int width, height;  // client size
  int gridHeight;     // the grid spans the client width from the top
  int okX, okY, okWidth, okHeight;
  bool okFirst;  // "OK" first in the tab order (and focused when the dialog opens)
};

class CriteriaLookUp : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Opens the dialog's table and fills the grid, the first row current.
  void FormShow();
  // "OK": copies the selected row's values and closes the dialog.
  void Button1Click();

  platform::DataGrid* DBGrid1 = nullptr;
  QPushButton* Button1 = nullptr;  // "OK"

 protected:
  CriteriaLookUp(QWidget* owner, const LookUpLayout& layout);

  // The values of the selected row at `positions` (0-based), read all before any is stored;
  // nothing when the table did not open, or a position read has no column or no number (then
  // reported).
  std::optional<std::vector<float>> SelectedValues(std::initializer_list<int> positions);

 private:
  // Stores the selected row's values in ProjectState.
  virtual void CopyRow() = 0;

  const char* m_tableName;
  std::optional<platform::ProductTable> m_table;
};

class TForm3 : public CriteriaLookUp {  // "Метаболизм "
  Q_OBJECT
 public:
  explicit TForm3(QWidget* owner);

 private:
  void CopyRow() override;
};

class TForm4 : public CriteriaLookUp {  // "Тепловая изоляция"
  Q_OBJECT
 public:
  explicit TForm4(QWidget* owner);

 private:
  void CopyRow() override;
};

class TForm5 : public CriteriaLookUp {  // "Вредности от людей"
  Q_OBJECT
 public:
  explicit TForm5(QWidget* owner);

 private:
  void CopyRow() override;
};

class TForm6 : public CriteriaLookUp {  // "Вредности от здания"
  Q_OBJECT
 public:
  explicit TForm6(QWidget* owner);

 private:
  void CopyRow() override;
};

class TForm10 : public CriteriaLookUp {  // "Заполняемость"
  Q_OBJECT
 public:
  explicit TForm10(QWidget* owner);

 private:
  void CopyRow() override;
};

// Creates the dialog with `owner`, shows it modally and destroys it when it closes.
template <class Dialog>
void OpenLookUp(QWidget* owner) {
  Dialog dialog(owner);
  dialog.exec();
}

}  // namespace mur5
