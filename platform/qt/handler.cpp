#include "platform/qt/handler.h"

#include <exception>
#include <string>

#include "platform/core/program_wording.h"
#include "platform/core/services.h"

namespace platform {

bool RunHandler(const std::function<void()>& handler) {
  if (!handler) return true;
  std::string text;
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
    text = CurrentWording().unknownError;
  }
  // Shown outside the catch block, so that a handler's exception object is gone before the
  // box runs its own event loop.
  Services::Current().ErrorBox(text);
  return false;
}

std::function<void()> Guard(std::function<void()> handler) {
  return [h = std::move(handler)] { RunHandler(h); };
}

}  // namespace platform
