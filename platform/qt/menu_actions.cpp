/*
 * Creates menus and items that belong to the bar or menu they are added to.
 */
#include "platform/qt/menu_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/handler.h"

namespace platform {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QLatin1String(name));
  return menu;
}

QAction* AddMenuAction(QMenu* menu, const char* name, const QString& text,
                       std::function<void()> handler) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QLatin1String(name));
  // The action is also the context object, so the connection and its handler end with it.
  QObject::connect(action, &QAction::triggered, action, Guard(std::move(handler)));
  return action;
}

}  // namespace platform
