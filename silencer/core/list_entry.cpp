#include "silencer/core/list_entry.h"

#include <cerrno>
#include <string_view>

#include "platform/core/text.h"
#include "platform/core/text_file.h"
#include "silencer/core/silencer_evaluation.h"
#include "silencer/core/saved_list.h"
#include "silencer/core/silencer_key.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

constexpr int k250 = 2;  // the 250 Hz band

std::unexpected<platform::Error> NotAppended(const std::string& path,
                                             const platform::Error& error) {
  return platform::Fail("Error: Can not add the silencer to the list !\n" + path + ": " +
                        DescribeFileReason(error));
}

}  // namespace

std::string ListEntryKey(const SilencerInput& in) {
  return SilencerKey(in, in.Silencer_Width, in.Silencer_Height, in.Silencer_Length,
                     in.Splitter_Distance, in.Splitter_Count, kListMarks);
}

void ComputeListEntryResults(SilencerState& state) {
  const SilencerInput& in = state.Input;
  state.Result.Result_Attenuation[k250] =
      AttenuationOf(state.Tables, in.Splitter_Thickness, kBandFrequencies[k250],
                    in.Splitter_Distance, in.Silencer_Length);
  EvaluateSilencer(state, EvaluationSteps{.mass = true});
}

std::string ListEntryLine(const SilencerState& state) {
  const SilencerInput& in = state.Input;
  const float volume = platform::ToStoredFloat(double(in.Silencer_Width) * in.Silencer_Height *
                                               in.Silencer_Length * 1e-9);
  return platform::Format("%s %1.0f %1.0f %1.2f %1.0f\n", ListEntryKey(in).c_str(),
                          in.Silencer_AirFlow, state.Result.Result_Attenuation[k250], volume,
                          state.Result.Result_Mass);
}

platform::Result<void> AppendListEntry(const std::string& path, const std::string& line) {
  std::string list;
  if (auto read = platform::ReadWholeFile(path)) {
    list = std::move(*read);
  } else if (read.error().systemError != ENOENT) {
    return NotAppended(path, read.error());
  }
  if (ListLineCount(list) >= kListCapacity) {
    return platform::Fail(
        platform::Format("Error: The list of silencers is full !\n%s holds %d silencers.",
                         path.c_str(), kListCapacity));
  }
  // The new line ends as the file's lines do, so that an old editor's file stays one.
  const std::string lineEnd(ListLineEnd(list));
  if (!list.empty() && list.back() != '\n' && list.back() != '\r') list += lineEnd;
  std::string_view body(line);
  if (body.ends_with('\n')) body.remove_suffix(1);
  if (body.ends_with('\r')) body.remove_suffix(1);
  list.append(body);
  list += lineEnd;
  if (auto written = platform::ReplaceFile(path, list); !written) {
    return NotAppended(path, written.error());
  }
  return {};
}

}  // namespace rq
