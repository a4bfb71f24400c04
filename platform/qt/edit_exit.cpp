#include "platform/qt/edit_exit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/qt/handler.h"

namespace platform {
namespace {

QWidget* DeepestFocusProxy(QWidget* w) {
  while (w != nullptr && w->focusProxy() != nullptr) w = w->focusProxy();
  return w;
}

bool IsPopup(const QWidget* w) { return w->window()->windowType() == Qt::Popup; }

// Widgets that use Tab themselves instead of moving the focus.
bool TakesTab(QWidget* w) {
  if (auto* text = qobject_cast<QTextEdit*>(w)) return !text->tabChangesFocus();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return !plain->tabChangesFocus();
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view->tabKeyNavigation();
  return false;
}

// The widget Tab (next) or Backtab moves the focus to from `from`, as Qt chooses it; nullptr
// when the focus would stay.
QWidget* NextInTabOrder(QWidget* from, bool next) {
  QWidget* window = from->window();
  QWidget* chosen = from;
  for (QWidget* test = from->nextInFocusChain(); test != nullptr && test != from;
       test = test->nextInFocusChain()) {
    if (test->window() != window) continue;
    QWidget* proxy = test->focusProxy() != nullptr ? DeepestFocusProxy(test) : nullptr;
    const Qt::FocusPolicy policy = (proxy != nullptr ? proxy : test)->focusPolicy();
    const bool canTakeFocus = (policy & Qt::TabFocus) == Qt::TabFocus;
    // A compound widget is entered through its proxy once, not once more through the parent.
    const bool composite =
        proxy != nullptr && (next ? proxy->isAncestorOf(test) : test->isAncestorOf(proxy));
    if (canTakeFocus && !composite && test->isVisibleTo(window) && test->isEnabled() &&
        from != proxy) {
      chosen = test;
      if (next) break;
    }
  }
  if (chosen == from) return nullptr;
  QWidget* dest = DeepestFocusProxy(chosen);
  return dest == from ? nullptr : dest;
}

// The widget a press on `receiver` gives the focus to, as Qt chooses it; nullptr when the
// focus stays where it is.
QWidget* FocusTargetUnder(QWidget* receiver, Qt::FocusPolicy policy) {
  for (QWidget* w = receiver; w != nullptr; w = w->parentWidget()) {
    QWidget* f = DeepestFocusProxy(w);
    if (w->isEnabled() && (w->focusPolicy() & policy) == policy &&
        (f == w || (f->focusPolicy() & policy) == policy)) {
      return f;
    }
    if (w->isWindow() || f->hasFocus()) break;
  }
  return nullptr;
}

QWidget* WidgetOfWindow(QWindow* window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowHandle() == window) return w;
  }
  return nullptr;
}

bool CanTakeFocus(QWidget* w) {
  return w != nullptr && w->isEnabled() && w->isVisibleTo(w->window());
}

struct Handlers {
  std::function<void()> exit;
  std::function<void()> enter;
};

// One exit handler running: what it asked for.
struct ExitRun {
  QWidget* window = nullptr;
  QWidget* from = nullptr;  // the focus widget being left
  bool keep = false;
  QPointer<QWidget> redirect;
};

enum class Outcome {
  Go,              // the move goes on
  Stay,            // the focus stays on (or goes back to) the control left
  Redirect,        // a handler asked for another control
  MovedByHandler,  // a handler moved the focus itself
};

// The application-wide event filter behind the bindings, created with the first binding.
class FocusRules : public QObject {
 public:
  static FocusRules& Get() {
    static QPointer<FocusRules> instance;
    if (instance == nullptr) {
      instance = new FocusRules(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(instance);
      // Windows that had the focus before the first binding: their focus is where it is, not
      // arriving when the window is activated again.
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (QWidget* f = top->focusWidget()) instance->LastFocus(f->window()) = f;
      }
    }
    return *instance;
  }

  void Bind(QWidget* control, std::function<void()> handler, bool exit) {
    if (!m_bindings.contains(control)) {
      connect(control, &QObject::destroyed, this, [this](QObject* o) { m_bindings.remove(o); });
    }
    Handlers& h = m_bindings[control];
    (exit ? h.exit : h.enter) = std::move(handler);
  }

  ExitRun* CurrentRun() { return m_runs.empty() ? nullptr : m_runs.back(); }

  bool Move(QWidget* target);
  bool LeaveForClose(QWidget* window);

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  explicit FocusRules(QObject* parent) : QObject(parent) {}

  bool OnWindowPress(QWindow* window, QPoint pos, Qt::FocusPolicy policy);
  bool OnKeyPress(QObject* obj, QKeyEvent* key);
  void OnFocusIn(QWidget* w);

  std::vector<QPointer<QWidget>> ExitsCrossed(QWidget* from, QWidget* to) const;
  std::vector<QPointer<QWidget>> EntersCrossed(QWidget* from, QWidget* to) const;
  // Runs the exits of a move from `from` to `to` (late: the focus is already on `to`).
  Outcome RunExits(QWidget* from, QWidget* to, bool late, QPointer<QWidget>& redirect);
  // Carries out a stopped move: back to `from` (late moves), or on to the redirect target.
  void Settle(Outcome outcome, QWidget* from, QWidget* redirect, bool late);
  void RunEnters(QWidget* from, QWidget* to);
  QPointer<QWidget>& LastFocus(QWidget* window);

  // A new press on `window` starts a new attempt: the press swallowed before is over.
  void NewPress(QObject* window);

  QHash<QObject*, Handlers> m_bindings;
  QHash<QObject*, QPointer<QWidget>> m_last;  // per window: the control that had the focus
  // The control whose exits have run for the move under way, so that the focus arriving at
  // the target does not run them again.
  QPointer<QWidget> m_departed;
  std::vector<ExitRun*> m_runs;
  // The window whose press was swallowed: the rest of that press (its release, a double click)
  // is swallowed too. The release may never come here (a message box shown by the exit blocks
  // the window, and Qt drops it), so the next press on the window ends the swallowing.
  QPointer<QObject> m_swallowRelease;
};

void FocusRules::NewPress(QObject* window) {
  if (m_swallowRelease == window) m_swallowRelease = nullptr;
}

QPointer<QWidget>& FocusRules::LastFocus(QWidget* window) {
  if (!m_last.contains(window)) {
    connect(window, &QObject::destroyed, this, [this](QObject* o) { m_last.remove(o); });
  }
  return m_last[window];
}

std::vector<QPointer<QWidget>> FocusRules::ExitsCrossed(QWidget* from, QWidget* to) const {
  std::vector<QPointer<QWidget>> chain;
  for (QWidget* w = from; w != nullptr; w = w->parentWidget()) {
    if (to != nullptr && (w == to || w->isAncestorOf(to))) break;
    auto it = m_bindings.constFind(w);
    if (it != m_bindings.constEnd() && it->exit) chain.emplace_back(w);
    if (w->isWindow()) break;
  }
  return chain;
}

std::vector<QPointer<QWidget>> FocusRules::EntersCrossed(QWidget* from, QWidget* to) const {
  std::vector<QPointer<QWidget>> chain;
  for (QWidget* w = to; w != nullptr; w = w->parentWidget()) {
    if (from != nullptr && (w == from || w->isAncestorOf(from))) break;
    auto it = m_bindings.constFind(w);
    if (it != m_bindings.constEnd() && it->enter) chain.emplace_back(w);
    if (w->isWindow()) break;
  }
  return {chain.rbegin(), chain.rend()};  // outermost first
}

// `to` is nullptr when the focus leaves the window (it closes).
Outcome FocusRules::RunExits(QWidget* from, QWidget* to, bool late, QPointer<QWidget>& redirect) {
  const std::vector<QPointer<QWidget>> chain = ExitsCrossed(from, to);
  QPointer<QWidget> fromAlive(from), toAlive(to);
  QWidget* window = from->window();
  m_departed = from;
  for (const QPointer<QWidget>& control : chain) {
    if (control == nullptr) continue;
    // A copy: the handler may bind again and so destroy the function it runs in.
    const std::function<void()> handler = m_bindings.value(control).exit;
    if (!handler) continue;
    ExitRun run{window, from, false, {}};
    m_runs.push_back(&run);
    const bool ok = RunHandler(handler);
    m_runs.pop_back();
    if (!fromAlive || (to != nullptr && !toAlive)) return Outcome::MovedByHandler;
    if (!ok || run.keep) return Outcome::Stay;
    if (run.redirect != nullptr) {
      if (run.redirect == from) return Outcome::Stay;
      if (!(late && run.redirect == to)) {
        redirect = run.redirect;
        return Outcome::Redirect;
      }
    }
    QWidget* now = QApplication::focusWidget();
    if (now != nullptr && now->window() == window && now != (late ? to : from)) {
      return Outcome::MovedByHandler;
    }
  }
  return Outcome::Go;
}

void FocusRules::Settle(Outcome outcome, QWidget* from, QWidget* redirect, bool late) {
  switch (outcome) {
    case Outcome::Stay:
      m_departed = nullptr;
      if (late && from != nullptr) from->setFocus(Qt::OtherFocusReason);
      break;
    case Outcome::Redirect:
      m_departed = from;
      if (CanTakeFocus(redirect)) redirect->setFocus(Qt::OtherFocusReason);
      break;
    case Outcome::Go:
    case Outcome::MovedByHandler:
      break;
  }
}

void FocusRules::RunEnters(QWidget* from, QWidget* to) {
  QPointer<QWidget> toAlive(to);
  for (const QPointer<QWidget>& control : EntersCrossed(from, to)) {
    if (control == nullptr) continue;
    const std::function<void()> handler = m_bindings.value(control).enter;
    RunHandler(handler);
    // An enter handler that sends the focus on ends the entering.
    if (!toAlive || QApplication::focusWidget() != to) break;
  }
}

bool FocusRules::Move(QWidget* target) {
  QWidget* dest = DeepestFocusProxy(target);
  if (ExitRun* run = CurrentRun(); run != nullptr && dest->window() == run->window) {
    if (dest == run->from) {
      run->keep = true;
    } else {
      run->redirect = dest;
    }
    return true;
  }
  if (!CanTakeFocus(dest)) return false;
  QWidget* window = dest->window();
  QWidget* from = QApplication::focusWidget();
  // A shown window that is not active (on a real display a message box has just closed, and
  // the window system hands the activation back only later): the control that had its focus is
  // the one left, and its exits run as they would in the active window.
  const bool inactive = from == nullptr || from->window() != window;
  if (inactive) from = window->isVisible() ? m_last.value(window).data() : nullptr;
  if (from == dest) return true;
  QPointer<QWidget> destAlive(dest);
  if (from != nullptr && from->window() == window) {
    QPointer<QWidget> redirect;
    const Outcome outcome = RunExits(from, dest, false, redirect);
    if (outcome != Outcome::Go) {
      Settle(outcome, from, redirect, false);
      return false;
    }
    if (!CanTakeFocus(destAlive)) return false;
    if (inactive) {
      // No focus event comes before the window is active again, and that one is the focus
      // coming back: the move is complete now.
      dest->setFocus(Qt::OtherFocusReason);
      LastFocus(window) = dest;
      RunEnters(from, dest);
      return true;
    }
    m_departed = from;
  }
  dest->setFocus(Qt::OtherFocusReason);
  return true;
}

bool FocusRules::LeaveForClose(QWidget* window) {
  QWidget* from = window->focusWidget();
  if (from == nullptr || ExitsCrossed(from, nullptr).empty()) return true;
  QPointer<QWidget> redirect;
  const Outcome outcome = RunExits(from, nullptr, false, redirect);
  if (outcome == Outcome::Go) {
    m_departed = nullptr;  // the window may still stay open (its close query)
    return true;
  }
  Settle(outcome, from, redirect, false);
  return false;
}

bool FocusRules::OnWindowPress(QWindow* window, QPoint pos, Qt::FocusPolicy policy) {
  QWidget* top = WidgetOfWindow(window);
  if (top == nullptr || IsPopup(top) || QApplication::activePopupWidget() != nullptr ||
      QWidget::mouseGrabber() != nullptr) {
    return false;
  }
  QWidget* receiver = top->childAt(pos);
  QWidget* target = FocusTargetUnder(receiver != nullptr ? receiver : top, policy);
  QWidget* from = QApplication::focusWidget();
  if (target == nullptr || from == nullptr || from == target || from->window() != top) {
    return false;
  }
  if (ExitsCrossed(from, target).empty()) return false;  // Qt moves it; FocusIn runs the enters
  QPointer<QWidget> targetAlive(target);
  QPointer<QWidget> redirect;
  const Outcome outcome = RunExits(from, target, false, redirect);
  if (outcome != Outcome::Go || !CanTakeFocus(targetAlive)) {
    Settle(outcome, from, redirect, false);
    m_swallowRelease = window;
    return true;
  }
  m_departed = from;
  target->setFocus(Qt::MouseFocusReason);
  return false;  // the press goes on to the target: its click runs
}

bool FocusRules::OnKeyPress(QObject* obj, QKeyEvent* key) {
  if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
  if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) return false;
  QWidget* from = QApplication::focusWidget();
  if (from == nullptr || obj != from || IsPopup(from) || TakesTab(from)) return false;
  const bool next = key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) == 0;
  QWidget* target = NextInTabOrder(from, next);
  if (target == nullptr || ExitsCrossed(from, target).empty()) return false;
  QPointer<QWidget> targetAlive(target);
  QPointer<QWidget> redirect;
  const Outcome outcome = RunExits(from, target, false, redirect);
  if (outcome != Outcome::Go || !CanTakeFocus(targetAlive)) {
    Settle(outcome, from, redirect, false);
    return true;
  }
  m_departed = from;
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void FocusRules::OnFocusIn(QWidget* w) {
  QWidget* window = w->window();
  if (IsPopup(window)) return;
  QPointer<QWidget>& last = LastFocus(window);
  QPointer<QWidget> prev = last;
  if (prev == w) return;  // the window got the focus back (after a message box, a popup)
  if (prev != nullptr && prev->window() == window && prev != m_departed) {
    // A move that no event before it showed: the exits run now.
    QPointer<QWidget> alive(w), redirect;
    const Outcome outcome = RunExits(prev, w, true, redirect);
    if (outcome != Outcome::Go) {
      Settle(outcome, prev, redirect, true);
      return;
    }
    if (!alive) return;
  }
  if (prev != nullptr && prev == m_departed) m_departed = nullptr;
  LastFocus(window) = w;
  RunEnters(prev, w);
}

bool FocusRules::eventFilter(QObject* obj, QEvent* ev) {
  switch (ev->type()) {
    case QEvent::MouseButtonPress:
      if (obj->isWindowType()) {
        NewPress(obj);
        return OnWindowPress(static_cast<QWindow*>(obj),
                             static_cast<QMouseEvent*>(ev)->position().toPoint(), Qt::ClickFocus);
      }
      break;
    case QEvent::MouseButtonDblClick:
      // The second press of a double click: swallowed with the first, else a press of its own.
      if (obj->isWindowType() && m_swallowRelease == obj) return true;
      if (obj->isWindowType()) {
        return OnWindowPress(static_cast<QWindow*>(obj),
                             static_cast<QMouseEvent*>(ev)->position().toPoint(), Qt::ClickFocus);
      }
      break;
    case QEvent::Wheel:
      if (obj->isWindowType()) {
        return OnWindowPress(static_cast<QWindow*>(obj),
                             static_cast<QWheelEvent*>(ev)->position().toPoint(), Qt::WheelFocus);
      }
      break;
    case QEvent::MouseButtonRelease:
      if (obj->isWindowType() && m_swallowRelease == obj) {
        m_swallowRelease = nullptr;
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (obj->isWidgetType()) return OnKeyPress(obj, static_cast<QKeyEvent*>(ev));
      break;
    case QEvent::FocusIn:
      if (obj->isWidgetType()) OnFocusIn(static_cast<QWidget*>(obj));
      break;
    default:
      break;
  }
  return false;
}

}  // namespace

void BindExit(QWidget* control, std::function<void()> handler) {
  FocusRules::Get().Bind(control, std::move(handler), true);
}

void BindEnter(QWidget* control, std::function<void()> handler) {
  FocusRules::Get().Bind(control, std::move(handler), false);
}

bool MoveFocus(QWidget* target) {
  if (target == nullptr) return false;
  return FocusRules::Get().Move(target);
}

bool LeaveForClose(QWidget* window) {
  if (window == nullptr) return true;
  return FocusRules::Get().LeaveForClose(window);
}

void KeepFocus() {
  if (ExitRun* run = FocusRules::Get().CurrentRun()) run->keep = true;
}

}  // namespace platform
