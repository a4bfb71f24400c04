/*
 * Holds the process-wide state behind message boxes, dialogs and print proposals: the installed
 * services, the document path and the print suffix. ShowMessage packs its arguments into a request
 * and sends it to whatever Services::Current() returns, which is a lazily made ScriptedServices
 * until something is installed. ProposedPdfPath combines the path and the suffix at the moment it
 * is called, so both must be set before a proposal is read. The state has no lock here.
 */
#include "platform/core/services.h"

#include <filesystem>
#include <utility>

#include "platform/core/scripted_services.h"

namespace platform {
namespace {

Services* g_installed = nullptr;

std::string& Document() {
  static std::string path;
  return path;
}

std::string& PrintSuffix() {
  static std::string suffix;
  return suffix;
}

// Built on the first call that finds nothing installed and then kept, so requests from unrelated
// callers reach the same object.
Services& Fallback() {
  static ScriptedServices fallback;
  return fallback;
}

}  // namespace

Services& Services::Current() { return g_installed ? *g_installed : Fallback(); }

// The returned pointer is what ScopedServices puts back, so nested installations must end in
// reverse order.
Services* Services::Install(Services* services) {
  Services* previous = g_installed;
  g_installed = services;
  return previous;
}

void SetDocumentPath(std::string path) { Document() = std::move(path); }

const std::string& DocumentPath() { return Document(); }

std::string ProposedPdfPath() {
  if (Document().empty()) return {};
  std::filesystem::path path(Document());
  // Drops only the last extension, so "a.b.mur" becomes "a.b"; the += below then appends text
  // without adding a separator.
  path.replace_extension();
  path += PrintSuffix() + ".pdf";
  return path.string();
}

// The old suffix is kept as the new one goes in, which lets scopes nest if they end in reverse
// order.
ScopedPrintSuffix::ScopedPrintSuffix(std::string suffix)
    : m_previous(std::exchange(PrintSuffix(), std::move(suffix))) {}

ScopedPrintSuffix::~ScopedPrintSuffix() { PrintSuffix() = std::move(m_previous); }

bool HasButton(MsgButtons buttons, MsgAnswer answer) {
  switch (buttons) {
    case MsgButtons::Ok:
      return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel:
      return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
      return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
      return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    case MsgButtons::SaveDiscardCancel:
      return answer == MsgAnswer::Save || answer == MsgAnswer::Discard ||
             answer == MsgAnswer::Cancel;
  }
  return false;
}

MsgAnswer DefaultAnswer(const MessageRequest& request) {
  // A default the box lacks is ignored: Cancel on a YesNo box falls through to Yes.
  if (request.defaultButton && HasButton(request.buttons, *request.defaultButton)) {
    return *request.defaultButton;
  }
  switch (request.buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
      return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
      return MsgAnswer::Yes;
    case MsgButtons::SaveDiscardCancel:
      return MsgAnswer::Save;
  }
  return MsgAnswer::Ok;
}

MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                      MsgButtons buttons, std::optional<MsgAnswer> defaultButton) {
  return Services::Current().MessageBox(
      MessageRequest{text, caption, icon, buttons, defaultButton});
}

std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt) {
  // One leading dot is dropped, so ".pro" and "pro" both turn "room" into "room.pro".
  std::string ext =
      !defaultExt.empty() && defaultExt.front() == '.' ? defaultExt.substr(1) : defaultExt;
  size_t slash = path.find_last_of('/');
  // Only the part after the last slash is searched for a dot, so "/home/u.v/room" still gains its
  // extension.
  std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  // A name that already has an extension (any dot, as the dialogs judge it), no name at all or
  // no default to add: the path stays as typed.
  if (ext.empty() || name.empty() || name.find('.') != std::string_view::npos) return path;
  return path + "." + ext;
}

}  // namespace platform
