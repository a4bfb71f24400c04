#pragma once
// Whole-file reading and safe replacing of the programs' text files (project files, lists).

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/error.h"

namespace platform {

// The largest text file the programs read. Their project files and tables are a few kilobytes;
// a file a thousand times that size is no file of theirs, and reading it whole could exhaust
// the memory.
inline constexpr std::size_t kLargestTextFile = std::size_t{1} << 20;

// The bytes of the regular file at `path`. Fails with FileIsFolder, FileNotRegular (a device, a
// pipe or a socket, which is never read: a pipe would block and a device may never end), or
// FileUnreadable and the system's error number (EFBIG for a file larger than `maxBytes`, 0 when
// the read broke off); the error names the file, the caller words the message for the file's
// kind.
Result<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = kLargestTextFile);

// The first `count` bytes of the regular file at `path`, fewer when the file is shorter; fails
// as ReadWholeFile does.
Result<std::string> ReadFileStart(const std::string& path, std::size_t count);

// The longest file name (one path component, in bytes) of the file systems the programs save on.
inline constexpr std::size_t kLongestFileName = 255;

// Replaces the file at `path` by `bytes` without ever leaving a half-written file: writes a
// temporary file in the same folder, checks every write, flushes it to the disk and renames it
// over the target. The temporary file is named after the target (TemporarySavePrefix and six
// characters), so that one left by a save that was killed is known for what it is: each
// successful save removes those of its own target. A symbolic link is followed, so the file it
// points to is replaced. On failure the target is as it was and the temporary file is gone; the
// error is FileIsFolder, FileNameMissing, or FileNotWritten with the system's error number, and
// names `path`.
Result<void> ReplaceFile(const std::string& path, std::string_view bytes);

// Removes what saves of `path` that were killed left beside it (the file a symbolic link points
// to): the files named TemporarySavePrefix(path) and the six letters or digits of a temporary
// file, nothing else. The programs call it when they open a file they save, so that a kill
// leaves nothing behind once the file is opened again; a successful save does it too. What
// cannot be removed stays, silently.
void RemoveSaveTemporaries(const std::string& path);

// The start of the name of the temporary files that saving `path` makes beside it: a hidden
// ".<name>.save-"; a name too long for that keeps as much of its start as fits and a hash of
// the whole name, so that every name the file system allows can be saved.
std::string TemporarySavePrefix(const std::string& path);

}  // namespace platform
