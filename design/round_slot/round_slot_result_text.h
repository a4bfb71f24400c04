#pragma once
// The texts of the round slot diffusers' results window: the results text of "Результаты"
// with its loudness warning, the legend of "Спецификация" and the message of the heating throw.
// Each is rebuilt from the project when it is asked for.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/round_slot/round_slot_results.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::round_slot {

// "RTB-13/1" … "RTB-13/14" of the design's size; empty for a series other than 0 or a size
// index outside 0..13 (a damaged file).
std::string RoundSlotSizeName(const ProjectState& s);

// The two velocity lines of a cold jet after `indent`, without line breaks: "Скорость воздуха
// в струе на границе обслуживаемой зоны : vH1 = %1.2fм/с" and "Скорость воздуха в струе на
// уровне пола : vH2 = %1.2fм/с", each "… < 0.10м/с" below 0.1 m/s and for a value that is not
// a number. The window and the printed page word them alike.
// A jet its routine could not compute has one line instead, after `indent`, saying why
// (RoundSlotJetMissingText); `betweenDucts` names the middle between two ducts as the jet's wall.
std::vector<std::string> RoundSlotJetVelocityTexts(const char* indent,
                                                   const RoundSlotJetVelocities& v,
                                                   bool betweenDucts = false);

// "vH1, vH2 не вычисляются : …" with the reason of `status`.
std::string RoundSlotJetMissingText(int status, bool betweenDucts);

// The results text of `r`: the size and the temperatures, the flow per metre, the jet lines of
// the mode (a velocity below 0.1 m/s, or not a number, as "< 0.10м/с"), vd and dpt, and the
// sound block; a value `r` lacks leaves out its lines, headings and blank lines included.
std::string RoundSlotResultText(const ProjectState& s, const RoundSlotResults& r);

// True when the room level LpA of `r` exceeds Room_AllowedSoundLevel.
bool RoundSlotTooLoud(const ProjectState& s, const RoundSlotResults& r);

// "Уровень звукового давления в помещении превышает допустимый уровень звукового давления !"
extern const char* const kRoundSlotLoudnessWarning;

// The page as the window shows it: the text, then the warning when the room is too loud.
struct RoundSlotResultsPage {
  std::string text;
  bool tooLoud = false;
};
platform::Result<RoundSlotResultsPage> RoundSlotResultsPageOf(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

// The legend of the symbols, the same in every mode.
std::string RoundSlotLegendText();

// The heating throw message of mode 4 ("Расстояние проникания для отопления"): the rest depth
// of the warm jet of the size's own slot width with its explanation. Nothing in another mode,
// for a size without data, without flow, or with the supply at room temperature (the jet then
// has no rest depth).
std::optional<std::string> RoundSlotHeatingThrowMessage(const ProjectState& s);

}  // namespace mur5::round_slot
