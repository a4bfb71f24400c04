/*
 * Finds a grid of diffusers for a room by trying counts along both axes until one passes the flow
 * band and the product tables. PlaceVarDiffusersAutomatically checks the input and runs Search,
 * which writes each grid's flow per diffuser into the project before TryDe11 or TryVa8, since the
 * look-ups read it there. ShortCells carries back to the loops which cells were too short, and
 * that decides when a row or the search ends. StorePlacement runs only for an accepted grid;
 * otherwise the flow is put back. The other functions convert between project fields and axes,
 * check the length axis and judge the density.
 */
#include "design/variable/var_diffuser_placement.h"

#include <array>
#include <cmath>

#include "design/terminal/terminal_flow.h"
#include "design/terminal/terminal_placement.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/var_diffuser_lookup.h"
#include "platform/core/text.h"

namespace mur5::variable {
// The axis is filled by position, so the order here has to stay in step with the named members in
// StoreVarDiffuserLengthAxis.
terminal::TerminalAxis VarDiffuserLengthAxis(const ProjectState& s) {
  return terminal::TerminalAxis{s.VarDiffuser_X1, s.VarDiffuser_X2, s.VarDiffuser_nl,
                                s.VarDiffuser_dl};
}

terminal::TerminalAxis VarDiffuserWidthAxis(const ProjectState& s) {
  return terminal::TerminalAxis{s.VarDiffuser_X3, s.VarDiffuser_X4, s.VarDiffuser_nb,
                                s.VarDiffuser_db};
}

// Writes the four length fields and nothing else: the flow per diffuser, which also depends on the
// count, stays as it was.
void StoreVarDiffuserLengthAxis(ProjectState& s, const terminal::TerminalAxis& axis) {
  s.VarDiffuser_X1 = axis.start;
  s.VarDiffuser_X2 = axis.end;
  s.VarDiffuser_nl = axis.count;
  s.VarDiffuser_dl = axis.spacing;
}

void StoreVarDiffuserWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis) {
  s.VarDiffuser_X3 = axis.start;
  s.VarDiffuser_X4 = axis.end;
  s.VarDiffuser_nb = axis.count;
  s.VarDiffuser_db = axis.spacing;
}

namespace {

using platform::ToStoredFloat;

// Indexed by size index. Neighbouring bands overlap (60 l/s fits indices 1 to 4), so a flow alone
// does not determine the size.
constexpr std::array<VarFlowBand, 9> kDe11Bands = {{{10, 50},
                                                    {20, 70},
                                                    {30, 110},
                                                    {50, 170},
                                                    {60, 280},
                                                    {120, 470},
                                                    {200, 700},
                                                    {300, 1100},
                                                    {500, 1900}}};
// Each band starts at the first flow of its size's vH1 grid and ends below the last one, so a flow
// in band never falls outside that grid.
constexpr std::array<VarFlowBand, 4> kVa8Bands = {
    {{100, 300}, {200, 550}, {300, 1000}, {500, 1500}}};

// The least cell of a VA-8 grid, m.
constexpr double kVa8MinimumCell = 2.0;

// Where a flow per diffuser lies against the band of its size.
enum class InBand { Below, Within, Above };

InBand Against(const VarFlowBand& band, float flow) {
  if (flow > band.hi) return InBand::Above;
  // A flow that is not a number counts as below: the search ends.
  if (!(flow >= band.lo)) return InBand::Below;
  return InBand::Within;
}

// The flags that steer the search: the cells along the length (L / nl) or across the width
// (W / nb) are too short.
struct ShortCells {
  bool length = false;
  bool width = false;
};

// What became of one grid.
enum class Candidate { Accepted, Rejected, EndSearch };

// Needs the grid's flow per diffuser already stored in the project. The band is tested first, so a
// flow outside it opens no table.
platform::Result<Candidate> TryDe11(const ProjectState& s, const VarFlowBand& band, double cellL,
                                    double cellW, ShortCells& cells,
                                    const lookup::TableSource& tables) {
  switch (Against(band, s.VarDiffuser_FlowPerDiffuser)) {
    case InBand::Below:
      // Adding diffusers to the row would only lower the flow further.
      return Candidate::EndSearch;
    case InBand::Above:
      // The flags stay untouched, so the row goes on to the next count.
      return Candidate::Rejected;
    case InBand::Within:
      break;
  }
  float minimum = 0;
  auto status = Diffuser_MinimumDistance(s, minimum, tables);
  if (!status) return std::unexpected(status.error());
  // In-band flows leave the outlets at roughly 0.77 to 4.1 m/s, well inside the velocity grid, so
  // this is reached through a table that is too short.
  if (*status != kVarLookupFound) return Candidate::Rejected;
  // Both flags are assigned afresh because the minimum changes with the flow. A cell exactly as
  // long as the minimum is enough.
  cells.length = cellL < minimum;
  cells.width = cellW < minimum;
  return !cells.length && !cells.width ? Candidate::Accepted : Candidate::Rejected;
}

// Never ends the search itself: a flow below the band is a plain rejection, and the loops stop on
// short cells or on the count limit.
platform::Result<Candidate> TryVa8(const ProjectState& s, const VarFlowBand& band, double cellL,
                                   double cellW, ShortCells& cells,
                                   const lookup::TableSource& tables) {
  // The cells are tested before the look-up, so a grid that is too tight reads no table.
  if (cellL < kVa8MinimumCell) cells.length = true;
  if (cellW < kVa8MinimumCell) cells.width = true;
  if (cells.length || cells.width) return Candidate::Rejected;
  float vH1 = 0;
  auto status = Diffuser_Placement_vH1(s, vH1, ToStoredFloat(cellL), ToStoredFloat(cellW), tables);
  if (!status) return std::unexpected(status.error());
  // The status must be tested along with the velocity: when nothing is found vH1 is still 0 and
  // would pass the limit.
  const bool accepted = Against(band, s.VarDiffuser_FlowPerDiffuser) == InBand::Within &&
                        *status == kVarLookupFound && vH1 <= s.Room_AllowedVelocity;
  return accepted ? Candidate::Accepted : Candidate::Rejected;
}

void StorePlacement(ProjectState& s, int nl, int nb) {
  const double length = s.Room_Length, width = s.Room_Width;
  // A single diffuser has no neighbour, hence spacing 0. With 10 m and nl = 4 the spacing is 2.5 m
  // and each margin 1.25 m, so 1.25 + 3 · 2.5 + 1.25 fills the length again.
  s.VarDiffuser_dl = nl == 1 ? 0.0f : ToStoredFloat(length / nl);
  s.VarDiffuser_db = nb == 1 ? 0.0f : ToStoredFloat(width / nb);
  s.VarDiffuser_X1 = ToStoredFloat(length / nl / 2);
  s.VarDiffuser_X2 = s.VarDiffuser_X1;
  s.VarDiffuser_X3 = ToStoredFloat(width / nb / 2);
  s.VarDiffuser_X4 = s.VarDiffuser_X3;
  s.VarDiffuser_nl = nl;
  s.VarDiffuser_nb = nb;
}

// The search itself; it leaves VarDiffuser_FlowPerDiffuser at the last grid tried.
platform::Result<VarAutoPlacement> Search(ProjectState& s, const VarFlowBand& band,
                                          const lookup::TableSource& tables) {
  const double length = s.Room_Length, width = s.Room_Width;
  ShortCells cells;
  for (int nb = 1; nb <= kVarMaxDiffusersPerAxis; ++nb) {
    // Starting at nb means the length never gets fewer diffusers than the width: (2, 1) is tried,
    // (1, 2) is not.
    for (int nl = nb; nl <= kVarMaxDiffusersPerAxis; ++nl) {
      // The look-ups read the flow per diffuser from the project.
      terminal::FlowPerTerminal(s.Air_Flow, nl, nb, s.VarDiffuser_FlowPerDiffuser);
      const double cellL = length / nl, cellW = width / nb;
      // Every kind but VA-8 takes the DE-11 path; unknown kinds were already turned away when the
      // band was looked up.
      auto tried = s.VarDiffuser_Type == kVarVa8 ? TryVa8(s, band, cellL, cellW, cells, tables)
                                                 : TryDe11(s, band, cellL, cellW, cells, tables);
      if (!tried) return std::unexpected(tried.error());
      if (*tried == Candidate::EndSearch) return VarAutoPlacement::NotFound;
      if (*tried == Candidate::Accepted) {
        StorePlacement(s, nl, nb);
        return VarAutoPlacement::Placed;
      }
      // A larger nl would only shorten these cells more.
      if (cells.length) break;
      // A row that never ends on its length cells gives no placement.
      if (nl == kVarMaxDiffusersPerAxis) return VarAutoPlacement::NotFound;
    }
    // The next row starts again with longer cells: in a 12 m room a row may end at nl = 5 with 2.4
    // m, while (2, 2) has 6 m.
    cells.length = false;
    // The width flag is not cleared between rows, and further rows would only make the cells
    // across the width shorter.
    if (cells.width) return VarAutoPlacement::NotFound;
  }
  return VarAutoPlacement::NotFound;
}

}  // namespace

int VariableDiffuser_PlacementCheck(const ProjectState& s) {
  return terminal::TerminalAxisCheck(s.Room_Length, VarDiffuserLengthAxis(s));
}

platform::FailedCheck VarMinimumDistanceMessage(float minimum) {
  return platform::InputCheckFailed(
      platform::Format("Минимальное расстояние между диффузорами %1.1fм !", minimum), "");
}

// ZA-11VA shares the DE-11 bands, so its size index runs from 0 to 8, while that of VA-8 ends at
// 3.
std::optional<VarFlowBand> VarDiffuserFlowBand(int type, int sizeIndex) {
  if (!IsVarDiffuserKind(type) || sizeIndex < 0) return std::nullopt;
  const auto size = static_cast<size_t>(sizeIndex);
  if (type == kVarVa8) {
    if (size >= kVa8Bands.size()) return std::nullopt;
    return kVa8Bands[size];
  }
  if (size >= kDe11Bands.size()) return std::nullopt;
  return kDe11Bands[size];
}

platform::Result<VarAutoPlacement> PlaceVarDiffusersAutomatically(
    ProjectState& s, const lookup::TableSource& tables) {
  const std::optional<VarFlowBand> band =
      VarDiffuserFlowBand(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex);
  // The negated comparisons also catch a dimension that is not a number. An infinite room is
  // refused because its cells would never become short.
  if (!band || !(s.Room_Length > 0) || !(s.Room_Width > 0) || !std::isfinite(s.Room_Length) ||
      !std::isfinite(s.Room_Width) || !std::isfinite(s.Air_Flow)) {
    return VarAutoPlacement::NotFound;
  }
  // A search without a result keeps the flow per diffuser that matches the stored counts.
  const float keptFlow = s.VarDiffuser_FlowPerDiffuser;
  auto placed = Search(s, *band, tables);
  // Before a grid is accepted, Search changes this field alone, so restoring it restores the whole
  // project. The error test must come first, as an error holds no value to compare.
  if (!placed || *placed != VarAutoPlacement::Placed) s.VarDiffuser_FlowPerDiffuser = keptFlow;
  return placed;
}

bool VarDiffuserDensityTooHigh(const ProjectState& s) {
  const double length = s.Room_Length, width = s.Room_Width;
  const double area = length * width;
  if (!(length > 0) || !(width > 0)) return false;
  // The cast makes the product a double, so large counts cannot overflow an int.
  const double density = static_cast<double>(s.VarDiffuser_nl) * s.VarDiffuser_nb / length / width;
  // The limit drops in a step at the area boundary: 8 diffusers on 99 m² (0.081) pass, but on 100
  // m² (0.08) they are too many.
  if (area < 100) return density > 0.1;
  if (area < 500) return density > 0.05;
  return density > 0.02;
}

// Constants at namespace scope are internal to their file by default; the extern declarations in
// the included header are what make these three visible elsewhere.
const char* const kVarPlacementNotFound = "Не найден вариант размещения для заданных условий.";
const char* const kVarDensityWarning =
    "Получено вдвое большее количество диффузоров. Введите больший размер и повторите "
    "размещение.";
const char* const kVarPlacementCaption = "Предупреждение";

}  // namespace mur5::variable
