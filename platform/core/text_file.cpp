#include "platform/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace {

std::unexpected<Error> FileFault(ErrorCode code, const std::string& path, int error = 0) {
  return Fail(Error{.code = code, .file = path, .systemError = error});
}

// Mode for a new file: what the user's umask gives a file created the ordinary way.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Opens the regular file at `path` for reading. Anything else is refused before it is opened,
// and again after it (it may have been swapped in between); O_NONBLOCK keeps even that open of
// a pipe from waiting for a writer.
Result<int> OpenRegularFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileFault(ErrorCode::FileUnreadable, path, errno);
  if (S_ISDIR(st.st_mode)) return FileFault(ErrorCode::FileIsFolder, path);
  if (!S_ISREG(st.st_mode)) return FileFault(ErrorCode::FileNotRegular, path);
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FileFault(ErrorCode::FileUnreadable, path, errno);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileFault(ErrorCode::FileNotRegular, path);
  }
  return fd;
}

// Reads at most `limit` bytes of the file; with `whole`, a file longer than that is refused.
Result<std::string> ReadRegularFile(const std::string& path, std::size_t limit, bool whole) {
  auto fd = OpenRegularFile(path);
  if (!fd) return std::unexpected(fd.error());
  std::string bytes;
  char buffer[65536];
  // Every pass reads at least one byte or ends, and at most limit + 1 bytes are read.
  for (;;) {
    std::size_t room = std::min(sizeof buffer, limit + (whole ? 1 : 0) - bytes.size());
    if (room == 0) break;
    ssize_t n = ::read(*fd, buffer, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(*fd);
      return FileFault(ErrorCode::FileUnreadable, path, error);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      ::close(*fd);
      return FileFault(ErrorCode::FileUnreadable, path, EFBIG);
    }
  }
  ::close(*fd);
  return bytes;
}

// FNV-1a over the name's bytes: the same on every run, so that a later save finds what an
// earlier one left.
std::uint64_t NameHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// True for the six characters that mkstemp puts in place of "XXXXXX": letters and digits.
bool IsTemporarySuffix(std::string_view six) {
  return six.size() == 6 && std::all_of(six.begin(), six.end(), [](unsigned char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

// Removes the temporary files that an earlier save of the same target left when it was killed:
// regular files in `folder` named `prefix` and the six characters mkstemp adds. A file that
// cannot be removed stays; nothing depends on it.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path where = folder.empty() ? fs::path(".") : folder;
  fs::directory_iterator it(where, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    if (!IsTemporarySuffix(std::string_view(name).substr(prefix.size()))) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    ::unlink(it->path().c_str());
  }
}

// The file a save of `path` replaces: the file a symbolic link points to, else `path`.
Result<std::filesystem::path> SaveTarget(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) return FileFault(ErrorCode::FileNotWritten, path, ec.value());
    target = resolved;
  }
  return target;
}

}  // namespace

std::string TemporarySavePrefix(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string suffix = ".save-";
  // "." + name + suffix + the six characters of mkstemp must stay within the longest name.
  const std::size_t room = kLongestFileName - 1 - suffix.size() - 6;
  if (name.size() <= room) return "." + name + suffix;
  // A name too long for that keeps its start and gains a hash of the whole, so that two long
  // names that start alike still have temporary files of their own. The cut falls on the start
  // of a UTF-8 character.
  char hash[18];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(NameHash(name)));
  std::size_t keep = room - (sizeof hash - 1);
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return "." + name.substr(0, keep) + hash + suffix;
}

Result<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, true);
}

Result<std::string> ReadFileStart(const std::string& path, std::size_t count) {
  return ReadRegularFile(path, count, false);
}

void RemoveSaveTemporaries(const std::string& path) {
  const Result<std::filesystem::path> target = SaveTarget(path);
  if (!target || target->filename().empty()) return;
  RemoveStaleTemporaries(target->parent_path(), TemporarySavePrefix(target->string()));
}

Result<void> ReplaceFile(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  Result<fs::path> resolved = SaveTarget(path);
  if (!resolved) return std::unexpected(resolved.error());
  const fs::path target = *resolved;
  if (target.filename().empty()) return FileFault(ErrorCode::FileNameMissing, path);
  if (fs::is_directory(target, ec)) return FileFault(ErrorCode::FileIsFolder, path);

  // Keep the permissions of a file that is replaced.
  mode_t mode = NewFileMode();
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) mode = existing.st_mode & 07777;

  const std::string prefix = TemporarySavePrefix(target.string());
  std::string pattern = (target.parent_path() / (prefix + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return FileFault(ErrorCode::FileNotWritten, path, errno);
  std::string temp(name.data());

  auto fail = [&](int error) -> Result<void> {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return FileFault(ErrorCode::FileNotWritten, path, error);
  };

  if (::fchmod(fd, mode) != 0) return fail(errno);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
  RemoveStaleTemporaries(target.parent_path(), prefix);
  return {};
}

}  // namespace platform
