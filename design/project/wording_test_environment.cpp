// The design program's wording for every test of this binary, as its main sets it: the checks
// word their messages with the program's caption and icon.
#include <gtest/gtest.h>

#include "design/project/wording.h"
#include "platform/testing/test_services.h"

[[maybe_unused]] static ::testing::Environment* const kWording =
    ::testing::AddGlobalTestEnvironment(new air_testing::WordingEnvironment(mur5::Wording()));
