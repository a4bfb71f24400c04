#pragma once
// When a modal window (a message box, a dialog) closes, the window that was active when it
// opened becomes active again, with its focus widget.
//
// A window manager does this by itself. Without one the X server hands the keyboard focus to
// the root window when the modal window goes, so the form that opened it would stay inactive:
// its focus widget gets no focus-in, the next key goes nowhere, and a box shown next has no
// active window to be modal to. A modal window shown before that activation has come back (a
// file dialog right after the box that asked for it) returns to the same window when it closes.
// Installed once per application (QtServices does it).

namespace platform {

void ReturnActivationAfterModals();

}  // namespace platform
