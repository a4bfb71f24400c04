// The second file of the pair with batch_local_int_test.cpp (see there): an int argument still
// reaches this file's double helper.
#include <gtest/gtest.h>

namespace air_testing {
namespace batch_local_double_test {
namespace {

double Width(double metres) { return 0.025 * metres; }

TEST(BatchLocalNames, EachFileCallsItsOwnDoubleHelper) { EXPECT_DOUBLE_EQ(Width(3), 0.075); }

}  // namespace
}  // namespace batch_local_double_test
}  // namespace air_testing
