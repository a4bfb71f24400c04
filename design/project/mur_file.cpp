/*
 * Turns a ProjectState into the bytes of a project file and back, and tracks whether the record
 * differs from what was last opened or saved. Both directions walk the five texts and then the
 * MurFields table, so they agree on order and line breaks. Open and Save change the record only
 * after the file work has succeeded, then keep the formatted text in Project_SavedText.
 * HasUnsavedChanges formats the record afresh and compares it with that text.
 */
#include "design/project/mur_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "design/project/mur_fields.h"
#include "design/project/wording.h"
#include "platform/core/cp1251.h"
#include "platform/core/text_file.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

constexpr int kTextLines = 5;

// Returns a copy, which lets FormatMurFile blank characters without touching the record. The index
// mapping must match ProjectTextRef, or texts would change places between saving and opening.
std::string ProjectText(const ProjectState& s, int index) {
  switch (index) {
    case 0:
      return s.Project_Name;
    case 1:
      return s.Project_User;
    case 2:
      return s.Project_Object;
    case 3:
      return s.Project_Designer;
    default:
      return s.Project_Info;
  }
}

std::string& ProjectTextRef(ProjectState& s, int index) {
  switch (index) {
    case 0:
      return s.Project_Name;
    case 1:
      return s.Project_User;
    case 2:
      return s.Project_Object;
    case 3:
      return s.Project_Designer;
    default:
      return s.Project_Info;
  }
}

// Counts CP1251 bytes, not UTF-8 ones, so the writer cuts after converting and the reader before.
size_t Capacity(int index) { return index == 4 ? kProjectInfoCapacity : kProjectTextCapacity; }

std::string FormatNumber(const ProjectState& s, const MurField& field) {
  if (field.integer) return platform::Format("%d", s.*field.integer);
  double value = s.*field.real;
  // ScanFloat refuses anything that is not finite, so a NaN or infinity printed as such would make
  // the file unreadable.
  if (!std::isfinite(value)) value = 0;
  return field.decimals == 1 ? platform::Format("%-1.1f", value)
                             : platform::Format("%-1.2f", value);
}

// Compares plain chars, so CP1251 bytes above 127, negative where char is signed, need no cast as
// std::isspace would.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Stream-style integer extraction: white space, an optional sign, digits.
bool ScanInt(std::string_view text, size_t& pos, int& out) {
  // Work goes on in a copy of the position; on failure neither pos nor out has changed.
  size_t i = pos;
  while (i < text.size() && IsSpace(text[i])) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits) return false;
  // std::from_chars accepts a leading minus but not a plus.
  if (text[start] == '+') ++start;
  auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, out);
  // A value too large for int, such as 99999999999, fails here.
  if (ec != std::errc() || end != text.data() + i) return false;
  // Stops right after the last digit: "2.50" read as an integer gives 2 and leaves ".50" for the
  // next field.
  pos = i;
  return true;
}

// Stream-style float extraction: the decimal prefix, converted straight to float.
bool ScanFloat(std::string_view text, size_t& pos, float& out) {
  size_t i = pos;
  if (!platform::ScanNumber(text, i)) return false;
  // The loop below has no bounds test; it relies on ScanNumber having found a number after the
  // white space.
  size_t start = pos;
  while (IsSpace(text[start])) ++start;
  if (text[start] == '+') ++start;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, value);
  if (ec != std::errc() || end != text.data() + i || !std::isfinite(value)) return false;
  out = value;
  pos = i;
  return true;
}

void SkipRestOfLine(std::string_view text, size_t& pos) {
  while (pos < text.size() && text[pos] != '\n') ++pos;
  if (pos < text.size()) ++pos;
}

std::string NotProjectFile(const std::string& fileName, const std::string& why) {
  return "Файл \"" + fileName + "\" не является файлом проекта Tarvo MUR (" + why + ").";
}

}  // namespace

MurText FormatMurFile(const ProjectState& state) {
  MurText out;
  for (int i = 0; i < kTextLines; ++i) {
    std::string text = ProjectText(state, i);
    // A NUL too: the reader refuses a file that holds one.
    for (char& c : text) {
      if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    platform::Cp1251Text converted = platform::Utf8ToCp1251(text);
    out.replacedChars += converted.replaced;
    // CP1251 has one byte per character, so the cut cannot split one: 300 letters in the name
    // become 255. Characters replaced beyond the cut are still counted above.
    if (converted.bytes.size() > Capacity(i)) converted.bytes.resize(Capacity(i));
    out.bytes += converted.bytes + "\r\n";
  }
  // Separators go in front of each number: a line break when the table's line changes, a blank
  // otherwise. The very first number gets neither, as the texts already ended their line.
  int line = 0;
  for (const MurField& field : MurFields()) {
    if (field.line != line) {
      if (line != 0) out.bytes += "\r\n";
      line = field.line;
    } else {
      out.bytes += ' ';
    }
    out.bytes += FormatNumber(state, field);
  }
  out.bytes += "\r\n";
  return out;
}

platform::Result<ProjectState> ParseMurFile(const ProjectState& current, std::string_view bytes,
                                            const std::string& fileName) {
  if (bytes.find('\0') != std::string_view::npos) {
    return platform::Fail(NotProjectFile(fileName, "двоичные данные"));
  }
  // Starting from a copy keeps the members the file does not store, and a refusal halfway leaves
  // the caller's record untouched.
  ProjectState next = current;
  size_t pos = 0;
  for (int i = 0; i < kTextLines; ++i) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) {
      // Lines ended by CR alone (an old editor's) leave the whole file one line long: that is
      // the fault to name, not its length.
      const bool crOnly = bytes.find('\r', pos) != std::string_view::npos;
      return platform::Fail(NotProjectFile(
          fileName, crOnly ? "строки разделены знаком CR без LF" : "файл слишком короткий"));
    }
    std::string_view line = bytes.substr(pos, end - pos);
    // Removes just one CR, so files with LF alone read too, and a second CR stays part of the
    // text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > Capacity(i)) line = line.substr(0, Capacity(i));
    // A CR inside the line reads as the blank the writer makes of it, so that saving the
    // project again writes the text that was read.
    std::string text = platform::Cp1251ToUtf8(line);
    std::replace(text.begin(), text.end(), '\r', ' ');
    ProjectTextRef(next, i) = std::move(text);
    pos = end + 1;
  }
  const auto fields = MurFields();
  for (size_t k = 0; k < fields.size(); ++k) {
    const MurField& field = fields[k];
    // Line ends count as white space here, so a line that is one number short takes its last value
    // from the start of the next line.
    bool ok = field.integer ? ScanInt(bytes, pos, next.*field.integer)
                            : ScanFloat(bytes, pos, next.*field.real);
    if (!ok) {
      return platform::Fail(
          NotProjectFile(fileName, platform::Format("строка %d: нет числа на месте %d", field.line,
                                                    static_cast<int>(k) + 1)));
    }
    bool lastOfLine = k + 1 == fields.size() || fields[k + 1].line != field.line;
    if (lastOfLine) SkipRestOfLine(bytes, pos);
  }
  return next;
}

platform::Result<void> OpenProject(ProjectState& state, const std::string& path) {
  // What a killed save of this project left beside it goes now, not only at the next save;
  // also when that save was the first, killed before its file existed.
  platform::RemoveSaveTemporaries(path);
  std::error_code ec;
  // With an error code, exists returns false when the check itself fails, so that case is reported
  // as not found too.
  if (!std::filesystem::exists(path, ec)) {
    return platform::Fail("Файл \"" + path + "\" не найден.");
  }
  auto bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    return platform::Fail("Не удается прочитать файл \"" + path +
                          "\": " + DescribeFileReason(bytes.error()) + ".");
  }
  auto parsed = ParseMurFile(state, *bytes, path);
  if (!parsed) return std::unexpected(parsed.error());
  state = std::move(*parsed);
  // These two flags are not in the file, so the parsed copy still carries the previous project's
  // values.
  state.VarDiffuser_FixedInitialAngle = 0;
  state.VarDiffuser_FixedWashers = 0;
  // Must follow the assignments above. It keeps the record's own formatting rather than the bytes
  // read, so a file with 12.3456 or bare LF ends does not count as changed once opened.
  MarkProjectSaved(state);
  return {};
}

// Formats once and keeps those same bytes as the saved text, so the comparison later is with
// exactly what was written. Until ReplaceFile succeeds the record is not modified.
platform::Result<int> SaveProject(ProjectState& state, const std::string& path) {
  MurText text = FormatMurFile(state);
  if (auto written = platform::ReplaceFile(path, text.bytes); !written) {
    return platform::Fail("Не удается записать файл \"" + path +
                          "\": " + DescribeFileReason(written.error()) + ".");
  }
  state.Project_Modified = 0;
  state.Project_SavedText = std::move(text.bytes);
  return text.replacedChars;
}

void MarkProjectSaved(ProjectState& state) {
  state.Project_Modified = 0;
  state.Project_SavedText = FormatMurFile(state).bytes;
}

bool HasUnsavedChanges(const ProjectState& state) {
  if (state.Project_Modified == 1) return true;
  const std::string now = FormatMurFile(state).bytes;
  // Formatted text is never empty, as it holds at least the line ends, so an empty
  // Project_SavedText means that nothing has been marked as saved yet.
  if (!state.Project_SavedText.empty()) return now != state.Project_SavedText;
  static const std::string atStart = FormatMurFile(ProjectState{}).bytes;
  return now != atStart;
}

}  // namespace mur5
