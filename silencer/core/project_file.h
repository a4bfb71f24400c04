#pragma once
// The silencer project file "*.pro" and the data side of New, Open, Save and Save As.
//
// The file is text of eight lines, each ended by CR LF:
//   1..5  the project texts as held (an empty text gives an empty line)
//   6     Silencer_Series Splitter_Thickness Silencer_Width Silencer_Height Silencer_Length
//         Splitter_Distance Splitter_Count Silencer_AirFlow Silencer_MaxVelocity
//         Silencer_MaxPressureDrop Silencer_MaxSoundPower Option_PerforatedSheet Option_Foil
//         Option_Screen Option_GuideRails  (ints "%d", floats "%-1.2f", one blank between)
//   7     Silencer_RequiredAttenuation, 63..8000 Hz, "%-1.0f" each
//   8     Silencer_FanSoundPower, 63..8000 Hz, "%-1.0f" each
// Reading takes LF or CR LF line ends (a file whose lines end in a CR alone is refused, and the
// message says so); a CR inside a text line reads as a blank, as the writer writes it. A file
// that is not a regular file, or larger than platform::kLargestTextFile, is refused.
//
// Failures come back as values whose message is ready for the "Calculation" message box:
// "Error: <what> !" and, on a second line, the file and the place in it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// The name the project has until it is saved or opened.
inline constexpr const char* kNewProjectFileName = "project.pro";

// Resets the project for the main window's first showing and for "New": file name
// "project.pro", texts and path empty; series, thickness, air flow, the three limits, both
// octave inputs, the four options, the results (all but Result_FlowNoiseLwA) to 0; the length
// search to 500, 3000 and 250 mm. Width, height, length, gap and splitter count are kept. The
// project so reset counts as unchanged.
void NewProject(SilencerState& state);

// "Tarvo RQ - <file name>".
std::string WindowTitle(const SilencerHeader& header);

// Takes the project as it stands now as the one on disk; New, Open and Save do it.
void MarkProjectSaved(SilencerState& state);

// True when the project changed since the last New, Open or Save: its texts or inputs would
// now give another file than the one then read or written (a change below the file's
// precision, which Save would not keep, is none).
bool HasUnsavedChanges(const SilencerState& state);

// A text as the project data dialog stores it: line breaks become blanks (a text is one line of
// the file) and the text is cut to its 255 bytes, never inside a UTF-8 character.
std::string StoreProjectText(std::string_view typed);

// The bytes of the project file for the state's texts and inputs.
std::string ProjectFileText(const SilencerState& state);

// Open: reads the file at `path`, then, only when all of it is sound, takes its texts and
// inputs, sets the path and the file name (the part after the last '/'), clears the results
// (velocity, pressure drop, mass, attenuation, air-flow noise; not Result_FlowNoiseLwA) and
// resets the length search to 500, 3000 and 250 mm, and takes the project as unchanged. On
// failure nothing changes. Refused:
// a file that cannot be read; fewer than eight lines; a text line longer than 255 bytes; a
// numeric line with a missing number, text where a number belongs, a fraction in an integer
// field or a number out of range. Whatever follows the numbers on lines 6 to 8 is ignored.
platform::Result<void> OpenProject(SilencerState& state, const std::string& path);

// True when Save has to ask for a path: the project has none yet, or no file lies there now.
bool SaveNeedsDialog(const SilencerHeader& header);

// Save and Save As once the path is known: writes the project file to `path` (the full path,
// whatever the current folder is) through a temporary file beside it, then takes `path` as the
// project's path and its last part as the file name. Refuses to write a number that could not
// be read back (infinite, from an edit that read "1e39"). Once written the project counts as
// unchanged. On failure the file on disk and the state are as they were.
platform::Result<void> SaveProject(SilencerState& state, const std::string& path);

// What Open puts into the main window's Edit1 .. Edit11 (index 0 = Edit1): a text to show, an
// empty text to empty the edit, or nullopt to leave the edit as it is (a zero thickness, width,
// height, length, count, gap or air flow). A number whose text would be longer than an edit
// holds is given in the shortest form that reads back as the same value.
using EditText = std::optional<std::string>;
std::array<EditText, 11> OpenedEditTexts(const SilencerInput& input);

}  // namespace rq
