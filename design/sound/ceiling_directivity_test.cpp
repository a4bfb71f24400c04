// The ceiling directivity's steps, at and beside their bounds.
#include "design/sound/ceiling_directivity.h"

#include <gtest/gtest.h>

#include <limits>

namespace mur5::sound {
namespace ceiling_directivity_test {
namespace {

TEST(CeilingDirectivityTest, EachLowerBoundBelongsToItsStep) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int line;
    float x;
    float q;
  } cases[] = {
      {__LINE__, 0, 2.0f},        {__LINE__, -5, 2.0f},       {__LINE__, nan, 2.0f},
      {__LINE__, 29.99f, 2.0f},   {__LINE__, 30, 2.1f},       {__LINE__, 39.99f, 2.1f},
      {__LINE__, 40, 2.2f},       {__LINE__, 49.99f, 2.2f},   {__LINE__, 50, 2.3f},
      {__LINE__, 69.99f, 2.3f},   {__LINE__, 70, 2.4f},       {__LINE__, 80, 2.5f},
      {__LINE__, 99.99f, 2.5f},   {__LINE__, 100, 2.6f},      {__LINE__, 200, 3.0f},
      {__LINE__, 300, 3.3f},      {__LINE__, 400, 3.5f},      {__LINE__, 500, 3.6f},
      {__LINE__, 699.99f, 3.6f},  {__LINE__, 700, 3.7f},      {__LINE__, 899.99f, 3.7f},
      {__LINE__, 900, 3.8f},      {__LINE__, 1999.99f, 3.8f}, {__LINE__, 2000, 3.9f},
      {__LINE__, 2999.99f, 3.9f}, {__LINE__, 3000, 4.0f},     {__LINE__, 100000, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(smerni_faktor_strop(c.x), c.q);
  }
}

}  // namespace
}  // namespace ceiling_directivity_test
}  // namespace mur5::sound
