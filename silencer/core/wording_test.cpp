// The silencer program's words for the platform's errors: English, with every datum of the
// error in them, and no Russian text in any of them.
#include "silencer/core/wording.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <set>
#include <string_view>

namespace rq {
namespace wording_test {
namespace {

using platform::Error;
using platform::ErrorCode;

TEST(SilencerWording, DescribesEveryPlatformErrorInEnglish) {
  const std::string db = "/opt/rq/GY4dpt.sqlite";
  struct Case {
    int line;
    Error error;
    std::string expected;
  };
  const Case cases[] = {
      {__LINE__, Error{.message = "Error: The project file is incomplete !\na.pro: line 7"},
       "Error: The project file is incomplete !\na.pro: line 7"},
      {__LINE__, Error{.code = ErrorCode::FileIsFolder, .file = "/p/x"},
       "Error: Can not open the file !\n/p/x: it is a folder"},
      {__LINE__, Error{.code = ErrorCode::FileNotRegular, .file = "/p/fifo"},
       "Error: Can not open the file !\n/p/fifo: it is not a regular file"},
      {__LINE__, Error{.code = ErrorCode::FileNameMissing, .file = "/p/"},
       "Error: Can not write the file !\n/p/: no file name"},
      {__LINE__,
       Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.pro", .systemError = EACCES},
       "Error: Can not open the file !\n/p/a.pro: Permission denied"},
      {__LINE__, Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.pro"},
       "Error: Can not open the file !\n/p/a.pro: read error"},
      {__LINE__,
       Error{.code = ErrorCode::FileNotWritten, .file = "/p/a.pro", .systemError = ENOSPC},
       "Error: Can not write the file !\n/p/a.pro: No space left on device"},
      {__LINE__, Error{.code = ErrorCode::PictureNotOpened, .file = "/p/logo.bmp"},
       "Error: Can not open the picture file !\n/p/logo.bmp"},
      {__LINE__, Error{.code = ErrorCode::NotABitmap, .file = "/p/logo.bmp"},
       "Error: The picture file holds no BMP picture !\n/p/logo.bmp"},
      {__LINE__, Error{.code = ErrorCode::PictureUnreadable, .file = "/p/logo.bmp"},
       "Error: Can not read the picture !\n/p/logo.bmp"},
      {__LINE__, Error{.code = ErrorCode::DatabaseNotFound, .file = db, .table = "GY4_dpt"},
       "Error: The data file is missing !\n" + db + " (table \"GY4_dpt\")"},
      {__LINE__, Error{.code = ErrorCode::NotADatabase, .file = db, .table = "GY4_dpt"},
       "Error: This is no data file !\n" + db + " (table \"GY4_dpt\")"},
      {__LINE__,
       Error{.code = ErrorCode::DatabaseNotOpened,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "unable to open database file"},
       "Error: Can not open the data file !\n" + db +
           ": table \"GY4_dpt\": unable to open database file"},
      {__LINE__,
       Error{.code = ErrorCode::DatabaseUnreadable,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "file is not a database"},
       "Error: Can not read the data file !\n" + db +
           ": table \"GY4_dpt\": file is not a database"},
      {__LINE__, Error{.code = ErrorCode::TableMissing, .file = db, .table = "GY4_dpt"},
       "Error: The table is missing !\n" + db + ": table \"GY4_dpt\""},
      {__LINE__,
       Error{.code = ErrorCode::TableUnreadable,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "database disk image is malformed"},
       "Error: Can not read the table !\n" + db +
           ": table \"GY4_dpt\": database disk image is malformed"},
      {__LINE__,
       Error{
           .code = ErrorCode::CellNotNumber, .file = db, .table = "GY4_dpt", .row = 3, .field = 7},
       "Error: The data file holds an invalid number !\n" + db +
           ": table \"GY4_dpt\", row 3, field 7"},
      {__LINE__, Error{.code = ErrorCode::PrintAlreadyBegun},
       "Error: Printing has already begun !"},
      {__LINE__, Error{.code = ErrorCode::PrintNotBegun}, "Error: Printing has not begun !"},
      {__LINE__, Error{.code = ErrorCode::PrinterNotStarted, .printer = "Office printer"},
       "Error: Can not start printing !\nprinter \"Office printer\""},
      {__LINE__, Error{.code = ErrorCode::PrintFileNotCreated, .file = "/p/r.pdf"},
       "Error: Can not create the file !\n/p/r.pdf"},
      {__LINE__, Error{.code = ErrorCode::PrinterRejectedPage},
       "Error: The printer did not take the page !"},
      {__LINE__, Error{.code = ErrorCode::PrintFileNotWritten, .file = "/p/r.pdf"},
       "Error: Can not write the file !\n/p/r.pdf"},
      {__LINE__,
       Error{.code = ErrorCode::PrintFileNotWritten, .file = "/p/r.pdf", .systemError = EXDEV},
       "Error: Can not write the file !\n/p/r.pdf: Invalid cross-device link"},
  };
  std::set<ErrorCode> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    covered.insert(c.error.code);
    EXPECT_EQ(rq::DescribeError(c.error), c.expected);
  }
  // A new code needs its words, and a row here.
  EXPECT_EQ(covered.size(), static_cast<size_t>(platform::kLastErrorCode) + 1);
}

// Cyrillic letters (U+0400 to U+052F) are two bytes in UTF-8 with the lead byte 0xD0 to 0xD4.
bool HasCyrillic(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    auto lead = static_cast<unsigned char>(text[i]);
    auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xD0 && lead <= 0xD4 && next >= 0x80 && next <= 0xBF) return true;
  }
  return false;
}

// Whatever the platform reports, the silencer program shows it in English: every code with
// all of its data given (the data themselves are the user's file names, here plain), also
// when the user's language is Russian, which the system's own error texts would follow (Qt
// sets the process locale from the environment). Where no Russian locale is installed the
// check runs in the current one.
TEST(SilencerWording, NoTextItShowsIsRussian) {
  ASSERT_TRUE(HasCyrillic("Печать"));
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "ru_RU.UTF-8");
  const platform::ProgramWording wording = Wording();
  EXPECT_FALSE(HasCyrillic(wording.inputCaption));
  EXPECT_FALSE(HasCyrillic(wording.unknownError));
  for (int code = 0; code <= static_cast<int>(platform::kLastErrorCode); ++code) {
    for (int system : {0, ENOENT, EACCES, EISDIR, ENOSPC, EXDEV}) {
      SCOPED_TRACE(testing::Message() << "code " << code << ", errno " << system);
      const Error error{.message = "text",
                        .code = static_cast<ErrorCode>(code),
                        .file = "/p/a",
                        .table = "t",
                        .row = 1,
                        .field = 2,
                        .printer = "p",
                        .systemError = system,
                        .systemMessage = "reason"};
      const std::string text = wording.describeError(error);
      EXPECT_FALSE(text.empty());
      EXPECT_FALSE(HasCyrillic(text)) << text;
      EXPECT_FALSE(HasCyrillic(rq::DescribeFileReason(error))) << rq::DescribeFileReason(error);
    }
  }
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace wording_test
}  // namespace rq
