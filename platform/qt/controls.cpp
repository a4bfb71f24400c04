/*
 * Ties what happens on a control to a handler function. A bind function first asks FreshBinder to
 * drop the earlier binding of the same name, then connects the Qt signal that fits the wanted
 * meaning, with the new binder as context object. Whether changes from code count is settled
 * mostly by the choice of signal. ListBox keeps its handler in a member instead and compares the
 * row before and after a key.
 */
#include "platform/qt/controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <memory>
#include <vector>

#include "platform/qt/handler.h"

namespace platform {
namespace {

// The connections of one binding live on a hidden child of the control, so that binding again
// (which deletes it) removes them, and the control's destruction removes them as well.
QObject* FreshBinder(QObject* control, const char* name, bool wanted) {
  // Collected first, because deleting a child changes the list that the loop above walks.
  std::vector<QObject*> old;
  for (QObject* child : control->children()) {
    if (child->objectName() == QLatin1String(name)) old.push_back(child);
  }
  for (QObject* child : old) delete child;
  // The old binding is already gone here, so an empty handler removes it; callers stop on null.
  if (!wanted) return nullptr;
  auto* binder = new QObject(control);
  binder->setObjectName(QLatin1String(name));
  return binder;
}

// Enter on a focused push button clicks it, as on the legacy controls (Qt clicks only default
// buttons on Enter; the forms have none).
class EnterClicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Enter on the number pad carries KeypadModifier, which is masked out; Ctrl+Enter or
    // Shift+Enter passes on to the button.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // The cast holds because BindClick installs this filter on buttons only. Consuming the key
    // keeps a default button from clicking twice.
    static_cast<QAbstractButton*>(watched)->click();
    return true;
  }
};

}  // namespace

void BindClick(QAbstractButton* button, std::function<void()> handler) {
  QObject* binder = FreshBinder(button, "air_click", static_cast<bool>(handler));
  if (binder == nullptr) return;
  // Tested before isCheckable, since a radio button is checkable too and would also run on losing
  // its check.
  if (qobject_cast<QRadioButton*>(button) != nullptr) {
    QObject::connect(button, &QAbstractButton::toggled, binder, [h = std::move(handler)](bool on) {
      if (on) RunHandler(h);
    });
  } else if (button->isCheckable()) {
    QObject::connect(button, &QAbstractButton::toggled, binder,
                     [h = std::move(handler)](bool) { RunHandler(h); });
  } else {
    QObject::connect(button, &QAbstractButton::clicked, binder,
                     [h = std::move(handler)](bool) { RunHandler(h); });
    // As a child of the binder, the filter goes away with the binding.
    button->installEventFilter(new EnterClicks(binder));
  }
}

void BindChange(QComboBox* combo, std::function<void()> handler) {
  BindPickAndType(combo, handler, handler);
}

void BindPickAndType(QComboBox* combo, std::function<void()> picked, std::function<void()> typed) {
  // One handler is enough to keep the binding; it is removed when both are empty.
  QObject* binder = FreshBinder(combo, "air_change", picked || typed);
  if (binder == nullptr) return;
  QObject::connect(combo, &QComboBox::activated, binder,
                   [h = std::move(picked)](int) { RunHandler(h); });
  if (QLineEdit* edit = combo->lineEdit()) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    // textEdited comes from the user's editing and not from setText, so putting the text back
    // below does not start this again.
    QObject::connect(edit, &QLineEdit::textEdited, binder,
                     [combo, edit, h = std::move(typed)](const QString& text) {
                       // The whole text must match: with items 100, 125 and 160, "12" gives -1 and
                       // "125" gives 1.
                       const int match = combo->findText(text, Qt::MatchFixedString);
                       if (match != combo->currentIndex()) {
                         // Moving the index rewrites the edit's text (setting -1 clears it): put
                         // the typed text and the cursor back, quietly.
                         const int cursor = edit->cursorPosition();
                         const QSignalBlocker quiet(combo);
                         combo->setCurrentIndex(match);
                         edit->setText(text);
                         edit->setCursorPosition(cursor);
                       }
                       RunHandler(h);
                     });
  }
}

void TakeShownItem(QComboBox* combo) {
  QLineEdit* edit = combo->lineEdit();
  if (edit == nullptr) return;
  // Read before the index moves, because setCurrentIndex rewrites the edit.
  const QString text = edit->text();
  const int match = combo->findText(text, Qt::MatchFixedString);
  if (match == combo->currentIndex()) return;
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(match);
  edit->setText(text);
}

void BindTrackChange(QSlider* slider, std::function<void()> handler) {
  QObject* binder = FreshBinder(slider, "air_track", static_cast<bool>(handler));
  if (binder == nullptr) return;
  QObject::connect(slider, &QSlider::valueChanged, binder,
                   [h = std::move(handler)](int) { RunHandler(h); });
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  // m_click is read at the time of the click, so a handler bound or replaced later takes effect.
  connect(this, &QListWidget::clicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) RunHandler(m_click);
  });
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  // Down on the last row leaves the row as it was and so runs nothing.
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before) RunHandler(m_click);
}

}  // namespace platform
