#pragma once
// The silencer product tables: attenuation, pressure drop and air-flow noise of the splitter
// silencers, read from text files beside the program, and their interpolation.
//
// Files (no header line; numbers separated by white space; the rest of a data line after its
// last number is a remark and is skipped; numbers may run on over a line end):
//   sg100.dat, sg200.dat      air-flow noise: 6 lines of 9 numbers, LwA then 63..8000 Hz,
//                             rows (v, s) = (5, s1) (5, s2) (10, s1) (10, s2) (20, s1) (20, s2)
//                             with s1, s2 = 50, 100 mm (d = 100) or 100, 200 mm (d = 200)
//   de100<k>.dat, de200<k>.dat attenuation, whole dB: 6 blocks (L = 500..3000 mm) of 8 lines
//                             (63..8000 Hz) of 8 gap columns, one skipped line between blocks
//   dp100<k>.dat, dp200<k>.dat pressure drop, whole Pa: 6 blocks (L = 500..3000 mm) of 10 lines
//                             (v = 2, 4, ..., 20 m/s) of 8 gap columns, one skipped line between
// where <k> is 2 for series 0 (RQ-2) and 3 for any other series (RQ-3). Gap columns are
// s = 30, 40, ..., 100 mm for d = 100 and s = 60, 80, ..., 200 mm for d = 200.
//
// A table file must be a regular file of at most platform::kLargestTextFile bytes.
// Readers fill the table only when the whole file is sound; otherwise the table is as it was
// and the error names the file ("Error: ... !" with the file on a second line), ready for the
// "Calculation" message box.
//
// Interpolators work inside 500 <= L <= 3000 mm, s within the gap columns, 2 <= v <= 20 m/s,
// which the callers keep to. Each argument falls into the first grid interval [x_j, x_j+1)
// that holds it, the last interval closed at the top, and is interpolated linearly there;
// every intermediate value and the result are 32-bit floats. Outside that domain: a length
// outside 500..3000 mm (or any non-finite argument) gives no result (de: 0, dp: nothing
// written, sg: 0); a gap or velocity beyond the grid extends the nearest interval; a band that
// is not one of the listed values gives 0.

#include <string>

#include "platform/core/error.h"
#include "platform/core/program_folder.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// Readers; `folder` is the folder of the files (with or without its trailing '/').
platform::Result<void> sg100_database(ProductTables& tables,
                                      const std::string& folder = platform::ProgramFolder());
platform::Result<void> sg200_database(ProductTables& tables,
                                      const std::string& folder = platform::ProgramFolder());
// series 0 reads de1002.dat / de2002.dat, any other value de1003.dat / de2003.dat; both fill
// AttenuationTable.
platform::Result<void> de100_database(ProductTables& tables, int series,
                                      const std::string& folder = platform::ProgramFolder());
platform::Result<void> de200_database(ProductTables& tables, int series,
                                      const std::string& folder = platform::ProgramFolder());
// series 0 reads dp1002.dat / dp2002.dat, any other value dp1003.dat / dp2003.dat.
platform::Result<void> dp100_database(ProductTables& tables, int series,
                                      const std::string& folder = platform::ProgramFolder());
platform::Result<void> dp200_database(ProductTables& tables, int series,
                                      const std::string& folder = platform::ProgramFolder());

// The three tables of a thickness before a command computes: pressure drop and attenuation of
// the series, then air-flow noise. `thickness` 100 reads the 100 files, 200 the 200 files, any
// other value reads nothing. All or nothing: on failure `tables` is as it was.
platform::Result<void> ReadProductTables(ProductTables& tables, float thickness, int series,
                                         const std::string& folder = platform::ProgramFolder());

// Attenuation De in dB for band (63 .. 8000 Hz), gap s and length L in mm, from
// AttenuationTable, which must hold the file of the thickness.
float de100_value(const ProductTables& tables, int band, float s, float L);
float de200_value(const ProductTables& tables, int band, float s, float L);

// Pressure drop in Pa into `dp` for velocity v (m/s) between the splitters, gap s and length L
// (mm); times 0.8 when rails is non-zero (splitter guide rails). Writes nothing for L outside
// 500..3000 mm, so a caller sets `dp` first.
void dp100_value(const ProductTables& tables, float& dp, int rails, float v, float s, float L);
void dp200_value(const ProductTables& tables, float& dp, int rails, float v, float s, float L);

// Air-flow sound power of a silencer of width B and height H (mm) at velocity v (m/s) and gap s
// (mm): band 0 gives the A-weighted total in dB(A), 63 .. 8000 Hz a band level in dB. The gap
// line is extended beyond s1..s2, the 5-10 m/s line below 5 m/s; the face area B·H corrects
// the level (a step function with jumps at 0.1, 4 and 10 m²). A negative level gives 0.
float sg100_value(const ProductTables& tables, int band, float v, float s, float B, float H);
float sg200_value(const ProductTables& tables, int band, float v, float s, float B, float H);

}  // namespace rq
