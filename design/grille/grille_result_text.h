#pragma once
// The texts of the grille results window: the result text of the tab "Результаты" with the
// grille, the design conditions and every computed result, and the legend of "Спецификация".
// Both are rebuilt from the project each time their tab is shown.

#include <optional>
#include <string>
#include <vector>

#include "design/grille/grille_jet_result.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::grille {

// What the result text and the printed report show of the grille's routines, each value with
// the status of its routine (0: found). Both make the same calls with the same arguments: the
// jet velocities by heating or cooling and the supply mode, the pressure drop and the sound
// power of the regulator (T and F: the F tables, E: its own) at Grille_Opening and veff, and the
// room level with the listener at x = 0, y = Room_Width / 2, z = Room_OccupiedZoneHeight.
struct GrilleResults {
  float veff = 0;           // 0.001 · Grille_FlowPerGrille / Grille_A0, m/s (0 without A0)
  int velocityStatus = -1;  // -1: no routine for this supply mode
  float vH1 = 0, vH2 = 0;
  int dptStatus = -1;  // -1: a regulator other than T, F and E
  float dpt = 0;
  int powerStatus = -1;
  sound::BandValues lw{};
  float lwa = 0;
  int levelStatus = -1;
  sound::BandValues lp{};
  float lpa = 0;
  int nr = 0;
};

// Runs the routines. A product database or table that cannot be read is the error (naming the
// file and the table).
platform::Result<GrilleResults> ComputeGrilleResults(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());
// The same with the jet's result of `s` made already (ComputeGrilleJetResult).
platform::Result<GrilleResults> ComputeGrilleResults(
    const ProjectState& s, const GrilleJetResult& jet,
    const lookup::TableSource& tables = lookup::KeptTables());

// Told in place of the velocities when the jets from opposite walls reach the ceiling before
// the middle of the room (the section then shows no jet).
inline constexpr const char* kCeilingJetsLine =
    "vH1, vH2 не вычисляются : струи поднимаются к потолку";

// The two jet velocity lines ("< 0.10м/с" below 0.1 m/s) when the velocity routine found them,
// kCeilingJetsLine in the ceiling case of opposite walls, none otherwise.
std::vector<std::string> JetVelocityLines(const GrilleResults& r);
// The pressure-drop line when its routine found the drop: one decimal below 25 Pa; regulator E
// names the duct velocity.
std::optional<std::string> PressureDropLine(const ProjectState& s, const GrilleResults& r);

// The result text. A routine whose status is not 0 leaves its lines out; a product database
// or table that cannot be read is the error (naming the file and the table), and no text is
// made.
platform::Result<std::string> GrilleResultText(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());
// The same with the jet's result of `s` made already (ComputeGrilleJetResult), as the results
// window hands it to its picture too.
platform::Result<std::string> GrilleResultText(
    const ProjectState& s, const GrilleJetResult& jet,
    const lookup::TableSource& tables = lookup::KeptTables());

// Is the free-area velocity below 1.0 m/s? Then the tab shows kLowVelocityWarning after the
// text, with the caption "Предупреждение", the warning icon and OK. Needs A0 > 0.
bool LowOutletVelocity(const ProjectState& s);
inline constexpr const char* kLowVelocityWarning =
    "Скорость воздуха в живом сечении решетки ниже предельного значения 1.0м/с !";

// The legend of the symbols.
std::string GrilleLegendText();

}  // namespace mur5::grille
