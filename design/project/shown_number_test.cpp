/*
 * Checks the exact text of the three line builders, with ordinary values and with ones that must
 * not be printed. Expected strings are compared whole, so spacing and what remains of the line
 * count as much as the number.
 */
#include "design/project/shown_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace mur5 {
namespace shown_number_test {
namespace {

TEST(ShownLine, ShowsWhatADesignGivesAndLeavesOutTheRest) {
  // 3.25 is exact in binary and lies halfway, so printf rounding to even gives 3.2, not 3.3.
  EXPECT_EQ(ShownLine("длина = %1.1fм", 3.25), "длина = 3.2м");
  // One below the limit in size, so still printed in full.
  EXPECT_EQ(ShownLine("Vol = %1.0fл/с", -999999999999.0), "Vol = -999999999999л/с");
  for (double absurd :
       {1e12, -1e30, static_cast<double>(FLT_MAX), static_cast<double>(-FLT_MAX),
        static_cast<double>(INFINITY), static_cast<double>(-INFINITY), static_cast<double>(NAN)}) {
    // Names the value of the failing pass, since the expectations are the same for all of them.
    SCOPED_TRACE(absurd);
    EXPECT_EQ(ShownLine("длина = %1.1fм", absurd), "длина не вычисляется");
    EXPECT_EQ(ShownLine("Требуемый воздухообмен в помещении : %1.0fл/с", absurd),
              "Требуемый воздухообмен в помещении не вычисляется");
    // With no text before the conversion, the joining space stays at the front.
    EXPECT_EQ(ShownLine("%1.1f", absurd), " не вычисляется");
  }
}

TEST(ShownPairLine, BothNumbersOrNeither) {
  const char* flow = "Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )";
  EXPECT_EQ(ShownPairLine(flow, 195, 702),
            "Расход воздуха через диффузор : Vol = 195.0л/с   ( 702.0м3/час )");
  // The head ends at the first conversion, so the bracket with the second number goes too, even
  // when only that second number is refused.
  EXPECT_EQ(ShownPairLine(flow, 1e30, 3.6e30),
            "Расход воздуха через диффузор : Vol не вычисляется");
  EXPECT_EQ(ShownPairLine(flow, 195, static_cast<double>(NAN)),
            "Расход воздуха через диффузор : Vol не вычисляется");
}

// A number in a bracket that names it: the bracket says it is not computed, the line's head
// and tail stay (a velocity follows it); without such a bracket it is ShownLine.
TEST(ShownPlaceLine, NamesTheNumberInItsBracket) {
  const char* head = "Скорость воздуха у стены на уровне пола ( L=%1.1fм ) : vL";
  EXPECT_EQ(ShownPlaceLine(head, 2.25), "Скорость воздуха у стены на уровне пола ( L=2.2м ) : vL");
  EXPECT_EQ(ShownPlaceLine(head, -1e30),
            "Скорость воздуха у стены на уровне пола ( L не вычисляется ) : vL");
  EXPECT_EQ(ShownPlaceLine(head, static_cast<double>(INFINITY)),
            "Скорость воздуха у стены на уровне пола ( L не вычисляется ) : vL");
  EXPECT_EQ(ShownPlaceLine("db=%1.2fм", static_cast<double>(INFINITY)), "db не вычисляется");
}

}  // namespace
}  // namespace shown_number_test
}  // namespace mur5
