#pragma once
// Whole-file reading and safe replacing of the programs' text files (project files, lists).

#include <string>
#include <string_view>

#include "platform/core/error.h"

namespace platform {

// The bytes of the file at `path`. Fails with FileIsFolder, or FileUnreadable and the system's
// error number (0 when the read broke off); the error names the file, the caller words the
// message for the file's kind.
Result<std::string> ReadWholeFile(const std::string& path);

// Replaces the file at `path` by `bytes` without ever leaving a half-written file: writes a
// temporary file in the same folder, checks every write, flushes it to the disk and renames it
// over the target. A symbolic link is followed, so the file it points to is replaced. On failure
// the target is as it was and the temporary file is gone; the error is FileIsFolder,
// FileNameMissing, or FileNotWritten with the system's error number, and names `path`.
Result<void> ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform
