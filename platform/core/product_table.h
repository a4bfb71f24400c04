#pragma once
// Read-only positional access to one table of a product database: `<base>.sqlite` in the
// program folder, rows in stored order (rowid), fields read by position as float, NULL for an
// empty cell. A table's rows are read once when it is opened; copies of an opened table share
// them, each with its own current row. Open itself keeps nothing between calls: the kept tables
// of product_table_cache.h do.
//
// A product table holds numbers only, and a cell that holds none refuses the whole table. A
// table that also names its rows in text (the criteria database: an activity, a clothing
// ensemble, a kind of space, then its values) is opened with OpenWithTexts, which keeps every
// cell's text for showing and reads a text cell that holds no number as no number.

#include <memory>
#include <string>

#include "platform/core/error.h"

namespace platform {

// The database file `<folder><base>.sqlite`; folder defaults to the program folder and gets its
// trailing '/' when it has none.
std::string ProductDatabasePath(const std::string& base, const std::string& folder = {});

class ProductTable {
 public:
  // Opens `<folder><base>.sqlite` (folder defaults to the program folder) and its table;
  // the error names the file and the table.
  static Result<ProductTable> Open(const std::string& base, const std::string& table,
                                   const std::string& folder = {});
  // As Open, but a cell whose text is no number is kept as text instead of refusing the table:
  // Text gives it, Field reads it 0 and IsNumber is false.
  static Result<ProductTable> OpenWithTexts(const std::string& base, const std::string& table,
                                            const std::string& folder = {});

  ProductTable(const ProductTable& other);
  ProductTable& operator=(const ProductTable& other);
  ProductTable(ProductTable&&) noexcept;
  ProductTable& operator=(ProductTable&&) noexcept;
  ~ProductTable();

  int RowCount() const;
  int FieldCount() const;
  // Goes to the first row.
  void First();
  // Moves forward n rows; past the end it stays on the last row and returns false.
  bool MoveBy(int n);
  int CurrentRow() const;
  // Field by position (0-based) of the current row; NULL and positions outside the row read 0.
  float Field(int position) const;
  bool IsNull(int position) const;
  // True when the field holds a number (false for NULL, a text and positions outside the row).
  bool IsNumber(int position) const;
  // The field as the database shows it: a text as stored, a number in the database's own
  // spelling, "" for NULL and positions outside the row. Tables opened with Open have kept no
  // texts: their numbers are spelled as the shortest text that reads back as the same float.
  std::string Text(int position) const;
  // The name of column `position`; "" outside the table.
  std::string FieldName(int position) const;
  void Close();

  const std::string& FileName() const;
  const std::string& TableName() const;

 private:
  struct Contents;
  static Result<ProductTable> OpenTable(const std::string& base, const std::string& table,
                                        const std::string& folder, bool keepTexts);
  struct Impl;
  explicit ProductTable(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
