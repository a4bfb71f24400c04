/*
 * Builds the whole database under a temporary name beside the target and renames it into place as
 * the last step, so a failed write leaves the previous file as it was. Tables are created and
 * filled one after another inside a single transaction. Errors after the temporary file is first
 * cleared go through one local handler that closes the handle and deletes the partial file.
 */
#include "data/sqlite_writer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <sqlite3.h>

namespace sample_data {
namespace {

// Doubles embedded quotes as SQL identifiers require: a"b becomes "a""b".
std::string Quote(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

// Halves round away from zero: RoundTo(-12.5, 0) gives -13.
double RoundTo(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

platform::Result<void> WriteDatabase(const std::string& folder, const std::string& base,
                                     const std::vector<TableData>& tables) {
  std::string path = folder + base + ".sqlite";
  std::string temp = path + ".tmp";
  std::filesystem::remove(temp);
  sqlite3* db = nullptr;
  auto fail = [&](const std::string& what) {
    // The message is read before closing, since it belongs to the open handle.
    std::string message = path + ": " + what + ": " + (db ? sqlite3_errmsg(db) : "");
    sqlite3_close(db);
    std::filesystem::remove(temp);
    return platform::Fail(message);
  };
  if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) return fail("cannot create");
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
  for (const auto& table : tables) {
    std::string create = "CREATE TABLE " + Quote(table.name) + " (";
    std::string insert = "INSERT INTO " + Quote(table.name) + " VALUES (";
    const size_t textColumns = table.names.empty() ? 0 : 1;
    for (size_t i = 0; i < table.columns.size(); ++i) {
      create += (i ? ", " : "") + Quote(table.columns[i]) + (i < textColumns ? " TEXT" : " REAL");
      insert += i ? ", ?" : "?";
    }
    create += ")";
    insert += ")";
    if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      return fail("create table " + table.name);
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      return fail("prepare " + table.name);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const Row& row = table.rows[r];
      // A reset keeps the old bindings, so every position is bound again below, with NULL where
      // the row has no value.
      sqlite3_reset(stmt);
      if (textColumns > 0) {
        if (r < table.names.size()) {
          sqlite3_bind_text(stmt, 1, table.names[r].c_str(), -1, SQLITE_TRANSIENT);
        } else {
          sqlite3_bind_null(stmt, 1);
        }
      }
      for (size_t i = textColumns; i < table.columns.size(); ++i) {
        // With a text column, i = 1 takes row[0] and binds at position 2, as SQLite counts
        // parameters from 1.
        const size_t cell = i - textColumns;
        int pos = static_cast<int>(i) + 1;
        if (cell < row.size() && row[cell]) {
          sqlite3_bind_double(stmt, pos, *row[cell]);
        } else {
          sqlite3_bind_null(stmt, pos);
        }
      }
      if (sqlite3_step(stmt) != SQLITE_DONE) {
        // An unfinalized statement would make sqlite3_close refuse to close.
        sqlite3_finalize(stmt);
        return fail("insert into " + table.name);
      }
    }
    sqlite3_finalize(stmt);
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
  sqlite3_close(db);
  // Keeps a failed rename from using the closed handle again in fail.
  db = nullptr;
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) return fail("rename: " + ec.message());
  return {};
}

}  // namespace sample_data
