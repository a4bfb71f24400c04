#pragma once
// The base of the legacy forms, dialogs (LegacyDialog) and main windows (LegacyMainWindow)
// alike: the FormShow and FormClose hooks and the keys the form refuses.
//
//  - FormShow runs as the window is about to be shown, before its controls are (so that a page
//    control shows the page that FormShow chose and only that page's show handler runs): on the
//    first show only (ShowPolicy::Once) or on every show of a hidden window (EveryShow).
//  - FormClose runs when the shown window is about to hide: closed by a button, the close box,
//    accept() or reject(); the window's fields are still there to read.
//  - FormCloseQuery runs first when the window is asked to close (close(), the close box,
//    Alt+F4, the end of the session; not accept() or reject()): returning false keeps it open.
//    A query that throws keeps the window open too, after the error box. A query that lets the
//    window go with a typed value pending takes or drops that value itself.
//  - A window without a close query that the window system asks to close (the close box,
//    Alt+F4, the end of the session) first lets the focus leave it (LeaveForClose,
//    edit_exit.h): the exit of the control being edited runs as for a click on the form's own
//    close button, and a value it refuses keeps the window open. close() from code does not:
//    a close button's press has left the edit already, and code that closes a form decides.
//  - Escape: the legacy forms without a cancel button do not close on Escape
//    (EscapeKey::Ignored); Enter can be refused as well (EnterKey::Ignored: no default button
//    is pressed). Enter on a focused push button still clicks it (controls.h).
// Both hooks run through RunHandler. The form binds them in its constructor:
//
//   class TForm14 : public platform::LegacyDialog { ... };
//   TForm14::TForm14(QWidget* owner) : LegacyDialog(owner) {
//     Hooks().BindShow(ShowPolicy::EveryShow, [this] { FormShow(); });
//     Hooks().BindClose([this] { FormClose(); });
//     Hooks().SetKeys(EscapeKey::Ignored);
//   }

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <functional>

namespace platform {

enum class ShowPolicy { Once, EveryShow };
enum class EscapeKey { Closes, Ignored };
enum class EnterKey { Default, Ignored };

class FormHooks {
 public:
  void BindShow(ShowPolicy policy, std::function<void()> handler);
  void BindClose(std::function<void()> handler);
  void BindCloseQuery(std::function<bool()> handler);
  void SetKeys(EscapeKey escape, EnterKey enter = EnterKey::Default);

  // Called by the window before it becomes visible (visible) or hidden (!visible).
  void VisibilityChanging(bool visible, bool wasVisible);
  // True when the window refuses the key press: it is then accepted and goes no further.
  bool Refuses(const QKeyEvent& event) const;
  // Called by `window` when it is asked to close, by the window system (`bySystem`: the close
  // box) or by code: false keeps it open.
  bool MayClose(QWidget* window, bool bySystem);

 private:
  ShowPolicy m_showPolicy = ShowPolicy::Once;
  std::function<void()> m_show;
  std::function<void()> m_close;
  std::function<bool()> m_closeQuery;
  bool m_shown = false;
  EscapeKey m_escape = EscapeKey::Closes;
  EnterKey m_enter = EnterKey::Default;
};

// `Window` is QDialog or QMainWindow. A form derives from LegacyDialog or LegacyMainWindow.
template <typename Window>
class LegacyForm : public Window {
 public:
  explicit LegacyForm(QWidget* parent = nullptr) : Window(parent) {}

  FormHooks& Hooks() { return m_hooks; }

  void setVisible(bool visible) override {
    m_hooks.VisibilityChanging(visible, this->isVisible());
    Window::setVisible(visible);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!m_hooks.MayClose(this, event->spontaneous())) {
      event->ignore();
      return;
    }
    Window::closeEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (m_hooks.Refuses(*event)) {
      event->accept();
      return;
    }
    Window::keyPressEvent(event);
  }

 private:
  FormHooks m_hooks;
};

using LegacyDialog = LegacyForm<QDialog>;
using LegacyMainWindow = LegacyForm<QMainWindow>;

}  // namespace platform
