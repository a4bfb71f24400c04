#include "platform/testing/source_tree.h"

#include <cstdlib>

namespace air_testing {

std::string SourceDir() {
  const char* env = std::getenv("AIR_SOURCE_DIR");
  std::string dir = env && *env ? env : AIR_SOURCE_DIR_DEFAULT;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string SourcePath(const std::string& relativePath) { return SourceDir() + relativePath; }

std::string SampleDataFolder() { return AIR_SAMPLE_DATA_DIR "/"; }

}  // namespace air_testing
