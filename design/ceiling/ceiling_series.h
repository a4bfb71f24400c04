#pragma once
// The three ceiling diffuser series whose jets come from curve fits (RA-5, RE-1, DA-1): their
// sizes, registers and the plain data of each series in one table. Each result window and
// report works on one series.

#include <array>
#include <optional>
#include <span>

#include "design/terminal/diffuser_types.h"

namespace mur5::ceiling {

// Diffuser_Type 1, 5 and 6 of the design form.
enum class CeilingSeries { RA5, RE1, DA1 };

// The register curve sets of the RE-1 and the DA-1 (pressure drop and sound power).
enum class RegisterCurves { E, J };

// What a series is, as data. The sizes are Diffuser_SizeIndex 0 … faces.size() − 1.
struct CeilingSeriesData {
  int diffuserType = 0;  // Diffuser_Type of the design form
  // The series in the type text: "RA-5 300" with `sizeNames` (the RA-5, which has a
  // connection box instead of a register), else "RE-1/E2/3" with the register and size number.
  const char* name = "";
  std::span<const char* const> sizeNames;
  bool connectionBox = false;
  std::span<const double> faces;     // width of the diffuser's face as drawn, m, per size
  std::span<const float> freeAreas;  // Aeff, m², per size
  // The curve set of each register; nothing for one the series does not have.
  std::array<std::optional<RegisterCurves>, terminal::kRegisterCount> registers{};
  long double separationK = 1;  // the jet's coefficient in the separation distance
  // The legend: where it stands (of W), its flow line, and whether the spacings come before
  // the wall distances in the result text.
  double legendX = 0.58;
  const char* flowLegend = "";
  bool spacingsFirst = false;
};
const CeilingSeriesData& CeilingSeriesDataOf(CeilingSeries series);

// Diffuser_SizeIndex of the series: RA-5 0 … 4 (300, 400, 500, 600, 625), RE-1 and DA-1
// 0 … 7 (/1 … /8).
bool IsSizeOf(CeilingSeries series, int sizeIndex);

// The curve set of Diffuser_Register (0 E1, 1 E2, 2 F1, 3 J1, 4 J2): RE-1 E2 → E, J2 → J;
// DA-1 E1 → E, F1 and J1 → J. Nothing for a register the series does not have, and for the
// RA-5, which has a connection box instead.
std::optional<RegisterCurves> RegisterCurvesOf(CeilingSeries series, int reg);

// Diffuser_Opening of a register, %: 25 … 100.
bool IsRegisterOpening(float opening);

}  // namespace mur5::ceiling
