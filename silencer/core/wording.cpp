#include "silencer/core/wording.h"

#include <cstring>

namespace rq {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The system's English text for an error number: strerror would follow the user's language.
std::string SystemReason(int error) {
  const char* text = strerrordesc_np(error);
  return text ? text : "error " + std::to_string(error);
}

std::string TableOf(const platform::Error& e) { return e.file + ": table " + Quoted(e.table); }

}  // namespace

platform::ProgramWording Wording() {
  platform::ProgramWording wording;
  wording.inputCaption = "Calculation";
  wording.inputIcon = platform::MsgIcon::Warning;
  wording.clearRefusedEdit = true;
  wording.describeError = DescribeError;
  wording.unknownError = "Unknown error";
  return wording;
}

platform::FailedCheck InformationMessage(std::string text) {
  platform::FailedCheck message = platform::InputCheckFailed(std::move(text), "");
  message.icon = platform::MsgIcon::Information;
  return message;
}

platform::FailedCheck ErrorMessage(std::string text) {
  return platform::FailedCheck{std::move(text), kErrorCaption, platform::MsgIcon::Warning, ""};
}

platform::FailedCheck ErrorMessage(const platform::Error& error) {
  return ErrorMessage(rq::DescribeError(error));
}

std::string DescribeFileReason(const platform::Error& e) {
  return platform::FileReason(e, SystemReason);
}

std::string DescribeError(const platform::Error& e) {
  using platform::ErrorCode;
  switch (e.code) {
    case ErrorCode::Message:
      return e.message;
    case ErrorCode::FileIsFolder:
    case ErrorCode::FileNotRegular:
    case ErrorCode::FileUnreadable:
      return "Error: Can not open the file !\n" + e.file + ": " + DescribeFileReason(e);
    case ErrorCode::FileNameMissing:
    case ErrorCode::FileNotWritten:
      return "Error: Can not write the file !\n" + e.file + ": " + DescribeFileReason(e);
    case ErrorCode::PictureNotOpened:
      return "Error: Can not open the picture file !\n" + e.file;
    case ErrorCode::NotABitmap:
      return "Error: The picture file holds no BMP picture !\n" + e.file;
    case ErrorCode::PictureUnreadable:
      return "Error: Can not read the picture !\n" + e.file;
    case ErrorCode::DatabaseNotFound:
      return "Error: The data file is missing !\n" + e.file + " (table " + Quoted(e.table) + ")";
    case ErrorCode::NotADatabase:
      return "Error: This is no data file !\n" + e.file + " (table " + Quoted(e.table) + ")";
    case ErrorCode::DatabaseNotOpened:
      return "Error: Can not open the data file !\n" + TableOf(e) + ": " + e.systemMessage;
    case ErrorCode::DatabaseUnreadable:
      return "Error: Can not read the data file !\n" + TableOf(e) + ": " + e.systemMessage;
    case ErrorCode::TableMissing:
      return "Error: The table is missing !\n" + TableOf(e);
    case ErrorCode::TableUnreadable:
      return "Error: Can not read the table !\n" + TableOf(e) + ": " + e.systemMessage;
    case ErrorCode::CellNotNumber:
      return "Error: The data file holds an invalid number !\n" + TableOf(e) + ", row " +
             std::to_string(e.row) + ", field " + std::to_string(e.field);
    case ErrorCode::PrintAlreadyBegun:
      return "Error: Printing has already begun !";
    case ErrorCode::PrintNotBegun:
      return "Error: Printing has not begun !";
    case ErrorCode::PrinterNotStarted:
      return "Error: Can not start printing !\nprinter " + Quoted(e.printer);
    case ErrorCode::PrintFileNotCreated:
      return "Error: Can not create the file !\n" + e.file;
    case ErrorCode::PrinterRejectedPage:
      return "Error: The printer did not take the page !";
    case ErrorCode::PrintFileNotWritten:
      return "Error: Can not write the file !\n" + e.file +
             (e.systemError != 0 ? ": " + DescribeFileReason(e) : "");
  }
  return e.message;
}

}  // namespace rq
