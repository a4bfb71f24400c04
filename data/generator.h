#pragma once
// The parts of the sample-data generator. Each writes its files into `folder` (with a trailing
// '/') and returns an error naming the file it could not write.

#include <string>

#include "platform/core/error.h"

namespace sample_data {

platform::Result<void> WriteLogos(const std::string& folder);
platform::Result<void> WriteNozzleTables(const std::string& folder);
platform::Result<void> WriteNozzlePictures(const std::string& folder);
platform::Result<void> WriteSilencerTables(const std::string& folder);
platform::Result<void> WriteGrillePictures(const std::string& folder);
platform::Result<void> WriteDiffuserPictures(const std::string& folder);
platform::Result<void> WriteSlotPictures(const std::string& folder);
platform::Result<void> WriteDuctPictures(const std::string& folder);
platform::Result<void> WriteGrilleTables(const std::string& folder);
platform::Result<void> WriteCriteriaTables(const std::string& folder);
platform::Result<void> WriteSwirlTables(const std::string& folder);
platform::Result<void> WriteCeilingSoundTables(const std::string& folder);
platform::Result<void> WriteVarDiffuserTables(const std::string& folder);
platform::Result<void> WriteSlotTables(const std::string& folder);
platform::Result<void> WriteDuctTables(const std::string& folder);

}  // namespace sample_data
