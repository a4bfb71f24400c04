#pragma once
// The parts of the sample-data generator. Each writes its files into `folder` (with a trailing
// '/') and returns an error naming the file it could not write.

#include <string>

#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace sample_data {

platform::Result<void> WriteLogos(const std::string& folder);
platform::Result<void> WriteNozzleTables(const std::string& folder);
platform::Result<void> WriteNozzlePictures(const std::string& folder);
platform::Result<void> WriteSilencerTables(const std::string& folder);
platform::Result<void> WriteGrillePictures(const std::string& folder);
platform::Result<void> WriteDiffuserPictures(const std::string& folder);
platform::Result<void> WriteSlotPictures(const std::string& folder);
platform::Result<void> WriteRoundSlotPictures(const std::string& folder);
platform::Result<void> WriteJetTypePictures(const std::string& folder);
platform::Result<void> WriteGrilleTables(const std::string& folder);
platform::Result<void> WriteCriteriaTables(const std::string& folder);
platform::Result<void> WriteSwirlTables(const std::string& folder);
platform::Result<void> WriteCeilingSoundTables(const std::string& folder);
platform::Result<void> WriteVarDiffuserTables(const std::string& folder);
platform::Result<void> WriteSlotTables(const std::string& folder);
platform::Result<void> WriteRoundSlotTables(const std::string& folder);
// After the silencer tables: the sample projects of both programs (sample_projects.cpp), each
// only where no file of its name is yet.
platform::Result<void> WriteSampleProjects(const std::string& folder);

// The sample design project as the design form holds it once shown (the grille's size data
// derived from its size).
mur5::ProjectState SampleDesignProject();

}  // namespace sample_data
