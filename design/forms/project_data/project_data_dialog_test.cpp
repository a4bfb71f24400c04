#include "design/forms/project_data/project_data_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "design/project/project_state.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace project_data_dialog_test {
namespace {

class ProjectDataDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    State() = ProjectState{};
    State().Project_Designer = "Петров";
  }
  air_testing::ScopedScriptedServices m_services;
};

TEST_F(ProjectDataDialogTest, LayoutMatchesItsReference) {
  TForm14 dialog(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&dialog));
  EXPECT_TRUE(
      air_testing::MatchesReference(air_testing::DumpWidgetTree(&dialog),
                                    "design/forms/project_data/testdata/project_data_dialog.ref"));
}

TEST_F(ProjectDataDialogTest, ShowsTheTextsAndLimitsTheFields) {
  TForm14 dialog(nullptr);
  dialog.show();
  EXPECT_EQ(dialog.Edit4->text().toStdString(), "Петров");
  for (QLineEdit* edit : {dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4}) {
    EXPECT_EQ(edit->maxLength(), 255);
  }
  dialog.Edit1->setText(QString(300, 'x'));
  EXPECT_EQ(dialog.Edit1->text().size(), 255);
  EXPECT_EQ(dialog.Edit5->maxLength(), 1023);
  // No cancel button: Escape leaves the dialog open.
  QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  dialog.close();
}

// The text typed just before a click on a button counts in the window that button opens: the
// edit's exit copies it before the click runs.
TEST_F(ProjectDataDialogTest, TypedTextCountsBeforeTheButtonClick) {
  TForm14 dialog(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&dialog));
  dialog.Edit1->setFocus();
  dialog.Edit1->insert("Музей");
  State().Criteria_StartPage = 5;
  air_testing::ModalScript closeWhatOpens;  // the criteria form the button opens
  closeWhatOpens.Then([](QWidget* w) { w->close(); });
  air_testing::Click(dialog.Button1);
  EXPECT_EQ(State().Project_Name, "Музей");
  EXPECT_EQ(State().Criteria_StartPage, 0);
  dialog.Edit2->setText("  ");
  dialog.close();
  EXPECT_EQ(State().Project_User, "  ");  // closing stores every text, blanks included
  EXPECT_EQ(State().Project_Modified, 0);
}

}  // namespace
}  // namespace project_data_dialog_test
}  // namespace mur5
