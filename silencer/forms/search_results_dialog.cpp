/*
 * Shows the variants in the shared search state as grid rows and takes the chosen one over into
 * the project. The choice is held in State().Solutions.Solution_Selected, not in the dialog:
 * showing the form resets it, moving through the grid writes it, and OK reads it. OK changes the
 * shared input first and then rewrites the main window's edits from it, so both hold the same
 * numbers. Cancel leaves the input alone, though the selected index stays as the grid last set it.
 */
#include "silencer/forms/search_results_dialog.h"

#include <QHeaderView>
#include <iterator>
#include <utility>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/text.h"
#include "platform/qt/forms.h"
#include "silencer/core/silencer_search.h"
#include "silencer/core/silencer_state.h"
#include "silencer/forms/main_window.h"

namespace rq {
namespace {

// One width per column, in the order of the titles in SolutionRows; a column added there needs its
// width here.
constexpr int kColumnWidths[] = {320, 48, 48, 48, 48, 48, 40};
constexpr int kRowHeight = 18;

platform::GridRows SolutionRows(const SilencerState& state) {
  platform::GridRows rows;
  rows.titles = {"Key", "d", "B", "H", "L", "s", "n"};
  const SolutionList& list = state.Solutions;
  // The thickness is an input of the search, not part of a variant, so every row shows the same d.
  const float d = state.Input.Splitter_Thickness;
  for (int i = 0; i < list.Solution_Count; ++i) {
    rows.rows.push_back({list.Solution_Keys[i], platform::Format("%1.0f", d),
                         platform::Format("%1.0f", list.Solution_B[i]),
                         platform::Format("%1.0f", list.Solution_H[i]),
                         platform::Format("%1.0f", list.Solution_L[i]),
                         platform::Format("%1.0f", list.Solution_s[i]),
                         platform::Format("%d", list.Solution_n[i])});
  }
  return rows;
}

}  // namespace

TForm5::TForm5(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm5");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  platform::SetupFixedDialog(this, 771, 605, "Results of the calculation");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });

  StringGrid1 = platform::MakeDataGrid(this, "StringGrid1", 0, 0, 771, 548);
  StringGrid1->setFont(platform::LegacyFont("Arial", 15));
  StringGrid1->verticalHeader()->setDefaultSectionSize(platform::Px(kRowHeight));
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    // Qt reports row -1 when the grid has no current cell; the last valid selection is then kept.
    if (row >= 0) platform::RunHandler([this, row] { StringGrid1SelectCell(row); });
  });

  Button1 = platform::MakeDefaultButton(this, "Button1", "OK", 567, 561, 91, 31);
  platform::BindClick(Button1, [this] { Button1Click(); });
  Button2 = platform::MakeButton(this, "Button2", "Cancel", 665, 561, 93, 31);
  platform::BindClick(Button2, [this] { Button2Click(); });
}

void TForm5::FormShow() {
  // Reset before the rows are filled in, so that a selection signalled by the filling is not
  // overwritten.
  State().Solutions.Solution_Selected = 0;
  StringGrid1->ShowRows(SolutionRows(State()));
  for (int c = 0; c < static_cast<int>(std::size(kColumnWidths)); ++c) {
    StringGrid1->setColumnWidth(c, platform::Px(kColumnWidths[c]));
  }
}

void TForm5::StringGrid1SelectCell(int row) { State().Solutions.Solution_Selected = row; }

void TForm5::Button1Click() {
  SilencerState& state = State();
  const int k = state.Solutions.Solution_Selected;
  // This also covers an empty list: index 0 is not below a count of 0, so OK just closes and the
  // input stays unchanged.
  if (k < 0 || k >= state.Solutions.Solution_Count) {
    accept();
    return;
  }
  TakeSolution(state.Input, state.Solutions, k);
  // Without a main window the variant is still in the input; only the display is skipped.
  if (TForm1* main = Form1()) {
    const SilencerInput& in = state.Input;
    const std::pair<QLineEdit*, float> shown[] = {{main->Edit2, in.Silencer_Width},
                                                  {main->Edit3, in.Silencer_Height},
                                                  {main->Edit4, in.Silencer_Length},
                                                  {main->Edit6, in.Splitter_Distance}};
    for (const auto& [edit, value] : shown) {
      edit->clear();
      platform::ShowNumber(edit, "%1.2f", value);
    }
    // The count is an integer and needs "%d", so it cannot go through the float loop above.
    main->Edit5->clear();
    main->Edit5->setText(platform::ToQt(platform::Format("%d", in.Splitter_Count)));
  }
  accept();
}

void TForm5::Button2Click() { reject(); }

}  // namespace rq
