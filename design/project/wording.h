#pragma once
// How the design program words what the platform shows: Russian, input messages captioned
// "Информация " with the information icon, and the platform's errors.

#include <string>

#include "platform/core/error.h"
#include "platform/core/program_wording.h"

namespace mur5 {

platform::ProgramWording Wording();

// A platform error in the design program's words, naming its file, table, cell, printer and
// the system's reason; an ErrorCode::Message error keeps its text.
std::string DescribeError(const platform::Error& error);

// Why a text file could not be read or written, for a message that names the file itself
// (the project file's): "это папка", the reason for its error number, in Russian as well.
std::string DescribeFileReason(const platform::Error& error);

}  // namespace mur5
