#include "platform/qt/modal_return.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

class ModalReturn : public QObject {
 public:
  explicit ModalReturn(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::Show && ev->type() != QEvent::Hide) return false;
    if (!obj->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(obj);
    if (!w->isWindow() || !w->isModal()) return false;
    if (ev->type() == QEvent::Show) {
      QWidget* opener = QApplication::activeWindow();
      if (opener == nullptr || opener == w) {
        opener = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr;
      }
      // A modal window shown right after another one closed (a file dialog after the box that
      // asked for it), before the activation handed back has arrived: it returns to the same.
      if (opener == nullptr && m_returnedTo != nullptr && m_returnedTo->isVisible()) {
        opener = m_returnedTo;
      }
      if (!m_openers.contains(w)) {
        connect(w, &QObject::destroyed, this, [this](QObject* o) { m_openers.remove(o); });
      }
      m_openers[w] = opener;
      return false;
    }
    // Back to the opener, unless another modal window now stands in its way (a box over a
    // modal dialog goes back to that dialog, which is then the active modal window).
    const QPointer<QWidget> opener = m_openers.take(w);
    QWidget* modal = QApplication::activeModalWidget();
    if (opener != nullptr && opener != w && opener->isVisible() &&
        (modal == nullptr || modal == opener)) {
      opener->activateWindow();
      m_returnedTo = opener;
    }
    return false;
  }

 private:
  QHash<QObject*, QPointer<QWidget>> m_openers;
  QPointer<QWidget> m_returnedTo;  // the window the last closing modal window went back to
};

}  // namespace

void ReturnActivationAfterModals() {
  static QPointer<ModalReturn> instance;
  if (instance != nullptr || QCoreApplication::instance() == nullptr) return;
  instance = new ModalReturn(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(instance);
}

}  // namespace platform
