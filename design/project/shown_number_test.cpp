#include "design/project/shown_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace mur5 {
namespace {

TEST(ShownNumber, ShowsWhatADesignGivesAndNothingElse) {
  EXPECT_EQ(ShownNumber("%1.1fм", 3.25), "3.2м");
  EXPECT_EQ(ShownNumber("%1.0fл/с", -999999999999.0), "-999999999999л/с");
  for (double absurd : {1e12, -1e30, static_cast<double>(FLT_MAX), static_cast<double>(-FLT_MAX),
                        static_cast<double>(INFINITY), static_cast<double>(-INFINITY),
                        static_cast<double>(NAN)}) {
    SCOPED_TRACE(absurd);
    EXPECT_EQ(ShownNumber("%1.1fм", absurd), "не вычисляется");
  }
}

}  // namespace
}  // namespace mur5
