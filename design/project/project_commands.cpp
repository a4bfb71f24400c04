#include "design/project/project_commands.h"

#include "design/project/plausible_ranges.h"

#include "design/project/mur_file.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

constexpr const char* kWarningCaption = "Предупреждение";

platform::MsgAnswer AskToSaveChanges() {
  return platform::ShowMessage("Сохранить изменения в расчете ?", "Tarvo MUR",
                               platform::MsgIcon::Warning, platform::MsgButtons::YesNoCancel,
                               platform::MsgAnswer::Yes);
}

// Before the record is replaced, a modified project asks as "Выход" does: No goes on, Cancel
// stays, Yes saves and goes on once the file is written.
bool MayReplaceProject(ProjectState& state) {
  if (!HasUnsavedChanges(state)) return true;
  switch (AskToSaveChanges()) {
    case platform::MsgAnswer::No:
      return true;
    case platform::MsgAnswer::Yes:
      return SaveProjectCommand(state);
    default:
      return false;
  }
}

}  // namespace

platform::FileDialogRequest MurFileDialog() {
  platform::FileDialogRequest request;
  request.filter = "файлы Tarvo MUR  (*.mur)|*.MUR";
  request.defaultExt = "MUR";
  return request;
}

bool NewProjectCommand(ProjectState& state) {
  if (!MayReplaceProject(state)) return false;
  ResetToNew(state);
  platform::SetDocumentPath("");
  return true;
}

bool OpenProjectCommand(ProjectState& state) {
  if (!MayReplaceProject(state)) return false;
  auto& services = platform::Services::Current();
  auto path = services.OpenFileDialog(MurFileDialog());
  if (!path) return false;
  const std::string file = platform::WithDefaultExtension(*path, "MUR");
  auto opened = OpenProject(state, file);
  if (!opened) {
    platform::ShowMessage(opened.error().message, kWarningCaption, platform::MsgIcon::Warning);
    return false;
  }
  platform::SetDocumentPath(file);
  // A value beyond anything built is refused as its edit refuses it: told now, kept as the
  // edit keeps it, and refused again by every tab's "Вычислить", so nothing is computed from it.
  if (auto refused = PlausibleRoomCheck(state)) {
    platform::ShowMessage(refused->text, refused->caption, refused->icon);
  }
  return true;
}

bool SaveProjectCommand(ProjectState& state) {
  auto& services = platform::Services::Current();
  platform::FileDialogRequest request = MurFileDialog();
  request.proposedFile = platform::DocumentPath();
  auto path = services.SaveFileDialog(request);
  if (!path) return false;
  const std::string file = platform::WithDefaultExtension(*path, "MUR");
  auto saved = SaveProject(state, file);
  if (!saved) {
    platform::ShowMessage(saved.error().message, kWarningCaption, platform::MsgIcon::Warning);
    return false;
  }
  platform::SetDocumentPath(file);
  if (*saved > 0) {
    platform::ShowMessage(
        platform::Format("Знаки, которых нет в кодировке Windows-1251, записаны в файл "
                         "знаком «?» (%d).",
                         *saved),
        "Информация ", platform::MsgIcon::Information);
  }
  return true;
}

ExitDecision ExitCommand(ProjectState& state) {
  if (!HasUnsavedChanges(state)) return ExitDecision::Close;
  switch (AskToSaveChanges()) {
    case platform::MsgAnswer::No:
      return ExitDecision::Close;
    case platform::MsgAnswer::Yes:
      SaveProjectCommand(state);
      return ExitDecision::Stay;
    default:
      return ExitDecision::Stay;
  }
}

}  // namespace mur5
