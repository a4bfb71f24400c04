// TForm2, page "Акустические требования" (TabSheet6): the room type and the acoustic category
// give the allowed sound level and the reverberation time; the sound increase is typed.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "design/criteria/acoustics.h"
#include "design/forms/criteria/criteria_form.h"
#include "design/forms/criteria/criteria_page_kit.h"
#include "design/project/plausible_ranges.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

using criteria_page::ShowIfPositive;
using platform::ShowNumber;

// The rows share one set of columns and differ only in y. Only the edit is returned, since the
// caption is not needed again.
QLineEdit* MakeAcousticsRow(QWidget* page, const char* editName, const char* labelName,
                            const char* caption, int y) {
  const platform::RowLayout layout{.labelX = 452, .editX = 780, .editWidth = 104};
  return platform::MakeEditRow(page, layout, labelName, caption, editName, y).edit;
}

}  // namespace

void TForm2::BuildAcousticsPage() {
  platform::MakeLabel(TabSheet6, "Label1", "Помещение (CEN CR 1752)", 12, 12);
  TreeView1 = platform::MakeTreeView(TabSheet6, "TreeView1", 12, 40, 420, 488);
  TreeView1->setIndentation(platform::Px(24));
  TreeView1->setFont(platform::LegacyFont("Arial", 16));
  TreeView1->setStyleSheet("color: rgb(128, 0, 0);");
  std::vector<platform::TreeNode> nodes;
  // A flat list in which the level alone gives the nesting. The position in this list is the index
  // kept in Criteria_RoomTypeNode, so reordering the nodes would change what a stored project
  // selects.
  for (const criteria::RoomTypeNode& node : criteria::RoomTypeNodes())
    nodes.push_back({node.level, node.text});
  TreeView1->SetNodes(nodes);

  GroupBox5 = platform::MakeGroupBox(TabSheet6, "GroupBox5", "Категория согласно CEN CR 1752", 452,
                                     12, 436, 64);
  RadioButton10 = platform::MakeRadio(GroupBox5, "RadioButton10", "Категория A", 16, 28, 130);
  RadioButton11 = platform::MakeRadio(GroupBox5, "RadioButton11", "Категория B", 156, 28, 130);
  RadioButton12 = platform::MakeRadio(GroupBox5, "RadioButton12", "Категория C", 296, 28, 130);
  // Checked before the handlers are bound below, so this default runs no look-up and leaves the
  // stored category alone.
  RadioButton11->setChecked(true);

  Edit5 =
      MakeAcousticsRow(TabSheet6, "Edit5", "Label3", "Уровень звукового давления   [дБ(A)]", 96);
  Edit6 = MakeAcousticsRow(TabSheet6, "Edit6", "Label4", "Увеличение шума   [дБ]", 128);
  Edit7 = MakeAcousticsRow(TabSheet6, "Edit7", "Label5", "Время отражения звука   [с]", 160);
  Label2 = platform::MakeLabel(TabSheet6, "Label2", "", 452, 204);

  Button14 = platform::MakeButton(TabSheet6, "Button14", "Закрыть", 452, 444, 140);
  Button16 = platform::MakeButton(TabSheet6, "Button16", "Напечатать", 604, 444, 140);
  Button11 =
      platform::MakeButton(TabSheet6, "Button11", "Расчет воздухораспределения", 452, 480, 292);
  platform::SetTabOrder({TreeView1, RadioButton10, RadioButton11, RadioButton12, Edit5, Edit6,
                         Edit7, Button14, Button11, Button16});

  TreeView1->BindClick([this] { TreeView1Click(); });
  platform::BindClick(RadioButton10, [this] { RadioButton10Click(); });
  platform::BindClick(RadioButton11, [this] { RadioButton11Click(); });
  platform::BindClick(RadioButton12, [this] { RadioButton12Click(); });
  // Edit5 gets no exit handler: the level comes from the look-up, and text typed there is not
  // stored.
  platform::BindExit(Edit6, [this] { Edit6Exit(); });
  platform::BindExit(Edit7, [this] { Edit7Exit(); });
  platform::BindClick(Button14, [this] { Button14Click(); });
  platform::BindClick(Button11, [this] { Button11Click(); });
  platform::BindClick(Button16, [this] { Button16Click(); });
}

// Works from the stored node, level and category, so callers must store their change first. Level
// 0 is a group and has no values of its own: the method then returns with the state and the edits
// untouched.
void TForm2::LookUpRoomTypeValues() {
  ProjectState& s = State();
  if (s.Criteria_RoomTypeLevel != 1) return;
  // The look-up fills locals, so a failed one leaves both stored values as they were. Node 12 in
  // category B gives 50 and 1.5; in category C it gives 60 and 1.5.
  float level = 0;
  float time = 0;
  if (criteria::LookUpRoomType(s.Criteria_RoomTypeLevel, s.Criteria_RoomTypeNode,
                               s.Criteria_AcousticCategory, level,
                               time) == criteria::kRoomTypeFound) {
    s.Room_AllowedSoundLevel = level;
    s.Criteria_ReverberationTime = time;
  }
  // Shown also when the look-up wrote nothing.
  ShowNumber(Edit5, "%1.0f", s.Room_AllowedSoundLevel);
  ShowNumber(Edit7, "%1.1f", s.Criteria_ReverberationTime);
}

// The category is set before the edits are filled because checking another button runs its
// handler, which may replace the stored level and time. On a new form B is already checked, so a
// stored B runs nothing: node 31 with 55 and 0.8 keeps them in B but becomes 60 and 1.0 in C.
void TForm2::TabSheet6Show() {
  ProjectState& s = State();
  // A stored index that names no node (only a file not written by the program holds one)
  // selects nothing, and the look-ups then find no room type.
  TreeView1->SelectIndex(s.Criteria_RoomTypeNode);

  QRadioButton* const radio[3] = {RadioButton10, RadioButton11, RadioButton12};
  const int category = s.Criteria_AcousticCategory;
  if (category >= 0 && category <= 2) {
    radio[category]->setChecked(true);
  } else {
    // A category outside 0 to 2 matches no button. Clearing the group keeps the default B from
    // passing for the stored choice.
    criteria_page::ClearGroup({RadioButton10, RadioButton11, RadioButton12});
  }

  ShowIfPositive(Edit5, s.Room_AllowedSoundLevel, "%1.0f");
  // Zero is a real increase and is shown as "0", unlike a zero level or time. A negative value
  // leaves the edit's present text in place.
  if (s.Criteria_SoundIncrease >= 0) ShowNumber(Edit6, "%1.0f", s.Criteria_SoundIncrease);
  ShowIfPositive(Edit7, s.Criteria_ReverberationTime, "%1.1f");
  platform::SetLabelText(Label2,
                         "Время отражения звука определено согласно практического \n"
                         "руководства VDI 2081 ( Генерирование и снижение шума в \n"
                         "системах кондиционирования воздуха ).");
  platform::MoveFocus(TreeView1);
}

void TForm2::TreeView1Click() {
  // A click beside every node leaves nothing selected: nothing to store.
  const int index = TreeView1->SelectedIndex();
  if (index < 0) return;
  // Node and level belong together: the look-up reads both from the state, and the level decides
  // whether it runs at all.
  State().Criteria_RoomTypeNode = index;
  State().Criteria_RoomTypeLevel = TreeView1->SelectedLevel();
  LookUpRoomTypeValues();
}

// The category is stored even while a group is selected, so the next click on a room type uses it.
void TForm2::AcousticCategoryClick(int category) {
  State().Criteria_AcousticCategory = category;
  LookUpRoomTypeValues();
}

void TForm2::RadioButton10Click() { AcousticCategoryClick(0); }
void TForm2::RadioButton11Click() { AcousticCategoryClick(1); }
void TForm2::RadioButton12Click() { AcousticCategoryClick(2); }

// The increase is only typed on this page; choosing a room type or category leaves it alone.
void TForm2::Edit6Exit() {
  platform::ReadRequired(Edit6, State().Criteria_SoundIncrease,
                         "Определите увеличение шума при работе системы вентиляции !",
                         SoundIncreaseRangeMessage, platform::RefusedValue::Stored);
}

void TForm2::Edit7Exit() {
  // An empty edit brings up the message, keeps the focus and leaves the stored time unchanged. A
  // time accepted here lasts until the next successful look-up writes over it.
  platform::ReadRequired(Edit7, State().Criteria_ReverberationTime,
                         "Определите время отражения звука !");
}

}  // namespace mur5
