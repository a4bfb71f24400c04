#pragma once
// A script of actions on the modal windows that a call under test opens (forms and the Qt
// message boxes and dialogs), so that a test can drive a form that shows itself modally.
//
//   air_testing::ModalScript script;
//   script.Then([](QWidget* w) { qobject_cast<TForm2*>(w)->Button15->click(); });
//   OpenCriteriaForm(nullptr);
//   EXPECT_EQ(script.Pending(), 0);
//   EXPECT_TRUE(script.Unexpected().isEmpty());

#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace air_testing {

// Acts on modal windows as they open, one action per window in order; a window beyond the
// script is recorded by its title (and text, for a message box) and closed, with every modal
// window under it, so that a wrong prompt fails a test instead of hanging it. The script polls
// while an event loop runs (a modal window's own loop, or QApplication::processEvents).
class ModalScript {
 public:
  ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // The action for the next modal window that opens.
  void Then(std::function<void(QWidget*)> act) { m_actions.push_back(std::move(act)); }
  // The windows that opened beyond the script, "title: text".
  const QStringList& Unexpected() const { return m_unexpected; }
  // Actions whose window has not opened yet.
  int Pending() const { return static_cast<int>(m_actions.size()); }

 private:
  void Poll();

  QTimer m_timer;
  std::deque<std::function<void(QWidget*)>> m_actions;
  QStringList m_unexpected;
  bool m_closing = false;
};

}  // namespace air_testing
