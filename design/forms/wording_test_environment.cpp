// The design program's wording for every form test of this binary, as its main sets it.
#include <gtest/gtest.h>

#include "design/project/wording.h"

namespace mur5 {
namespace {

class WordingEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { platform::SetProgramWording(Wording()); }
};

[[maybe_unused]] ::testing::Environment* const kWording =
    ::testing::AddGlobalTestEnvironment(new WordingEnvironment);

}  // namespace
}  // namespace mur5
