#pragma once
// The project commands of the main window's "File" menu, free of any window: they talk to the
// user only through platform::Services, so tests script the dialogs and message boxes. Each
// returns whether the window has to show the new project (title, and for Open the inputs).

#include <functional>
#include <string>

#include "platform/core/services.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// The project file dialogs. Both make the chosen file's folder the current directory, where
// the list of chosen silencers is kept. Open: filter "*.pro" or all files, the file must
// exist. Save: default extension "pro", no question before a file is replaced.
platform::FileDialogRequest OpenDialog1();
platform::FileDialogRequest SaveDialog1();

// "New", and the main window's first showing: the project takes its New values (NewProject)
// and prints as "project.pdf" in the program's folder until it is saved. The caller then
// empties its inputs, shows the title and the project data dialog.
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

// A value typed into the main window and not yet taken into the state (its edit not left yet):
// it counts as a change, and Save takes it first through `take`, which returns false when the
// value was refused (its message shown).
struct TypedValue {
  bool pending = false;
  std::function<bool()> take;
};

// Before Exit, New and Open drop the project: when it has unsaved changes (HasUnsavedChanges)
// or a typed value is pending, asks kSaveChangesCaption "Save changes to <file name>?" with
// Save (the default), Discard and Cancel. Returns true when the project may go: nothing
// changed, Discard, or Save wrote the file (through its dialog when the project has none yet).
// Cancel, a refused typed value, a cancelled save dialog and a failed write (after its
// message) return false: the project stays.
bool MayDropProject(SilencerState& state, const TypedValue& typed = {});

inline constexpr const char* kSaveChangesCaption = "Tarvo RQ";
std::string SaveChangesQuestion(const SilencerHeader& header);

}  // namespace rq
