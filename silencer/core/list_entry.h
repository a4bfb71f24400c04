#pragma once
// The main window's "Save": one line for the silencer in the main window, appended to the list
// of chosen silencers, project.nal in the current working directory. The list window shows,
// deletes, prints and exports these lines.
//
// Line: "<key> <V> <De 250> <volume> <mass>\n", written with "%s %1.0f %1.0f %1.2f %1.0f": the
// key, the air flow in m³/h, the attenuation at 250 Hz in dB (no foil factor), the volume
// B·H·L·1e-9 in m³ and the casing mass in kg.

#include <string>

#include "platform/core/error.h"
#include "silencer/core/silencer_state.h"

namespace rq {

inline constexpr const char* kListFileName = "project.nal";
// The list window holds this many lines; the list never grows beyond it.
inline constexpr int kListCapacity = kSavedListCapacity;

// "RQ-2-d-B-H-L-s-n" (RQ-3 for any series but 0), the dimensions in whole mm, then "-P", "-F"
// and "-V" for the perforated sheet, the foil and the guide rails chosen (1), with no blank:
// "RQ-3-100-800-600-1500-100-4-P-F-V". The protection screen goes with the foil.
std::string ListEntryKey(const SilencerInput& input);

// After the check block: element 2 of Result_Attenuation (250 Hz, no foil factor) and
// Result_Mass with the casing piece list.
void ComputeListEntryResults(SilencerState& state);

// The line of the state's inputs and results, with its line end.
std::string ListEntryLine(const SilencerState& state);

// Appends `line` to the list file at `path` (created when missing) without ever leaving a
// half-written file: the file is replaced by its old contents and the new line (a last line
// without its line end gets one first). The new line ends as the file's first line does (LF,
// CR LF or a CR alone; LF in a file without a line end), whatever `line` ends with. Refused, with
// the file as it was, when the list holds kListCapacity lines already or the file cannot be read or
// written; the error is worded for the "Calculation" message box and names the file.
platform::Result<void> AppendListEntry(const std::string& path, const std::string& line);

}  // namespace rq
