#include "data/generator.h"

namespace sample_data {

platform::Result<void> WriteGrillePictures(const std::string& /*folder*/) { return {}; }

}  // namespace sample_data
