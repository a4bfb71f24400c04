#pragma once
// The project commands of the main window's "Файл" menu, free of any window: they talk to the
// user only through platform::Services, so tests script the dialogs and message boxes.

#include "design/project/project_state.h"
#include "platform/core/services.h"

namespace mur5 {

// The file dialogs of New/Open/Save: default extension "MUR", filter of *.mur files, no further
// options (the open dialog accepts a name that does not exist; the save dialog does not ask
// before replacing a file).
platform::FileDialogRequest MurFileDialog();

// "Новый проект" and "Открыть" over a changed project (HasUnsavedChanges, mur_file.h) first ask
// "Сохранить изменения в расчете ?" as "Выход" does: No goes on, Cancel changes nothing
// (false), Yes saves first and goes on only when the file was written.

// "Новый проект": the record takes its After-New values; true when it did. The caller shows the
// project data dialog afterwards.
bool NewProjectCommand(ProjectState& state);

// "Открыть": asks for a file and reads it. Returns true when a project was read (the caller
// then shows the project data dialog); a cancelled dialog returns false silently, a file that
// cannot be read returns false after a message, with the record unchanged. A project read with
// a room, air flow or sound increase beyond its range (PlausibleRoomCheck) is kept as read, after
// that check's message.
bool OpenProjectCommand(ProjectState& state);

// "Сохранить": asks for a file, proposing the project's own (the one it was read from or last
// written to), and writes the record. Returns true when the file was written. A failed write
// shows a message and keeps the old file, and the project counts as changed still.
bool SaveProjectCommand(ProjectState& state);

enum class ExitDecision { Close, Stay };

// "Выход" and every other way the main window closes: closes at once when the project has no
// unsaved changes; otherwise asks "Сохранить изменения в расчете ?" (Yes/No/Cancel): No closes,
// Cancel stays, Yes saves and stays open (a second "Выход" then closes without asking).
ExitDecision ExitCommand(ProjectState& state);

}  // namespace mur5
