#pragma once
// Event bindings of the plain controls with the legacy semantics. Handlers run through
// RunHandler (handler.h); one handler per control and event: binding again replaces it, an
// empty function removes it. Enabled, read-only, maximum length (31 for numeric edits), ranges
// and captions are the plain Qt properties.

#include <QListWidget>
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QSlider;
class QWidget;

namespace platform {

// The click handler of a button:
//  - push buttons: a click by the user, or click() from code;
//  - check boxes (any checkable button that is not a radio button): every change of the
//    checked state, by the user or by setChecked from code;
//  - radio buttons: when the button becomes checked, by the user or by setChecked(true) from
//    code; a click on the button already checked runs nothing, nor does losing the check to
//    another button of the group. Giving the focus never checks.
void BindClick(QAbstractButton* button, std::function<void()> handler);

// The change handler of a combo box: runs when the user picks an item (mouse, arrow keys,
// wheel, even the item already shown) or edits the text of an editable combo; setting the
// index or the text from code runs nothing. While the user types, the current index follows
// the text: the item with that text (case-insensitive), -1 when none has it, as the legacy
// control kept it. Make the combo editable before binding; an editable combo is given the
// NoInsert policy (Enter adds no item).
void BindChange(QComboBox* combo, std::function<void()> handler);
// The same with a handler of each kind of change: `picked` when the user picks an item, `typed`
// for each edit of the text (the current index has followed the text by then). For a box whose
// typed text counts only as a whole: `typed` takes note, and the box's exit handler takes it.
void BindPickAndType(QComboBox* combo, std::function<void()> picked, std::function<void()> typed);
// The item whose text an editable box shows, a completion the box offers included ("25" typed
// shows "250"), made the current one quietly (-1 when no item has it; the text stays): what
// the box shows is what is taken, and leaving the box takes nothing else.
void TakeShownItem(QComboBox* combo);

// The change handler of a track bar: every change of the position, by the user or from code
// (a new range that moves the position included).
void BindTrackChange(QSlider* slider, std::function<void()> handler);

// A list box whose click handler runs for the user only: a mouse click on an item (also the
// one selected already) and a change of the current row by the keyboard. setCurrentRow and the
// other code changes run nothing.
class ListBox : public QListWidget {
 public:
  explicit ListBox(QWidget* parent = nullptr);
  void BindClick(std::function<void()> handler) { m_click = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> m_click;
};

}  // namespace platform
