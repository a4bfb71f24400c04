#include "design/swirl/swirl_test_tables.h"

#include <vector>

#include "design/swirl/swirl_tables.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl_testing {

int StemNumber(std::string_view stem) {
  std::vector<SwirlSize> stems = SizesWithOwnTables();
  for (size_t i = 0; i < stems.size(); ++i) {
    if (stems[i].TableStem == stem) return static_cast<int>(i) + 1;
  }
  return 0;
}

void WriteEveryStem(const std::string& folder, int kind,
                    const std::function<int(const SwirlSize&)>& rows, int fields,
                    double stemStep, double rowStep, double fieldStep) {
  std::vector<air_testing::FixtureTable> tables;
  for (const SwirlSize& size : SizesWithOwnTables()) {
    tables.push_back(air_testing::RampTable(SwirlTableName(size, kind), rows(size), fields,
                                            StemNumber(size.TableStem) * stemStep, rowStep,
                                            fieldStep));
  }
  air_testing::WriteProductDatabase(folder, std::string(SwirlDatabase(kind)), tables);
}

}  // namespace mur5::swirl_testing
