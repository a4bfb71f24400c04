/*
 * Keeps a form's handlers and key choices, and answers the window's overrides in legacy_form.h,
 * which ask it before the Qt base class acts on a show, hide, close or key press.
 */
#include "platform/qt/legacy_form.h"

#include "platform/qt/edit_exit.h"
#include "platform/qt/handler.h"

namespace platform {

void FormHooks::BindShow(ShowPolicy policy, std::function<void()> handler) {
  m_showPolicy = policy;
  m_show = std::move(handler);
}

void FormHooks::BindClose(std::function<void()> handler) { m_close = std::move(handler); }

void FormHooks::BindCloseQuery(std::function<bool()> handler) { m_closeQuery = std::move(handler); }

bool FormHooks::MayClose(QWidget* window, bool bySystem) {
  if (!m_closeQuery) return !bySystem || LeaveForClose(window);
  bool may = false;
  // If the query throws, the assignment never happens and may stays false, which keeps the window
  // open.
  RunHandler([this, &may] { may = m_closeQuery(); });
  return may;
}

void FormHooks::SetKeys(EscapeKey escape, EnterKey enter) {
  m_escape = escape;
  m_enter = enter;
}

void FormHooks::VisibilityChanging(bool visible, bool wasVisible) {
  if (visible == wasVisible) return;
  if (!visible) {
    RunHandler(m_close);
    return;
  }
  if (m_showPolicy == ShowPolicy::Once && m_shown) return;
  // Set before the handler runs, so under Once a handler that throws is not tried again on the
  // next show.
  m_shown = true;
  RunHandler(m_show);
}

bool FormHooks::Refuses(const QKeyEvent& event) const {
  switch (event.key()) {
    case Qt::Key_Escape:
      return m_escape == EscapeKey::Ignored;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return m_enter == EnterKey::Ignored;
    default:
      return false;
  }
}

}  // namespace platform
