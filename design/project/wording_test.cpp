// The design program's words for the platform's errors: the texts it has always shown, with
// every datum of the error in them.
#include "design/project/wording.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace mur5 {
namespace wording_test {
namespace {

using platform::Error;
using platform::ErrorCode;

TEST(DesignWording, DescribesEveryPlatformErrorInRussian) {
  const std::string db = "/opt/mur/GY4dpt.sqlite";
  struct Case {
    int line;
    Error error;
    std::string expected;
  };
  const Case cases[] = {
      {__LINE__, Error{.message = "Файл \"a.mur\" не найден."}, "Файл \"a.mur\" не найден."},
      {__LINE__, Error{.code = ErrorCode::FileIsFolder, .file = "/p/x"},
       "Не удается открыть файл \"/p/x\": это папка."},
      {__LINE__, Error{.code = ErrorCode::FileNotRegular, .file = "/p/fifo"},
       "Не удается открыть файл \"/p/fifo\": это не обычный файл."},
      {__LINE__, Error{.code = ErrorCode::FileNameMissing, .file = "/p/"},
       "Не удается записать файл \"/p/\": не указано имя файла."},
      {__LINE__,
       Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.mur", .systemError = EACCES},
       "Не удается прочитать файл \"/p/a.mur\": нет доступа."},
      {__LINE__,
       Error{.code = ErrorCode::FileNotWritten, .file = "/p/a.mur", .systemError = ENOSPC},
       "Не удается записать файл \"/p/a.mur\": нет места на диске."},
      {__LINE__, Error{.code = ErrorCode::PictureNotOpened, .file = "/p/logo.bmp"},
       "Не удается открыть файл рисунка \"/p/logo.bmp\""},
      {__LINE__, Error{.code = ErrorCode::NotABitmap, .file = "/p/logo.bmp"},
       "Файл \"/p/logo.bmp\" не является рисунком BMP"},
      {__LINE__, Error{.code = ErrorCode::PictureUnreadable, .file = "/p/logo.bmp"},
       "Не удается прочитать рисунок \"/p/logo.bmp\""},
      {__LINE__, Error{.code = ErrorCode::DatabaseNotFound, .file = db, .table = "GY4_dpt"},
       "Файл данных \"" + db + "\" не найден (таблица \"GY4_dpt\")"},
      {__LINE__, Error{.code = ErrorCode::NotADatabase, .file = db, .table = "GY4_dpt"},
       "\"" + db + "\" не является файлом данных (таблица \"GY4_dpt\")"},
      {__LINE__,
       Error{.code = ErrorCode::DatabaseNotOpened,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "unable to open database file"},
       "Не удается открыть файл данных \"" + db + "\" (таблица \"GY4_dpt\"): файл недоступен"},
      {__LINE__,
       Error{.code = ErrorCode::DatabaseUnreadable,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "file is not a database"},
       "Не удается прочитать файл данных \"" + db +
           "\" (таблица \"GY4_dpt\"): файл не является базой данных"},
      {__LINE__, Error{.code = ErrorCode::TableMissing, .file = db, .table = "GY4_dpt"},
       "Таблица \"GY4_dpt\" не найдена в файле данных \"" + db + "\""},
      {__LINE__,
       Error{.code = ErrorCode::TableUnreadable,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "database disk image is malformed"},
       "Не удается прочитать таблицу \"GY4_dpt\" файла данных \"" + db +
           "\": файл данных поврежден"},
      {__LINE__,
       Error{
           .code = ErrorCode::CellNotNumber, .file = db, .table = "GY4_dpt", .row = 3, .field = 7},
       "В таблице \"GY4_dpt\" файла данных \"" + db +
           "\" ячейка (строка 3, поле 7) не является числом"},
      {__LINE__, Error{.code = ErrorCode::PrintAlreadyBegun}, "Печать уже начата"},
      {__LINE__, Error{.code = ErrorCode::PrintNotBegun}, "Печать не начата"},
      {__LINE__, Error{.code = ErrorCode::PrinterNotStarted, .printer = "Office printer"},
       "Не удается начать печать на принтере \"Office printer\""},
      {__LINE__, Error{.code = ErrorCode::PrintFileNotCreated, .file = "/p/r.pdf"},
       "Не удается создать файл \"/p/r.pdf\""},
      {__LINE__, Error{.code = ErrorCode::PrinterRejectedPage}, "Принтер не принял страницу"},
      {__LINE__, Error{.code = ErrorCode::PrintFileNotWritten, .file = "/p/r.pdf"},
       "Не удается записать файл \"/p/r.pdf\""},
      {__LINE__,
       Error{.code = ErrorCode::PrintFileNotWritten, .file = "/p/r.pdf", .systemError = EXDEV},
       "Не удается записать файл \"/p/r.pdf\": файл нельзя перенести на другой диск"},
  };
  std::set<ErrorCode> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    covered.insert(c.error.code);
    EXPECT_EQ(mur5::DescribeError(c.error), c.expected);
  }
  // A new code needs its words, and a row here.
  EXPECT_EQ(covered.size(), static_cast<size_t>(platform::kLastErrorCode) + 1);
}

// No reason is left in the system's or the database library's English: a 100 MB file, a
// malformed database, an error number without words of its own, a detail after the library's
// text.
TEST(DesignWording, GivesEveryReasonInRussian) {
  const std::string db = "/opt/mur/GY4dpt.sqlite";
  struct Case {
    int line;
    Error error;
    std::string expected;
  };
  const Case cases[] = {
      {__LINE__, Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.mur", .systemError = EFBIG},
       "Не удается прочитать файл \"/p/a.mur\": файл слишком большой."},
      {__LINE__,
       Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.mur", .systemError = ENOENT},
       "Не удается прочитать файл \"/p/a.mur\": файл или папка не найдены."},
      {__LINE__, Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.mur", .systemError = EDOM},
       "Не удается прочитать файл \"/p/a.mur\": системная ошибка " + std::to_string(EDOM) + "."},
      {__LINE__, Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.mur"},
       "Не удается прочитать файл \"/p/a.mur\": ошибка чтения."},
      {__LINE__,
       Error{.code = ErrorCode::FileUnreadable, .file = "/p/a.mur", .systemMessage = "read error"},
       "Не удается прочитать файл \"/p/a.mur\": ошибка чтения."},
      {__LINE__,
       Error{.code = ErrorCode::TableUnreadable,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "no such table: GY4_dpt"},
       "Не удается прочитать таблицу \"GY4_dpt\" файла данных \"" + db + "\": таблица не найдена"},
      {__LINE__,
       Error{.code = ErrorCode::DatabaseUnreadable,
             .file = db,
             .table = "GY4_dpt",
             .systemMessage = "some new reason"},
       "Не удается прочитать файл данных \"" + db +
           "\" (таблица \"GY4_dpt\"): файл данных не читается"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(mur5::DescribeError(c.error), c.expected);
  }
}

// The running program's wording is the one the platform's callers reach.
TEST(DesignWording, IsWhatThePlatformDescribesWith) {
  platform::ProgramWording saved = platform::SetProgramWording(Wording());
  const Error error{.code = ErrorCode::PictureNotOpened, .file = "/p/logo.bmp"};
  EXPECT_EQ(platform::DescribeError(error), mur5::DescribeError(error));
  platform::SetProgramWording(std::move(saved));
}

}  // namespace
}  // namespace wording_test
}  // namespace mur5
