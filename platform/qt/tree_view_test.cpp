#include "platform/qt/tree_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/control_makers.h"
#include "platform/qt/edit_exit.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace platform {
namespace tree_view_test {
namespace {

class TreeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 400);
    tree = MakeTreeView(&window, "TreeView1", 0, 0, 300, 380);
    tree->SetNodes({{0, "G0"}, {1, "a"}, {1, "b"}, {0, "G1"}, {1, "c"}});
    tree->BindClick([this] { clicks.push_back(tree->SelectedIndex()); });
    ASSERT_TRUE(air_testing::ShowActive(&window));
  }
  void ClickNode(int index) {
    ASSERT_TRUE(tree->SelectIndex(index));  // expands its group, so that it can be clicked
    tree->clearSelection();
    QTreeWidgetItem* item = tree->topLevelItem(index < 3 ? 0 : 1);
    if (index != 0 && index != 3) item = item->child(index < 3 ? index - 1 : index - 4);
    air_testing::ClickAt(tree->viewport(), tree->visualItemRect(item).center());
  }

  air_testing::ScopedScriptedServices services;
  QWidget window;
  TreeView* tree = nullptr;
  std::vector<int> clicks;
};

TEST_F(TreeViewTest, AbsoluteIndexCountsGroupsAndItemsInTreeOrder) {
  EXPECT_EQ(tree->NodeCount(), 5);
  EXPECT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());  // groups start collapsed
  EXPECT_EQ(tree->SelectedIndex(), -1);
  ASSERT_TRUE(tree->SelectIndex(4));
  EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
  EXPECT_EQ(tree->SelectedIndex(), 4);
  EXPECT_EQ(tree->SelectedLevel(), 1);
  ASSERT_TRUE(tree->SelectIndex(3));
  EXPECT_EQ(tree->SelectedLevel(), 0);
  EXPECT_FALSE(tree->SelectIndex(5));
  EXPECT_FALSE(tree->SelectIndex(-1));
  EXPECT_EQ(tree->SelectedIndex(), -1);
  EXPECT_TRUE(clicks.empty());  // selecting from code runs nothing
}

TEST_F(TreeViewTest, MouseClicksRunTheHandlerAndKeysDoNot) {
  ClickNode(2);
  ClickNode(3);
  EXPECT_EQ(clicks, (std::vector<int>{2, 3}));
  QTest::keyClick(tree, Qt::Key_Up);
  EXPECT_EQ(tree->SelectedIndex(), 2);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(TreeViewTest, AClickTheExitRuleStopsIsNoClick) {
  QLineEdit* edit = MakeNumberEdit(&window, "Edit1", 310, 10, 80);
  edit->show();
  BindExit(edit, [edit] { MoveFocus(edit); });
  ASSERT_TRUE(MoveFocus(edit));
  ClickNode(1);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(QApplication::focusWidget(), edit);
}

}  // namespace
}  // namespace tree_view_test
}  // namespace platform
