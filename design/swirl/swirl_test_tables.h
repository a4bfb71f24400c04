#pragma once
// Test fixtures of the swirl product tables: one kind's table for every table stem, each with
// its own ramp so that a value tells which table it came from; and a table source that records
// which tables a routine opened.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/swirl/swirl_catalogue.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl_testing {

// 1 … 28: the stem's place among the distinct stems in catalogue order.
int StemNumber(std::string_view stem);

// The kind's table of every stem: cell (r, c) = StemNumber · stemStep + start + r · rowStep +
// c · fieldStep, `rows(size)` rows of `fields(size)` cells (the size is the stem's first in
// the catalogue).
std::vector<air_testing::FixtureTable> EveryStem(
    int kind, const std::function<int(const SwirlSize&)>& rows,
    const std::function<int(const SwirlSize&)>& fields, double stemStep, double start,
    double rowStep, double fieldStep);

// Writes `folder` + SwirlDatabase(kind) + ".sqlite" with the kind's table of every stem, each
// of `fields` cells: cell (r, c) = StemNumber · stemStep + r · rowStep + c · fieldStep.
void WriteEveryStem(const std::string& folder, int kind,
                    const std::function<int(const SwirlSize&)>& rows, int fields,
                    double stemStep, double rowStep, double fieldStep);

// The names of the tables opened through it, in order, each then opened from KeptTables().
class RecordingTables final : public lookup::TableSource {
 public:
  platform::Result<platform::ProductTable> Open(const std::string& base,
                                                const std::string& table) const override;
  const std::vector<std::string>& Opened() const { return m_opened; }

 private:
  mutable std::vector<std::string> m_opened;
};

}  // namespace mur5::swirl_testing
