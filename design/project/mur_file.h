#pragma once
// The project file `*.mur`: 18 lines in code page 1251, each ending CR LF; lines 1 to 5 the
// project texts, lines 6 to 18 the 161 numbers with the formats of mur_fields.cpp.

#include <string>
#include <string_view>

#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5 {

struct MurText {
  std::string bytes;      // the whole file, CP1251
  int replacedChars = 0;  // characters CP1251 cannot hold, written as '?'
};

// The file's bytes for `state`. Texts are cut to their capacity and line breaks (and NULs)
// inside them become blanks, so a text can never shift the file's lines nor make the file one
// that ParseMurFile refuses; a number that is not finite is
// written as 0 so that the file always reads back.
MurText FormatMurFile(const ProjectState& state);

// Reads a file's bytes into a copy of `current` and returns it; `current` itself is not
// touched. The numbers follow the stream rules (white space and line ends between numbers are
// skipped; after a line's last number the rest of the line is skipped). A CR inside a text line
// reads as a blank, as the writer writes it. A file with a NUL
// byte, fewer than five text lines, or a number missing or unreadable is refused, with a
// message naming `fileName`.
platform::Result<ProjectState> ParseMurFile(const ProjectState& current, std::string_view bytes,
                                            const std::string& fileName);

// Open: reads the file (a regular file of at most platform::kLargestTextFile bytes); on success the
// record takes its values, and the fixed-angle and washer flags and `Project_Modified` become 0. On
// failure the record is unchanged.
platform::Result<void> OpenProject(ProjectState& state, const std::string& path);

// Save: writes a temporary file beside `path` and renames it over the target; on success
// `Project_Modified` becomes 0 and the count of replaced characters is returned. On failure
// the old file and the flag are as they were.
platform::Result<int> SaveProject(ProjectState& state, const std::string& path);

}  // namespace mur5
