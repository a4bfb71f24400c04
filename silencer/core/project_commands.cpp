/*
 * Runs the File menu's project actions on a SilencerState passed in by the caller. A path comes
 * from a dialog or from the state's header, the project-file functions do the reading or writing,
 * and a failure ends in a message box and a false return. After a success the document path is set
 * again, so the print proposal follows the project. Both save commands end in SaveTo, and
 * MayDropProject saves through SaveProjectCommand, so its Save answer can open the file dialog
 * too.
 */
#include "silencer/core/project_commands.h"

#include <optional>
#include <string>

#include "platform/core/program_folder.h"
#include "silencer/core/project_file.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

void ShowFileError(const std::string& text) {
  const platform::FailedCheck message = ErrorMessage(text);
  platform::ShowMessage(message.text, message.caption, message.icon);
}

// The file goes to the full path chosen, not to its bare name in the current folder: the two
// differ once the current folder has moved on.
bool SaveTo(SilencerState& state, const std::string& path) {
  if (auto saved = SaveProject(state, path); !saved) {
    ShowFileError(saved.error().message);
    return false;
  }
  // Must follow the save, which puts the new path into the header; a failed save returns earlier
  // and leaves the proposal alone.
  platform::SetDocumentPath(state.Header.SilencerProject_FilePath);  // the print proposal
  return true;
}

}  // namespace

platform::FileDialogRequest OpenDialog1() {
  platform::FileDialogRequest request;
  request.filter = "*.pro|*.pro|All Files (*.*)|*.*";
  request.mustExist = true;
  request.changeCurrentDir = true;
  return request;
}

platform::FileDialogRequest SaveDialog1() {
  platform::FileDialogRequest request;
  request.filter = "Project Files (*.pro)|*.pro|All Files (*.*)|*.*";
  request.defaultExt = "pro";
  request.overwritePrompt = false;
  request.changeCurrentDir = true;
  return request;
}

void NewProjectCommand(SilencerState& state) {
  // Runs first because the file name it resets is used for the document path below.
  NewProject(state);
  // A project not yet saved prints under its name in the program's folder.
  platform::SetDocumentPath(platform::ProgramFolder() + state.Header.SilencerProject_FileName);
}

bool OpenProjectCommand(SilencerState& state) {
  std::optional<std::string> path = platform::Services::Current().OpenFileDialog(OpenDialog1());
  if (!path) return false;
  if (auto opened = OpenProject(state, *path); !opened) {
    ShowFileError(opened.error().message);
    return false;
  }
  platform::SetDocumentPath(state.Header.SilencerProject_FilePath);
  return true;
}

bool SaveProjectCommand(SilencerState& state) {
  std::string path = state.Header.SilencerProject_FilePath;
  if (SaveNeedsDialog(state.Header)) {
    std::optional<std::string> chosen = platform::Services::Current().SaveFileDialog(SaveDialog1());
    if (!chosen) return false;
    // Kept in a local until SaveProject succeeds, so a failed write leaves the header's path
    // unchanged.
    path = *chosen;
  }
  return SaveTo(state, path);
}

std::string SaveChangesQuestion(const SilencerHeader& header) {
  return "Save changes to " + header.SilencerProject_FileName + "?";
}

bool MayDropProject(SilencerState& state, const TypedValue& typed) {
  // A pending value is not in the state yet, so HasUnsavedChanges alone would miss it.
  if (!typed.pending && !HasUnsavedChanges(state)) return true;
  switch (platform::ShowMessage(SaveChangesQuestion(state.Header), kSaveChangesCaption,
                                platform::MsgIcon::Warning, platform::MsgButtons::SaveDiscardCancel,
                                platform::MsgAnswer::Save)) {
    case platform::MsgAnswer::Save:
      // Taken before saving, since the file is written from the state; a refusal stops here with
      // nothing written. An empty `take` is skipped, as calling it would throw.
      if (typed.pending && typed.take && !typed.take()) return false;
      return SaveProjectCommand(state);
    case platform::MsgAnswer::Discard:
      return true;
    // Any answer other than Save or Discard keeps the project.
    default:
      return false;
  }
}

bool SaveProjectAsCommand(SilencerState& state) {
  std::optional<std::string> chosen = platform::Services::Current().SaveFileDialog(SaveDialog1());
  if (!chosen) return false;
  return SaveTo(state, *chosen);
}

}  // namespace rq
