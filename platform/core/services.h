#pragma once
// What the forms need of the window system besides their own controls: message and error
// boxes, file and print dialogs, the screen's pixels per inch and a clock. Forms call
// platform::Services::Current(); the program installs the Qt implementation at start-up and
// tests install ScriptedServices, which answers from a script and records every request.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/print_job.h"

namespace platform {

enum class MsgIcon { None, Information, Warning, Question, Error };
// SaveDiscardCancel: the question before unsaved changes are dropped ("Save", "Discard",
// "Cancel").
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Save, Discard };

struct MessageRequest {
  std::string text;     // UTF-8; may hold line breaks
  std::string caption;  // exact, trailing blanks included ("Информация ")
  MsgIcon icon = MsgIcon::Information;
  MsgButtons buttons = MsgButtons::Ok;
  std::optional<MsgAnswer> defaultButton;  // first button when not given
};

struct FileDialogRequest {
  std::string filter;      // legacy form: "description (*.mur)|*.MUR|..."
  std::string defaultExt;  // without dot, added when the typed name has no extension
  std::string title;
  std::string initialDir;
  bool mustExist = false;         // open: the file must exist
  bool overwritePrompt = false;   // save: ask before replacing
  bool changeCurrentDir = false;  // make the chosen file's folder the working directory
};

using Clock = std::chrono::steady_clock;

class Services {
 public:
  virtual ~Services() = default;

  virtual MsgAnswer MessageBox(const MessageRequest& request) = 0;
  // The framework's box for an exception that left an event handler.
  virtual void ErrorBox(const std::string& text) = 0;
  // Full path of the chosen file, nullopt when cancelled.
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;
  // A printer job chosen by the user, nullptr when cancelled.
  virtual std::unique_ptr<PrintJob> PrintDialog() = 0;
  virtual int ScreenPixelsPerInch() = 0;
  virtual Clock::time_point Now() = 0;
  // Blocks the caller for `d` without spinning (the splash wait).
  virtual void Sleep(Clock::duration d) = 0;

  // The installed services; with none installed, a process-wide ScriptedServices that
  // answers every box with its default button and every dialog with cancel.
  static Services& Current();
  // Installs `services` as current (not owned; nullptr goes back to the fallback); returns
  // the previous one (nullptr when the fallback was current).
  static Services* Install(Services* services);
};

// The file the program's open project was read from or last written to ("" for none). The
// print dialog proposes printing to a PDF of the project's name beside it, where a user looks
// for it, rather than a fixed name in the home folder.
void SetDocumentPath(std::string path);
const std::string& DocumentPath();
// "<folder>/<name><suffix>.pdf" for the document path and the suffix a ScopedPrintSuffix
// holds (none without one), "" when there is no document path.
std::string ProposedPdfPath();

// While it lives, the print dialog proposes the document's name with `suffix` added, for a
// second printout of one document: "<name> list.pdf" does not replace "<name>.pdf".
class ScopedPrintSuffix {
 public:
  explicit ScopedPrintSuffix(std::string suffix);
  ~ScopedPrintSuffix();
  ScopedPrintSuffix(const ScopedPrintSuffix&) = delete;
  ScopedPrintSuffix& operator=(const ScopedPrintSuffix&) = delete;

 private:
  std::string m_previous;
};

// Installs `services` for the lifetime of this object and then puts the previous ones back
// (for tests and for the program's main).
class ScopedServices {
 public:
  explicit ScopedServices(Services& services) : m_previous(Services::Install(&services)) {}
  ~ScopedServices() { Services::Install(m_previous); }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services* m_previous;
};

// The answer of the box's default button: `defaultButton` when the box has that button,
// otherwise its first button (OK, Yes or Save). What a box answers when the user just presses
// Enter.
MsgAnswer DefaultAnswer(const MessageRequest& request);

// True when a box with `buttons` has the button that gives `answer`.
bool HasButton(MsgButtons buttons, MsgAnswer answer);

// Shorthand for the common message box.
MsgAnswer ShowMessage(const std::string& text, const std::string& caption,
                      MsgIcon icon = MsgIcon::Information, MsgButtons buttons = MsgButtons::Ok,
                      std::optional<MsgAnswer> defaultButton = std::nullopt);

// Adds `defaultExt` when the file name of `path` has no extension (the dialogs' rule).
std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt);

}  // namespace platform
