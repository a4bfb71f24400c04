#pragma once
// The platform is program-neutral: what it shows the user is worded by the running program.
// Each program sets its wording once at start (its main, and the fixtures of its form tests);
// the form kit and the error texts of the platform read it from here.

#include <functional>
#include <string>

#include "platform/core/error.h"
#include "platform/core/services.h"

namespace platform {

struct ProgramWording {
  // Caption and icon of the input messages ("Определите ... !", "Enter ... first."):
  // "Информация " with the information icon in the design program, "Calculation" with the
  // warning icon in the silencer program.
  std::string inputCaption;
  MsgIcon inputIcon = MsgIcon::Information;
  // The silencer program empties an edit whose value it refuses; the design program keeps it.
  bool clearRefusedEdit = false;
  // The text for an error of the platform (a file, a picture, a table, a printer), in the
  // program's language; an ErrorCode::Message error keeps its own text. Empty: the neutral
  // form of NeutralErrorText.
  std::function<std::string(const Error&)> describeError;
  // The error box's text for an exception that carries no text of its own.
  std::string unknownError = "Unknown error";
};

// Sets the running program's wording; returns the one it replaces (for test fixtures).
ProgramWording SetProgramWording(ProgramWording wording);
const ProgramWording& CurrentWording();

// The error in the running program's words.
std::string DescribeError(const Error& error);

// Why a text file could not be read or written, as both programs word it: "it is a folder",
// "it is not a regular file", "no file name", the system's reason for the error number in the
// words of `systemReason`, a library's message, or "read error".
std::string FileReason(const Error& error, std::string (*systemReason)(int));

// The error's code and data as a developer reads them ("NotABitmap: file \"a.bmp\""), for a
// process that has set no wording (tests, the sample-data generator); an ErrorCode::Message
// error gives its message.
std::string NeutralErrorText(const Error& error);

}  // namespace platform
