#pragma once
// What the swirl results window and its printed report show of one diffuser: the calculations
// run for a size and the layout of the project, the result text of the tab "Результаты" with a
// message for every status, and the legend of "Спецификация". The automatic selection shows and
// prints its chosen candidate with the same functions, passing the candidate's size.

#include <string>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_room_sound.h"
#include "platform/core/error.h"

namespace mur5::swirl {

// One diffuser in the ceiling (Diffuser_nl = 1 and Diffuser_nb = 1): it has no velocity and no
// temperature ratio between diffusers.
bool IsSingleSwirlDiffuser(const ProjectState& s);

// The results of one size, each with the status of its calculation (0: found; -1: not run, a
// single diffuser). A value is meant only with status 0.
struct SwirlResults {
  int vH1Status = -1;
  float vH1 = 0;  // m/s
  int vLStatus = -1;
  float vL = 0;  // m/s
  // L = X + H1, m: computed here whatever the status of vL, which leaves it unset when the
  // flow lies outside the size's grid; the texts show it in the wall-ratio line all the same.
  float L = 0;
  int dtH1Status = -1;
  float dtH1 = 0;  // dtL/dtz at L = db/2 + H1
  int dtLStatus = -1;
  float dtL = 0;  // dtL/dtz at L = X + H1
  int dptStatus = -1;
  float dpt = 0;  // Pa, regulator open (A = 0°)
  int soundStatus = -1;
  SwirlSound sound;  // the listener at (Diffuser_X1, Diffuser_X3, Room_OccupiedZoneHeight)
};

// Whose wording a text or page takes. The automatic selection breaks both temperature-ratio
// lines of its text after "температур" and indents the rest by five blanks, and prints the
// regulator line of its report's legend with two blanks after the colon; the rest is the same.
enum class SwirlWording { ResultsWindow, Selection };

// Runs the calculations in the order the window runs them: vH1 (not for a single diffuser), vL,
// the ratio between diffusers (not for a single diffuser), the wall ratio, the pressure drop,
// the sound. A product database or table that cannot be read is the error, naming the file
// and the table. The automatic selection's text and report run it on the candidate's
// CandidateSize: its AutoSelect_Diffuser_vH1 … AutoSelect_Diffuser_Lp are these routines.
platform::Result<SwirlResults> ComputeSwirlResults(
    const ProjectState& s, const SwirlSize& size,
    const lookup::TableSource& tables = lookup::KeptTables());

// What the automatic selection judges a candidate by, in the order it runs them: vH1 (not for
// a single diffuser), vL, the pressure drop and the sound; the temperature ratios are left
// unrun (status -1) and their tables unread. The selection's only way to judge a size.
platform::Result<SwirlResults> ComputeSwirlAcceptanceValues(
    const ProjectState& s, const SwirlSize& size,
    const lookup::TableSource& tables = lookup::KeptTables());

// dtz = (Supply_TemperatureK − 273) − Room_Temperature, K: zero or negative when cooling.
double SwirlWorkingDifference(const ProjectState& s);

// The result text of `size` with `r`: the design inputs, one block per calculation with its
// value or its header and the message of its status, and the sound block only when the sound
// was found.
std::string SwirlResultText(const ProjectState& s, const SwirlSize& size, const SwirlResults& r,
                            SwirlWording wording = SwirlWording::ResultsWindow);

// The message line of a calculation's status ("\n     Ошибка : … !"); empty for a status no
// message belongs to.
std::string SwirlThrowMessage(int status);
std::string SwirlWallMessage(int status);
std::string SwirlRatioMessage(int status);
std::string SwirlDropMessage(int status);

// The legend of the symbols, the same every time.
std::string SwirlLegendText();

}  // namespace mur5::swirl
