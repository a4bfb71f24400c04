#pragma once
// A page control with the legacy semantics on QTabWidget:
//  - a page's show handler runs each time the page becomes active (by the user or from code),
//    and for the active page each time the control is shown, so on the window's first show
//    (not while the window is being built);
//  - a page change by the user (a click on a tab, Ctrl+Tab, Ctrl+PgUp/PgDn) or by
//    SetActivePage first moves the focus to the page control when it sits on the page going
//    away (a click on a tab: wherever it sits in the window), running the exit handlers of
//    edit_exit.h; an exit that keeps the focus cancels the change, and no show handler runs;
//  - pages can be hidden (their tab disappears) and their captions changed (setTabText);
//  - enter and exit handlers bound to the page control itself run only when the focus crosses
//    its boundary.
// setCurrentIndex from code changes the page without the exit rule (the show handler still
// runs); use SetActivePage where the legacy code set the active page.

#include <QPointer>
#include <QTabWidget>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class PageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit PageControl(QWidget* parent = nullptr);

  // The show handler of `page` (a page added with addTab), run through RunHandler.
  void BindShow(QWidget* page, std::function<void()> handler);

  // Makes page `index` (or `page`) the active one, as the legacy ActivePage assignment did.
  // Returns false when an exit handler kept the focus (the page stays) or the index is not a
  // visible page.
  bool SetActivePage(int index);
  bool SetActivePage(QWidget* page) { return SetActivePage(indexOf(page)); }

  // Shows or hides the tab of page `index`; hiding the active page activates a visible one.
  void SetPageVisible(int index, bool visible) { setTabVisible(index, visible); }
  bool PageVisible(int index) const { return isTabVisible(index); }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunShow(int index);
  // Moves the focus to the tab bar when it sits on the active page (or, for a click, anywhere
  // in the window); false when an exit kept it.
  bool LeaveFocus(bool fromAnywhere);

  std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> m_show;
};

}  // namespace platform
