#include "platform/qt/edit_exit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/qt_services.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/test_services.h"

namespace platform {
namespace edit_exit_test {
namespace {

using air_testing::Click;
using Log = std::vector<std::string>;

// A window with two edits and a button below them, shown and active, the focus on Edit1.
// Clicks and keys go in through the window, as the user's do.
class FocusFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(240, 160);
    panel = new QWidget(window.get());
    panel->setGeometry(0, 0, 240, 80);
    edit1 = new QLineEdit(panel);
    edit1->setGeometry(10, 10, 100, 24);
    edit2 = new QLineEdit(panel);
    edit2->setGeometry(10, 44, 100, 24);
    button = new QPushButton("OK", window.get());
    button->setGeometry(10, 100, 80, 30);
    BindClick(button, [this] { log.push_back("click"); });
    ASSERT_TRUE(air_testing::ShowActive(window.get()));
    edit1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit1);
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }
  // An exit handler that refuses while `*valid` is false, as the forms' checks do: a message,
  // then the focus back to the edit.
  std::function<void()> Check(QLineEdit* edit, const std::string& name, const bool* valid) {
    return [this, edit, name, valid] {
      log.push_back("exit " + name);
      if (!*valid) {
        ShowMessage("Определите длину помещения !", "Информация ");
        MoveFocus(edit);
      }
    };
  }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }

  air_testing::ScopedScriptedServices services;
  std::unique_ptr<QWidget> window;
  QWidget* panel = nullptr;
  QLineEdit* edit1 = nullptr;
  QLineEdit* edit2 = nullptr;
  QPushButton* button = nullptr;
  Log log;
};

TEST_F(FocusFormTest, TabRunsTheExitThenTheEnter) {
  BindExit(edit1, Note("exit 1"));
  BindEnter(edit2, Note("enter 2"));
  BindExit(edit2, Note("exit 2"));
  BindEnter(edit1, Note("enter 1"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), edit2);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  Key(Qt::Key_Tab, Qt::ShiftModifier);  // Shift+Tab from the first control wraps to the button
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(log, (Log{"exit 1", "enter 2", "exit 2", "enter 1", "exit 1"}));
}

TEST_F(FocusFormTest, ExitThatKeepsTheFocusStopsTabAndClick) {
  bool valid = false;
  BindExit(edit1, Check(edit1, "1", &valid));
  BindEnter(edit2, Note("enter 2"));
  BindEnter(button, Note("enter button"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  Click(button);
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(log, (Log{"exit 1", "exit 1"}));
  ASSERT_EQ(services->Messages().size(), 2u);
  EXPECT_EQ(services->Messages()[0].caption, "Информация ");

  // Once the value is right the same click leaves the edit, then clicks.
  valid = true;
  log.clear();
  Click(button);
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(log, (Log{"exit 1", "enter button", "click"}));
  EXPECT_EQ(services->Messages().size(), 2u);
}

TEST_F(FocusFormTest, TwoRefusingEditsDoNotPingPong) {
  bool valid = false;
  BindExit(edit1, Check(edit1, "1", &valid));
  BindExit(edit2, [this] {
    log.push_back("exit 2");
    ShowMessage("Минимальная длина помещения 2м !", "Информация ");
    KeepFocus();
  });
  Click(edit2);
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  EXPECT_EQ(log, (Log{"exit 1", "exit 1"}));
  EXPECT_EQ(services->Messages().size(), 2u);
}

TEST_F(FocusFormTest, ExitCanSendTheFocusElsewhere) {
  BindExit(edit1, [this] {
    log.push_back("exit 1");
    MoveFocus(button);
  });
  BindEnter(edit2, Note("enter 2"));
  BindEnter(button, Note("enter button"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(log, (Log{"exit 1", "enter button"}));
}

TEST_F(FocusFormTest, ExitThatThrowsKeepsTheFocusAfterTheErrorBox) {
  BindExit(edit1, [] { throw std::runtime_error("Не удается открыть таблицу"); });
  Click(button);
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(services->ErrorBoxes(), (std::vector<std::string>{"Не удается открыть таблицу"}));
}

TEST_F(FocusFormTest, MoveFocusFromCodeRunsTheExit) {
  bool valid = false;
  BindExit(edit1, Check(edit1, "1", &valid));
  BindEnter(edit2, Note("enter 2"));
  EXPECT_FALSE(MoveFocus(edit2));
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  valid = true;
  EXPECT_TRUE(MoveFocus(edit2));
  EXPECT_EQ(QApplication::focusWidget(), edit2);
  EXPECT_TRUE(MoveFocus(edit2));  // already there: nothing runs
  edit1->setEnabled(false);
  EXPECT_FALSE(MoveFocus(edit1));
  EXPECT_EQ(log, (Log{"exit 1", "exit 1", "enter 2"}));
}

// On a real display a window is not active again at once when a message box closes: a move
// from code in that time still runs the exit of the control the window's focus is on (and may
// be stopped by it), and the enter of the target; the activation coming back runs nothing more.
TEST_F(FocusFormTest, MoveFocusInAWindowNotYetActiveAgainRunsTheExitOfItsFocusControl) {
  bool valid = false;
  BindExit(edit1, Check(edit1, "1", &valid));
  BindEnter(edit2, Note("enter 2"));
  BindExit(edit2, Note("exit 2"));
  QWidget box;
  box.resize(100, 60);
  ASSERT_TRUE(air_testing::ShowActive(&box));
  ASSERT_NE(QApplication::focusWidget(), edit1);
  EXPECT_FALSE(MoveFocus(edit2));
  EXPECT_EQ(window->focusWidget(), edit1);
  valid = true;
  EXPECT_TRUE(MoveFocus(edit2));
  EXPECT_EQ(window->focusWidget(), edit2);
  box.hide();
  ASSERT_TRUE(air_testing::ShowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), edit2);
  EXPECT_EQ(log, (Log{"exit 1", "exit 1", "enter 2"}));
}

TEST_F(FocusFormTest, MovesNoEventAnnouncedRunTheExitAfterwards) {
  bool valid = false;
  BindExit(edit1, Check(edit1, "1", &valid));
  BindEnter(edit2, Note("enter 2"));
  edit2->setFocus();  // plain Qt, past the rules: the exit runs once the focus has arrived
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  valid = true;
  edit2->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), edit2);
  EXPECT_EQ(log, (Log{"exit 1", "exit 1", "enter 2"}));
}

TEST_F(FocusFormTest, ContainersRunWhenTheFocusCrossesTheirBoundary) {
  BindExit(edit2, Note("exit 2"));
  BindExit(panel, Note("exit panel"));
  BindEnter(panel, Note("enter panel"));
  BindEnter(edit1, Note("enter 1"));
  Key(Qt::Key_Tab);  // edit1 -> edit2, inside the panel
  Key(Qt::Key_Tab);  // edit2 -> button, out of it
  Click(edit1);      // back in
  EXPECT_EQ(log, (Log{"exit 2", "exit panel", "enter panel", "enter 1"}));
}

TEST_F(FocusFormTest, MessageBoxTakingTheFocusRunsNothing) {
  BindExit(edit1, Note("exit 1"));
  BindEnter(edit1, Note("enter 1"));
  QtServices qt;
  air_testing::ModalScript script;
  bool focusInBox = false;
  script.Then([&](QWidget* box) {
    focusInBox = QTest::qWaitForWindowActive(box) && QApplication::focusWidget() != nullptr &&
                 QApplication::focusWidget()->window() == box;
    qobject_cast<QMessageBox*>(box)->accept();
  });
  qt.MessageBox(
      MessageRequest{"Проверка", "Информация ", MsgIcon::Information, MsgButtons::Ok, {}});
  EXPECT_TRUE(focusInBox);
  // The offscreen platform does not give the activation back by itself, a window manager does.
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  EXPECT_TRUE(log.empty());
}

// A user's click on a refused value: the press shows the message box, and the button is let go
// while the box is up, so that the release never reaches the window. The click is not carried
// out, and the next click, on a value now right, is carried out once.
TEST_F(FocusFormTest, ReleaseDuringTheMessageDoesNotEatTheNextClick) {
  bool valid = false;
  BindExit(edit1, Check(edit1, "1", &valid));
  QtServices qt;
  Services* previous = Services::Install(&qt);
  const QPoint at = button->mapTo(window.get(), button->rect().center());
  air_testing::ModalScript script;
  script.Then([&](QWidget* box) {
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
    qobject_cast<QMessageBox*>(box)->accept();
  });
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
  QApplication::processEvents();
  Services::Install(previous);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(QApplication::focusWidget(), edit1);
  EXPECT_EQ(log, (Log{"exit 1"}));

  valid = true;
  Click(button);
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(log, (Log{"exit 1", "exit 1", "click"}));
}

}  // namespace
}  // namespace edit_exit_test
}  // namespace platform
