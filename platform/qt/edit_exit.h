#pragma once
// The legacy focus events on Qt: an exit handler runs when the focus is about to leave a
// control for another control of the same window, an enter handler when the focus has arrived.
//
// The exit runs BEFORE the event that would move the focus, so that it can stop the move:
//  - Tab and Backtab (a key press on the focus widget),
//  - a mouse press (or wheel turn) on a widget that takes the focus from it: presses are seen
//    where they enter the top-level window, before Qt hands out the focus,
//  - a page change of a PageControl,
//  - MoveFocus from code.
// A move that none of these saw (a mnemonic, a focused widget hidden or disabled, a plain
// QWidget::setFocus) still runs the exit, once the focus has arrived elsewhere.
//
// An exit handler stops the move by giving the focus back to the control it leaves:
// MoveFocus(thatControl) (the port of the legacy `Edit1->SetFocus()` in `Edit1Exit`) or
// KeepFocus(). The pressing event is then swallowed with the rest of its press (the release may
// come while the exit's message box is up, or never): no click, no enter, no exit of the target
// runs, and the target never had the focus, so two edits that both refuse cannot ping-pong
// messages; a refused value shows its message once per attempt to leave, and the next press is
// a new attempt. MoveFocus(otherControl) inside an exit handler sends the focus there instead
// (only that control's enter runs). An exit handler that throws keeps the focus too (after the
// error box). Plain `control->setFocus()` on the control that already has the focus cannot be seen:
// use MoveFocus.
//
// Nothing runs when the focus goes to another window (a message box, a modal form) and comes
// back. Bindings on containers (a PageControl, a group box) run when the focus crosses their
// boundary: leaving an edit inside a page control for a button outside runs the edit's exit,
// then the page control's.
//
// Handlers run through RunHandler (handler.h). One handler per control and event; binding again
// replaces it, an empty function removes it.

#include <functional>

class QWidget;

namespace platform {

void BindExit(QWidget* control, std::function<void()> handler);
void BindEnter(QWidget* control, std::function<void()> handler);

// Moves the focus to `target` (or its focus proxy) as the legacy SetFocus did: the exits of
// the controls left run first and may stop the move. Inside an exit handler of the same window
// it keeps (target = the control being left) or redirects the move instead. On a window not
// shown yet it only chooses the control that gets the focus when the window opens. Returns
// false when the move was stopped or the target is disabled or hidden (nothing happens then:
// the legacy error for a hidden target is not raised). In a window that is not active the
// window's own focus widget is the control left, so that its exits run all the same.
bool MoveFocus(QWidget* target);

// Before `window` closes at the user's request (its close box, Alt+F4, a close request of the
// session): the focus leaves the window, so the exits of its focus control and of the
// containers around it run as for a click on a button outside them (the form's own close). A
// value typed and not left yet is so taken, and a refused one keeps the window open as it
// keeps the focus.
// Returns false when an exit stopped the move (kept the focus, sent it to another control, or
// threw): the window is not to close.
bool LeaveForClose(QWidget* window);

// Inside an exit handler: stop the move; the focus stays on the control being left.
// Elsewhere it does nothing.
void KeepFocus();

}  // namespace platform
