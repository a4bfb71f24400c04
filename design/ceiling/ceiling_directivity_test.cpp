// The ceiling directivity's steps, each from its lower bound on.
#include "design/ceiling/ceiling_directivity.h"

#include <gtest/gtest.h>

namespace mur5::ceiling {
namespace {

TEST(CeilingDirectivityTest, StepsFromTheirLowerBounds) {
  // Pairs such as 199.9 and 200 sit on both sides of a bound, so a step taken too early or
  // interpolated (2.6 to 3.0) would fail. Zero and -5 check the value below the table, 1e9 the
  // last step.
  struct Case {
    int line;
    float x;
    float q;
  } cases[] = {
      {__LINE__, 0, 2.0f},       {__LINE__, 29.99f, 2.0f},  {__LINE__, 30, 2.1f},
      {__LINE__, 39.99f, 2.1f},  {__LINE__, 40, 2.2f},      {__LINE__, 50, 2.3f},
      {__LINE__, 69.99f, 2.3f},  {__LINE__, 70, 2.4f},      {__LINE__, 80, 2.5f},
      {__LINE__, 100, 2.6f},     {__LINE__, 199.9f, 2.6f},  {__LINE__, 200, 3.0f},
      {__LINE__, 300, 3.3f},     {__LINE__, 400, 3.5f},     {__LINE__, 500, 3.6f},
      {__LINE__, 700, 3.7f},     {__LINE__, 900, 3.8f},     {__LINE__, 1999, 3.8f},
      {__LINE__, 2000, 3.9f},    {__LINE__, 2999.9f, 3.9f}, {__LINE__, 3000, 4.0f},
      {__LINE__, 1e9f, 4.0f},    {__LINE__, -5, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Exact comparison works because the function returns its float constants without arithmetic
    // on them.
    EXPECT_EQ(smerni_faktor_strop(c.x), c.q);
  }
}

}  // namespace
}  // namespace mur5::ceiling
