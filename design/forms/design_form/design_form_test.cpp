/*
 * Drives the design form and the air-flow dialog through their widgets and checks the texts, the
 * focus, the messages and the one global ProjectState. Both fixtures clear that state before
 * opening their form and again at the end, so no test inherits values from another. A page fills
 * its edits from the state when it is shown and writes an edit back when the focus leaves it, so
 * the order of presetting, opening and leaving matters. Tests that walk a table mostly open a new
 * form per row and compare only the messages that row added to the shared log.
 */
#include "design/forms/design_form/design_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/air_flow/air_flow_dialog.h"
#include "design/forms/form_openers.h"
#include "design/project/mur_file.h"
#include "design/project/project_state.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace design_form_test {
namespace {

using air_testing::Click;
using air_testing::FocusName;
using air_testing::MessageTexts;
using air_testing::OpenForm;
using air_testing::ShowActive;
using air_testing::Tab;
using air_testing::Type;
using Texts = std::vector<std::string>;

// The design form shown (not modal) and active, driven through its window as the user does.
// Every message of the room tab is an information box "Информация " with OK.
class DesignFormTest : public ::testing::Test {
 protected:
  // The state is cleared before the form opens, because opening shows the room tab, which fills
  // its edits from the state at that moment.
  void SetUp() override {
    State() = ProjectState{};
    form = OpenForm<TForm7>(nullptr);
  }
  void TearDown() override {
    // Caption and icon are checked here once for all messages of a test, including those from
    // further forms it opened, so the tests themselves compare only texts.
    EXPECT_TRUE(
        air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
    // The form goes before the state is cleared, so no page is left open over a project that has
    // been replaced.
    form.reset();
    State() = ProjectState{};
  }

  static std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
  // Types a 10 × 6 × 3 m room into the room tab, leaving each edit as a user does.
  void EnterRoom() {
    // Expects the focus in Edit1, where a newly opened form puts it: setText moves no focus, and
    // each Tab leaves whichever edit has it. Afterwards the area is 60, the volume 180 and the
    // focus in Edit4.
    form->TabSheet1->Edit1->setText("10");
    Tab();
    form->TabSheet1->Edit2->setText("6");
    Tab();
    form->TabSheet1->Edit3->setText("3");
    Tab();
  }

  // Declared before the form so that it is destroyed after it: members go in reverse order, and a
  // form still open may need the services.
  air_testing::ScopedScriptedServices services;
  std::unique_ptr<TForm7> form;
};

TEST_F(DesignFormTest, SevenPagesInOrderWithTheRoomTabActive) {
  EXPECT_EQ(form->windowTitle(), "Расчет воздухораспределения");
  const Texts captions = {"Помещение",
                          "Решетки",
                          "Диффузоры",
                          "Переменные диффузоры",
                          "Щелевые диффузоры",
                          "Круглые щелевые диффузоры",
                          "Сопла"};
  const Texts names = {"TabSheet1", "TabSheet2",  "TabSheet3", "TabSheet6",
                       "TabSheet7", "TabSheet10", "TabSheet14"};
  ASSERT_EQ(form->PageControl1->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(form->PageControl1->tabText(i).toStdString(), captions[i]);
    EXPECT_EQ(form->PageControl1->widget(i)->objectName().toStdString(), names[i]);
  }
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  // At program start every room value is 0: six empty edits, the focus in the length.
  for (QLineEdit* e : {form->TabSheet1->Edit1, form->TabSheet1->Edit2, form->TabSheet1->Edit3,
                       form->TabSheet1->Edit4, form->TabSheet1->Edit5, form->TabSheet1->Edit6}) {
    EXPECT_EQ(Text(e), "");
  }
  EXPECT_EQ(FocusName(), "Edit1");
  // Escape does not close the form.
  QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
}

// The layout of all seven pages: names, classes, legacy rectangles and texts.
TEST_F(DesignFormTest, LayoutMatchesItsReference) {
  // Any moved, renamed or retitled control fails here, so a deliberate change of layout has to be
  // made in the reference as well.
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(form.get()),
                                            "design/forms/design_form/testdata/design_form.ref"));
}

TEST_F(DesignFormTest, EveryCloseButtonClosesTheForm) {
  const std::vector<std::pair<const char*, const char*>> closers = {
      {"TabSheet1", "Button7"},  {"TabSheet2", "Button2"},  {"TabSheet3", "Button5"},
      {"TabSheet6", "Button10"}, {"TabSheet7", "Button13"}, {"TabSheet10", "Button15"},
      {"TabSheet14", "Button28"}};
  for (const auto& [pageName, buttonName] : closers) {
    SCOPED_TRACE(buttonName);
    State().Room_Length = 5;  // so that leaving the room tab refuses nothing
    State().Room_Width = 5;
    State().Room_Height = 3;
    State().Room_OccupiedZoneHeight = 1.8f;
    // Each round needs a form of its own, since the click closes it; the fixture's form stays open
    // beside it.
    TForm7 f(nullptr);
    f.show();
    auto* page = f.findChild<QWidget*>(pageName);
    auto* button = f.findChild<QPushButton*>(buttonName);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Закрыть");
    // The page is brought to the front first, so its button is clicked in the state in which a
    // user could reach it.
    f.PageControl1->setCurrentWidget(page);
    button->click();
    EXPECT_FALSE(f.isVisible());
  }
}

// The close box does what "Закрыть" does: a height typed and not left is taken (and counts as
// a change), a refused one gives its message and keeps the form open with the focus in it.
TEST_F(DesignFormTest, TheCloseBoxTakesTheTypedValueOrRefusesIt) {
  struct Case {
    int line;
    const char* typed;
    float stored;
    Texts messages;
  };
  // "3,7" is read with the comma as decimal point, stored as 3.7, and the form closes. "1" is
  // below the 2 m minimum: it is stored as 1 all the same, but the form stays open.
  const Case cases[] = {
      {__LINE__, "3,7", 3.7f, {}},
      {__LINE__, "1", 1, {"Минимальная высота помещения 2м !"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The log grows over the whole test, so each row remembers its length here and compares only
    // what was added after it.
    const size_t before = services->Messages().size();
    State() = ProjectState{};
    State().Room_Length = 6;
    State().Room_Width = 5;
    State().Room_Height = 3;
    // Marked as saved after the presets, so that the unsaved change found at the end can come only
    // from the typed height.
    MarkProjectSaved(State());
    auto f = OpenForm<TForm7>(nullptr);
    // The height is typed but not left: closing alone has to run the edit's exit.
    Click(f->TabSheet1->Edit3);
    f->TabSheet1->Edit3->clear();
    Type(f->TabSheet1->Edit3, QString::fromUtf8(c.typed));
    air_testing::CloseBox(f.get());
    const Texts all = MessageTexts(*services);
    EXPECT_EQ(Texts(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.messages);
    EXPECT_FLOAT_EQ(State().Room_Height, c.stored);
    const bool refused = !c.messages.empty();
    EXPECT_EQ(f->isVisible(), refused);
    if (refused) {
      EXPECT_EQ(FocusName(), "Edit3");
    } else {
      EXPECT_TRUE(HasUnsavedChanges(State()));
    }
  }
}

TEST_F(DesignFormTest, ShowFillsPositiveValuesWithOneDecimal) {
  // Unlike the plain ProjectState{} of SetUp, ResetToNew gives the occupied zone 1.8 m, so Edit6
  // shows a number while the zero length and area show as empty texts.
  ResetToNew(State());
  ProjectState& s = State();
  EXPECT_FLOAT_EQ(s.Room_OccupiedZoneHeight, 1.8f);
  form->TabSheet1->TabSheet1Show();
  EXPECT_EQ(Text(form->TabSheet1->Edit6), "1.8");
  EXPECT_EQ(Text(form->TabSheet1->Edit1), "");
  EXPECT_EQ(Text(form->TabSheet1->Edit4), "");

  // Showing the page derives the rest: 12.34 × 6 = 74.04 appears as "74.0" and 74.04 × 3 = 222.12
  // as "222.1".
  s.Room_Length = 12.34f;
  s.Room_Width = 6;
  s.Room_Height = 3;
  form->TabSheet1->TabSheet1Show();
  EXPECT_EQ(Text(form->TabSheet1->Edit1), "12.3");
  EXPECT_EQ(Text(form->TabSheet1->Edit4), "74.0");
  EXPECT_EQ(Text(form->TabSheet1->Edit5), "222.1");
  // The comparison is exact: the product is formed in double and narrowed to float once, at the
  // end. Rounding to float between the factors could change the last bit.
  EXPECT_EQ(s.Room_Area, static_cast<float>(double{12.34f} * 6));
  EXPECT_EQ(s.Room_Volume, static_cast<float>(double{12.34f} * 6 * 3));
  // Deriving area and volume on show is not a change by the user, so the project stays unmodified.
  EXPECT_EQ(s.Project_Modified, 0);
  // Leaving the length without touching it keeps the value behind its rounded text.
  Tab();
  // Reading the shown text again would have stored 12.3.
  EXPECT_EQ(s.Room_Length, 12.34f);
  EXPECT_EQ(FocusName(), "Edit2");
}

TEST_F(DesignFormTest, LengthAndWidthAreStoredAndHeldToTwoMetresAndAThousand) {
  struct Case {
    int line;
    int edit;  // 1 or 2
    const char* text;
    Texts messages;
    float stored;  // Room_Length or Room_Width afterwards (preset 7)
    bool keepsFocus;
  };
  // An empty text stores nothing, so the preset 7 stays. Other texts are stored before their range
  // is tested: "abc" leaves 0 and "1.99" leaves 1.99 though both are refused. The bounds
  // themselves pass, 2 as well as 1000. A leading space and trailing letters are skipped, so "
  // 8.5m" gives 8.5.
  const Case cases[] = {
      {__LINE__, 1, "", {"Определите длину помещения !"}, 7, true},
      {__LINE__, 1, "1", {"Минимальная длина помещения 2м !"}, 1, true},
      {__LINE__, 1, "abc", {"Минимальная длина помещения 2м !"}, 0, true},
      {__LINE__, 1, "1.99", {"Минимальная длина помещения 2м !"}, 1.99f, true},
      {__LINE__, 1, "2", {}, 2, false},
      {__LINE__, 1, " 8.5m", {}, 8.5f, false},
      {__LINE__, 2, "", {"Определите ширину помещения !"}, 7, true},
      {__LINE__, 2, "0.5", {"Минимальная ширина помещения 2м !"}, 0.5f, true},
      {__LINE__, 2, "40", {}, 40, false},
      // Beyond any room: refused, and kept as a short one is ("Вычислить" refuses it again).
      {__LINE__, 1, "1000", {}, 1000, false},
      {__LINE__, 1, "1e7", {"Максимальная длина помещения 1000м !"}, 1e7f, true},
      {__LINE__, 2, "1000.5", {"Максимальная ширина помещения 1000м !"}, 1000.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState& s = State();
    // Both are preset before the form is shown, so that 7 in the state afterwards means the edit
    // wrote nothing.
    s.Room_Length = 7;
    s.Room_Width = 7;
    TForm7 f(nullptr);
    ASSERT_TRUE(ShowActive(&f));
    QLineEdit* edit = c.edit == 1 ? f.TabSheet1->Edit1 : f.TabSheet1->Edit2;
    platform::MoveFocus(edit);
    const size_t before = services->Messages().size();
    edit->setText(QString::fromUtf8(c.text));
    Tab();
    EXPECT_EQ(MessageTexts(*services, before), c.messages);
    EXPECT_EQ(c.edit == 1 ? s.Room_Length : s.Room_Width, c.stored);
    // Widgets are compared, not names: the fixture's form is open too and has an Edit1 and Edit2
    // of its own.
    EXPECT_EQ(QApplication::focusWidget() == edit, c.keepsFocus);
    EXPECT_EQ(Text(f.TabSheet1->Edit4), "");  // neither edit derives the area
    EXPECT_EQ(s.Project_Modified, 0);
  }
}

TEST_F(DesignFormTest, RefusedEditKeepsTheFocusWithoutPingPong) {
  // An empty length and a click on the width: one message, the focus back in the length, and
  // the width's exit never runs (it would complain about its own empty text).
  Click(form->TabSheet1->Edit2);
  EXPECT_EQ(MessageTexts(*services), Texts{"Определите длину помещения !"});
  EXPECT_EQ(FocusName(), "Edit1");
  // The focus is still in the empty length, so pressing the button tries to leave it again and is
  // refused the same way.
  Click(form->TabSheet1->Button6);
  // One message for each attempt to leave the length, and none from the width.
  EXPECT_EQ(MessageTexts(*services),
            (Texts{"Определите длину помещения !", "Определите длину помещения !"}));
  EXPECT_EQ(FocusName(), "Edit1");
  EXPECT_EQ(State().Criteria_StartPage, 0);
}

// Leaving the height after the length and the width (10 and 6 typed and left) with the given
// texts in the three edits; Room_Area and Room_Volume start at 1 and 2.
TEST_F(DesignFormTest, HeightDerivesAreaAndVolume) {
  struct Case {
    int line;
    const char *length, *width, *height;
    Texts messages;
    const char *area, *volume;  // texts of Edit4 and Edit5
    float storedArea, storedVolume, storedHeight;
    int modified;
    const char* focus;
  };
  // Leaving the height checks the texts in the order length, width, height, and the first empty
  // one ends it. With length and height both empty only the length complains, and a height of 3
  // beside an empty length is not stored, so Room_Height stays 0. A height out of range is stored
  // but derives nothing: 1.5 leaves area 1 and volume 2. Only rows that derive both count as a
  // change.
  const Case cases[] = {
      {__LINE__, "10", "6", "3", {}, "60.0", "180.0", 60, 180, 3, 1, "Edit4"},
      // A refused height derives nothing.
      {__LINE__,
       "10",
       "6",
       "1.5",
       {"Минимальная высота помещения 2м !"},
       "",
       "",
       1,
       2,
       1.5f,
       0,
       "Edit3"},
      {__LINE__,
       "10",
       "6",
       "-5",
       {"Минимальная высота помещения 2м !"},
       "",
       "",
       1,
       2,
       -5,
       0,
       "Edit3"},
      {__LINE__, "10", "6", "2", {}, "60.0", "120.0", 60, 120, 2, 1, "Edit4"},
      // A comma is read as the decimal point: 2,5 m is 2.5 m, not 2 m.
      {__LINE__, "10", "6", "2,5", {}, "60.0", "150.0", 60, 150, 2.5f, 1, "Edit4"},
      {__LINE__, "10", "6", "35", {}, "60.0", "2100.0", 60, 2100, 35, 1, "Edit4"},
      {__LINE__,
       "10",
       "6",
       "40",
       {"Максимальная высота помещения 35м !"},
       "",
       "",
       1,
       2,
       40,
       0,
       "Edit3"},
      {__LINE__, "", "6", "3", {"Определите длину помещения !"}, "", "", 1, 2, 0, 0, "Edit1"},
      {__LINE__, "", "6", "", {"Определите длину помещения !"}, "", "", 1, 2, 0, 0, "Edit1"},
      {__LINE__, "10", "", "3", {"Определите ширину помещения !"}, "", "", 1, 2, 0, 0, "Edit2"},
      {__LINE__, "10", "6", "", {"Определите высоту помещения !"}, "", "", 1, 2, 0, 0, "Edit3"},
      // The length and width are read again without their 2 m test.
      {__LINE__, "1", "6", "3", {}, "6.0", "18.0", 6, 18, 3, 1, "Edit4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = ProjectState{};
    TForm7 f(nullptr);
    ASSERT_TRUE(ShowActive(&f));
    // The first two edits are left properly with valid values, so that the focus arrives in the
    // height before the row's texts are put in.
    f.TabSheet1->Edit1->setText("10");
    Tab();
    f.TabSheet1->Edit2->setText("6");
    Tab();
    ASSERT_EQ(QApplication::focusWidget(), f.TabSheet1->Edit3);
    ProjectState& s = State();
    // Marker values tell "left alone" from "derived". A refusal empties the two texts, so "old"
    // must vanish, but keeps the stored 1 and 2.
    s.Room_Area = 1;
    s.Room_Volume = 2;
    f.TabSheet1->Edit4->setText("old");
    f.TabSheet1->Edit5->setText("old");
    // Replacing a text moves no focus, so the exits of the length and the width do not run again;
    // the height's exit at the Tab is what reads the new texts.
    f.TabSheet1->Edit1->setText(c.length);
    f.TabSheet1->Edit2->setText(c.width);
    f.TabSheet1->Edit3->setText(c.height);
    const size_t before = services->Messages().size();
    Tab();
    EXPECT_EQ(MessageTexts(*services, before), c.messages);
    EXPECT_EQ(Text(f.TabSheet1->Edit4), c.area);
    EXPECT_EQ(Text(f.TabSheet1->Edit5), c.volume);
    EXPECT_EQ(s.Room_Area, c.storedArea);
    EXPECT_EQ(s.Room_Volume, c.storedVolume);
    EXPECT_EQ(s.Room_Height, c.storedHeight);
    EXPECT_EQ(s.Project_Modified, c.modified);
    EXPECT_EQ(FocusName(), c.focus);
  }
}

// An occupied zone at or above the room's height (3 m) is refused where it is typed, with the
// focus back, and stays stored for every "Вычислить" to refuse it again.
TEST_F(DesignFormTest, AZoneAtOrAboveTheRoomIsRefusedAsItIsLeft) {
  struct Case {
    int line;
    const char* zone;
    Texts messages;
    float stored;
    bool focusBack;
  };
  // The limit is the 3 m height that EnterRoom typed: 3,1 and 3 itself are refused, 2.9 passes.
  const Case cases[] = {
      {__LINE__,
       "3,1",
       {"Высота обслуживаемой зоны должна быть меньше высоты помещения !"},
       3.1f,
       true},
      {__LINE__, "3", {"Высота обслуживаемой зоны должна быть меньше высоты помещения !"}, 3, true},
      {__LINE__, "2.9", {}, 2.9f, false},
  };
  EnterRoom();
  QLineEdit* zone = form->TabSheet1->Edit6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The rows share one form, so the focus is put into the zone for each, wherever the row before
    // left it.
    ASSERT_TRUE(platform::MoveFocus(zone));
    zone->setText(c.zone);
    const size_t before = services->Messages().size();
    Tab();
    EXPECT_EQ(MessageTexts(*services, before), c.messages);
    EXPECT_EQ(State().Room_OccupiedZoneHeight, c.stored);
    EXPECT_EQ(FocusName() == "Edit6", c.focusBack);
  }
}

TEST_F(DesignFormTest, LengthChangedAfterTheHeightLeavesAreaAndVolumeUntilShownAgain) {
  EnterRoom();
  EXPECT_EQ(Text(form->TabSheet1->Edit4), "60.0");
  platform::MoveFocus(form->TabSheet1->Edit1);
  form->TabSheet1->Edit1->setText("20");
  Tab();
  EXPECT_EQ(State().Room_Length, 20.0f);
  // Leaving the length stores the length alone. The area waits for the height's exit or for the
  // next show of the page, which gives 20 × 6 = 120 and 120 × 3 = 360.
  EXPECT_EQ(Text(form->TabSheet1->Edit4), "60.0");
  EXPECT_EQ(State().Room_Area, 60.0f);

  // Another page and back: the tab is refilled from the project and the focus is in the length.
  // (The slot tab takes the focus to its room temperature, which must be given to leave it.)
  State().Room_Temperature = 22;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet7));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(Text(form->TabSheet1->Edit1), "20.0");
  EXPECT_EQ(Text(form->TabSheet1->Edit4), "120.0");
  EXPECT_EQ(Text(form->TabSheet1->Edit5), "360.0");
  EXPECT_EQ(FocusName(), "Edit1");
  EXPECT_TRUE(MessageTexts(*services).empty());
}

TEST_F(DesignFormTest, PageChangeRunsTheExitBeforeTheNewPageIsShown) {
  State().Room_Length = 5;
  form->TabSheet1->Edit1->setText("");
  // A page change first runs the exit of the edit that has the focus, and a refusal there makes
  // SetActivePage return false.
  EXPECT_FALSE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_EQ(MessageTexts(*services), Texts{"Определите длину помещения !"});
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  form->TabSheet1->Edit1->setText("8");
  // Only the edit being left is tested: width and height are still empty, and the page changes all
  // the same.
  EXPECT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_EQ(State().Room_Length, 8.0f);
}

TEST_F(DesignFormTest, OccupiedZoneHeightHasNoRange) {
  // Set after the form was opened, so Edit6 is still empty. Leaving it empty is refused and must
  // not overwrite the 1.8.
  State().Room_OccupiedZoneHeight = 1.8f;
  form->TabSheet1->Edit1->setText("5");
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet1->Edit6));
  Tab();
  EXPECT_EQ(MessageTexts(*services), Texts{"Определите высоту обслуживаемой зоны !"});
  EXPECT_EQ(FocusName(), "Edit6");
  EXPECT_EQ(State().Room_OccupiedZoneHeight, 1.8f);
  // No room height has been entered, so there is nothing to hold the zone against and 50 is taken;
  // with a 3 m room it would be refused.
  form->TabSheet1->Edit6->setText("50");
  Tab();
  EXPECT_EQ(State().Room_OccupiedZoneHeight, 50.0f);
  EXPECT_EQ(FocusName(), "Button7");
  EXPECT_EQ(State().Project_Modified, 0);
}

TEST_F(DesignFormTest, CriteriaButtonOpensTheCriteriaFormOnItsFirstPage) {
  State().Room_Length = 5;
  // The click takes the focus out of the length, which must be valid or its exit would refuse and
  // the button would never act.
  form->TabSheet1->Edit1->setText("5");
  // Any value but 0 would do: it shows that the button itself sets the start page back to the
  // first.
  State().Criteria_StartPage = 5;
  air_testing::ModalScript script;  // closes the criteria form if one opens
  script.Then([](QWidget* w) { w->close(); });
  Click(form->TabSheet1->Button6);
  QApplication::processEvents();
  EXPECT_EQ(State().Criteria_StartPage, 0);
  EXPECT_TRUE(form->isVisible());
}

TEST(OpenDesignForm, OpensModallyOnTheRoomTab) {
  air_testing::ScopedScriptedServices services;
  State() = ProjectState{};
  // Shown as "4.0" if the room page is filled from the project while the form opens.
  State().Room_Length = 4;
  air_testing::ModalScript script;
  std::string title, page, focus, length;
  // The step is queued before the form opens, because OpenDesignForm returns only after it closes.
  // It copies what it sees into strings, since the form no longer exists when the expectations
  // run.
  script.Then([&](QWidget* w) {
    title = w->windowTitle().toStdString();
    auto* f = qobject_cast<TForm7*>(w);
    ASSERT_NE(f, nullptr);
    page = f->PageControl1->currentWidget()->objectName().toStdString();
    length = f->TabSheet1->Edit1->text().toStdString();
    if (QWidget* fw = QApplication::focusWidget()) focus = fw->objectName().toStdString();
    w->close();
  });
  OpenDesignForm(nullptr);
  QApplication::processEvents();
  EXPECT_EQ(title, "Расчет воздухораспределения");
  EXPECT_EQ(page, "TabSheet1");
  EXPECT_EQ(length, "4.0");
  EXPECT_EQ(focus, "Edit1");
  EXPECT_TRUE(script.Unexpected().isEmpty());
  State() = ProjectState{};
}

// --- the air-flow dialog ---

class AirFlowDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    State() = ProjectState{};
    // A flow of 55 l/s that no test types, so finding it afterwards proves that nothing was
    // stored.
    State().Air_Flow = 55;
    dialog = OpenForm<TForm11>(nullptr);
  }
  // The dialog is destroyed later than this, with the fixture's members, and before the services
  // declared ahead of it.
  void TearDown() override { State() = ProjectState{}; }

  air_testing::ScopedScriptedServices services;
  std::unique_ptr<TForm11> dialog;
};

TEST_F(AirFlowDialogTest, LayoutMatchesItsReference) {
  EXPECT_TRUE(
      air_testing::MatchesReference(air_testing::DumpWidgetTree(dialog.get()),
                                    "design/forms/design_form/testdata/air_flow_dialog.ref"));
}

TEST_F(AirFlowDialogTest, OkConvertsTheFlowAndCloses) {
  EXPECT_EQ(dialog->windowTitle(), "Расход воздуха в м3/час");
  EXPECT_EQ(dialog->Label12->text(), "Воздухообмен   [м3/час]");
  // The edit starts empty and does not show the stored 55.
  EXPECT_EQ(dialog->Edit1->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), dialog->Edit1);
  Type(dialog->Edit1, "1000");
  dialog->Button1->click();
  EXPECT_FALSE(dialog->isVisible());
  // 1000 m3/h is about 277.78 l/s. The comparison is exact, so the expectation multiplies by
  // 1/3.6; dividing by 3.6 could differ in the last bit.
  EXPECT_EQ(State().Air_Flow, static_cast<float>(1000 * (1.0 / 3.6)));
  EXPECT_TRUE(services->Messages().empty());
}

TEST_F(AirFlowDialogTest, TextWithoutANumberStoresZero) {
  // Only an empty text is refused. This one passes, reads as 0 and replaces the 55.
  Type(dialog->Edit1, "abc");
  dialog->Button1->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(State().Air_Flow, 0.0f);
}

TEST_F(AirFlowDialogTest, EmptyEditIsRefusedAndCancelKeepsTheFlow) {
  // OK on the empty edit leaves the dialog open with the focus back in the edit, so the user can
  // type at once.
  dialog->Button1->click();
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text, "Определите удельный расход воздуха !");
  EXPECT_EQ(services->Messages()[0].caption, "Информация ");
  EXPECT_EQ(services->Messages()[0].icon, platform::MsgIcon::Information);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), dialog->Edit1);
  // OK would turn 360 m3/h into 100 l/s; Cancel has to drop it although the text is valid.
  Type(dialog->Edit1, "360");
  dialog->Button2->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(State().Air_Flow, 55.0f);
}

TEST_F(AirFlowDialogTest, EnterAndEscapePressNeitherButton) {
  // A valid number is typed first, so that an Enter acting as OK would show at once as a flow of
  // 100 and a closed dialog.
  Type(dialog->Edit1, "360");
  QTest::keyClick(dialog->Edit1, Qt::Key_Return);
  QTest::keyClick(dialog->Edit1, Qt::Key_Enter);
  QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(State().Air_Flow, 55.0f);
  // The close box acts as Cancel.
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(State().Air_Flow, 55.0f);
}

}  // namespace
}  // namespace design_form_test
}  // namespace mur5
