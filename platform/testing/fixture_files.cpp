#include "platform/testing/fixture_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace air_testing {
namespace {

std::string QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Runs `sql`; false (with the test failed) on an error.
bool Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
  ADD_FAILURE() << "fixture database: " << sql << ": " << (error ? error : "?");
  sqlite3_free(error);
  return false;
}

bool WriteTable(sqlite3* db, const FixtureTable& table) {
  std::string create = "CREATE TABLE " + QuoteName(table.name) + " (";
  std::string insert = "INSERT INTO " + QuoteName(table.name) + " VALUES (";
  const int columns = table.textFields + table.fields;
  for (int c = 0; c < columns; ++c) {
    create += (c ? ", " : "") + QuoteName("f" + std::to_string(c)) +
              (c < table.textFields ? " TEXT" : " REAL");
    insert += c ? ", ?" : "?";
  }
  if (!Exec(db, create + ")")) return false;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "fixture database: " << sqlite3_errmsg(db);
    return false;
  }
  bool ok = true;
  const size_t rowCount = std::max(table.rows.size(), table.texts.size());
  for (size_t r = 0; r < rowCount; ++r) {
    sqlite3_reset(stmt);
    static const std::vector<std::string> kNoTexts;
    static const FixtureRow kNoCells;
    const auto& texts = r < table.texts.size() ? table.texts[r] : kNoTexts;
    const FixtureRow& row = r < table.rows.size() ? table.rows[r] : kNoCells;
    for (int c = 0; c < table.textFields; ++c) {
      auto i = static_cast<size_t>(c);
      if (i < texts.size()) {
        sqlite3_bind_text(stmt, c + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(stmt, c + 1);
      }
    }
    for (int c = 0; c < table.fields; ++c) {
      auto i = static_cast<size_t>(c);
      const int position = table.textFields + c + 1;
      if (i < row.size() && row[i]) {
        sqlite3_bind_double(stmt, position, *row[i]);
      } else {
        sqlite3_bind_null(stmt, position);
      }
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) {
      ADD_FAILURE() << "fixture database: " << sqlite3_errmsg(db);
      ok = false;
      break;
    }
  }
  sqlite3_finalize(stmt);
  return ok;
}

}  // namespace

std::string BmpHeader(int32_t width, int32_t height) {
  std::string b(54, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  b[26] = 1;   // planes
  b[28] = 24;  // bits per pixel
  return b;
}

TempFolder::TempFolder() {
  std::error_code ec;
  std::string base = std::filesystem::temp_directory_path(ec).string();
  if (ec || base.empty()) base = "/tmp";
  std::string pattern = base + "/air-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary folder under " << base;
  }
  m_path = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::WriteFile(const std::string& name, const std::string& bytes) const {
  std::string path = File(name);
  WriteBytes(path, bytes);
  return path;
}

std::string TempFolder::MakePipe(const std::string& name) const {
  std::string path = File(name);
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  return path;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  m_soft = limit.rlim_cur;
  limit.rlim_cur = bytes;
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = m_soft;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, m_handler);
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(m_path, ec)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

FixtureTable ConstantTable(const std::string& name, int rows, int fields, double value) {
  return RampTable(name, rows, fields, value, 0, 0);
}

FixtureTable RampTable(const std::string& name, int rows, int fields, double start, double rowStep,
                       double fieldStep) {
  FixtureTable t{name, fields, {}};
  for (int r = 0; r < rows; ++r) {
    FixtureRow& row = t.rows.emplace_back();
    for (int c = 0; c < fields; ++c) row.push_back(start + r * rowStep + c * fieldStep);
  }
  return t;
}

std::string WriteProductDatabase(const std::string& folder, const std::string& base,
                                 const std::vector<FixtureTable>& tables) {
  std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::string path = dir + base + ".sqlite";
  std::error_code ec;
  std::filesystem::remove(path, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << "cannot create fixture database " << path;
    sqlite3_close(db);
    return path;
  }
  bool ok = Exec(db, "BEGIN");
  for (const FixtureTable& table : tables) ok = ok && WriteTable(db, table);
  ok = ok && Exec(db, "COMMIT");
  sqlite3_close(db);
  if (!ok) ADD_FAILURE() << "fixture database " << path << " not written";
  return path;
}

}  // namespace air_testing
