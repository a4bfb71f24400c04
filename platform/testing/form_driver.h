#pragma once
// Drives a form as the user does: shown and active offscreen, clicks and keys delivered through
// the window, typing into edits.
//
// Why through the window: the legacy exit rule (platform/qt/edit_exit.h) runs an edit's exit
// handler before the press that would move the focus away, and catches that press where it
// enters the application, at the top-level QWindow. QTest::mouseClick(widget, ...) sends the
// press straight to the widget, past the window, and so past the rule: a test written that way
// would see the target's click run even when the edit's exit keeps the focus. Every click here
// goes to window->windowHandle() at the control's position, as a real one does. Tab and Backtab
// are key presses on the focus widget, where the rule catches them.

#include <QPoint>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace air_testing {

// The edit's text as a std::string.
std::string EditText(const QLineEdit* edit);

// Shows `window`, makes it the active window and waits until the window system says so (the
// offscreen platform does at once). Fails when the window does not become active.
::testing::AssertionResult ShowActive(QWidget* window);

// A new form, shown and active; the form's constructor arguments are passed on.
//
//   auto form = air_testing::OpenForm<TForm7>(nullptr);
template <class Form, class... Args>
std::unique_ptr<Form> OpenForm(Args&&... args) {
  auto form = std::make_unique<Form>(std::forward<Args>(args)...);
  EXPECT_TRUE(ShowActive(form.get()));
  return form;
}

// A left click at the centre of `control`, through its window.
void Click(QWidget* control);
// A left click at `local` (the control's own coordinates), through its window.
void ClickAt(QWidget* control, QPoint local);
// A left click on the indicator of a check box or radio button (its left end), which takes the
// click whatever the length of the caption.
void ClickIndicator(QAbstractButton* box);

// The close request the window system sends when the user clicks the window's close box or
// presses Alt+F4 (a spontaneous close event, unlike close() from code).
void CloseBox(QWidget* window);

// Tab and Shift+Tab (Backtab) pressed on the focus widget; a test failure when none has it.
void Tab();
void Backtab();

// Types `text` into `edit` key by key at its cursor, as the user does (maximum length and
// read-only apply; change handlers run). The edit need not have the focus.
void Type(QLineEdit* edit, const QString& text);

// The object name of the focus widget, "" when no widget has the focus.
std::string FocusName();

// The first check box or radio button in `root` whose caption runs past the part of its box
// beside the indicator, or that leaves the inside of its group box (over the frame or the
// title), fails, named with the width it needs and has or with its place; a success when every
// one shows whole inside its group. Measured with the font and style the screen shows.
::testing::AssertionResult CaptionsShowWhole(const QWidget* root);

}  // namespace air_testing
