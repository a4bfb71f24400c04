#pragma once
// Test fixtures of the swirl product tables: one kind's table for every table stem, each with
// its own ramp so that a value tells which table it came from; and a table source that records
// which tables a routine opened.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/swirl/swirl_catalogue.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl {

// 1 … 28: the stem's place among the distinct stems in catalogue order.
int StemNumber(std::string_view stem);

// The kind's table of every stem: cell (r, c) = StemNumber · stemStep + start + r · rowStep +
// c · fieldStep, `rows(size)` rows of `fields(size)` cells (the size is the stem's first in
// the catalogue).
std::vector<air_testing::FixtureTable> EveryStem(int kind,
                                                 const std::function<int(const SwirlSize&)>& rows,
                                                 const std::function<int(const SwirlSize&)>& fields,
                                                 double stemStep, double start, double rowStep,
                                                 double fieldStep);

// Writes `folder` + SwirlDatabase(kind) + ".sqlite" with the kind's table of every stem, each
// of `fields` cells: cell (r, c) = StemNumber · stemStep + r · rowStep + c · fieldStep.
void WriteEveryStem(const std::string& folder, int kind,
                    const std::function<int(const SwirlSize&)>& rows, int fields, double stemStep,
                    double rowStep, double fieldStep);

// The flow per diffuser, l/s, whose flow key is `m3h` (or the nearest 32-bit value to it).
float FlowFor(double m3h);
// The number of rows of the flow-keyed kinds 9 and 10 of the size.
int RowFlowCount(const SwirlSize& size);

// Changes to fixture tables before they are written.
using TableEdit = std::function<void(std::vector<air_testing::FixtureTable>&)>;
// The table named `name` among `tables` (a missing one fails the test).
air_testing::FixtureTable& FindTable(std::vector<air_testing::FixtureTable>& tables,
                                     const std::string& name);
TableEdit EmptyCell(std::string name, size_t row, size_t column);
TableEdit EveryCell(std::string name, double value);

// Writes `folder` + `base` + ".sqlite" with the tables of every group in turn, then `edit`
// applied (if any).
void WriteEdited(const std::string& folder, const std::string& base,
                 std::vector<std::vector<air_testing::FixtureTable>> groups, const TableEdit& edit);

// A test whose product databases are written into a fresh folder, the program folder while
// the test runs.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

// The names of the tables opened through it, in order, each then opened from KeptTables().
class RecordingTables final : public lookup::TableSource {
 public:
  platform::Result<platform::ProductTable> Open(const std::string& base,
                                                const std::string& table) const override;
  const std::vector<std::string>& Opened() const { return m_opened; }

 private:
  mutable std::vector<std::string> m_opened;
};

}  // namespace mur5::swirl
