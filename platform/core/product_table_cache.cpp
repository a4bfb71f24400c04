#include "platform/core/product_table_cache.h"

#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace platform {
namespace {

// A file modified less than this before it was read may change again without a new
// modification time (coarse file-system clocks: 2 s on FAT); such a copy is not trusted.
constexpr long long kTimeResolutionNs = 2'000'000'000;

long long Nanoseconds(const timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileStamp{info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim)};
}

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

struct KeptTable {
  FileStamp stamp;
  bool trusted = false;  // false: read again at the next call
  ProductTable table;
};

struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, KeptTable> tables;  // key: path, '\0', table name
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The kept copy of `table` when it was read from the file version `before` and is trusted;
// otherwise the table read now, and kept when the file did not change while it was read.
Result<ProductTable> OpenKept(const std::string& path, const std::string& base,
                              const std::string& table, const std::string& folder,
                              const std::optional<FileStamp>& before) {
  const std::string key = path + '\0' + table;
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  auto kept = cache.tables.find(key);
  if (kept != cache.tables.end()) {
    if (before && kept->second.trusted && kept->second.stamp == *before) return kept->second.table;
    cache.tables.erase(kept);
  }

  long long readAt = NowNs();
  Result<ProductTable> opened = ProductTable::Open(base, table, folder);
  if (!opened || !before) return opened;
  // A file that changed while it was read is not kept.
  if (StampOf(path) != before) return opened;
  bool settled = before->modifiedNs <= readAt - kTimeResolutionNs;
  cache.tables.insert_or_assign(key, KeptTable{*before, settled, *opened});
  return opened;
}

}  // namespace

Result<ProductTable> OpenCachedProductTable(const std::string& base, const std::string& table,
                                            const std::string& folder) {
  const std::string path = ProductDatabasePath(base, folder);
  return OpenKept(path, base, table, folder, StampOf(path));
}

Result<ProductTable> CommandTableCache::Open(const std::string& base, const std::string& table,
                                             const std::string& folder) {
  const std::string name = folder + '\0' + base + '\0' + table;
  if (auto read = m_read.find(name); read != m_read.end()) return read->second;
  const std::string path = ProductDatabasePath(base, folder);
  auto checked = m_checked.find(path);
  if (checked == m_checked.end()) checked = m_checked.emplace(path, StampOf(path)).first;
  Result<ProductTable> opened = OpenKept(path, base, table, folder, checked->second);
  if (opened) m_read.emplace(name, *opened);
  return opened;
}

}  // namespace platform
