// The silencer program's project file: any file either is refused, leaving the open project
// as it was, or opens as a project that saves and opens again with the same texts and
// numbers; any project the program holds either is refused by Save with a message or saves as
// a file it opens again. Input "W..." builds a project from the bytes, anything else is a file.
#include <cmath>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/core/text.h"
#include "silencer/core/project_file.h"

namespace {

using air_fuzz::Check;

// What Open may change, as one text.
std::string Snapshot(const rq::SilencerState& s) {
  std::string out = rq::ProjectFileText(s) + s.Header.SilencerProject_FilePath + '\n' +
                    s.Header.SilencerProject_FileName + '\n';
  out += platform::Format("%a %a %a %a %a %a %a", static_cast<double>(s.Result.Result_Velocity),
                          static_cast<double>(s.Result.Result_PressureDrop),
                          static_cast<double>(s.Result.Result_Mass),
                          static_cast<double>(s.Result.Result_Attenuation[0]),
                          static_cast<double>(s.Search.LengthSearch_Min),
                          static_cast<double>(s.Search.LengthSearch_Max),
                          static_cast<double>(s.Search.LengthSearch_Step));
  return out;
}

rq::SilencerState OpenProject() {
  rq::SilencerState s;
  s.Header.SilencerProject_Name = "unchanged";
  s.Header.SilencerProject_FilePath = "/nowhere/open.pro";
  s.Header.SilencerProject_FileName = "open.pro";
  s.Input.Silencer_Width = 1200;
  s.Result.Result_Velocity = 7;
  s.Search.LengthSearch_Step = 50;
  return s;
}

std::string TextsOf(const rq::SilencerHeader& h) {
  return h.SilencerProject_Name + '\n' + h.SilencerProject_Customer + '\n' +
         h.SilencerProject_Reference + '\n' + h.SilencerProject_Designer + '\n' +
         h.SilencerProject_Info;
}

// Saves `state`, opens the file, saves that and opens it again: the second file is the first
// (one save settles every "%1.2f" rounding). `opened` says that `state` was read from a file,
// whose texts then come back as they were read.
void CheckSavesAndOpens(rq::SilencerState state, bool opened) {
  std::string path = air_fuzz::ScratchFolder() + "/saved.pro";
  auto saved = rq::SaveProject(state, path);
  if (!saved) {
    Check(!saved.error().message.empty(), "a refused save has no message");
    return;
  }
  rq::SilencerState read;
  Check(rq::OpenProject(read, path).has_value(), "a saved project does not open");
  if (opened) {
    Check(TextsOf(read.Header) == TextsOf(state.Header), "the texts change on open, save, open");
  }
  // The second save writes the same bytes as SaveProject, without its file replacing.
  std::string first = rq::ProjectFileText(read);
  air_fuzz::WriteScratchFile("saved.pro", first);
  rq::SilencerState again;
  Check(rq::OpenProject(again, path).has_value(), "a project saved twice does not open");
  Check(rq::ProjectFileText(again) == first, "open, save, open changes the file");
}

void ReadAnyFile(std::string_view bytes) {
  std::string path = air_fuzz::WriteScratchFile("fuzz.pro", bytes);
  rq::SilencerState state = OpenProject();
  const std::string before = Snapshot(state);
  auto opened = rq::OpenProject(state, path);
  if (!opened) {
    Check(!opened.error().message.empty(), "a refused file has no message");
    Check(Snapshot(state) == before, "a refused file changed the open project");
    return;
  }
  CheckSavesAndOpens(state, true);
}

void SaveAnyProject(air_fuzz::FuzzInput& in) {
  rq::SilencerState s;
  rq::SilencerHeader& h = s.Header;
  for (std::string* text :
       {&h.SilencerProject_Name, &h.SilencerProject_Customer, &h.SilencerProject_Reference,
        &h.SilencerProject_Designer, &h.SilencerProject_Info}) {
    *text = in.Text(300);
  }
  rq::SilencerInput& i = s.Input;
  for (int* v : {&i.Silencer_Series, &i.Splitter_Count, &i.Option_PerforatedSheet, &i.Option_Foil,
                 &i.Option_Screen, &i.Option_GuideRails}) {
    *v = static_cast<int>(in.Word());
  }
  for (float* v : {&i.Splitter_Thickness, &i.Silencer_Width, &i.Silencer_Height, &i.Silencer_Length,
                   &i.Splitter_Distance, &i.Silencer_AirFlow, &i.Silencer_MaxVelocity,
                   &i.Silencer_MaxPressureDrop, &i.Silencer_MaxSoundPower}) {
    *v = in.Float();
  }
  for (float& v : i.Silencer_RequiredAttenuation) v = in.Float();
  for (float& v : i.Silencer_FanSoundPower) v = in.Float();
  CheckSavesAndOpens(s, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  air_fuzz::ReadOrSave(data, size, ReadAnyFile, SaveAnyProject);
  return 0;
}
