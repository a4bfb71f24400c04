#pragma once
// Errors of files, tables and inputs travel as values. The platform is program-neutral: its
// errors carry a code and their data (file, table, row, field, the system's reason), and the
// running program words them (platform::DescribeError, platform/core/program_wording.h). An
// error a program words itself (its own file formats) has the code Message and its text.

#include <expected>
#include <string>

namespace platform {

enum class ErrorCode {
  // Worded by the program already: `message`.
  Message,

  // Text files (ReadWholeFile, ReplaceFile): `file`.
  FileIsFolder,     // the path names a folder
  FileNotRegular,   // the path names a device, a pipe or a socket, not a file
  FileNameMissing,  // the path names no file, only a folder
  FileUnreadable,   // cannot be opened or read: `systemError`, 0 when the read broke off
  FileNotWritten,   // the new file cannot be made, written, flushed or renamed: `systemError`

  // Pictures: `file`.
  PictureNotOpened,   // the file cannot be opened
  NotABitmap,         // the file holds no BMP picture
  PictureUnreadable,  // a BMP picture that cannot be decoded

  // Product databases: `file` (the full path) and `table`.
  DatabaseNotFound,    // no such file
  NotADatabase,        // the path names no regular file
  DatabaseNotOpened,   // the database cannot be opened: `systemMessage`
  DatabaseUnreadable,  // the database's table list cannot be read: `systemMessage`
  TableMissing,        // the database holds no such table
  TableUnreadable,     // the table's rows cannot be read: `systemMessage`
  CellNotNumber,       // the cell at `row`, `field` (0-based) holds no number a float can hold

  // Print jobs.
  PrintAlreadyBegun,    // Begin on a job that is printing
  PrintNotBegun,        // End on a job that is not printing
  PrinterNotStarted,    // the printer `printer` refused to start
  PrintFileNotCreated,  // printing to `file`: the file cannot be made
  PrinterRejectedPage,  // the printer did not take the page
  PrintFileNotWritten,  // printing to `file`: the file was not written (`systemError`, or 0)
};

// Every member has its default, so that an error names only the data its code carries:
// Error{.code = ErrorCode::NotABitmap, .file = path}. The message comes first, so that
// Error{text} is a program's worded error.
struct Error {
  std::string message{};  // ErrorCode::Message only
  ErrorCode code = ErrorCode::Message;
  std::string file{};
  std::string table{};
  int row = -1;
  int field = -1;
  std::string printer{};
  int systemError = 0;          // errno, 0 for none
  std::string systemMessage{};  // a library's reason (SQLite's), empty for none
};

// The last code, for tests that go through every code.
inline constexpr ErrorCode kLastErrorCode = ErrorCode::PrintFileNotWritten;

template <typename T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error{std::move(message)});
}

inline std::unexpected<Error> Fail(Error error) { return std::unexpected<Error>(std::move(error)); }

}  // namespace platform
