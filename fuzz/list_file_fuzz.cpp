// The silencer list project.nal as the "List" window reads it: any file reads as at most 127
// positions, each from a line of its own with a key of at most 49 characters and four finite
// numbers; deleting a position takes out exactly that line and keeps every other one.
// The first byte chooses the position to delete, the rest is the file.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/core/text_file.h"
#include "silencer/core/saved_list.h"

namespace {

using air_fuzz::Check;

// The lines of `text` without their line ends, each ended by LF, CR LF or a CR alone.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t brk = text.find_first_of("\r\n", start);
    if (brk == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, brk - start));
    start = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int position = data[0] % 130;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string path = air_fuzz::WriteScratchFile("project.nal", bytes);

  rq::SavedSilencerList list;
  auto reading = rq::ReadSavedList(path, list);
  Check(reading.has_value(), "a list file that fits in memory is refused");
  Check(list.SavedList_Count >= 0 && list.SavedList_Count <= rq::kSavedListCapacity,
        "the list holds more positions than it can");
  Check(list.SavedList_Count + reading->skippedLines <= reading->lines,
        "more positions and skipped lines than lines");
  for (int i = 0; i < list.SavedList_Count; ++i) {
    Check(list.SavedList_Keys[i].size() <= rq::kSavedKeyCapacity, "a key longer than its slot");
    Check(std::isfinite(list.SavedList_AirFlow[i]) && std::isfinite(list.SavedList_De250[i]) &&
              std::isfinite(list.SavedList_Volume[i]) && std::isfinite(list.SavedList_Mass[i]),
          "a value that is not a number");
    Check(i == 0 || list.SavedList_FileLine[i] > list.SavedList_FileLine[i - 1],
          "two positions from one line");
    Check(list.SavedList_FileLine[i] < reading->lines, "a position from a line not in the file");
    Check(!rq::SavedListRow(list, i)[0].empty(), "a row without its number");
  }

  const bool inList = position < list.SavedList_Count;
  Check(rq::DeleteSavedPosition(path, list, position).has_value(), "a delete is refused");
  std::vector<std::string> expected = Lines(bytes);
  if (inList) expected.erase(expected.begin() + list.SavedList_FileLine[position]);
  auto written = platform::ReadWholeFile(path);
  Check(written.has_value() && Lines(*written) == expected, "a delete changed other lines");
  rq::SavedSilencerList again;
  auto reread = rq::ReadSavedList(path, again);
  Check(reread.has_value(), "the list does not read after a delete");
  Check(reread->lines == reading->lines - (inList ? 1 : 0), "a delete took out other lines");
  Check(again.SavedList_Count >= list.SavedList_Count - (inList ? 1 : 0),
        "a delete lost positions");
  return 0;
}
