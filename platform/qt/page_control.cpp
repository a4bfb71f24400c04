/*
 * Runs a handler for the page that becomes active and lets the focus leave the old page first.
 * Ctrl keys go through SetActivePage, which calls LeaveFocus and then changes the index. A tab
 * click is caught in the event filter, which calls LeaveFocus itself and leaves the change to the
 * tab bar. In both cases currentChanged then leads to RunShow.
 */
#include "platform/qt/page_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTabBar>

#include "platform/qt/edit_exit.h"
#include "platform/qt/handler.h"

namespace platform {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  tabBar()->installEventFilter(this);
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    // Adding the first page also changes the current index; while the control is hidden that runs
    // nothing, and showEvent catches up.
    if (isVisible()) RunShow(index);
  });
}

void PageControl::BindShow(QWidget* page, std::function<void()> handler) {
  for (auto& [p, h] : m_show) {
    if (p == page) {
      h = std::move(handler);
      return;
    }
  }
  m_show.emplace_back(page, std::move(handler));
}

void PageControl::RunShow(int index) {
  QWidget* page = widget(index);
  if (page == nullptr) return;
  for (const auto& [p, h] : m_show) {
    if (p == page) {
      const std::function<void()> handler = h;  // the handler may bind again
      RunHandler(handler);
      return;
    }
  }
}

bool PageControl::LeaveFocus(bool fromAnywhere) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus == tabBar() || focus->window() != window()) return true;
  QWidget* page = currentWidget();
  const bool onPage = page != nullptr && page->isAncestorOf(focus);
  if (!onPage && !fromAnywhere) return true;
  return MoveFocus(tabBar());
}

bool PageControl::SetActivePage(int index) {
  // Without pages currentIndex() is -1, so asking for -1 returns false here.
  if (index == currentIndex()) return index >= 0;
  if (index < 0 || index >= count() || !isTabVisible(index)) return false;
  if (!LeaveFocus(false)) return false;
  setCurrentIndex(index);
  return true;
}

void PageControl::showEvent(QShowEvent* event) {
  QTabWidget::showEvent(event);
  // A spontaneous show comes from the window system, such as a restored minimised window, and
  // activates no page.
  if (!event->spontaneous()) RunShow(currentIndex());
}

void PageControl::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  int step = 0;
  if (ctrl && event->key() == Qt::Key_Backtab) {
    step = -1;
  } else if (ctrl && event->key() == Qt::Key_Tab) {
    // Shift with Tab can arrive as Key_Backtab or as Key_Tab with the modifier, so both step back.
    step = (event->modifiers() & Qt::ShiftModifier) != 0 ? -1 : 1;
  } else if (ctrl && event->key() == Qt::Key_PageDown) {
    step = 1;
  } else if (ctrl && event->key() == Qt::Key_PageUp) {
    step = -1;
  }
  if (step == 0 || count() < 2) {
    QTabWidget::keyPressEvent(event);
    return;
  }
  int index = currentIndex();
  for (int i = 0; i < count(); ++i) {
    // Adding count() keeps the sum from going negative: from page 0 of 3, step -1 gives (0 - 1 +
    // 3) % 3 = 2. With no other usable page the loop comes back to the current one.
    index = (index + step + count()) % count();
    if (isTabVisible(index) && isTabEnabled(index)) break;
  }
  SetActivePage(index);
  event->accept();
}

bool PageControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar() && event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    const int index = tabBar()->tabAt(press->position().toPoint());
    if (press->button() == Qt::LeftButton && index >= 0 && index != currentIndex() &&
        isTabEnabled(index)) {
      // A click on a tab gives the page control the focus before the page changes; an exit
      // that keeps the focus swallows the click.
      if (!LeaveFocus(true)) return true;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

}  // namespace platform
