// The acoustics page of the criteria form: room type and category give the allowed level and
// the reverberation time; the sound increase and the time are typed.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/forms/criteria/criteria_form.h"
#include "design/forms/criteria/criteria_test_state.h"
#include "design/project/project_state.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/page_control.h"
#include "platform/qt/tree_view.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace acoustics_page_test {
namespace {

using air_testing::ClickIndicator;
using air_testing::MessageTexts;
using Texts = std::vector<std::string>;

using air_testing::EditText;

class AcousticsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToCategoriesB();
    State().Room_AllowedSoundLevel = 35;
    State().Criteria_ReverberationTime = 1;
  }
  void TearDown() override {
    EXPECT_TRUE(
        air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
    EXPECT_TRUE(services->ErrorBoxes().empty());
    EXPECT_EQ(State().Project_Modified, 0);
  }
  // A new form opened on the acoustics page, as the terminal pages open it.
  void Open() {
    State().Criteria_StartPage = 5;
    form = air_testing::OpenForm<TForm2>(nullptr);
  }
  // A mouse click on the node of absolute index `index` (its group expanded first).
  void ClickNode(int index) {
    platform::TreeView* tree = form->TreeView1;
    const int selected = tree->SelectedIndex();
    ASSERT_TRUE(tree->SelectIndex(index));
    QTreeWidgetItem* item = tree->currentItem();
    tree->SelectIndex(selected);
    air_testing::ClickAt(tree->viewport(), tree->visualItemRect(item).center());
  }

  air_testing::ScopedScriptedServices services;
  std::unique_ptr<TForm2> form;
};

TEST_F(AcousticsPageTest, RoomTypeAndCategoryGiveLevelAndTime) {
  Open();
  EXPECT_EQ(form->TreeView1->NodeCount(), 43);
  EXPECT_EQ(form->TreeView1->topLevelItemCount(), 10);
  EXPECT_EQ(QApplication::focusWidget(), form->TreeView1);
  EXPECT_EQ(EditText(form->Edit5), "35");
  EXPECT_EQ(EditText(form->Edit6), "0");
  EXPECT_EQ(EditText(form->Edit7), "1.0");
  EXPECT_EQ(form->Label2->text().toStdString(),
            "Время отражения звука определено согласно практического \n"
            "руководства VDI 2081 ( Генерирование и снижение шума в \n"
            "системах кондиционирования воздуха ).");

  ClickNode(12);  // "Компьютерные залы", category B
  EXPECT_EQ(State().Criteria_RoomTypeNode, 12);
  EXPECT_EQ(State().Criteria_RoomTypeLevel, 1);
  EXPECT_EQ(State().Room_AllowedSoundLevel, 50);
  EXPECT_EQ(EditText(form->Edit5), "50");
  EXPECT_EQ(EditText(form->Edit7), "1.5");

  // A typed time is written over by the next look-up.
  form->Edit7->setText("0.8");
  ClickIndicator(form->RadioButton12);
  EXPECT_EQ(State().Criteria_AcousticCategory, 2);
  EXPECT_EQ(EditText(form->Edit5), "60");
  EXPECT_EQ(EditText(form->Edit7), "1.5");
  EXPECT_FLOAT_EQ(State().Criteria_ReverberationTime, 1.5f);

  // The two "Коридоры" differ.
  struct Case {
    int line;
    int node;
    const char *level, *time;
  } cases[] = {{__LINE__, 15, "45", "2.0"}, {__LINE__, 34, "50", "1.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ClickNode(c.node);
    EXPECT_EQ(EditText(form->Edit5), c.level);
    EXPECT_EQ(EditText(form->Edit7), c.time);
  }

  // A group stores the group and changes no value; a category then changes only the category.
  ClickNode(8);
  EXPECT_EQ(State().Criteria_RoomTypeNode, 8);
  EXPECT_EQ(State().Criteria_RoomTypeLevel, 0);
  ClickIndicator(form->RadioButton10);
  EXPECT_EQ(State().Criteria_AcousticCategory, 0);
  EXPECT_EQ(State().Room_AllowedSoundLevel, 50);
  EXPECT_FLOAT_EQ(State().Criteria_ReverberationTime, 1.5f);

  // The level's edit only shows: what is typed there is never read.
  form->Edit5->setText("42");
  ASSERT_TRUE(platform::MoveFocus(form->Edit5));
  ASSERT_TRUE(platform::MoveFocus(form->Edit6));
  EXPECT_EQ(State().Room_AllowedSoundLevel, 50);

  // Moving the selection with the keys stores nothing.
  ASSERT_TRUE(platform::MoveFocus(form->TreeView1));
  QTest::keyClick(form->TreeView1, Qt::Key_Down);
  EXPECT_EQ(State().Criteria_RoomTypeNode, 8);
  EXPECT_TRUE(MessageTexts(*services).empty());
}

TEST_F(AcousticsPageTest, StoredCategoryAOrCLooksTheRoomTypeUpWhenShown) {
  struct Case {
    int line;
    int category;
    const char *level, *time;
  } cases[] = {
      {__LINE__, 2, "60", "1.0"},  // "Кухни" in C: the table replaces the typed 0.8
      {__LINE__, 1, "55", "0.8"},  // in B the stored values stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State().Criteria_RoomTypeLevel = 1;
    State().Criteria_RoomTypeNode = 31;
    State().Criteria_AcousticCategory = c.category;
    State().Room_AllowedSoundLevel = 55;
    State().Criteria_ReverberationTime = 0.8f;
    Open();
    EXPECT_EQ(form->TreeView1->SelectedIndex(), 31);
    EXPECT_TRUE(form->TreeView1->currentItem()->parent()->isExpanded());
    EXPECT_EQ(EditText(form->Edit5), c.level);
    EXPECT_EQ(EditText(form->Edit7), c.time);
  }
}

// Before any New or Open every value is 0: the first group selected, category A checked (its
// handler runs with nothing to look up), the level and the time not shown, the increase "0".
TEST_F(AcousticsPageTest, ProgramStartAndNodesFromAForeignFile) {
  State() = ProjectState{};
  State().Criteria_ComfortCategory = 1;
  State().Criteria_DraughtCategory = 1;
  Open();
  EXPECT_EQ(form->TreeView1->SelectedIndex(), 0);
  EXPECT_TRUE(form->RadioButton10->isChecked());
  EXPECT_EQ(EditText(form->Edit5), "");
  EXPECT_EQ(EditText(form->Edit6), "0");
  EXPECT_EQ(EditText(form->Edit7), "");

  // An index outside the tree is no room type: nothing is selected, looked up or written.
  for (int node : {43, -1, 1 << 30}) {
    SCOPED_TRACE(node);
    State().Criteria_RoomTypeLevel = 1;
    State().Criteria_RoomTypeNode = node;
    State().Criteria_AcousticCategory = 2;
    State().Room_AllowedSoundLevel = 33;
    State().Criteria_ReverberationTime = 0.7f;
    Open();
    EXPECT_EQ(form->TreeView1->SelectedIndex(), -1);
    EXPECT_EQ(State().Room_AllowedSoundLevel, 33);
    EXPECT_FLOAT_EQ(State().Criteria_ReverberationTime, 0.7f);
    ClickIndicator(form->RadioButton11);
    EXPECT_EQ(State().Room_AllowedSoundLevel, 33);
    EXPECT_EQ(EditText(form->Edit5), "33");
    EXPECT_EQ(State().Criteria_RoomTypeNode, node);
  }
}

TEST_F(AcousticsPageTest, IncreaseAndTimeEdits) {
  Open();
  form->Edit6->setText("-3");
  ASSERT_TRUE(platform::MoveFocus(form->Edit6));
  ASSERT_TRUE(platform::MoveFocus(form->Edit7));
  EXPECT_FLOAT_EQ(State().Criteria_SoundIncrease, -3);
  form->Edit7->setText("0.6");
  ASSERT_TRUE(platform::MoveFocus(form->Edit6));
  EXPECT_FLOAT_EQ(State().Criteria_ReverberationTime, 0.6f);

  form->Edit6->clear();
  EXPECT_FALSE(platform::MoveFocus(form->Edit7));
  EXPECT_EQ(QApplication::focusWidget(), form->Edit6);
  form->Edit6->setText("2");
  ASSERT_TRUE(platform::MoveFocus(form->Edit7));
  form->Edit7->clear();
  EXPECT_FALSE(platform::MoveFocus(form->Edit6));
  EXPECT_EQ(MessageTexts(*services),
            (Texts{"Определите увеличение шума при работе системы вентиляции !",
                   "Определите время отражения звука !"}));
  EXPECT_FLOAT_EQ(State().Criteria_SoundIncrease, 2);
  EXPECT_FLOAT_EQ(State().Criteria_ReverberationTime, 0.6f);

  // A negative increase is not shown again.
  form->Edit7->setText("0.6");
  State().Criteria_SoundIncrease = -3;
  form->Edit6->setText("x");
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet6));
  EXPECT_EQ(EditText(form->Edit6), "x");
}

}  // namespace
}  // namespace acoustics_page_test
}  // namespace mur5
