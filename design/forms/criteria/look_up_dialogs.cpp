/*
 * Lets the user pick a row of a criteria table and copies numbers from it into the project state.
 * One base class does the work, driven by a constant layout per dialog: showing opens the table
 * and fills the grid, and "OK" calls the derived CopyRow, which asks SelectedValues for its
 * columns and stores them. The open table is shared between the two steps, so "OK" reads the same
 * table that the grid was filled from.
 */
#include "design/forms/criteria/look_up_dialogs.h"

#include <QPushButton>

#include "design/project/project_state.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

// The criteria database beside the program.
constexpr const char* kCriteriaDatabase = "dc";

// The numbers follow LookUpLayout's order: here a client area of 841 by 316, a grid 281 high, and
// "OK" at (644, 288) sized 152 by 25, which ends at 313, just inside the client height.
constexpr LookUpLayout kMet{"TForm3", "Метаболизм ", "met", 841, 316, 281, 644, 288, 152, 25, true};
constexpr LookUpLayout kClothing{
    "TForm4", "Тепловая изоляция", "clothing", 926, 366, 329, 729, 336, 152, 25, false};
constexpr LookUpLayout kPeople{
    "TForm5", "Вредности от людей", "polload", 947, 316, 281, 733, 288, 153, 25, false};
constexpr LookUpLayout kBuilding{
    "TForm6", "Вредности от здания", "polloadb", 1071, 276, 241, 841, 249, 153, 24, false};
constexpr LookUpLayout kOccupancy{
    "TForm10", "Заполняемость", "occupancy", 705, 430, 393, 506, 400, 152, 25, false};

void ShowTableError(const platform::Error& error) {
  platform::Services::Current().ErrorBox(platform::DescribeError(error));
}

}  // namespace

// Only the pointer to the table name is kept, so layout.table must outlive the dialog; the string
// literals above do.
CriteriaLookUp::CriteriaLookUp(QWidget* owner, const LookUpLayout& layout)
    : platform::LegacyDialog(owner), m_tableName(layout.table) {
  setObjectName(layout.name);
  platform::SetupFixedDialog(this, layout.width, layout.height, layout.caption);
  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormShow(); });
  // The form itself acts on neither key; Enter still presses "OK" when that button holds the
  // focus.
  Hooks().SetKeys(platform::EscapeKey::Ignored, platform::EnterKey::Ignored);

  DBGrid1 = platform::MakeDataGrid(this, "DBGrid1", 0, 0, layout.width, layout.gridHeight);
  DBGrid1->setFont(platform::LegacyFont("MS Sans Serif", 13));
  Button1 = platform::MakeButton(this, "Button1", "OK", layout.okX, layout.okY, layout.okWidth,
                                 layout.okHeight);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  if (layout.okFirst) {
    platform::SetTabOrder({Button1, DBGrid1});
    platform::MoveFocus(Button1);
  } else {
    platform::SetTabOrder({DBGrid1, Button1});
    platform::MoveFocus(DBGrid1);
  }
  platform::BindClick(Button1, [this] { Button1Click(); });
}

// Dropping the old table first means that a failed open leaves m_table empty, and SelectedValues
// then returns nothing.
void CriteriaLookUp::FormShow() {
  // The table is read anew at every showing, from the program's folder.
  m_table.reset();
  auto table = platform::ProductTable::OpenWithTexts(kCriteriaDatabase, m_tableName);
  if (!table) {
    ShowTableError(table.error());
    return;
  }
  m_table = std::move(*table);
  DBGrid1->ShowTable(*m_table);
}

std::optional<std::vector<float>> CriteriaLookUp::SelectedValues(
    std::initializer_list<int> positions) {
  if (!m_table) return std::nullopt;
  // The cursor is moved from the first record by the grid's row number, so row 2 reads the third
  // record. With no current row it stays on the first.
  m_table->First();
  const int row = DBGrid1->CurrentRow();
  if (row > 0) m_table->MoveBy(row);
  std::vector<float> values;
  for (int position : positions) {
    // The missing column is tested first, so the cell checks run only on a column that exists;
    // they are also skipped when there is no row to look at. One bad position gives up the whole
    // result: for {1, 2}, text in column 2 keeps column 1 from being stored too.
    const bool noColumn = position >= m_table->FieldCount();
    if (noColumn ||
        (m_table->RowCount() > 0 && !m_table->IsNull(position) && !m_table->IsNumber(position))) {
      ShowTableError(platform::Error{.code = platform::ErrorCode::CellNotNumber,
                                     .file = m_table->FileName(),
                                     .table = m_table->TableName(),
                                     .row = row < 0 ? 0 : row,
                                     .field = position});
      return std::nullopt;
    }
    // An empty cell, and the cell of a table without rows, read 0.
    values.push_back(m_table->Field(position));
  }
  return values;
}

// The dialog closes even when CopyRow stored nothing; the user then has to open it again to choose
// another row.
void CriteriaLookUp::Button1Click() {
  CopyRow();
  close();
}

TForm3::TForm3(QWidget* owner) : CriteriaLookUp(owner, kMet) {}
TForm4::TForm4(QWidget* owner) : CriteriaLookUp(owner, kClothing) {}
TForm5::TForm5(QWidget* owner) : CriteriaLookUp(owner, kPeople) {}
TForm6::TForm6(QWidget* owner) : CriteriaLookUp(owner, kBuilding) {}
TForm10::TForm10(QWidget* owner) : CriteriaLookUp(owner, kOccupancy) {}

// The result is indexed by place in the requested list, not by column: (*v)[0] is column 2 here.
void TForm3::CopyRow() {
  if (auto v = SelectedValues({2})) State().Criteria_Metabolism = (*v)[0];
}

void TForm4::CopyRow() {
  if (auto v = SelectedValues({1})) State().Criteria_Clothing = (*v)[0];
}

void TForm5::CopyRow() {
  if (auto v = SelectedValues({1, 2})) {
    State().Criteria_OlfPerPerson = (*v)[0];
    State().Criteria_CO2PerPerson = (*v)[1];
  }
}

void TForm6::CopyRow() {
  if (auto v = SelectedValues({1})) State().Criteria_BuildingOlf = (*v)[0];
}

// One cell feeds both fields, so a choice replaces whatever either of them held before.
void TForm10::CopyRow() {
  if (auto v = SelectedValues({1})) {
    State().Criteria_Occupancy = (*v)[0];
    State().Criteria_CO2Occupancy = (*v)[0];
  }
}

}  // namespace mur5
