#include "design/project/wording.h"

#include <cstring>

namespace mur5 {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The data file and its table, as the product table errors name them.
std::string DataFileAndTable(const platform::Error& e) {
  return Quoted(e.file) + " (таблица " + Quoted(e.table) + ")";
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

// The reasons are the system's own texts, as the program has always shown them.
std::string DescribeFileReason(const platform::Error& e) {
  return platform::FileReason(e, [](int error) { return std::string(std::strerror(error)); });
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
      return "Не удается открыть файл данных " + DataFileAndTable(e) + ": " + e.systemMessage;
    case ErrorCode::DatabaseUnreadable:
      return "Не удается прочитать файл данных " + DataFileAndTable(e) + ": " + e.systemMessage;
    case ErrorCode::TableMissing:
      return "Таблица " + Quoted(e.table) + " не найдена в файле данных " + Quoted(e.file);
    case ErrorCode::TableUnreadable:
      return "Не удается прочитать таблицу " + Quoted(e.table) + " файла данных " + Quoted(e.file) +
             ": " + e.systemMessage;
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
