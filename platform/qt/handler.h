#pragma once
// Every event handler of a form runs through RunHandler, as under the legacy framework: an
// exception that escapes the handler is shown in the error box (Services::ErrorBox) with its
// text, the rest of the handler is skipped, and the program goes on. The bindings of
// edit_exit.h, controls.h and page_control.h run their handlers this way; a form connecting a
// Qt signal itself wraps its handler in Guard.

#include <functional>

namespace platform {

// Runs `handler` (nothing when it is empty). Returns false when it ended with an exception,
// which has then been shown: a std::exception with its what(), anything else as
// the running program's unknown-error text (program_wording.h).
bool RunHandler(const std::function<void()>& handler);

// `handler` wrapped in RunHandler, for a Qt connection:
//   connect(Button1, &QPushButton::clicked, Guard([this] { Button1Click(); }));
std::function<void()> Guard(std::function<void()> handler);

}  // namespace platform
