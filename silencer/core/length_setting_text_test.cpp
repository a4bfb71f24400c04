#include "silencer/core/length_setting_text.h"

#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/scripted_services.h"
#include "platform/core/text.h"

namespace rq {
namespace length_setting_text_test {
namespace {

using namespace std::chrono_literals;

TEST(LengthSettingText, ShortestFormThatReadsBack) {
  EXPECT_EQ(LengthSettingText(500), "500");
  EXPECT_EQ(LengthSettingText(3000), "3000");
  EXPECT_EQ(LengthSettingText(250), "250");
  EXPECT_EQ(LengthSettingText(62.5f), "62.5");
  EXPECT_EQ(LengthSettingText(1234567), "1234567");
  EXPECT_EQ(LengthSettingText(0.1f), "0.1");
}

// OK without a change stores what was shown: the largest float and an infinity (typed as
// "1e39") included.
TEST(LengthSettingText, ReadsBackAsTheStoredValue) {
  for (float v : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::denorm_min(), 0.1f, 3000.0f}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(platform::ReadFloat(LengthSettingText(v)), v);
  }
}

}  // namespace
}  // namespace length_setting_text_test
}  // namespace rq
