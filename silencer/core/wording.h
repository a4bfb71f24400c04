#pragma once
// How the silencer program words what the platform shows: English, input messages captioned
// "Calculation" with the warning icon, a refused edit emptied, and the platform's errors.

#include <string>

#include "platform/core/error.h"
#include "platform/core/failed_check.h"
#include "platform/core/program_wording.h"

namespace rq {

platform::ProgramWording Wording();

// A platform error in the silencer program's words ("Error: ... !" and the file on the next
// line), naming its file, table, cell, printer and the system's reason; an
// ErrorCode::Message error keeps its text.
std::string DescribeError(const platform::Error& error);

// A "Calculation" message with the information icon instead of the warning (a search that
// found nothing, a question), no control to focus.
platform::FailedCheck InformationMessage(std::string text);

// The caption of the program's error messages: a file, a table or the list that cannot be
// read or written ("Calculation" belongs to the input messages).
inline constexpr const char* kErrorCaption = "Error";

// An error message: `text` under kErrorCaption with the warning icon, no control to focus.
platform::FailedCheck ErrorMessage(std::string text);
// The same for a platform error, worded by DescribeError.
platform::FailedCheck ErrorMessage(const platform::Error& error);

// Why a text file could not be read or written, for a message that names the file itself
// ("Error: Can not open the project file !\n<path>: <reason>"). The system's reason is its
// English text, whatever the user's language.
std::string DescribeFileReason(const platform::Error& error);

}  // namespace rq
