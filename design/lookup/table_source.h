#pragma once
// Where the look-ups get their product tables. The program reads through KeptTables(): the
// tables kept in memory and checked against the files at every call
// (platform/core/product_table_cache.h). FreshTables() opens the database file at every call;
// another source (tables already in memory) can be passed to the routines for measurements.
// A command that reads many tables at once makes its own CommandTables.

#include <string>

#include "platform/core/product_table.h"
#include "platform/core/product_table_cache.h"

namespace mur5::lookup {

class TableSource {
 public:
  virtual ~TableSource() = default;
  // The table `table` of the database `<base>.sqlite` in the program folder, on its first row;
  // the error names the file and the table.
  virtual platform::Result<platform::ProductTable> Open(const std::string& base,
                                                        const std::string& table) const = 0;
};

const TableSource& KeptTables();
const TableSource& FreshTables();

// The kept tables for one run of a command: each database file is checked against the disk
// once in the run (platform::CommandTableCache). Make one per run, on the window thread.
class CommandTables final : public TableSource {
 public:
  platform::Result<platform::ProductTable> Open(const std::string& base,
                                                const std::string& table) const override {
    return m_cache.Open(base, table);
  }

 private:
  mutable platform::CommandTableCache m_cache;
};

}  // namespace mur5::lookup
