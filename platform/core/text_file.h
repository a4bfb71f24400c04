#pragma once
// Whole-file reading and safe replacing of the programs' text files (project files, lists).

#include <string>
#include <string_view>

#include "platform/core/error.h"

namespace platform {

// The bytes of the file at `path`. Fails when it cannot be opened or read; the error's message
// is the reason alone (for example "No such file or directory"), the caller names the file.
Result<std::string> ReadWholeFile(const std::string& path);

// Replaces the file at `path` by `bytes` without ever leaving a half-written file: writes a
// temporary file in the same folder, checks every write, flushes it to the disk and renames it
// over the target. A symbolic link is followed, so the file it points to is replaced. On failure
// the target is as it was and the temporary file is gone; the error's message is the reason.
Result<void> ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform
