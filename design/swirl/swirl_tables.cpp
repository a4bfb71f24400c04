/*
 * Supplies the fixed keys and derived inputs with which the swirl calculations find a value in a
 * product table. A caller takes the database and table names for a kind, places its flow, length
 * or velocity in the matching key list, and reads the table at the positions found. The order and
 * number of keys must therefore match the stored rows and columns. The functions keep no state,
 * and the key lists defined here live as long as the program.
 */
#include "design/swirl/swirl_tables.h"

#include <algorithm>

namespace mur5::swirl {
namespace {

// The keys are written as the decimals they stand for, each compared in double precision with
// a 32-bit value.
constexpr double kSpacingRows[] = {1,   1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.1,
                                   3.4, 3.7, 4,   4.3, 4.6, 4.9, 5.2, 5.5};
constexpr double kFirstStageVelocityRows[] = {
    0.1,  0.12, 0.14, 0.16, 0.18, 0.2,  0.22, 0.24, 0.26, 0.28, 0.3,  0.32, 0.34, 0.36, 0.38, 0.4,
    0.42, 0.44, 0.46, 0.48, 0.5,  0.52, 0.54, 0.56, 0.58, 0.6,  0.62, 0.64, 0.66, 0.68, 0.7};
constexpr double kH1Columns[] = {0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4};
constexpr double kPathLengthRows[] = {1.6, 1.8, 2,   2.2, 2.4, 2.6, 2.8, 3,   3.2, 3.4, 3.6, 3.8,
                                      4,   4.2, 4.4, 4.6, 4.8, 5,   5.2, 5.4, 5.6, 5.8, 6};
constexpr double kZa8WallDistanceRows[] = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6};
constexpr double kWallVelocityRowsTo070[] = {0.1,  0.15, 0.2,  0.25, 0.3,  0.35, 0.4,
                                             0.45, 0.5,  0.55, 0.6,  0.65, 0.7};
constexpr double kWallSpacingColumns[] = {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5};

// The longer rows of the pressure-drop and sound tables, m³/h.
constexpr double kVa7355Rows[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
constexpr double kVa7400Rows[] = {300, 500, 700, 900, 1100, 1300, 1500, 1700};
constexpr int kVa7355 = 7;
constexpr int kVa7400 = 8;

}  // namespace

std::string_view SwirlDatabase(int kind) {
  switch (kind) {
    case kSwirlSpacingStage:
    case kSwirlDropStage:
    case kSwirlFieldSpacingStage:
      return "UBvh1";
    case kSwirlWallFirstStage:
    case kSwirlWallSecondStage:
      return "UBvl";
    case kSwirlTemperatureRatio:
      return "UBdt";
    case kSwirlPressureDrop:
      return "UBdpt";
    case kSwirlSoundPower:
      return "UBlp";
    default:
      return {};
  }
}

std::string SwirlTableName(const SwirlSize& size, int kind) {
  std::string name(size.TableStem);
  if (size.series != SwirlSeries::ZU9) name += '_';
  return name + std::to_string(kind);
}

// The index counts within a series, so the series is tested too; index 7 of another series keeps
// its FlowGrid.
std::span<const double> SwirlRowFlowGrid(const SwirlSize& size) {
  if (size.series == SwirlSeries::VA7 && size.sizeIndex == kVa7355) return kVa7355Rows;
  if (size.series == SwirlSeries::VA7 && size.sizeIndex == kVa7400) return kVa7400Rows;
  return size.FlowGrid;
}

std::span<const double> SwirlSpacingRows() { return kSpacingRows; }
std::span<const double> SwirlFirstStageVelocityRows() { return kFirstStageVelocityRows; }
std::span<const double> SwirlH1Columns() { return kH1Columns; }
std::span<const double> SwirlPathLengthRows() { return kPathLengthRows; }

// Series other than ZA-8 share the temperature-ratio rows, so an edit to kPathLengthRows changes
// both lookups.
std::span<const double> SwirlWallDistanceRows(SwirlSeries series) {
  if (series == SwirlSeries::ZA8) return kZa8WallDistanceRows;
  return kPathLengthRows;
}

std::span<const double> SwirlWallVelocityRows(SwirlSeries series) {
  std::span<const double> rows = kWallVelocityRowsTo070;
  if (series == SwirlSeries::VA7) return rows;
  // Nine rows end at 0.10 + 8 × 0.05 = 0.50.
  return rows.first(9);  // 0.10 … 0.50 m/s
}

std::span<const double> SwirlWallSpacingColumns() { return kWallSpacingColumns; }

// Multiplies in double precision and rounds once at the end; 44 l/s gives about 158.4 m³/h.
float SwirlFlowKey(float flowPerDiffuser) {
  return static_cast<float>(static_cast<double>(flowPerDiffuser) * 3600 * 0.001);
}

// The 32-bit rounding can decide a band: 2.6 − 1.0 gives 1.5999999, just below a 1.6 key.
float SwirlH1(const ProjectState& s) {
  return static_cast<float>(static_cast<double>(s.Room_Height) - s.Room_OccupiedZoneHeight);
}

// Zero counts as a real distance and wins the minimum.
float SwirlWallDistance(const ProjectState& s) {
  return std::min({s.Diffuser_X1, s.Diffuser_X2, s.Diffuser_X3, s.Diffuser_X4});
}

// H1 arrives already rounded to 32 bits, and the sum is rounded again. WallTemperatureRatio
// repeats this expression, so both must change together.
float SwirlWallPathLength(const ProjectState& s) {
  return static_cast<float>(static_cast<double>(SwirlWallDistance(s)) + SwirlH1(s));
}

}  // namespace mur5::swirl
