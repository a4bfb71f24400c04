// With batch_local_double_test.cpp, compiled in one batch: each file has a helper `Width` of
// its own. Each file's names live in its own namespace, so each file calls its own helper;
// were the two files' names in one shared anonymous namespace, the other file's Width(3) would
// call this int overload (75 instead of 0.075).
#include <gtest/gtest.h>

namespace air_testing {
namespace batch_local_int_test {
namespace {

int Width(int millimetres) { return 25 * millimetres; }

TEST(BatchLocalNames, EachFileCallsItsOwnIntHelper) { EXPECT_EQ(Width(3), 75); }

}  // namespace
}  // namespace batch_local_int_test
}  // namespace air_testing
