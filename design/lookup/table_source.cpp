/*
 * Two stateless sources behind one interface, so a look-up takes cached or freshly opened tables
 * without knowing which; both pass the error of a failed open on unchanged.
 */
#include "design/lookup/table_source.h"

#include "platform/core/product_table_cache.h"

namespace mur5::lookup {
namespace {

class Kept final : public TableSource {
 public:
  platform::Result<platform::ProductTable> Open(const std::string& base,
                                                const std::string& table) const override {
    return platform::OpenCachedProductTable(base, table);
  }
};

class Fresh final : public TableSource {
 public:
  platform::Result<platform::ProductTable> Open(const std::string& base,
                                                const std::string& table) const override {
    return platform::ProductTable::Open(base, table);
  }
};

}  // namespace

const TableSource& KeptTables() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const Kept kept;
  return kept;
}

const TableSource& FreshTables() {
  static const Fresh fresh;
  return fresh;
}

}  // namespace mur5::lookup
