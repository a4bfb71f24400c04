// Test main for calculation code: a NaN or infinity from a zero divisor or an invalid
// operation stops the test at the faulty line instead of slipping into a result.
#include <cfenv>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
  return RUN_ALL_TESTS();
}
