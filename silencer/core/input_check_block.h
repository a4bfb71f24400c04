#pragma once
// The check block at the head of every calculating command of the silencer's main window: it
// reads the main window's inputs into SilencerInput again, checks them in a fixed order, reads
// the product tables of the splitter thickness and works out the air velocity between the
// splitters. The first failed check stops the block; the window shows it and ends the command.
//
// Full variant, in this order (a failed step skips the later ones, except that the product
// tables are always read and that the perforated-sheet rule also runs after a velocity out of
// range):
//    1 options from the three check boxes
//    2 d (Edit1): empty, or neither 100 nor 200
//    3 B (Edit2, empty = 0), 4 H (Edit3), 5 L (Edit4: empty, or out of 500..3000 mm),
//    6 s (Edit6: empty, or out of range), 7 n (Edit5, empty = 0, no check of its own),
//    8 V (Edit7: empty, or out of range)
//    9 velocity limit: given when Edit8 holds text, then read; else the stored value stays
//   10 pressure-drop limit: given when Edit9 holds text, then read; else 50 Pa, shown in Edit9,
//      and no limit in this run
//   11 discordance: n·(d + s) and B, each rounded to whole mm, must agree
//   12 the product tables of d and the series
//   13 De250 from Edit11 (empty = 0)
//   14 v = V·1000 / (n·s·H·3.6) into Result_Velocity: out of 2..20 m/s stops
//   15 v above a given velocity limit: a warning, the block goes on
//   16 perforated sheet: on when step 14 passed and v > 15 m/s, else off
// Every message of steps 2 to 8 gives the focus back to its edit; a refused value empties it.

#include <array>
#include <optional>
#include <string>

#include "platform/core/failed_check.h"
#include "platform/core/program_folder.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// Which command runs the block, and so which steps it takes.
enum class CheckVariant {
  Full,           // "De 250", "De Graph", "Nr Graph", "Print Preview": steps 1 to 16
  MinimalLength,  // "L min": no L (the search sets it), no default pressure-drop limit, no De250
  Geometry,       // "Geometry": steps 2 to 7 and 11
  ListEntry,      // "Save" to the list: 1 to 8, 11, velocity limit (empty = 0), 12, 14, 15
  Search,         // "Calculate": B, H, L may be empty; s and n must be (else the question
                  // whether to empty the geometry); V, both limits (empty: 0 and 50 Pa), 12
};

// The main window's inputs as the command finds them.
struct SilencerControls {
  std::array<std::string, 11> edits{};  // the texts of Edit1 .. Edit11
  bool perforatedSheet = false;         // CheckBox1
  bool foil = false;                    // CheckBox2 (foil and protection screen)
  bool guideRails = false;              // CheckBox3
};

struct InputCheckOutcome {
  bool passed = false;
  bool velocityLimitGiven = false;
  bool pressureDropLimitGiven = false;
  // The check that stopped the block ("Calculation", warning icon; focus: the edit's name).
  std::optional<platform::FailedCheck> failed;
  bool clearFailedEdit = false;  // the refused value's edit is emptied
  // `failed` is the question whether to empty the completely defined geometry (information
  // icon, OK and Cancel); on OK the window empties Edit2 .. Edit6 and calls ClearGeometry.
  bool offerGeometryReset = false;
  // The velocity-limit warning: shown, and the block went on.
  std::optional<platform::FailedCheck> warning;
  // Edit9 now shows this (the default pressure-drop limit).
  std::optional<std::string> pressureDropText;
};

// Runs the block of `variant` over `controls`: writes SilencerInput, Result_Velocity and the
// product tables of `state`, reading the table files from `folder`. A table file that cannot
// be read stops the block with its message, unless an earlier check has stopped it already.
InputCheckOutcome CheckSilencerInputs(SilencerState& state, const SilencerControls& controls,
                                      CheckVariant variant,
                                      const std::string& folder = platform::ProgramFolder());

// The geometry the search starts from: B, H, L, s and n all 0.
void ClearGeometry(SilencerInput& input);

}  // namespace rq
