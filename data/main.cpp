// Writes the sample product data of both programs into the folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <string>

#include <QGuiApplication>

#include "data/generator.h"

// Runs the writers one after another on a single folder and stops at the first error, leaving what
// earlier writers produced in place. The exit code is 0 when all succeed, 1 when a writer fails
// and 2 on wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample_data <program folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);  // fonts for the pictures
  std::string folder = argv[1];
  // Paths are built by plain concatenation: without the slash, "out" would give
  // "outsample_office.mur" beside the folder.
  if (folder.back() != '/') folder += '/';
  std::filesystem::create_directories(folder);

  using Writer = platform::Result<void> (*)(const std::string&);
  // WriteSampleProjects must stay behind WriteSilencerTables, whose tables its silencer checks
  // use.
  for (Writer write :
       {sample_data::WriteLogos, sample_data::WriteNozzleTables, sample_data::WriteNozzlePictures,
        sample_data::WriteSilencerTables, sample_data::WriteGrillePictures,
        sample_data::WriteDiffuserPictures, sample_data::WriteSlotPictures,
        sample_data::WriteRoundSlotPictures, sample_data::WriteJetTypePictures,
        sample_data::WriteGrilleTables, sample_data::WriteCriteriaTables,
        sample_data::WriteSwirlTables, sample_data::WriteCeilingSoundTables,
        sample_data::WriteVarDiffuserTables, sample_data::WriteSlotTables,
        sample_data::WriteRoundSlotTables, sample_data::WriteSampleProjects}) {
    if (auto done = write(folder); !done) {
      std::fprintf(stderr, "sample_data: %s\n", done.error().message.c_str());
      return 1;
    }
  }
  return 0;
}
