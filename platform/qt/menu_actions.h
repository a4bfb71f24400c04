#pragma once
// Menu items of a main menu: an action with its legacy name as objectName, its text, and its
// click handler run through Guard (handler.h).

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// A menu of the menu bar, named `name`, with its caption.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption);
// An item at the end of `menu`.
QAction* AddMenuAction(QMenu* menu, const char* name, const QString& text,
                       std::function<void()> handler);

}  // namespace platform
