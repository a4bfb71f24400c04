#include "design/forms/criteria/look_up_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/criteria/criteria_form.h"
#include "design/forms/criteria/criteria_test_state.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/data_grid.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace look_up_dialogs_test {
namespace {

using air_testing::FixtureTable;

using air_testing::EditText;

// A small criteria database: a text column first, then numbers easy to tell apart (row r of a
// table holds r + 1 in its tens and the column in its units).
void WriteCriteriaFixture(const std::string& folder) {
  auto named = [](const char* table, int fields, int rows) {
    FixtureTable t{table, fields, {}, 1, {}};
    for (int r = 0; r < rows; ++r) {
      t.texts.push_back({"row " + std::to_string(r)});
      air_testing::FixtureRow row;
      for (int c = 1; c <= fields; ++c) row.push_back(10.0 * (r + 1) + c + 0.25);
      t.rows.push_back(row);
    }
    return t;
  };
  air_testing::WriteProductDatabase(
      folder, "dc",
      {named("met", 2, 4), named("clothing", 2, 3), named("polload", 2, 3), named("polloadb", 3, 3),
       named("occupancy", 1, 5)});
}

class LookUpDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToCategoriesB();
    m_folder = platform::ProgramFolder();
    platform::SetProgramFolder(data.Path());
    WriteCriteriaFixture(data.Path());
  }
  void TearDown() override {
    platform::SetProgramFolder(m_folder);
    EXPECT_TRUE(script.Unexpected().empty()) << script.Unexpected().join("; ").toStdString();
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_EQ(State().Project_Modified, 0);
  }

  // A criteria form shown on `page`.
  TForm2& Open(QWidget* TForm2::*page) {
    form = air_testing::OpenForm<TForm2>(nullptr);
    EXPECT_TRUE(form->PageControl1->SetActivePage(form.get()->*page));
    return *form;
  }

  // The next dialog: picks `row` with a click in its grid (row 0 untouched) and confirms.
  void AnswerWithRow(int row, std::string* caption = nullptr) {
    script.Then([row, caption](QWidget* w) {
      auto* dialog = qobject_cast<CriteriaLookUp*>(w);
      ASSERT_NE(dialog, nullptr);
      if (caption) *caption = dialog->windowTitle().toStdString();
      EXPECT_EQ(dialog->parentWidget()->objectName().toStdString(), "TForm2");
      EXPECT_EQ(dialog->DBGrid1->CurrentRow(), 0);
      if (row > 0) {
        platform::DataGrid* grid = dialog->DBGrid1;
        air_testing::ClickAt(grid->viewport(), grid->visualItemRect(grid->item(row, 0)).center());
        EXPECT_EQ(grid->CurrentRow(), row);
      }
      air_testing::Click(dialog->Button1);
    });
  }

  air_testing::ScopedScriptedServices services;
  air_testing::TempFolder data;
  air_testing::ModalScript script;
  std::unique_ptr<TForm2> form;

 private:
  std::string m_folder;
};

// Each dialog, opened by its button and confirmed on a row, copies its column of that row into
// its fields; the button then shows the field in its edit.
TEST_F(LookUpDialogTest, OkCopiesTheColumnOfTheChosenRow) {
  struct Case {
    int line;
    QWidget* TForm2::*page;
    QPushButton* TForm2::*button;
    int row;
    const char* caption;
    QLineEdit* TForm2::*edit;
    const char* shown;
    std::vector<float ProjectState::*> fields;
    std::vector<float> values;
  } cases[] = {
      {__LINE__,
       &TForm2::TabSheet2,
       &TForm2::Button6,
       2,
       "Метаболизм ",
       &TForm2::Edit10,
       "32.2",
       {&ProjectState::Criteria_Metabolism},
       {32.25f}},
      {__LINE__,
       &TForm2::TabSheet2,
       &TForm2::Button7,
       1,
       "Тепловая изоляция",
       &TForm2::Edit9,
       "21.25",
       {&ProjectState::Criteria_Clothing},
       {21.25f}},
      {__LINE__,
       &TForm2::TabSheet3,
       &TForm2::Button10,
       2,
       "Вредности от здания",
       &TForm2::Edit21,
       "31.25",
       {&ProjectState::Criteria_BuildingOlf},
       {31.25f}},
      {__LINE__,
       &TForm2::TabSheet3,
       &TForm2::Button13,
       4,
       "Заполняемость",
       &TForm2::Edit19,
       "51.25",
       {&ProjectState::Criteria_Occupancy, &ProjectState::Criteria_CO2Occupancy},
       {51.25f, 51.25f}},
      {__LINE__,
       &TForm2::TabSheet4,
       &TForm2::Button12,
       0,
       "Заполняемость",
       &TForm2::Edit31,
       "11.25",
       {&ProjectState::Criteria_Occupancy, &ProjectState::Criteria_CO2Occupancy},
       {11.25f, 11.25f}},
      {__LINE__,
       &TForm2::TabSheet4,
       &TForm2::Button9,
       1,
       "Вредности от людей",
       &TForm2::Edit32,
       "22",
       {&ProjectState::Criteria_OlfPerPerson, &ProjectState::Criteria_CO2PerPerson},
       {21.25f, 22.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ResetToCategoriesB();
    Open(c.page);
    std::string caption;
    AnswerWithRow(c.row, &caption);
    air_testing::Click(form.get()->*c.button);
    QApplication::processEvents();
    EXPECT_EQ(caption, c.caption);
    for (size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(State().*c.fields[i], c.values[i]) << i;
    EXPECT_EQ(EditText(form.get()->*c.edit), c.shown);
    EXPECT_EQ(form->focusWidget(), form.get()->*c.edit);
    EXPECT_TRUE(services->ErrorBoxes().empty());
  }
}

// "Люди" on the air-quality page: the load per person of the row, then the people's load from
// the occupancy.
TEST_F(LookUpDialogTest, PeopleButtonComputesThePeoplesLoad) {
  Open(&TForm2::TabSheet3);
  form->Edit19->setText("0.1");
  AnswerWithRow(0);
  air_testing::Click(form->Button8);
  QApplication::processEvents();
  EXPECT_EQ(State().Criteria_OlfPerPerson, 11.25f);
  EXPECT_EQ(State().Criteria_CO2PerPerson, 12.25f);
  EXPECT_EQ(EditText(form->Edit20), "1.12");  // 0.1 × 11.25 is 1.125 in floats
  EXPECT_EQ(form->focusWidget(), form->Edit20);
}

// The close box copies nothing; the button still shows the stored value.
TEST_F(LookUpDialogTest, CloseBoxCopiesNothing) {
  State().Criteria_Metabolism = 1.2f;
  Open(&TForm2::TabSheet2);
  script.Then([](QWidget* w) { w->close(); });
  air_testing::Click(form->Button6);
  QApplication::processEvents();
  EXPECT_EQ(State().Criteria_Metabolism, 1.2f);
  EXPECT_EQ(EditText(form->Edit10), "1.2");
}

// In the metabolism dialog "OK" holds the focus, so Enter takes the first row; in the others
// the grid holds it, where Enter does nothing.
TEST_F(LookUpDialogTest, FocusOnOpeningAndEnter) {
  Open(&TForm2::TabSheet2);
  std::string focus;
  script.Then([&](QWidget*) {
    focus = air_testing::FocusName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  air_testing::Click(form->Button6);
  QApplication::processEvents();
  EXPECT_EQ(focus, "Button1");
  EXPECT_EQ(State().Criteria_Metabolism, 12.25f);

  script.Then([&](QWidget* w) {
    focus = air_testing::FocusName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
    w->close();
  });
  air_testing::Click(form->Button7);
  QApplication::processEvents();
  EXPECT_EQ(focus, "DBGrid1");
  EXPECT_EQ(State().Criteria_Clothing, 0.0f);
}

// A missing database or table is reported when the dialog shows; a table without the column
// read, or a cell that holds no number, is reported on "OK"; nothing is stored then. An empty
// cell and a table without rows store 0.
TEST_F(LookUpDialogTest, BadTablesStoreNothing) {
  struct Case {
    int line;
    std::vector<FixtureTable> tables;  // the database; none: no file
    const char* error;                 // the start of the error box's text, "" for none
    float stored;
  } cases[] = {
      {__LINE__, {}, "Файл данных", 5},
      {__LINE__, {FixtureTable{"clothing", 1, {{1}}, 1, {{"a"}}}}, "Таблица \"met\"", 5},
      {__LINE__, {FixtureTable{"met", 1, {{1}}, 1, {{"a"}}}}, "В таблице \"met\"", 5},
      {__LINE__, {FixtureTable{"met", 0, {}, 3, {{"a", "b", "c"}}}}, "В таблице \"met\"", 5},
      {__LINE__, {FixtureTable{"met", 2, {{1, std::nullopt}}, 1, {{"a"}}}}, "", 0},
      {__LINE__, {FixtureTable{"met", 2, {}, 1, {}}}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove(data.File("dc.sqlite"));
    if (!c.tables.empty()) air_testing::WriteProductDatabase(data.Path(), "dc", c.tables);
    State().Criteria_Metabolism = 5;
    const size_t errors = services->ErrorBoxes().size();
    Open(&TForm2::TabSheet2);
    script.Then([](QWidget* w) { air_testing::Click(qobject_cast<CriteriaLookUp*>(w)->Button1); });
    air_testing::Click(form->Button6);
    QApplication::processEvents();
    EXPECT_EQ(State().Criteria_Metabolism, c.stored);
    if (*c.error) {
      ASSERT_EQ(services->ErrorBoxes().size(), errors + 1);
      EXPECT_EQ(services->ErrorBoxes().back().rfind(c.error, 0), 0u)
          << services->ErrorBoxes().back();
    } else {
      EXPECT_EQ(services->ErrorBoxes().size(), errors);
    }
  }
}

TEST_F(LookUpDialogTest, LayoutsMatchTheirReferences) {
  struct Case {
    std::function<std::unique_ptr<CriteriaLookUp>()> make;
    const char* reference;
  } cases[] = {
      {[] { return std::make_unique<TForm3>(nullptr); }, "tform3.ref"},
      {[] { return std::make_unique<TForm4>(nullptr); }, "tform4.ref"},
      {[] { return std::make_unique<TForm5>(nullptr); }, "tform5.ref"},
      {[] { return std::make_unique<TForm6>(nullptr); }, "tform6.ref"},
      {[] { return std::make_unique<TForm10>(nullptr); }, "tform10.ref"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    std::unique_ptr<CriteriaLookUp> dialog = c.make();
    EXPECT_TRUE(air_testing::ShowActive(dialog.get()));
    EXPECT_TRUE(air_testing::MatchesReference(
        air_testing::DumpWidgetTree(dialog.get()),
        std::string("design/forms/criteria/testdata/") + c.reference));
    // Every column titled, rows in stored order, the first row current.
    ASSERT_EQ(dialog->DBGrid1->rowCount(), 3 + (c.reference == std::string("tform3.ref")) +
                                               2 * (c.reference == std::string("tform10.ref")));
    EXPECT_EQ(dialog->DBGrid1->horizontalHeaderItem(0)->text().toStdString(), "f0");
    EXPECT_EQ(dialog->DBGrid1->item(1, 0)->text().toStdString(), "row 1");
    EXPECT_EQ(dialog->DBGrid1->CurrentRow(), 0);
  }
}

}  // namespace
}  // namespace look_up_dialogs_test
}  // namespace mur5
