#pragma once
// Where tests find files of the source tree: committed test data and references.

#include <string>

namespace air_testing {

// The folder of the source tree, with a trailing '/': AIR_SOURCE_DIR from the environment (set
// by ctest), otherwise the tree this was built from.
std::string SourceDir();

// SourceDir() + `relativePath` ("silencer/core/testdata/new_project.pro").
std::string SourcePath(const std::string& relativePath);

}  // namespace air_testing
