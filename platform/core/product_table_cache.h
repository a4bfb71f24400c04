#pragma once
// Product tables kept open for the life of the process, so that a command reading hundreds of
// product values does not open a database file for each one.
//
// What users see stays as if every look-up opened the file: each call checks the file on disk
// (its device and inode, size and modification time) against the kept copy and reads the table
// again when anything differs, so a database that was replaced, changed or removed is seen by
// the next call, and a missing file or table gives the error of ProductTable::Open, naming the
// file and the table. A file modified within the last seconds before it was read is read again
// at the next call too, because a change within the file system's time resolution would not
// show in its modification time.

#include <string>

#include "platform/core/product_table.h"

namespace platform {

// ProductTable::Open(base, table, folder), kept per file path and table name. The table comes
// back on its first row and shares its rows with the kept copy.
Result<ProductTable> OpenCachedProductTable(const std::string& base, const std::string& table,
                                            const std::string& folder = {});

}  // namespace platform
