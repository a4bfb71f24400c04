#include "platform/testing/modal_script.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace air_testing {

ModalScript::ModalScript() {
  m_timer.setInterval(5);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
  m_timer.start();
}

void ModalScript::Poll() {
  QWidget* w = QApplication::activeModalWidget();
  if (w == nullptr || !w->isVisible()) return;
  if (m_closing) {
    // After an unexpected window the windows under it close as well, so that the call under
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
  // Acted on from a fresh call, so that a window the action opens is polled in turn (a timer
  // does not fire again while its own handler runs).
  QTimer::singleShot(0, w, [w, act = std::move(m_actions.front())] { act(w); });
  m_actions.pop_front();
}

}  // namespace air_testing
