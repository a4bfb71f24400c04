#include "platform/qt/legacy_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/edit_exit.h"
#include "platform/core/services.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace platform {
namespace legacy_form_test {
namespace {

using Log = std::vector<std::string>;

// FormShow before the window and its controls are visible, on the first show or on every
// show; FormClose however the window hides, with its controls still there.
TEST(LegacyFormTest, ShowAndCloseHooksFollowTheirPolicy) {
  struct Case {
    int line;
    ShowPolicy policy;
    Log expected;
  };
  const Case cases[] = {
      {__LINE__, ShowPolicy::Once, {"show hidden", "close", "close", "close"}},
      {__LINE__,
       ShowPolicy::EveryShow,
       {"show hidden", "close", "show hidden", "close", "show hidden", "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Log log;
    LegacyDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    dialog.Hooks().BindShow(
        c.policy, [&] { log.push_back(edit->isVisible() ? "show visible" : "show hidden"); });
    dialog.Hooks().BindClose([&] { log.push_back(edit->isVisible() ? "close" : "close late"); });
    dialog.show();
    dialog.close();
    dialog.show();
    dialog.accept();
    dialog.show();
    dialog.reject();
    dialog.hide();  // hidden already: nothing runs
    EXPECT_EQ(log, c.expected);
  }
}

TEST(LegacyFormTest, MainWindowRunsItsShowOnce) {
  int shows = 0;
  LegacyMainWindow window;
  window.Hooks().BindShow(ShowPolicy::Once, [&] { ++shows; });
  window.show();
  window.hide();
  window.show();
  EXPECT_EQ(shows, 1);
}

// The close query decides whether close() and the close box (a close request through the
// window) close the window; a query that throws keeps it open after the error box.
TEST(LegacyFormTest, CloseQueryKeepsTheWindowOpenWhenItSaysNo) {
  air_testing::ScopedScriptedServices services;
  LegacyMainWindow window;
  int closes = 0;
  bool may = false;
  window.Hooks().BindClose([&] { ++closes; });
  window.Hooks().BindCloseQuery([&] { return may; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(window.close());
  window.windowHandle()->close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(closes, 0);

  window.Hooks().BindCloseQuery([]() -> bool { throw std::runtime_error("no answer"); });
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(services->ErrorBoxes(), (std::vector<std::string>{"no answer"}));

  window.Hooks().BindCloseQuery([&] { return true; });
  window.windowHandle()->close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(closes, 1);
}

// Asked to close (the close box's request), the window lets the focus leave it first: the exit
// of the edit being typed in runs before the window hides, as for a click on the form's own
// close button, and a value it refuses keeps the window open with the focus in the edit. A
// window with a close query leaves the typed value to its query.
TEST(LegacyFormTest, TheCloseBoxLeavesTheEditFirst) {
  struct Case {
    int line;
    bool refused;
    bool query;
    Log expected;
  };
  const Case cases[] = {
      {__LINE__, false, false, {"exit", "close"}},
      {__LINE__, true, false, {"exit"}},
      {__LINE__, true, true, {"query", "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    air_testing::ScopedScriptedServices services;
    Log log;
    LegacyDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* other = new QLineEdit(&dialog);
    other->move(0, 40);
    BindExit(edit, [&] {
      log.push_back("exit");
      if (c.refused) {
        ShowMessage("Определите длину помещения !", "Информация ");
        MoveFocus(edit);
      }
    });
    dialog.Hooks().BindClose([&] { log.push_back("close"); });
    if (c.query) {
      dialog.Hooks().BindCloseQuery([&] {
        log.push_back("query");
        return true;
      });
    }
    ASSERT_TRUE(air_testing::ShowActive(&dialog));
    edit->setFocus();
    air_testing::CloseBox(&dialog);
    EXPECT_EQ(log, c.expected);
    const bool kept = c.refused && !c.query;
    EXPECT_EQ(dialog.isVisible(), kept);
    EXPECT_EQ(services->Messages().size(), kept ? 1u : 0u);
    if (kept) {
      EXPECT_EQ(QApplication::focusWidget(), edit);
    }
  }
}

// Escape closes a dialog unless the form refuses it; Enter presses the default button unless
// the form refuses it (a focused push button is clicked either way, controls.h).
TEST(LegacyFormTest, RefusedKeysNeitherCloseNorPress) {
  struct Case {
    int line;
    EscapeKey escape;
    EnterKey enter;
    bool closedByEscape;
    bool pressedByEnter;
  };
  const Case cases[] = {
      {__LINE__, EscapeKey::Closes, EnterKey::Default, true, true},
      {__LINE__, EscapeKey::Ignored, EnterKey::Default, false, true},
      {__LINE__, EscapeKey::Ignored, EnterKey::Ignored, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LegacyDialog dialog;
    dialog.Hooks().SetKeys(c.escape, c.enter);
    auto* edit = new QLineEdit(&dialog);
    auto* button = new QPushButton("OK", &dialog);
    button->move(0, 40);
    button->setDefault(true);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    ASSERT_TRUE(air_testing::ShowActive(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(pressed == 1, c.pressedByEnter);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(!dialog.isVisible(), c.closedByEscape);
  }
}

// A handler that throws is shown in the error box; the window still opens.
TEST(LegacyFormTest, AThrowingShowGoesToTheErrorBox) {
  air_testing::ScopedScriptedServices services;
  LegacyDialog dialog;
  dialog.Hooks().BindShow(ShowPolicy::Once, [] { throw std::runtime_error("no picture"); });
  dialog.show();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_EQ(services->ErrorBoxes()[0], "no picture");
}

}  // namespace
}  // namespace legacy_form_test
}  // namespace platform
