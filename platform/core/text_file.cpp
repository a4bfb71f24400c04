#include "platform/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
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

}  // namespace

Result<std::string> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return FileFault(ErrorCode::FileIsFolder, path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileFault(ErrorCode::FileUnreadable, path, errno);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return FileFault(ErrorCode::FileUnreadable, path);
  return bytes.str();
}

Result<void> ReplaceFile(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) return FileFault(ErrorCode::FileNotWritten, path, ec.value());
    target = resolved;
  }
  if (target.filename().empty()) return FileFault(ErrorCode::FileNameMissing, path);
  if (fs::is_directory(target, ec)) return FileFault(ErrorCode::FileIsFolder, path);

  // Keep the permissions of a file that is replaced.
  mode_t mode = NewFileMode();
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) mode = existing.st_mode & 07777;

  std::string pattern = target.string() + ".XXXXXX";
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
  return {};
}

}  // namespace platform
