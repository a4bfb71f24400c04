#include "design/project/wording.h"

#include <cerrno>
#include <string_view>

namespace mur5 {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The data file and its table, as the product table errors name them.
std::string DataFileAndTable(const platform::Error& e) {
  return Quoted(e.file) + " (таблица " + Quoted(e.table) + ")";
}

// The system's reason for an error number in the program's words; a number not listed is named
// by itself, never by the system's English text.
std::string SystemReason(int error) {
  switch (error) {
    case ENOENT:
      return "файл или папка не найдены";
    case EACCES:
    case EPERM:
      return "нет доступа";
    case EFBIG:
      return "файл слишком большой";
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case EROFS:
      return "диск только для чтения";
    case EIO:
      return "ошибка ввода-вывода";
    case EISDIR:
      return "это папка";
    case ENOTDIR:
      return "часть пути не является папкой";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case ELOOP:
      return "слишком много символических ссылок";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case ENOMEM:
      return "недостаточно памяти";
    case EXDEV:
      return "файл нельзя перенести на другой диск";
    case EBUSY:
    case ETXTBSY:
      return "файл занят";
    case EEXIST:
      return "файл уже существует";
    case EAGAIN:
    case EINTR:
      return "операция прервана";
    default:
      return "системная ошибка " + std::to_string(error);
  }
}

// The product database library's reason in the program's words. Its texts are fixed for each
// of its result codes; some add a detail after a colon ("no such table: …").
std::string DatabaseReason(const std::string& reason) {
  struct Known {
    std::string_view text;
    const char* words;
  };
  static constexpr Known kKnown[] = {
      {"database disk image is malformed", "файл данных поврежден"},
      {"file is not a database", "файл не является базой данных"},
      {"unable to open database file", "файл недоступен"},
      {"disk I/O error", "ошибка ввода-вывода"},
      {"database is locked", "файл данных занят другой программой"},
      {"database table is locked", "файл данных занят другой программой"},
      {"out of memory", "недостаточно памяти"},
      {"no such table", "таблица не найдена"},
      {"no such column", "поле таблицы не найдено"},
      {"access permission denied", "нет доступа"},
      {"authorization denied", "нет доступа"},
      {"database or disk is full", "нет места на диске"},
      {"interrupted", "операция прервана"},
  };
  const std::string_view given(reason);
  for (const Known& k : kKnown) {
    if (given.starts_with(k.text)) return k.words;
  }
  return "файл данных не читается";
}

}  // namespace

platform::ProgramWording Wording() {
  platform::ProgramWording wording;
  wording.inputCaption = "Информация ";
  wording.inputIcon = platform::MsgIcon::Information;
  wording.clearRefusedEdit = false;
  wording.describeError = DescribeError;
  wording.unknownError = "Неизвестная ошибка";
  return wording;
}

// Every reason in the program's language: the system's and the database library's English
// texts would stand out of a Russian message.
std::string DescribeFileReason(const platform::Error& e) {
  using platform::ErrorCode;
  if (e.code == ErrorCode::FileIsFolder) return "это папка";
  if (e.code == ErrorCode::FileNotRegular) return "это не обычный файл";
  if (e.code == ErrorCode::FileNameMissing) return "не указано имя файла";
  if (e.systemError != 0) return SystemReason(e.systemError);
  return e.code == ErrorCode::FileNotWritten ? "ошибка записи" : "ошибка чтения";
}

std::string DescribeError(const platform::Error& e) {
  using platform::ErrorCode;
  switch (e.code) {
    case ErrorCode::Message:
      return e.message;
    case ErrorCode::FileIsFolder:
    case ErrorCode::FileNotRegular:
      return "Не удается открыть файл " + Quoted(e.file) + ": " + DescribeFileReason(e) + ".";
    case ErrorCode::FileUnreadable:
      return "Не удается прочитать файл " + Quoted(e.file) + ": " + DescribeFileReason(e) + ".";
    case ErrorCode::FileNameMissing:
    case ErrorCode::FileNotWritten:
      return "Не удается записать файл " + Quoted(e.file) + ": " + DescribeFileReason(e) + ".";
    case ErrorCode::PictureNotOpened:
      return "Не удается открыть файл рисунка " + Quoted(e.file);
    case ErrorCode::NotABitmap:
      return "Файл " + Quoted(e.file) + " не является рисунком BMP";
    case ErrorCode::PictureUnreadable:
      return "Не удается прочитать рисунок " + Quoted(e.file);
    case ErrorCode::DatabaseNotFound:
      return "Файл данных " + Quoted(e.file) + " не найден (таблица " + Quoted(e.table) + ")";
    case ErrorCode::NotADatabase:
      return Quoted(e.file) + " не является файлом данных (таблица " + Quoted(e.table) + ")";
    case ErrorCode::DatabaseNotOpened:
      return "Не удается открыть файл данных " + DataFileAndTable(e) + ": " +
             DatabaseReason(e.systemMessage);
    case ErrorCode::DatabaseUnreadable:
      return "Не удается прочитать файл данных " + DataFileAndTable(e) + ": " +
             DatabaseReason(e.systemMessage);
    case ErrorCode::TableMissing:
      return "Таблица " + Quoted(e.table) + " не найдена в файле данных " + Quoted(e.file);
    case ErrorCode::TableUnreadable:
      return "Не удается прочитать таблицу " + Quoted(e.table) + " файла данных " + Quoted(e.file) +
             ": " + DatabaseReason(e.systemMessage);
    case ErrorCode::CellNotNumber:
      return "В таблице " + Quoted(e.table) + " файла данных " + Quoted(e.file) +
             " ячейка (строка " + std::to_string(e.row) + ", поле " + std::to_string(e.field) +
             ") не является числом";
    case ErrorCode::PrintAlreadyBegun:
      return "Печать уже начата";
    case ErrorCode::PrintNotBegun:
      return "Печать не начата";
    case ErrorCode::PrinterNotStarted:
      return "Не удается начать печать на принтере " + Quoted(e.printer);
    case ErrorCode::PrintFileNotCreated:
      return "Не удается создать файл " + Quoted(e.file);
    case ErrorCode::PrinterRejectedPage:
      return "Принтер не принял страницу";
    case ErrorCode::PrintFileNotWritten:
      return "Не удается записать файл " + Quoted(e.file) +
             (e.systemError != 0 ? ": " + DescribeFileReason(e) : "");
  }
  return e.message;
}

}  // namespace mur5
