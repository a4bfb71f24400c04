#pragma once
// The ranking value of a silencer geometry, by which the automatic search lists its variants
// (lowest first): a base value from the ranking table of the splitter thickness, by the number
// of splitters n, the length L and the height H, raised by a share for each option chosen.
//
// Files pb100.dat (d = 100) and pb200.dat (d = 200) beside the program: no header, 11 blocks
// (L = 500, 750, ..., 3000 mm) with no line between them, of 5 lines (H = 300, 450, 600, 900,
// 1200 mm) or, in pb200.dat, 7 lines (also 1500 and 1800 mm), each of 8 numbers (n = 1..8)
// separated by white space; the rest of a line after its eighth number is a remark.

#include "platform/core/error.h"
#include "platform/core/program_folder.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// Readers: fill their table only when the whole file is sound; otherwise the table is as it
// was and the error names the file and the line, ready for the "Calculation" message box.
// `folder` is the folder of the files (with or without its trailing '/').
platform::Result<void> pb100_database(RankingTables& tables,
                                      const std::string& folder = platform::ProgramFolder());
platform::Result<void> pb200_database(RankingTables& tables,
                                      const std::string& folder = platform::ProgramFolder());

// The reader of thickness `d`: 100 reads pb100.dat, 200 pb200.dat, any other value nothing.
platform::Result<void> ReadRankingTable(RankingTables& tables, float d,
                                        const std::string& folder = platform::ProgramFolder());

// The ranking value into `value`, from the table of `d` as last read. n 1..8 picks the column;
// L picks the block of the next grid length at or above it, with no interpolation (510 and 750
// take the 750 block); H is interpolated linearly between the two rows that enclose it. Each
// chosen option (non-zero flag) adds its share of the base value e:
//   perforated 0.2 e (RQ-2, series 0) or 0.3 e (RQ-3), foil 0.05 e, screen 0.15 e or 0.2 e,
//   rails 0.02 e.
// Outside the grid (d neither 100 nor 200, n out of 1..8, L out of 500..3000 mm, H out of the
// table's rows or not finite) the value is 0.
void cb_project(const RankingTables& tables, float& value, int n, float d, float H, float L,
                int series, int perforated, int foil, int screen, int rails);

}  // namespace rq
