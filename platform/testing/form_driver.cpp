/*
 * Turns test steps into Qt mouse, key and close events, and checks how a form's captions fit.
 * Clicks end in ClickAt, which sends them to the top-level QWindow, while Tab and Backtab share
 * KeyOnFocus. Nothing is stored between calls: the target is an argument or the application's
 * current focus widget, so a form has to be shown before clicks and active before focus keys.
 */
#include "platform/testing/form_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace air_testing {

std::string EditText(const QLineEdit* edit) { return edit->text().toStdString(); }

::testing::AssertionResult ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  if (QTest::qWaitForWindowActive(window)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "window " << window->objectName().toStdString() << " did not become active";
}

void ClickAt(QWidget* control, QPoint local) {
  QWidget* top = control->window();
  // windowHandle() is null until the top-level widget has a native window, so the form must have
  // been shown. The point is mapped because the QWindow expects the top-level widget's
  // coordinates.
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, local));
}

void Click(QWidget* control) { ClickAt(control, control->rect().center()); }

// Eight pixels in from the left at half height: a box 20 px high is clicked at (8, 10).
void ClickIndicator(QAbstractButton* box) { ClickAt(box, QPoint(8, box->height() / 2)); }

namespace {

void KeyOnFocus(Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) {
    ADD_FAILURE() << "no widget has the focus for the key press";
    return;
  }
  QTest::keyClick(focus, key);
}

}  // namespace

void CloseBox(QWidget* window) {
  // The widget's window turns a close event it did not start itself into the widget's
  // spontaneous one, as for the window system's request.
  QCloseEvent request;
  // sendEvent delivers before it returns, so the event can live on the stack and the close
  // handling has run by then.
  QCoreApplication::sendEvent(window->windowHandle(), &request);
}

void Tab() { KeyOnFocus(Qt::Key_Tab); }

void Backtab() { KeyOnFocus(Qt::Key_Backtab); }

void Type(QLineEdit* edit, const QString& text) { QTest::keyClicks(edit, text); }

std::string FocusName() {
  QWidget* w = QApplication::focusWidget();
  return w != nullptr ? w->objectName().toStdString() : std::string();
}

::testing::AssertionResult CaptionsShowWhole(const QWidget* root) {
  for (const QAbstractButton* box : root->findChildren<QAbstractButton*>()) {
    const bool check = qobject_cast<const QCheckBox*>(box) != nullptr;
    if (!check && qobject_cast<const QRadioButton*>(box) == nullptr) continue;
    // isHidden() is true only for a box hidden itself, not for one whose parent is hidden.
    if (box->text().isEmpty() || box->isHidden()) continue;  // pages not shown count
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, box);
    const auto* group = qobject_cast<const QGroupBox*>(box->parentWidget());
    // Both rectangles are in the group's coordinates, so they compare directly. Only a direct
    // parent is tested.
    if (group != nullptr && !group->contentsRect().contains(box->geometry()))
      return ::testing::AssertionFailure() << box->objectName().toStdString() << " at " << box->y()
                                           << " leaves " << group->objectName().toStdString()
                                           << "'s inside from " << group->contentsRect().top();
    const double needs = QFontMetricsF(box->font()).horizontalAdvance(box->text());
    // An exact fit passes; 80.5 px needed in 80 fails.
    if (needs > contents.width())
      return ::testing::AssertionFailure()
             << box->objectName().toStdString() << " '" << box->text().toStdString() << "' needs "
             << needs << " of " << contents.width() << " px";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace air_testing
