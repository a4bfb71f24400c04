#pragma once
// The program folder: where the executable, product data and pictures lie.

#include <string>

namespace platform {

// Folder of the running executable with a trailing '/'; tests may point it elsewhere.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

}  // namespace platform
