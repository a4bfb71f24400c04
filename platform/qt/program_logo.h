#pragma once
// The program's logo in its main window: the picture for the screen's resolution, from the
// program folder.

class QLabel;

namespace platform {

// Shows the logo file for the screen's pixels per inch (LogoFileName) in `image`. A picture that
// cannot be loaded is reported in the error box, in the program's words, and `image` stays
// empty: the window goes on without it. Returns false then.
bool ShowProgramLogo(QLabel* image);

}  // namespace platform
