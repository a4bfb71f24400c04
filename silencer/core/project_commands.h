#pragma once
// The project commands of the main window's "File" menu, free of any window: they talk to the
// user only through platform::Services, so tests script the dialogs and message boxes. Each
// returns whether the window has to show the new project (title, and for Open the inputs).

#include "platform/core/services.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// The project file dialogs. Both make the chosen file's folder the current directory, where
// the list of chosen silencers is kept. Open: filter "*.pro" or all files, the file must
// exist. Save: default extension "pro", no question before a file is replaced.
platform::FileDialogRequest OpenDialog1();
platform::FileDialogRequest SaveDialog1();

// "New": the project takes its New values (NewProject). The caller then empties its inputs,
// shows the title and the project data dialog.
void NewProjectCommand(SilencerState& state);

// "Open...": asks for a file and reads it. Returns true when a project was read; a cancelled
// dialog returns false silently, a file that cannot be read returns false after a
// "Calculation" warning with the reason, with the state unchanged.
bool OpenProjectCommand(SilencerState& state);

// "Save": writes to the project's path, asking for one first only when the project has none
// or no file lies there now (SaveNeedsDialog). Returns true when the file was written, with
// the path and file name taken; a cancelled dialog returns false silently, a failed write
// returns false after a "Calculation" warning, with the state and the old file as they were.
bool SaveProjectCommand(SilencerState& state);

// "Save As...": as Save, but always asks for the path.
bool SaveProjectAsCommand(SilencerState& state);

}  // namespace rq
