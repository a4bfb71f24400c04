#pragma once
// Test helpers for forms and Qt services (tests only): scripted services installed for one
// test, and a script of actions on the modal dialogs a call opens.

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include "platform/core/scripted_services.h"

namespace platform::qttest {

// Installs ScriptedServices for the lifetime of the object, the previous services after.
class ScopedScriptedServices {
 public:
  ScopedScriptedServices() : m_previous(Services::Install(&m_services)) {}
  ~ScopedScriptedServices() { Services::Install(m_previous); }
  ScriptedServices& operator*() { return m_services; }
  ScriptedServices* operator->() { return &m_services; }

 private:
  ScriptedServices m_services;
  Services* m_previous;
};

// Acts on modal dialogs as they open, one action per dialog in order; a dialog beyond the
// script is recorded by its title and closed, so that a wrong prompt fails a test instead of
// hanging it.
class ModalScript {
 public:
  ModalScript() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
  }
  void Then(std::function<void(QWidget*)> act) { m_actions.push_back(std::move(act)); }
  const QStringList& Unexpected() const { return m_unexpected; }
  int Pending() const { return static_cast<int>(m_actions.size()); }

 private:
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) return;
    if (m_closing) {
      // After an unexpected dialog the dialogs under it close as well, so that the call under
      // test returns and the test reports it.
      w->close();
      return;
    }
    if (w->property("air_script_seen").toBool()) return;
    w->setProperty("air_script_seen", true);
    if (m_actions.empty()) {
      m_unexpected << w->windowTitle() + ": " + w->property("text").toString();
      m_closing = true;
      w->close();
      return;
    }
    // Acted on from a fresh call, so that a dialog the action opens is polled in turn (a timer
    // does not fire again while its own handler runs).
    QTimer::singleShot(0, w, [w, act = std::move(m_actions.front())] { act(w); });
    m_actions.pop_front();
  }

  QTimer m_timer;
  std::deque<std::function<void(QWidget*)>> m_actions;
  QStringList m_unexpected;
  bool m_closing = false;
};

}  // namespace platform::qttest
