#include "platform/core/product_table.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/program_folder.h"

namespace platform {

// The whole table is read when it is opened: product tables are a few dozen rows, and this
// keeps the database file open only for the time of Open. The rows never change afterwards, so
// copies share them; Close ends the reading of this copy.
struct ProductTable::Contents {
  std::string fileName;
  std::string tableName;
  int fieldCount = 0;
  std::vector<std::vector<std::optional<float>>> rows;
  std::vector<std::string> fieldNames;
  // OpenWithTexts only: each cell's text, nullopt for NULL.
  bool keepsTexts = false;
  std::vector<std::vector<std::optional<std::string>>> texts;
};

struct ProductTable::Impl {
  std::shared_ptr<const Contents> contents;
  bool closed = false;
  int current = 0;

  bool HasRows() const { return !closed && !contents->rows.empty(); }
  const std::optional<float>* Cell(int position) const {
    if (!HasRows() || position < 0 || position >= contents->fieldCount) return nullptr;
    return &contents->rows[static_cast<size_t>(current)][static_cast<size_t>(position)];
  }
  const std::optional<std::string>* TextCell(int position) const {
    if (!contents->keepsTexts || Cell(position) == nullptr) return nullptr;
    return &contents->texts[static_cast<size_t>(current)][static_cast<size_t>(position)];
  }
};

namespace {

std::string QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Closes the connection and the statement whatever way Open leaves.
struct Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  ~Connection() {
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

// A text cell counts as a number only when the whole text is one; anything else in a value
// cell means the file is damaged.
std::optional<double> TextNumber(const unsigned char* text, int bytes) {
  if (!text) return std::nullopt;
  const char* begin = reinterpret_cast<const char*>(text);
  const char* end = begin + bytes;
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  double value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

// The cell's value as the programs store it (32-bit float); nullopt with `bad` set when the
// cell holds no number or one that a float cannot hold.
std::optional<float> ReadCell(sqlite3_stmt* stmt, int column, bool& bad) {
  std::optional<double> value;
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
      value = static_cast<double>(sqlite3_column_int64(stmt, column));
      break;
    case SQLITE_FLOAT:
      value = sqlite3_column_double(stmt, column);
      break;
    case SQLITE_TEXT:
      value = TextNumber(sqlite3_column_text(stmt, column), sqlite3_column_bytes(stmt, column));
      break;
    default:
      break;
  }
  if (!value || !std::isfinite(*value) ||
      std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
    bad = true;
    return std::nullopt;
  }
  return static_cast<float>(*value);
}

// The cell's text as SQLite spells it; nullopt for NULL.
std::optional<std::string> CellText(sqlite3_stmt* stmt, int column) {
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(stmt, column);
  const int bytes = sqlite3_column_bytes(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
              : std::string();
}

}  // namespace

std::string ProductDatabasePath(const std::string& base, const std::string& folder) {
  std::string dir = folder.empty() ? ProgramFolder() : folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + base + ".sqlite";
}

Result<ProductTable> ProductTable::Open(const std::string& base, const std::string& table,
                                        const std::string& folder) {
  return OpenTable(base, table, folder, false);
}

Result<ProductTable> ProductTable::OpenWithTexts(const std::string& base, const std::string& table,
                                                 const std::string& folder) {
  return OpenTable(base, table, folder, true);
}

namespace {

// What a failed step of opening a table reports: the code and SQLite's words, if any.
struct OpenFailure {
  ErrorCode code;
  std::string reason;
};

// Opens the database file read-only; a missing file or a folder says so plainly instead of
// SQLite's "unable to open".
std::optional<OpenFailure> ConnectReadOnly(const std::string& path, Connection& conn) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return OpenFailure{ErrorCode::DatabaseNotFound, {}};
  if (!std::filesystem::is_regular_file(path, ec)) return OpenFailure{ErrorCode::NotADatabase, {}};
  if (sqlite3_open_v2(path.c_str(), &conn.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    return OpenFailure{ErrorCode::DatabaseNotOpened, conn.Message()};
  }
  return std::nullopt;
}

// Is the table there? (Table names compare without regard to case, as the database does.)
std::optional<OpenFailure> FindTable(const std::string& table, Connection& conn) {
  const char* probe =
      "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE";
  if (sqlite3_prepare_v2(conn.db, probe, -1, &conn.stmt, nullptr) != SQLITE_OK) {
    return OpenFailure{ErrorCode::DatabaseUnreadable, conn.Message()};
  }
  sqlite3_bind_text(conn.stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  const int found = sqlite3_step(conn.stmt);
  if (found == SQLITE_DONE) return OpenFailure{ErrorCode::TableMissing, {}};
  if (found != SQLITE_ROW) return OpenFailure{ErrorCode::DatabaseUnreadable, conn.Message()};
  sqlite3_finalize(conn.stmt);
  conn.stmt = nullptr;
  return std::nullopt;
}

// The cells of a table as read: field names, each row's numbers and, when kept, its texts.
struct TableRows {
  int fieldCount = 0;
  std::vector<std::string> fieldNames;
  std::vector<std::vector<std::optional<float>>> numbers;
  std::vector<std::vector<std::optional<std::string>>> texts;
};

// Reads every row of the table in stored order (rowid); a value cell that holds no number fails
// with the cell's row and field unless the texts are kept.
Result<TableRows> ReadRows(const std::string& path, const std::string& table, bool keepTexts,
                           Connection& conn) {
  auto unreadable = [&] {
    return Fail(Error{.code = ErrorCode::TableUnreadable,
                      .file = path,
                      .table = table,
                      .systemMessage = conn.Message()});
  };
  std::string select = "SELECT * FROM " + QuoteName(table) + " ORDER BY rowid";
  if (sqlite3_prepare_v2(conn.db, select.c_str(), -1, &conn.stmt, nullptr) != SQLITE_OK) {
    return unreadable();
  }
  TableRows out;
  out.fieldCount = sqlite3_column_count(conn.stmt);
  for (int c = 0; c < out.fieldCount; ++c) {
    const char* name = sqlite3_column_name(conn.stmt, c);
    out.fieldNames.emplace_back(name ? name : "");
  }
  const auto width = static_cast<size_t>(out.fieldCount);
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(conn.stmt)) == SQLITE_ROW) {
    auto& row = out.numbers.emplace_back();
    row.reserve(width);
    if (keepTexts) out.texts.emplace_back().reserve(width);
    for (int c = 0; c < out.fieldCount; ++c) {
      bool bad = false;
      row.push_back(ReadCell(conn.stmt, c, bad));
      // Read after the number: SQLite may convert the stored value while it spells it.
      if (keepTexts) out.texts.back().push_back(CellText(conn.stmt, c));
      if (bad && !keepTexts) {
        return Fail(Error{.code = ErrorCode::CellNotNumber,
                          .file = path,
                          .table = table,
                          .row = static_cast<int>(out.numbers.size()) - 1,
                          .field = c});
      }
    }
  }
  if (step != SQLITE_DONE) return unreadable();
  return out;
}

}  // namespace

Result<ProductTable> ProductTable::OpenTable(const std::string& base, const std::string& table,
                                             const std::string& folder, bool keepTexts) {
  std::string path = ProductDatabasePath(base, folder);
  Connection conn;
  std::optional<OpenFailure> failure = ConnectReadOnly(path, conn);
  if (!failure) failure = FindTable(table, conn);
  if (failure) {
    return Fail(Error{
        .code = failure->code, .file = path, .table = table, .systemMessage = failure->reason});
  }
  auto read = ReadRows(path, table, keepTexts, conn);
  if (!read) return Fail(read.error());
  auto contents = std::make_shared<Contents>();
  contents->fileName = path;
  contents->tableName = table;
  contents->fieldCount = read->fieldCount;
  contents->fieldNames = std::move(read->fieldNames);
  contents->rows = std::move(read->numbers);
  contents->keepsTexts = keepTexts;
  contents->texts = std::move(read->texts);
  auto impl = std::make_unique<Impl>();
  impl->contents = std::move(contents);
  return ProductTable(std::move(impl));
}

ProductTable::ProductTable(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
ProductTable::ProductTable(const ProductTable& other)
    : m_impl(other.m_impl ? std::make_unique<Impl>(*other.m_impl) : nullptr) {}
ProductTable& ProductTable::operator=(const ProductTable& other) {
  if (this != &other) m_impl = other.m_impl ? std::make_unique<Impl>(*other.m_impl) : nullptr;
  return *this;
}
ProductTable::ProductTable(ProductTable&&) noexcept = default;
ProductTable& ProductTable::operator=(ProductTable&&) noexcept = default;
ProductTable::~ProductTable() = default;

int ProductTable::RowCount() const {
  return m_impl && !m_impl->closed ? static_cast<int>(m_impl->contents->rows.size()) : 0;
}

int ProductTable::FieldCount() const {
  return m_impl && !m_impl->closed ? m_impl->contents->fieldCount : 0;
}

void ProductTable::First() {
  if (m_impl) m_impl->current = 0;
}

bool ProductTable::MoveBy(int n) {
  if (!m_impl || !m_impl->HasRows()) return false;
  long long target = static_cast<long long>(m_impl->current) + n;
  long long last = static_cast<long long>(m_impl->contents->rows.size()) - 1;
  bool inside = target >= 0 && target <= last;
  m_impl->current = static_cast<int>(target < 0 ? 0 : target > last ? last : target);
  return inside;
}

int ProductTable::CurrentRow() const { return m_impl && m_impl->HasRows() ? m_impl->current : -1; }

float ProductTable::Field(int position) const {
  const std::optional<float>* cell = m_impl ? m_impl->Cell(position) : nullptr;
  return cell && *cell ? **cell : 0.0f;
}

bool ProductTable::IsNull(int position) const {
  if (m_impl && m_impl->contents->keepsTexts) {
    const std::optional<std::string>* text = m_impl->TextCell(position);
    return !text || !*text;
  }
  const std::optional<float>* cell = m_impl ? m_impl->Cell(position) : nullptr;
  return !cell || !*cell;
}

bool ProductTable::IsNumber(int position) const {
  const std::optional<float>* cell = m_impl ? m_impl->Cell(position) : nullptr;
  return cell && *cell;
}

std::string ProductTable::Text(int position) const {
  if (!m_impl) return {};
  if (m_impl->contents->keepsTexts) {
    const std::optional<std::string>* text = m_impl->TextCell(position);
    return text && *text ? **text : std::string();
  }
  const std::optional<float>* cell = m_impl->Cell(position);
  if (!cell || !*cell) return {};
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, **cell);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string ProductTable::FieldName(int position) const {
  if (!m_impl || m_impl->closed || position < 0 ||
      position >= static_cast<int>(m_impl->contents->fieldNames.size())) {
    return {};
  }
  return m_impl->contents->fieldNames[static_cast<size_t>(position)];
}

void ProductTable::Close() {
  if (!m_impl) return;
  m_impl->closed = true;
  m_impl->current = 0;
}

const std::string& ProductTable::FileName() const {
  static const std::string kNone;
  return m_impl ? m_impl->contents->fileName : kNone;
}

const std::string& ProductTable::TableName() const {
  static const std::string kNone;
  return m_impl ? m_impl->contents->tableName : kNone;
}

}  // namespace platform
