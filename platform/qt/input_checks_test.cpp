/*
 * Tests the input checks and the item lists on real Qt widgets, with scripted services recording
 * the message boxes. The fixture starts with the focus on the second edit, so a check that hands
 * it to the first visibly moves it. Tables that vary the wording set wording, services, focus and
 * text again for each row, which keeps the rows independent. The wording outlives a single test,
 * so the fixture puts the earlier one back afterwards.
 */
#include "platform/qt/input_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/qt/item_lists.h"
#include "platform/qt/qt_text.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace platform {
namespace input_checks_test {
namespace {

// The two programs' wordings as far as the input messages go.
ProgramWording DesignWording() {
  ProgramWording w;
  w.inputCaption = "Информация ";
  w.inputIcon = MsgIcon::Information;
  w.clearRefusedEdit = false;
  return w;
}

ProgramWording SilencerWording() {
  ProgramWording w;
  w.inputCaption = "Calculation";
  w.inputIcon = MsgIcon::Warning;
  w.clearRefusedEdit = true;
  return w;
}

// A window with two edits, shown and active, the focus on the second: the checks give it back
// to the first.
class InputChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(200, 100);
    edit = new QLineEdit(window.get());
    edit->setObjectName("Edit1");
    other = new QLineEdit(window.get());
    other->setObjectName("Edit2");
    other->move(0, 40);
    // The focus assertions read QApplication::focusWidget(), which needs an active window, so
    // setup stops here if activation fails.
    ASSERT_TRUE(air_testing::ShowActive(window.get()));
    other->setFocus();
  }
  void TearDown() override { SetProgramWording(m_previous); }

  void Use(ProgramWording wording) { SetProgramWording(std::move(wording)); }

  air_testing::ScopedScriptedServices services;
  std::unique_ptr<QWidget> window;
  QLineEdit* edit = nullptr;
  QLineEdit* other = nullptr;

 private:
  // Initialised when the fixture is constructed, before a test body can call Use, so it holds the
  // wording that TearDown must restore.
  ProgramWording m_previous = CurrentWording();
};

TEST_F(InputChecksTest, ABlankEditIsRefusedInTheProgramsWords) {
  struct Case {
    int line;
    ProgramWording wording;
  };
  // The row's own source line goes into SCOPED_TRACE, so a failure inside the loop names the row
  // that caused it.
  const Case cases[] = {{__LINE__, DesignWording()}, {__LINE__, SilencerWording()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Use(c.wording);
    // A new recorder for each row starts with no messages, so the count of two below covers this
    // row alone.
    air_testing::ScopedScriptedServices scripted;
    other->setFocus();
    edit->clear();
    // 7 is a marker that no reading here would produce; finding it afterwards shows that a blank
    // edit did not write to the field.
    float field = 7;
    EXPECT_FALSE(ReadRequired(edit, field, "Определите длину помещения !"));
    EXPECT_EQ(field, 7);
    // This overload has no field to fill and reports the blank through an empty optional. Its
    // message is the second one recorded.
    EXPECT_FALSE(ReadRequired(edit, "Enter the length first.").has_value());
    ASSERT_EQ(scripted->Messages().size(), 2u);
    EXPECT_EQ(scripted->Messages()[0].text, "Определите длину помещения !");
    EXPECT_EQ(scripted->Messages()[1].text, "Enter the length first.");
    for (const MessageRequest& m : scripted->Messages()) {
      EXPECT_EQ(m.caption, c.wording.inputCaption);
      EXPECT_EQ(m.icon, c.wording.inputIcon);
      EXPECT_EQ(m.buttons, MsgButtons::Ok);
    }
    EXPECT_EQ(QApplication::focusWidget(), edit);
  }
}

TEST_F(InputChecksTest, ANumberIsReadAsTheLegacyRuleReadsIt) {
  // The leading space is skipped, 2.5e1 is read as 25, and the trailing x is ignored instead of
  // making the text invalid.
  edit->setText(" 2.5e1x");
  float field = 0;
  EXPECT_TRUE(ReadRequired(edit, field, "unused"));
  EXPECT_EQ(field, 25.0f);
  EXPECT_EQ(ReadRequired(edit, "unused"), std::optional<double>(25.0));
  EXPECT_TRUE(services->Messages().empty());
  // A successful read must leave the focus where the user had it.
  EXPECT_EQ(QApplication::focusWidget(), other);
}

// An edit that shows a rounded value gives back the value behind it while its text is still
// the one shown and the user has not edited it; once the user or the code changes the text,
// the text counts.
TEST_F(InputChecksTest, AShownValueIsReadExactlyUntilTheTextChanges) {
  // The text shows 4.00, so parsing it would give 4.0. Only a reader that uses the value behind
  // the text can return 4.004f.
  ShowNumber(edit, "%1.2f", 4.004f);
  ASSERT_EQ(edit->text(), "4.00");
  float field = 0;
  EXPECT_TRUE(ReadRequired(edit, field, "unused"));
  EXPECT_EQ(field, 4.004f);
  // The expected double is widened from the float, since 4.004f and the double 4.004 differ
  // slightly.
  EXPECT_EQ(ReadGiven(edit), std::optional<double>(static_cast<double>(4.004f)));

  edit->setText("4.5");  // another text set by code: it is what counts now
  EXPECT_EQ(ReadGiven(edit), std::optional<double>(4.5));

  // 2.46 is shown as 2.5, so the two possible answers, 2.46 and 2.5, can be told apart below.
  ShowNumber(edit, "%1.1f", 2.46);
  edit->setFocus();
  edit->end(false);
  // Real key events are needed here: the final text equals the shown one, so only the fact that
  // the user edited it can make the typed 2.5 count.
  QTest::keyClick(edit, Qt::Key_Backspace);  // the user edits "2.5" and types it back
  QTest::keyClick(edit, Qt::Key_5);
  ASSERT_EQ(edit->text(), "2.5");
  EXPECT_EQ(ReadGiven(edit), std::optional<double>(2.5));

  edit->clear();
  EXPECT_EQ(ReadGiven(edit), std::nullopt);
  EXPECT_TRUE(services->Messages().empty());
}

// A value the rule refuses is stored or not as the caller says; the silencer program also
// empties the edit.
TEST_F(InputChecksTest, ARefusedValueIsStoredOrNotAndTheEditEmptiedByTheSilencer) {
  struct Case {
    int line;
    ProgramWording wording;
    RefusedValue refused;
    const char* text;
    bool accepted;
    float stored;
    const char* left;  // the edit's text afterwards
  };
  // The first four rows pair both wordings with both storing choices for a refused 1: the field
  // ends as 1 when stored and stays 7 when not, and the edit is emptied only under the silencer
  // wording. The last row has 3 accepted, which is stored even with NotStored.
  const Case cases[] = {
      {__LINE__, DesignWording(), RefusedValue::Stored, "1", false, 1, "1"},
      {__LINE__, DesignWording(), RefusedValue::NotStored, "1", false, 7, "1"},
      {__LINE__, SilencerWording(), RefusedValue::NotStored, "1", false, 7, ""},
      {__LINE__, SilencerWording(), RefusedValue::Stored, "1", false, 1, ""},
      {__LINE__, DesignWording(), RefusedValue::NotStored, "3", true, 3, "3"},
  };
  const ValueRule atLeastTwo = [](float v) -> std::optional<std::string> {
    if (v < 2.0) return "at least 2";
    return std::nullopt;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Use(c.wording);
    air_testing::ScopedScriptedServices scripted;
    other->setFocus();
    edit->setText(c.text);
    float field = 7;
    EXPECT_EQ(ReadRequired(edit, field, "blank", atLeastTwo, c.refused), c.accepted);
    EXPECT_EQ(field, c.stored);
    EXPECT_EQ(edit->text().toStdString(), c.left);
    // An accepted value must be silent and leave the focus on the other edit, so the message
    // checks below do not apply to it.
    if (c.accepted) {
      EXPECT_TRUE(scripted->Messages().empty());
      EXPECT_EQ(QApplication::focusWidget(), other);
      continue;
    }
    ASSERT_EQ(scripted->Messages().size(), 1u);
    EXPECT_EQ(scripted->Messages()[0].text, "at least 2");
    EXPECT_EQ(scripted->Messages()[0].caption, c.wording.inputCaption);
    EXPECT_EQ(QApplication::focusWidget(), edit);
  }
}

TEST_F(InputChecksTest, AFailedCheckShowsItsBoxAndFocusesItsControl) {
  ShowFailedCheck(window.get(), FailedCheck{"too wide", "Check", MsgIcon::Error, "Edit1"});
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text, "too wide");
  EXPECT_EQ(services->Messages()[0].caption, "Check");
  EXPECT_EQ(services->Messages()[0].icon, MsgIcon::Error);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  // A name that no control has moves nothing.
  other->setFocus();
  // The box is still shown for an unknown control name; only the focus move is skipped.
  ShowFailedCheck(window.get(), FailedCheck{"x", "Check", MsgIcon::Error, "Edit9"});
  EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST(ItemListsTest, ASelectionOutsideTheItemsSelectsNone) {
  QComboBox combo;
  QListWidget list;
  FillItems(&combo, {"PN-1", "PN-2", "PN-6"});
  FillItems(&list, {"a", "b"});
  EXPECT_EQ(combo.count(), 3);
  // Filling the combo leaves its first item selected.
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(list.count(), 2);
  struct Case {
    int line;
    int index;
    int combo;
    int list;
  };
  // The combo has three items and the list two, so index 2 is valid for the first and selects
  // nothing in the second. Index 3 is just past the end of the combo, and -1 asks for no
  // selection. The closing 0 shows that an item can be selected again after a cleared selection.
  const Case cases[] = {
      {__LINE__, 1, 1, 1},   {__LINE__, 2, 2, -1}, {__LINE__, -1, -1, -1},
      {__LINE__, 3, -1, -1}, {__LINE__, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SelectItem(&combo, c.index);
    SelectItem(&list, c.index);
    EXPECT_EQ(combo.currentIndex(), c.combo);
    EXPECT_EQ(list.currentRow(), c.list);
  }
}

}  // namespace
}  // namespace input_checks_test
}  // namespace platform
