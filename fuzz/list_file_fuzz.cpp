// The silencer list project.nal as the "List" window reads it: any file reads as at most 127
// positions, each from a line of its own with a key of at most 49 characters and four finite
// numbers; deleting a position takes out exactly that line and keeps every other byte.
// The first byte chooses the position to delete, the rest is the file.
#include <cmath>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/core/text_file.h"
#include "silencer/core/saved_list.h"

namespace {

using air_fuzz::Check;

// Where line `index` of `text` starts.
std::size_t LineStart(const std::string& text, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
  return start;
}

// The bytes of line `index` of `text` with its line break, if any.
std::string LineOf(const std::string& text, int index) {
  const std::size_t start = LineStart(text, index);
  const std::size_t brk = text.find('\n', start);
  return text.substr(start, brk == std::string::npos ? std::string::npos : brk - start + 1);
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
  const std::string removed = inList ? LineOf(bytes, list.SavedList_FileLine[position]) : "";
  Check(rq::DeleteSavedPosition(path, list, position).has_value(), "a delete is refused");
  if (inList) {
    std::string expected = bytes;
    expected.erase(LineStart(bytes, list.SavedList_FileLine[position]), removed.size());
    auto written = platform::ReadWholeFile(path);
    Check(written.has_value() && *written == expected, "a delete changed other bytes");
  }
  rq::SavedSilencerList again;
  auto reread = rq::ReadSavedList(path, again);
  Check(reread.has_value(), "the list does not read after a delete");
  Check(reread->lines == reading->lines - (inList ? 1 : 0), "a delete took out other lines");
  Check(again.SavedList_Count >= list.SavedList_Count - (inList ? 1 : 0),
        "a delete lost positions");
  return 0;
}
