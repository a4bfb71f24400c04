#pragma once
// What the product-database harnesses share: the input's first byte picks one of four table
// names, the rest is written as the database `<base>.sqlite` in the scratch folder and opened
// by `open`; a refusal must name the file and the table.

#include <cstdio>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/core/product_table.h"

namespace air_fuzz {

template <typename Open>
std::optional<platform::ProductTable> OpenScratchTable(const uint8_t* data, size_t size,
                                                       const char* const (&tables)[4],
                                                       const std::string& base, Open open) {
  FuzzInput in(data, size);
  const std::string table = tables[in.Byte() % 4];
  const std::string folder = ScratchFolder();
  const std::string file = folder + "/" + base + ".sqlite";
  // No journal of an earlier input may be taken for this one's.
  for (const char* leftover : {"-journal", "-wal", "-shm"}) {
    std::remove((file + leftover).c_str());
  }
  WriteScratchFile(base + ".sqlite", in.Rest());
  platform::Result<platform::ProductTable> opened = open(base, table, folder);
  if (opened) return std::move(*opened);
  Check(opened.error().file == file, "a refused database is not named");
  Check(opened.error().table == table, "a refused table is not named");
  return std::nullopt;
}

}  // namespace air_fuzz
