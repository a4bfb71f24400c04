#include "silencer/core/saved_list.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/text.h"
#include "platform/core/text_file.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

// One line of the file: where it starts and its length without the line break.
struct FileLine {
  std::size_t start = 0, length = 0, end = 0;  // end: after the line break, if any
};

// The lines of the text: each ends at LF, CR LF or a CR alone (as old editors and some
// transfers write them), the last also at the end of the text.
std::vector<FileLine> SplitLines(std::string_view text) {
  std::vector<FileLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t brk = text.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
      lines.push_back(FileLine{start, text.size() - start, text.size()});
      break;
    }
    const bool crLf = text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n';
    lines.push_back(FileLine{start, brk - start, brk + (crLf ? 2 : 1)});
    start = lines.back().end;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The blank-separated fields of a line, at most `count`.
std::vector<std::string_view> Fields(std::string_view line, std::size_t count) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (fields.size() < count) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    const std::size_t from = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    fields.push_back(line.substr(from, i - from));
  }
  return fields;
}

// A whole field as a finite number, in every locale.
bool ReadField(std::string_view field, float& value) {
  if (field.size() > 1 && field[0] == '+' && field[1] != '-') field.remove_prefix(1);
  const char* end = field.data() + field.size();
  float v = 0;
  const auto [ptr, ec] = std::from_chars(field.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
  value = v;
  return true;
}

struct ParsedLine {
  std::string key;
  float airFlow = 0, de250 = 0, volume = 0, mass = 0;
};

bool ParseLine(std::string_view line, ParsedLine& out) {
  const std::vector<std::string_view> f = Fields(line, 5);
  // A key holding a NUL is binary data, no key the program writes: such a line is not read.
  if (f.size() < 5 || f[0].size() > kSavedKeyCapacity ||
      f[0].find('\0') != std::string_view::npos) {
    return false;
  }
  ParsedLine parsed;
  parsed.key = std::string(f[0]);
  if (!ReadField(f[1], parsed.airFlow) || !ReadField(f[2], parsed.de250) ||
      !ReadField(f[3], parsed.volume) || !ReadField(f[4], parsed.mass))
    return false;
  out = std::move(parsed);
  return true;
}

// The file's text; a missing file is an empty one.
platform::Result<std::string> ReadListFile(const std::string& path, const char* failure) {
  // What a killed save of the list left goes first, also when that save was the first one and
  // was killed before the file existed.
  platform::RemoveSaveTemporaries(path);
  auto read = platform::ReadWholeFile(path);
  if (read) return std::move(*read);
  if (read.error().systemError == ENOENT) return std::string{};
  return platform::Fail(std::string(failure) + "\n" + path + ": " +
                        DescribeFileReason(read.error()));
}

// The lines of `text` that `dropped` does not name, each with its own line end. An empty line
// ended by LF after a line ended by a CR alone would read as that line's CR LF: it is ended by
// a CR as well, so that no line is lost.
template <class Dropped>
std::string KeptLines(std::string_view text, const std::vector<FileLine>& lines, Dropped dropped) {
  std::string kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (dropped(static_cast<int>(i))) continue;
    const std::string_view bytes = text.substr(lines[i].start, lines[i].end - lines[i].start);
    kept += bytes == "\n" && kept.ends_with('\r') ? std::string_view("\r") : bytes;
  }
  return kept;
}

constexpr const char* kNotRead = "Error: Can not read the list of silencers !";
constexpr const char* kNotChanged = "Error: Can not change the list of silencers !";

platform::Result<void> Replace(const std::string& path, std::string_view bytes) {
  if (auto written = platform::ReplaceFile(path, bytes); !written) {
    return platform::Fail(std::string(kNotChanged) + "\n" + path + ": " +
                          DescribeFileReason(written.error()));
  }
  return {};
}

}  // namespace

platform::Result<SavedListReading> ReadSavedList(const std::string& path, SavedSilencerList& list) {
  list.SavedList_Count = 0;
  auto text = ReadListFile(path, kNotRead);
  if (!text) return std::unexpected(text.error());
  const std::vector<FileLine> lines = SplitLines(*text);
  SavedListReading reading;
  reading.lines = static_cast<int>(lines.size());
  for (int i = 0; i < reading.lines; ++i) {
    ParsedLine parsed;
    const std::string_view line = std::string_view(*text).substr(lines[i].start, lines[i].length);
    if (!ParseLine(line, parsed)) {
      ++reading.skippedLines;
      continue;
    }
    if (list.SavedList_Count == kSavedListCapacity) {
      reading.truncated = true;
      break;
    }
    const int k = list.SavedList_Count++;
    list.SavedList_Keys[k] = std::move(parsed.key);
    list.SavedList_AirFlow[k] = parsed.airFlow;
    list.SavedList_De250[k] = parsed.de250;
    list.SavedList_Volume[k] = parsed.volume;
    list.SavedList_Mass[k] = parsed.mass;
    list.SavedList_FileLine[k] = i;
  }
  return reading;
}

std::string SavedListNotice(const std::string& path, const SavedListReading& reading) {
  std::string notice;
  if (reading.truncated) {
    notice = platform::Format(
        "Error: The list holds more than %d silencers !\n%s: only the first %d are shown.",
        kSavedListCapacity, path.c_str(), kSavedListCapacity);
  }
  if (reading.skippedLines > 0) {
    if (!notice.empty()) notice += "\n";
    notice += platform::Format(
        "Error: %d line(s) of the list can not be read !\n%s: they are not shown and stay in the "
        "file.",
        reading.skippedLines, path.c_str());
  }
  return notice;
}

SavedListTexts SavedListRow(const SavedSilencerList& list, int i) {
  return SavedListTexts{platform::Format("%d", i + 1),
                        list.SavedList_Keys[i],
                        platform::Format("%1.0f m3/h", list.SavedList_AirFlow[i]),
                        platform::Format("%1.0f dB", list.SavedList_De250[i]),
                        platform::Format("%1.1f m3", list.SavedList_Volume[i]),
                        platform::Format("%1.0f kg", list.SavedList_Mass[i])};
}

platform::Result<void> DeleteSavedPosition(const std::string& path, const SavedSilencerList& list,
                                           int position) {
  if (position < 0 || position >= list.SavedList_Count) return {};
  auto text = ReadListFile(path, kNotChanged);
  if (!text) return std::unexpected(text.error());
  const std::vector<FileLine> lines = SplitLines(*text);
  const int target = list.SavedList_FileLine[position];
  if (target < 0 || target >= static_cast<int>(lines.size())) return {};
  return Replace(path, KeptLines(*text, lines, [&](int i) { return i == target; }));
}

platform::Result<void> DeleteAllSaved(const std::string& path) {
  auto text = ReadListFile(path, kNotChanged);
  if (!text) return std::unexpected(text.error());
  // The positions as a reading shows them go; every line it does not show stays.
  const std::vector<FileLine> lines = SplitLines(*text);
  std::vector<bool> shown(lines.size());
  int count = 0;
  for (std::size_t i = 0; i < lines.size() && count < kSavedListCapacity; ++i) {
    ParsedLine parsed;
    shown[i] = ParseLine(std::string_view(*text).substr(lines[i].start, lines[i].length), parsed);
    count += shown[i] ? 1 : 0;
  }
  return Replace(path, KeptLines(*text, lines, [&](int i) { return shown[i]; }));
}

std::string_view ListLineEnd(std::string_view text) {
  const std::vector<FileLine> lines = SplitLines(text);
  if (lines.empty() || lines[0].end == lines[0].start + lines[0].length) return "\n";
  return text.substr(lines[0].start + lines[0].length,
                     lines[0].end - lines[0].start - lines[0].length);
}

int ListLineCount(std::string_view text) { return static_cast<int>(SplitLines(text).size()); }

}  // namespace rq
