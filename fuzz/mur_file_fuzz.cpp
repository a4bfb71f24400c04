// The design program's project file: any bytes either are refused or read as a project that
// saves and opens again with the same texts; any project the program holds saves as a file it
// opens again. Input "W..." builds a project from the bytes, anything else is read as a file.
#include <cmath>
#include <string>

#include "design/project/mur_fields.h"
#include "design/project/mur_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using air_fuzz::Check;

std::string TextsOf(const mur5::ProjectState& s) {
  return s.Project_Name + '\n' + s.Project_User + '\n' + s.Project_Object + '\n' +
         s.Project_Designer + '\n' + s.Project_Info;
}

// Writes `state`, reads it back and writes that again: both must read, the texts come back as
// written, and the third writing is the second (one save settles every "%1.2f" rounding).
// `opened` says that `state` was read from a file, whose texts then save whole.
void CheckSavesAndOpens(const mur5::ProjectState& state, bool opened) {
  mur5::MurText first = mur5::FormatMurFile(state);
  if (opened) Check(first.replacedChars == 0, "an opened project's texts do not save whole");
  auto read = mur5::ParseMurFile(mur5::ProjectState{}, first.bytes, "fuzz.mur");
  Check(read.has_value(), "a saved project does not open");
  if (opened) Check(TextsOf(*read) == TextsOf(state), "the texts change on open, save, open");
  mur5::MurText second = mur5::FormatMurFile(*read);
  Check(second.replacedChars == 0, "an opened project's texts do not save whole");
  auto again = mur5::ParseMurFile(mur5::ProjectState{}, second.bytes, "fuzz.mur");
  Check(again.has_value(), "a project saved twice does not open");
  Check(TextsOf(*again) == TextsOf(*read), "the texts change on open, save, open");
  Check(mur5::FormatMurFile(*again).bytes == second.bytes, "saving again changes the file");
}

void ReadAnyFile(std::string_view bytes) {
  mur5::ProjectState current;
  current.Project_Name = "unchanged";
  auto read = mur5::ParseMurFile(current, bytes, "fuzz.mur");
  Check(current.Project_Name == "unchanged", "reading changed the open project");
  if (!read) {
    Check(!read.error().message.empty(), "a refused file has no message");
    return;
  }
  CheckSavesAndOpens(*read, true);
}

void SaveAnyProject(air_fuzz::FuzzInput& in) {
  mur5::ProjectState s;
  for (std::string* text :
       {&s.Project_Name, &s.Project_User, &s.Project_Object, &s.Project_Designer}) {
    *text = in.Text(300);
  }
  s.Project_Info = in.Text(1100);
  for (const mur5::MurField& field : mur5::MurFields()) {
    if (field.integer)
      s.*field.integer = static_cast<int>(in.Word());
    else
      s.*field.real = in.Float();
  }
  CheckSavesAndOpens(s, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  air_fuzz::ReadOrSave(data, size, ReadAnyFile, SaveAnyProject);
  return 0;
}
