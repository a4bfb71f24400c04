#include "silencer/core/length_setting_text.h"

#include <chrono>

#include <gtest/gtest.h>

#include "platform/core/scripted_services.h"

namespace rq {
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

}  // namespace
}  // namespace rq
