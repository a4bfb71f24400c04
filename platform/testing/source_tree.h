#pragma once
// Where tests find files of the source tree (committed test data and references) and the
// product data the build ships.

#include <string>

namespace air_testing {

// The folder of the source tree, with a trailing '/': AIR_SOURCE_DIR from the environment (set
// by ctest), otherwise the tree this was built from.
std::string SourceDir();

// SourceDir() + `relativePath` ("silencer/core/testdata/new_project.pro").
std::string SourcePath(const std::string& relativePath);

// The program folder of this build, with a trailing '/': the product data the build ships
// (a test that reads it depends on the target sample_data_files).
std::string SampleDataFolder();

}  // namespace air_testing
