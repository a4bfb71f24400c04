#include "design/swirl/swirl_test_tables.h"

#include "design/swirl/swirl_tables.h"

namespace mur5::swirl_testing {

int StemNumber(std::string_view stem) {
  std::vector<SwirlSize> stems = SizesWithOwnTables();
  for (size_t i = 0; i < stems.size(); ++i) {
    if (stems[i].TableStem == stem) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::vector<air_testing::FixtureTable> EveryStem(
    int kind, const std::function<int(const SwirlSize&)>& rows,
    const std::function<int(const SwirlSize&)>& fields, double stemStep, double start,
    double rowStep, double fieldStep) {
  std::vector<air_testing::FixtureTable> tables;
  for (const SwirlSize& size : SizesWithOwnTables()) {
    tables.push_back(air_testing::RampTable(SwirlTableName(size, kind), rows(size), fields(size),
                                            StemNumber(size.TableStem) * stemStep + start,
                                            rowStep, fieldStep));
  }
  return tables;
}

void WriteEveryStem(const std::string& folder, int kind,
                    const std::function<int(const SwirlSize&)>& rows, int fields,
                    double stemStep, double rowStep, double fieldStep) {
  air_testing::WriteProductDatabase(
      folder, std::string(SwirlDatabase(kind)),
      EveryStem(kind, rows, [fields](const SwirlSize&) { return fields; }, stemStep, 0, rowStep,
                fieldStep));
}

platform::Result<platform::ProductTable> RecordingTables::Open(const std::string& base,
                                                               const std::string& table) const {
  m_opened.push_back(base + "/" + table);
  return lookup::KeptTables().Open(base, table);
}

}  // namespace mur5::swirl_testing
