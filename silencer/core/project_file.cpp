/*
 * Turns a silencer project into the text of its file and back, and moves that text to and from
 * disk for New, Open and Save. ProjectFileText renders the header's texts and the inputs;
 * ParseProject reads the same lines in the same order, so the two have to change together. Open
 * parses into copies and touches the state once the whole file has passed; Save touches it once
 * the file is written. New, Open and Save end in MarkProjectSaved, whose rendered text is the
 * baseline that HasUnsavedChanges compares with, so it has to run after the inputs and texts are
 * final.
 */
#include "silencer/core/project_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/text.h"
#include "platform/core/text_file.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kTextLines = 5;
// Shared by Line6Fields, the list in ProjectFileText and the count in the "holds 14 of its 15
// numbers" message. Raising it without adding a Field leaves an entry with two null pointers,
// which ParseProject would write through.
constexpr int kLine6Fields = 15;

// The search range is not stored in the file, so New and Open both set it here; otherwise the
// range used for the previous project would carry over to the next one.
void ResetLengthSearch(LengthSearch& search) {
  search.LengthSearch_Min = 500;
  search.LengthSearch_Max = 3000;
  search.LengthSearch_Step = 250;
}

// Results are not part of the file either. New and Open clear them so that figures calculated for
// the old inputs do not stand beside the new ones.
void ClearResults(SilencerResult& result) {
  result.Result_Velocity = 0;
  result.Result_PressureDrop = 0;
  result.Result_Mass = 0;
  result.Result_Attenuation = {};
  result.Result_FlowNoise = {};
}

std::string FileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::array<std::string*, kTextLines> Texts(SilencerHeader& h) {
  return {&h.SilencerProject_Name, &h.SilencerProject_Customer, &h.SilencerProject_Reference,
          &h.SilencerProject_Designer, &h.SilencerProject_Info};
}

// The read-only twin for ProjectFileText. It has to list the members in the same order as the
// overload above, or a saved text would come back in another member.
std::array<const std::string*, kTextLines> Texts(const SilencerHeader& h) {
  return {&h.SilencerProject_Name, &h.SilencerProject_Customer, &h.SilencerProject_Reference,
          &h.SilencerProject_Designer, &h.SilencerProject_Info};
}

// One field of line 6: where it lives and whether the file holds it as "%d".
struct Field {
  // Exactly one of the two pointers is set. ParseProject takes a set `integer` as the sign that
  // the number must be whole, and otherwise stores through `real`.
  int* integer;
  float* real;
};

std::array<Field, kLine6Fields> Line6Fields(SilencerInput& in) {
  return {{{&in.Silencer_Series, nullptr},
           {nullptr, &in.Splitter_Thickness},
           {nullptr, &in.Silencer_Width},
           {nullptr, &in.Silencer_Height},
           {nullptr, &in.Silencer_Length},
           {nullptr, &in.Splitter_Distance},
           {&in.Splitter_Count, nullptr},
           {nullptr, &in.Silencer_AirFlow},
           {nullptr, &in.Silencer_MaxVelocity},
           {nullptr, &in.Silencer_MaxPressureDrop},
           {nullptr, &in.Silencer_MaxSoundPower},
           {&in.Option_PerforatedSheet, nullptr},
           {&in.Option_Foil, nullptr},
           {&in.Option_Screen, nullptr},
           {&in.Option_GuideRails, nullptr}}};
}

// The file's text split into lines without their line ends (LF, or CR LF).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A line end at the very end of the text adds no empty last line: "a\n" gives one line, as does
  // "a", and an empty text gives none. ParseProject's count of missing lines relies on this.
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Takes off one CR at most, so "x\r\r\n" keeps its first CR as part of the line. The views
    // point into `text`, which has to stay alive while they are used.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Reads the numbers of one line from left to right and words the failures. It keeps a reference to
// the path and a view of the line, so both have to outlive it.
class LineParser {
 public:
  LineParser(const std::string& path, int lineNumber, std::string_view line, int expected)
      : m_path(path), m_lineNumber(lineNumber), m_line(line), m_expected(expected) {}

  // The next number of the line: a float when `whole` is false, else a value that must be a
  // whole number in the range of int.
  platform::Result<double> Next(bool whole) {
    // Counted before the scan, so the number is 1-based in messages. When the line runs out, the
    // numbers read so far are one fewer, hence `m_index - 1` below.
    ++m_index;
    std::optional<double> value = platform::ScanNumber(m_line, m_pos);
    if (!value) {
      // Only blanks after the last number mean that the line is too short; anything else is text
      // in a number's place. In "0,5" the scan stops after the 0, and the comma is met by the next
      // call, which reports the following value's position.
      if (m_line.find_first_not_of(" \t\r\v\f", m_pos) == std::string_view::npos) {
        return Fail("The project file is incomplete",
                    platform::Format(" holds %d of its %d numbers", m_index - 1, m_expected));
      }
      return Fail("The project file holds text where a number belongs", At());
    }
    if (whole) {
      // Comparing with the truncated value refuses 6.5 but takes 6.00, so an integer field may be
      // written with decimals as long as they are zero.
      if (*value != std::trunc(*value)) {
        return Fail("The project file holds an invalid number", At() + " must be a whole number");
      }
      // Has to be checked while the value is still a double: converting a double outside the range
      // of int, such as 9999999999, is undefined behaviour.
      if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return Fail("The project file holds an invalid number", At() + " is out of range");
      }
    } else if (!std::isfinite(static_cast<float>(*value))) {
      return Fail("The project file holds an invalid number", At() + " is out of range");
    }
    return *value;
  }

 private:
  std::string At() const { return platform::Format(", value %d", m_index); }

  std::unexpected<platform::Error> Fail(const char* what, const std::string& where) const {
    return platform::Fail(
        platform::Format("Error: %s !\n%s: line %d", what, m_path.c_str(), m_lineNumber) + where);
  }

  const std::string& m_path;
  int m_lineNumber;
  std::string_view m_line;
  int m_expected;
  size_t m_pos = 0;
  int m_index = 0;
};

platform::Result<void> ReadOctaves(const std::string& path, int lineNumber, std::string_view line,
                                   Octaves& out) {
  LineParser parser(path, lineNumber, line, kBandCount);
  // Levels are stored as they are read, so a failure at the sixth number leaves five new ones in
  // `out`. That does no harm to the open project because OpenProject hands in a copy.
  for (float& level : out) {
    auto value = parser.Next(false);
    if (!value) return std::unexpected(value.error());
    level = static_cast<float>(*value);
  }
  return {};
}

// Parses a whole project file into `header` (texts only) and `input`.
platform::Result<void> ParseProject(const std::string& path, std::string_view text,
                                    SilencerHeader& header, SilencerInput& input) {
  // The views refer to the caller's `text`; the texts are copied out of them below, and the
  // numbers are converted, so nothing refers to the file's text afterwards.
  std::vector<std::string_view> lines = SplitLines(text);
  // A NUL is in no text the program writes: the file holds binary data, not a project (its
  // texts would keep the bytes and be saved back with them).
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find('\0') != std::string_view::npos) {
      return platform::Fail(
          platform::Format("Error: The project file holds binary data !\n%s: line %d", path.c_str(),
                           static_cast<int>(i) + 1));
    }
  }
  if (lines.size() < 8) {
    // Lines ended by a CR alone (an old editor's) leave the file a line or two long: that is
    // the fault to name, not its length.
    const bool crOnly = std::any_of(lines.begin(), lines.end(), [](std::string_view line) {
      return line.find('\r') != std::string_view::npos;
    });
    if (crOnly) {
      return platform::Fail(platform::Format(
          "Error: The project file is incomplete !\n%s: its lines are ended by CR without LF",
          path.c_str()));
    }
    return platform::Fail(
        platform::Format("Error: The project file is incomplete !\n%s: line %d is missing",
                         path.c_str(), static_cast<int>(lines.size()) + 1));
  }
  auto texts = Texts(header);
  for (int i = 0; i < kTextLines; ++i) {
    // Checked on the raw line, in bytes. 255 bytes pass and 256 are refused rather than cut, so
    // opening a file does not silently shorten a text.
    if (lines[i].size() > kProjectTextCapacity) {
      return platform::Fail(
          platform::Format("Error: A text of the project file is too long !\n%s: line %d has more "
                           "than %d characters",
                           path.c_str(), i + 1, static_cast<int>(kProjectTextCapacity)));
    }
    // A CR inside the line reads as the blank the writer makes of it (StoreProjectText), so
    // that saving the project again writes the text that was read.
    texts[i]->assign(lines[i]);
    std::replace(texts[i]->begin(), texts[i]->end(), '\r', ' ');
  }

  LineParser parser(path, 6, lines[5], kLine6Fields);
  for (const Field& field : Line6Fields(input)) {
    auto value = parser.Next(field.integer != nullptr);
    if (!value) return std::unexpected(value.error());
    if (field.integer)
      *field.integer = static_cast<int>(*value);
    else
      *field.real = static_cast<float>(*value);
  }
  if (auto done = ReadOctaves(path, 7, lines[6], input.Silencer_RequiredAttenuation); !done)
    return done;
  return ReadOctaves(path, 8, lines[7], input.Silencer_FanSoundPower);
}

// The first float of the file that has no finite value (an edit read "1e39" as infinity), by
// the caption of its edit; nullopt when all are finite. Such a number could not be read back.
std::optional<std::string> NonFiniteField(const SilencerInput& in) {
  const std::pair<float, const char*> fields[] = {
      {in.Splitter_Thickness, "Thickness of the splitter"},
      {in.Silencer_Width, "Width of the silencer"},
      {in.Silencer_Height, "Height of the silencer"},
      {in.Silencer_Length, "Length of the silencer"},
      {in.Splitter_Distance, "Distance between the splitters"},
      {in.Silencer_AirFlow, "Air volume flow rate"},
      {in.Silencer_MaxVelocity, "Maximum air velocity"},
      {in.Silencer_MaxPressureDrop, "Maximum pressure drop"},
      {in.Silencer_MaxSoundPower, "A-weighted sound power level"}};
  for (const auto& [value, caption] : fields) {
    if (!std::isfinite(value)) return caption;
  }
  for (float v : in.Silencer_RequiredAttenuation) {
    if (!std::isfinite(v)) return "Requested attenuation";
  }
  for (float v : in.Silencer_FanSoundPower) {
    if (!std::isfinite(v)) return "Sound power of the fan";
  }
  return std::nullopt;
}

std::string JoinOctaves(const Octaves& levels) {
  std::string line;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) line += ' ';
    // Rounds to whole decibels: 80.4 is written as "80" and 80.6 as "81". The memory keeps the
    // unrounded value until the project is opened again.
    line += platform::Format("%-1.0f", static_cast<double>(levels[i]));
  }
  return line;
}

}  // namespace

void NewProject(SilencerState& state) {
  SilencerHeader& header = state.Header;
  // Replacing the whole header also empties the path, which makes SaveNeedsDialog ask for one at
  // the next Save.
  header = SilencerHeader{};
  header.SilencerProject_FileName = kNewProjectFileName;

  SilencerInput& in = state.Input;
  in.Silencer_Series = 0;
  in.Splitter_Thickness = 0;
  in.Silencer_AirFlow = 0;
  in.Silencer_MaxVelocity = 0;
  in.Silencer_MaxPressureDrop = 0;
  in.Silencer_MaxSoundPower = 0;
  in.Silencer_RequiredAttenuation = {};
  in.Silencer_FanSoundPower = {};
  in.Option_PerforatedSheet = 0;
  in.Option_Foil = 0;
  in.Option_Screen = 0;
  in.Option_GuideRails = 0;

  ClearResults(state.Result);
  ResetLengthSearch(state.Search);
  MarkProjectSaved(state);
}

void MarkProjectSaved(SilencerState& state) { state.Baseline.fileText = ProjectFileText(state); }

// Renders the project again and compares the bytes. Paths, results and the length search are not
// in that text, so changing them does not count, and neither does going from 66.670 to 66.671.
bool HasUnsavedChanges(const SilencerState& state) {
  return ProjectFileText(state) != state.Baseline.fileText;
}

std::string WindowTitle(const SilencerHeader& header) {
  return "Tarvo RQ - " + header.SilencerProject_FileName;
}

std::string StoreProjectText(std::string_view typed) {
  std::string text(typed);
  for (char& c : text) {
    // Each character is replaced by one blank, so a CR LF becomes two and the length stays the
    // same.
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';  // the reader refuses a NUL
  }
  if (text.size() > kProjectTextCapacity) {
    // `text[cut]` is the first byte to be dropped. With 254 letters and a two-byte character, byte
    // 255 is a continuation byte, so the cut moves back to 254 and the whole character goes.
    size_t cut = kProjectTextCapacity;
    // Do not keep the first bytes of a character whose last bytes are cut off.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  return text;
}

std::string ProjectFileText(const SilencerState& state) {
  std::string out;
  for (const std::string* text : Texts(state.Header)) {
    // Applied again here because a text may have reached the header without passing through the
    // dialog. A line break left in one would push the number lines down, and the reader would look
    // for them in the wrong place.
    out += StoreProjectText(*text);
    out += kLineEnd;
  }

  const SilencerInput& in = state.Input;
  auto f = [](float v) { return platform::Format("%-1.2f", static_cast<double>(v)); };
  auto d = [](int v) { return platform::Format("%d", v); };
  // Same order as Line6Fields. Splitter_Distance stands before Splitter_Count here, while the
  // edits in OpenedEditTexts have them the other way round.
  const std::string fields[kLine6Fields] = {d(in.Silencer_Series),
                                            f(in.Splitter_Thickness),
                                            f(in.Silencer_Width),
                                            f(in.Silencer_Height),
                                            f(in.Silencer_Length),
                                            f(in.Splitter_Distance),
                                            d(in.Splitter_Count),
                                            f(in.Silencer_AirFlow),
                                            f(in.Silencer_MaxVelocity),
                                            f(in.Silencer_MaxPressureDrop),
                                            f(in.Silencer_MaxSoundPower),
                                            d(in.Option_PerforatedSheet),
                                            d(in.Option_Foil),
                                            d(in.Option_Screen),
                                            d(in.Option_GuideRails)};
  for (int i = 0; i < kLine6Fields; ++i) {
    if (i > 0) out += ' ';
    out += fields[i];
  }
  out += kLineEnd;
  out += JoinOctaves(in.Silencer_RequiredAttenuation);
  out += kLineEnd;
  out += JoinOctaves(in.Silencer_FanSoundPower);
  out += kLineEnd;
  return out;
}

platform::Result<void> OpenProject(SilencerState& state, const std::string& path) {
  // What a killed save of this project left beside it goes now, not only at the next save;
  // also when that save was the first, killed before its file existed.
  platform::RemoveSaveTemporaries(path);
  auto text = platform::ReadWholeFile(path);
  if (!text) {
    return platform::Fail("Error: Can not open the project file !\n" + path + ": " +
                          DescribeFileReason(text.error()));
  }
  // Parsing works on copies because ParseProject may fail halfway, with the texts and some numbers
  // already stored. The state is assigned only after it succeeds.
  SilencerHeader header = state.Header;
  SilencerInput input = state.Input;
  if (auto parsed = ParseProject(path, *text, header, input); !parsed) return parsed;

  header.SilencerProject_FilePath = path;
  header.SilencerProject_FileName = FileNameOf(path);
  state.Header = std::move(header);
  state.Input = input;
  ClearResults(state.Result);
  ResetLengthSearch(state.Search);
  // Comes after the header and inputs are in place, since the baseline is rendered from them.
  // Being rendered rather than taken from the file, it leaves a file with LF line ends or remarks
  // unchanged until an input is edited.
  MarkProjectSaved(state);
  return {};
}

bool SaveNeedsDialog(const SilencerHeader& header) {
  if (header.SilencerProject_FilePath.empty()) return true;
  // With an error code the query does not throw on a file system error; it returns false, and Save
  // then asks for a path.
  std::error_code ec;
  return !std::filesystem::is_regular_file(header.SilencerProject_FilePath, ec);
}

platform::Result<void> SaveProject(SilencerState& state, const std::string& path) {
  if (path.empty()) return platform::Fail("Error: Can not write the project file !\nno file name");
  // Checked before ReplaceFile, so a project with such a number leaves the older file on disk
  // untouched.
  if (auto field = NonFiniteField(state.Input)) {
    return platform::Fail("Error: Can not write the project file !\n" + path + ": " + *field +
                          " is not a valid number");
  }
  if (auto written = platform::ReplaceFile(path, ProjectFileText(state)); !written) {
    return platform::Fail("Error: Can not write the project file !\n" + path + ": " +
                          DescribeFileReason(written.error()));
  }
  // Path and name change only after the write has succeeded, so a failed Save As leaves the
  // project tied to its former file.
  state.Header.SilencerProject_FilePath = path;
  state.Header.SilencerProject_FileName = FileNameOf(path);
  MarkProjectSaved(state);
  return {};
}

std::array<EditText, 11> OpenedEditTexts(const SilencerInput& in) {
  // For the geometry and the air flow a zero means leaving the edit alone, so what stands there
  // stays. FormatWithin keeps the text within the length an edit holds.
  auto shown = [](float v, const char* format) -> EditText {
    if (v == 0) return std::nullopt;
    return platform::FormatWithin(platform::kNumberTextLength, format, static_cast<double>(v));
  };
  // For the limits a zero gives an empty text, which clears whatever the previous project had in
  // the edit.
  auto emptied = [](float v) -> EditText {
    if (v == 0) return std::string();
    return platform::FormatWithin(platform::kNumberTextLength, "%1.1f", static_cast<double>(v));
  };
  // The order is that of the edits, not of the file: the count comes before the distance. The last
  // entry shows only the third octave band, 250 Hz, of the requested attenuation.
  return {shown(in.Splitter_Thickness, "%1.0f"),
          shown(in.Silencer_Width, "%1.1f"),
          shown(in.Silencer_Height, "%1.1f"),
          shown(in.Silencer_Length, "%1.1f"),
          in.Splitter_Count == 0 ? EditText() : EditText(platform::Format("%d", in.Splitter_Count)),
          shown(in.Splitter_Distance, "%1.1f"),
          shown(in.Silencer_AirFlow, "%1.1f"),
          emptied(in.Silencer_MaxVelocity),
          emptied(in.Silencer_MaxPressureDrop),
          emptied(in.Silencer_MaxSoundPower),
          emptied(in.Silencer_RequiredAttenuation[2])};
}

}  // namespace rq
