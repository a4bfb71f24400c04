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

// Takes the record as it stands as the one on disk (New, Open and Save do it): `Project_Modified`
// becomes 0 and the file's text is kept to compare with.
void MarkProjectSaved(ProjectState& state);

// True when the project changed since the last New, Open or Save: every stored value the user
// changes counts, since the record would now give another file than the one then read or
// written (a change below the file's precision, which Save would not keep, is none); so does a
// `Project_Modified` of 1. Before the first New or Open the record is compared with the one the
// program starts with.
bool HasUnsavedChanges(const ProjectState& state);

// What a results window writes back into the record (a searched angle, a washer count) is the
// computation's, not the user's: a project without unsaved changes when the window opens has
// none when it closes. The scope spans the window's life.
class ResultWriteBacks {
 public:
  explicit ResultWriteBacks(ProjectState& state)
      : m_state(state), m_unchanged(!HasUnsavedChanges(state)) {}
  ~ResultWriteBacks() {
    if (m_unchanged) MarkProjectSaved(m_state);
  }
  ResultWriteBacks(const ResultWriteBacks&) = delete;
  ResultWriteBacks& operator=(const ResultWriteBacks&) = delete;

 private:
  ProjectState& m_state;
  bool m_unchanged;
};

// Open: reads the file (a regular file of at most platform::kLargestTextFile bytes); on success the
// record takes its values, the fixed-angle and washer flags become 0 and the record is taken as
// saved (MarkProjectSaved). On failure the record is unchanged.
platform::Result<void> OpenProject(ProjectState& state, const std::string& path);

// Save: writes a temporary file beside `path` and renames it over the target; on success the
// record is taken as saved and the count of replaced characters is returned. On failure the
// old file and the record are as they were.
platform::Result<int> SaveProject(ProjectState& state, const std::string& path);

}  // namespace mur5
