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

#include <optional>
#include <string>
#include <sys/types.h>
#include <unordered_map>

#include "platform/core/product_table.h"

namespace platform {

// What tells one version of a file from another without reading it.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// ProductTable::Open(base, table, folder), kept per file path and table name. The table comes
// back on its first row and shares its rows with the kept copy.
Result<ProductTable> OpenCachedProductTable(const std::string& base, const std::string& table,
                                            const std::string& folder = {});

// The kept tables as one command sees them, for a command that reads many tables of a few
// files within moments (the automatic selection reads some 150). Each database file is checked
// against the disk once, at the command's first look-up in it, and a table once read serves
// the command's later look-ups of it; the next command (a new CommandTableCache) checks again,
// so a file replaced while a command runs is seen by the next one. One per command run, on one
// thread.
class CommandTableCache {
 public:
  Result<ProductTable> Open(const std::string& base, const std::string& table,
                            const std::string& folder = {});

 private:
  std::unordered_map<std::string, std::optional<FileStamp>> m_checked;  // path: stamp seen
  std::unordered_map<std::string, ProductTable> m_read;  // folder, base, table: as first read
};

}  // namespace platform
