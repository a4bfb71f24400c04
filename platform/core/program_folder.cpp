/*
 * Keeps one process-wide folder string, worked out from /proc/self/exe on first use and
 * replaceable afterwards.
 */
#include "platform/core/program_folder.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string& Folder() {
  static std::string folder = [] {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string dir = ec ? std::string(".") : exe.parent_path().string();
    return dir + "/";
  }();
  return folder;
}

}  // namespace

std::string ProgramFolder() { return Folder(); }

void SetProgramFolder(const std::string& folder) {
  // An empty folder stays empty, because adding the slash would turn it into the root directory.
  Folder() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace platform
