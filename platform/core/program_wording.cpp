/*
 * Holds one process-wide wording and turns Error values into text. DescribeError uses the
 * wording's describeError function when one is set and otherwise falls back to NeutralErrorText,
 * which joins the code's name with the fields that carry data. FileReason stands apart: it reads
 * only the error and the function passed to it, not the wording.
 */
#include "platform/core/program_wording.h"

#include <utility>

namespace platform {
namespace {

ProgramWording& Current() {
  static ProgramWording wording;
  return wording;
}

const char* CodeName(ErrorCode code) {
  // With no default label, a compiler's switch warning can point out an enumerator that was added
  // without a name.
  switch (code) {
    case ErrorCode::Message:
      return "Message";
    case ErrorCode::FileIsFolder:
      return "FileIsFolder";
    case ErrorCode::FileNotRegular:
      return "FileNotRegular";
    case ErrorCode::FileNameMissing:
      return "FileNameMissing";
    case ErrorCode::FileUnreadable:
      return "FileUnreadable";
    case ErrorCode::FileNotWritten:
      return "FileNotWritten";
    case ErrorCode::PictureNotOpened:
      return "PictureNotOpened";
    case ErrorCode::NotABitmap:
      return "NotABitmap";
    case ErrorCode::PictureUnreadable:
      return "PictureUnreadable";
    case ErrorCode::DatabaseNotFound:
      return "DatabaseNotFound";
    case ErrorCode::NotADatabase:
      return "NotADatabase";
    case ErrorCode::DatabaseNotOpened:
      return "DatabaseNotOpened";
    case ErrorCode::DatabaseUnreadable:
      return "DatabaseUnreadable";
    case ErrorCode::TableMissing:
      return "TableMissing";
    case ErrorCode::TableUnreadable:
      return "TableUnreadable";
    case ErrorCode::CellNotNumber:
      return "CellNotNumber";
    case ErrorCode::PrintAlreadyBegun:
      return "PrintAlreadyBegun";
    case ErrorCode::PrintNotBegun:
      return "PrintNotBegun";
    case ErrorCode::PrinterNotStarted:
      return "PrinterNotStarted";
    case ErrorCode::PrintFileNotCreated:
      return "PrintFileNotCreated";
    case ErrorCode::PrinterRejectedPage:
      return "PrinterRejectedPage";
    case ErrorCode::PrintFileNotWritten:
      return "PrintFileNotWritten";
  }
  return "?";
}

}  // namespace

ProgramWording SetProgramWording(ProgramWording wording) {
  // The old wording is moved out to the caller, who can pass it back later to restore it.
  // References from CurrentWording stay valid and show the new content.
  return std::exchange(Current(), std::move(wording));
}

const ProgramWording& CurrentWording() { return Current(); }

std::string DescribeError(const Error& error) {
  // Tested before the wording, so describeError is not called for a Message error.
  if (error.code == ErrorCode::Message) return error.message;
  const ProgramWording& wording = Current();
  return wording.describeError ? wording.describeError(error) : NeutralErrorText(error);
}

std::string FileReason(const Error& e, std::string (*systemReason)(int)) {
  // The order sets the precedence: these three codes win over an error number, and an error number
  // wins over a library's message. systemReason is called only for a nonzero number.
  if (e.code == ErrorCode::FileIsFolder) return "it is a folder";
  if (e.code == ErrorCode::FileNotRegular) return "it is not a regular file";
  if (e.code == ErrorCode::FileNameMissing) return "no file name";
  if (e.systemError != 0) return systemReason(e.systemError);
  if (!e.systemMessage.empty()) return e.systemMessage;
  return e.code == ErrorCode::FileUnreadable ? "read error" : e.message;
}

std::string NeutralErrorText(const Error& error) {
  if (error.code == ErrorCode::Message) return error.message;
  std::string text = CodeName(error.code);
  // The first part follows ": " and later ones ", ", so file a.bmp with row 0 gives: NotABitmap:
  // file "a.bmp", row 0.
  const char* separator = ": ";
  auto add = [&](const std::string& part) {
    text += separator + part;
    separator = ", ";
  };
  if (!error.file.empty()) add("file \"" + error.file + "\"");
  if (!error.table.empty()) add("table \"" + error.table + "\"");
  // Zero is a real row or field index, so a negative value marks an absent one.
  if (error.row >= 0) add("row " + std::to_string(error.row));
  if (error.field >= 0) add("field " + std::to_string(error.field));
  if (!error.printer.empty()) add("printer \"" + error.printer + "\"");
  if (error.systemError != 0) add("errno " + std::to_string(error.systemError));
  if (!error.systemMessage.empty()) add(error.systemMessage);
  return text;
}

}  // namespace platform
