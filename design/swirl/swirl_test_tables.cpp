/*
 * Builds ramp tables in memory, one for each stem, and writes them as product databases that the
 * swirl lookups then read. A test that needs faults gathers the groups from EveryStem, passes them
 * with a TableEdit to WriteEdited, and the edit changes cells by table name just before the write.
 * The databases are found through the program folder, a process-wide setting that
 * ProgramFolderTest replaces for the length of one test.
 */
#include "design/swirl/swirl_test_tables.h"

#include "design/swirl/swirl_tables.h"
#include "platform/core/program_folder.h"

namespace mur5::swirl {

int StemNumber(std::string_view stem) {
  std::vector<SwirlSize> stems = SizesWithOwnTables();
  for (size_t i = 0; i < stems.size(); ++i) {
    // Counting starts at 1, which leaves 0 to mean a stem that is not in the list.
    if (stems[i].TableStem == stem) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::vector<air_testing::FixtureTable> EveryStem(int kind,
                                                 const std::function<int(const SwirlSize&)>& rows,
                                                 const std::function<int(const SwirlSize&)>& fields,
                                                 double stemStep, double start, double rowStep,
                                                 double fieldStep) {
  std::vector<air_testing::FixtureTable> tables;
  for (const SwirlSize& size : SizesWithOwnTables()) {
    // With stemStep 100, start 0, rowStep 1 and fieldStep 0.01, the third stem holds 302.01 in row
    // 2, column 1.
    tables.push_back(air_testing::RampTable(SwirlTableName(size, kind), rows(size), fields(size),
                                            StemNumber(size.TableStem) * stemStep + start, rowStep,
                                            fieldStep));
  }
  return tables;
}

void WriteEveryStem(const std::string& folder, int kind,
                    const std::function<int(const SwirlSize&)>& rows, int fields, double stemStep,
                    double rowStep, double fieldStep) {
  air_testing::WriteProductDatabase(folder, std::string(SwirlDatabase(kind)),
                                    EveryStem(
                                        kind, rows, [fields](const SwirlSize&) { return fields; },
                                        stemStep, 0, rowStep, fieldStep));
}

// One l/s is 3.6 m³/h, so 360 m³/h gives 100 l/s.
float FlowFor(double m3h) { return static_cast<float>(m3h / 3.6); }

int RowFlowCount(const SwirlSize& size) { return static_cast<int>(SwirlRowFlowGrid(size).size()); }

air_testing::FixtureTable& FindTable(std::vector<air_testing::FixtureTable>& tables,
                                     const std::string& name) {
  for (auto& t : tables) {
    if (t.name == name) return t;
  }
  // This failure does not stop the test, so a reference must still be returned; `tables` must
  // therefore not be empty.
  ADD_FAILURE() << "no table " << name;
  return tables.front();
}

TableEdit EmptyCell(std::string name, size_t row, size_t column) {
  // The captures are copies because the edit runs later, inside WriteEdited. Row and column count
  // from 0 and are not range-checked.
  return [=](std::vector<air_testing::FixtureTable>& tables) {
    FindTable(tables, name).rows[row][column] = std::nullopt;
  };
}

TableEdit EveryCell(std::string name, double value) {
  return [=](std::vector<air_testing::FixtureTable>& tables) {
    for (auto& row : FindTable(tables, name).rows) {
      for (auto& cell : row) cell = value;
    }
  };
}

void WriteEdited(const std::string& folder, const std::string& base,
                 std::vector<std::vector<air_testing::FixtureTable>> groups,
                 const TableEdit& edit) {
  std::vector<air_testing::FixtureTable> tables;
  for (auto& group : groups) {
    for (auto& table : group) tables.push_back(std::move(table));
  }
  // Calling an empty std::function would throw, so a default TableEdit leaves the tables as built.
  if (edit) edit(tables);
  air_testing::WriteProductDatabase(folder, base, tables);
}

void ProgramFolderTest::SetUp() {
  // The old folder must be read before it is replaced, or TearDown could not restore it.
  m_savedFolder = platform::ProgramFolder();
  platform::SetProgramFolder(m_dir.Path());
}

void ProgramFolderTest::TearDown() { platform::SetProgramFolder(m_savedFolder); }

platform::Result<platform::ProductTable> RecordingTables::Open(const std::string& base,
                                                               const std::string& table) const {
  // The name is recorded before the open, so a failed open is listed too.
  m_opened.push_back(base + "/" + table);
  return lookup::KeptTables().Open(base, table);
}

}  // namespace mur5::swirl
