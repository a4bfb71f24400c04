#pragma once
// The list of chosen silencers as the "List" window shows it: the lines of project.nal (written
// by "Save", list_entry.h) read into SavedSilencerList, their texts for the grid and the
// printout, and the two ways the window changes the file.
//
// A line is "<key> <V> <De 250> <volume> <mass>", fields separated by blanks; what follows the
// fifth field is not read. A line ends at LF, CR LF or a CR alone; lines are read whole,
// however long, and a last line without its line break counts as a line. A line that does not
// hold a key of at most 49 characters and four numbers is skipped: it is not shown, stays in
// the file whatever is deleted or added, and the positions after it still point at their own
// lines. Every line the window does not change keeps its bytes, its line end included (but for
// an empty line ended by LF that comes to stand after a CR alone: it is ended by a CR, or it
// would read as part of that line end); a line added takes the line end of the file's first
// line (LF for a file without one).

#include <array>
#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "silencer/core/list_entry.h"
#include "silencer/core/silencer_state.h"

namespace rq {

inline constexpr std::size_t kSavedKeyCapacity = 49;
inline constexpr int kSavedListColumns = 6;

using SavedListTexts = std::array<std::string, kSavedListColumns>;

// The column headings of the grid and the printout.
inline constexpr std::array<const char*, kSavedListColumns> kSavedListHeadings = {
    "Pos", "Key", "Air flow rate", "De 250Hz", "Volume", "Weight"};

// What a read found beside the positions it took.
struct SavedListReading {
  int lines = 0;           // lines in the file
  int skippedLines = 0;    // lines that could not be read
  bool truncated = false;  // more than kListCapacity positions: the rest are not taken
};

// Reads the list file at `path` into `list` (SavedList_Count and the arrays; the selection is
// left as it is). A missing file is an empty list. A file that cannot be read leaves the list
// empty and fails, naming the file.
platform::Result<SavedListReading> ReadSavedList(const std::string& path, SavedSilencerList& list);

// The message for what a read found: more positions than the list holds, lines that could not
// be read; empty when there is nothing to say.
std::string SavedListNotice(const std::string& path, const SavedListReading& reading);

// The six texts of position `index`: "%d" of index + 1, the key, "%1.0f m3/h", "%1.0f dB",
// "%1.1f m3", "%1.0f kg".
SavedListTexts SavedListRow(const SavedSilencerList& list, int index);

// Takes the line of position `position` out of the file and keeps every other line byte for
// byte (a last line without its line break as well, and with the exception above). The file is
// replaced through a temporary file, checked and renamed over it, so it is never lost. A position
// that is not in the list changes nothing. Fails, naming the file, when it cannot be read or
// written; the file is then as it was.
platform::Result<void> DeleteSavedPosition(const std::string& path, const SavedSilencerList& list,
                                           int position);

// Takes every position a reading shows out of the file, the same safe way; the lines a reading
// does not show (lines it cannot read, positions past kSavedListCapacity) stay as they are.
// A missing file is created empty.
platform::Result<void> DeleteAllSaved(const std::string& path);

// The line end of the list text's first line ("\n", "\r\n" or "\r"); "\n" when it has none.
std::string_view ListLineEnd(std::string_view text);
// The lines of the list text, counted as a reading counts them.
int ListLineCount(std::string_view text);

}  // namespace rq
