/*
 * Holds one constant record per ceiling diffuser series and hands it out by reference, so callers
 * read sizes, areas, registers and legend details from the same place. The size and register
 * checks go through that record too: a size is valid when it indexes the face list, a register
 * when its slot holds a curve set. The opening check is the same for all series.
 */
#include "design/ceiling/ceiling_series.h"

namespace mur5::ceiling {
namespace {

using enum RegisterCurves;

constexpr const char* kRa5Sizes[] = {"300", "400", "500", "600", "625"};

// The position in the face and area arrays is Diffuser_SizeIndex, so both arrays of a series must
// keep the same length and order; IsSizeOf counts the faces alone. The 625 repeats the 600's free
// area, 0.0515 m², under a wider face.
constexpr double kRa5Face[] = {0.3, 0.4, 0.5, 0.6, 0.625};
constexpr double kRe1Face[] = {0.192, 0.248, 0.304, 0.36, 0.416, 0.472, 0.528, 0.584};
constexpr double kDa1Face[] = {0.186, 0.244, 0.299, 0.354, 0.41, 0.439, 0.539, 0.565};

constexpr float kRa5Area[] = {0.0129f, 0.0267f, 0.0343f, 0.0515f, 0.0515f};
constexpr float kRe1Area[] = {0.0085f, 0.0157f, 0.0257f, 0.0381f, 0.0536f, 0.073f, 0.0955f, 0.115f};
constexpr float kDa1Area[] = {0.0104f, 0.0185f, 0.0279f, 0.044f, 0.0628f, 0.0728f, 0.1175f, 0.128f};

// The DA-1's flow line has one space where the others have two, as its legend always had.
constexpr const char* kFlowLegend = "Vol   [ л/с ] :   Расход  воздуха через диффузор";
constexpr const char* kDa1FlowLegend = "Vol   [ л/с ] :   Расход воздуха через диффузор";

const CeilingSeriesData kRa5{.diffuserType = terminal::kDiffuserRA5,
                             .name = "RA-5",
                             .sizeNames = kRa5Sizes,
                             .connectionBox = true,
                             .faces = kRa5Face,
                             .freeAreas = kRa5Area,
                             .registers = {},
                             .separationK = 1,
                             .legendX = 0.57,
                             .flowLegend = kFlowLegend,
                             .spacingsFirst = false};
const CeilingSeriesData kRe1{.diffuserType = terminal::kDiffuserRE1,
                             .name = "RE-1",
                             .sizeNames = {},
                             .connectionBox = false,
                             .faces = kRe1Face,
                             .freeAreas = kRe1Area,
                             .registers = {std::nullopt, E, std::nullopt, std::nullopt, J},
                             .separationK = 1,
                             .legendX = 0.58,
                             .flowLegend = kFlowLegend,
                             .spacingsFirst = false};
// The L suffix keeps 3.3 in the precision of the long double field instead of rounding it to
// double first.
const CeilingSeriesData kDa1{.diffuserType = terminal::kDiffuserDA1,
                             .name = "DA-1A",
                             .sizeNames = {},
                             .connectionBox = false,
                             .faces = kDa1Face,
                             .freeAreas = kDa1Area,
                             .registers = {E, std::nullopt, J, J, std::nullopt},
                             .separationK = 3.3L,
                             .legendX = 0.58,
                             .flowLegend = kDa1FlowLegend,
                             .spacingsFirst = true};

}  // namespace

const CeilingSeriesData& CeilingSeriesDataOf(CeilingSeries series) {
  switch (series) {
    case CeilingSeries::RA5:
      return kRa5;
    case CeilingSeries::RE1:
      return kRe1;
    case CeilingSeries::DA1:
      return kDa1;
  }
  // Reached only by a value cast from outside the enum; the reference returned must still refer to
  // a record.
  return kRa5;
}

bool IsSizeOf(CeilingSeries series, int sizeIndex) {
  return sizeIndex >= 0 &&
         static_cast<size_t>(sizeIndex) < CeilingSeriesDataOf(series).faces.size();
}

// The range test guards the array index. A register within range can still give nothing: 0 is an
// empty slot for the RE-1 but E for the DA-1.
std::optional<RegisterCurves> RegisterCurvesOf(CeilingSeries series, int reg) {
  if (reg < 0 || reg >= terminal::kRegisterCount) return std::nullopt;
  return CeilingSeriesDataOf(series).registers[static_cast<size_t>(reg)];
}

// Both limits count as valid, and NaN fails the comparisons.
bool IsRegisterOpening(float opening) { return opening >= 25 && opening <= 100; }

}  // namespace mur5::ceiling
