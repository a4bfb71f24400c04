// A family of decay curves read by its key: hand calculations on a three-curve family.
#include "design/lookup/curve_family.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mur5::lookup {
namespace curve_family_test {
namespace {

constexpr DecayCurve kFamily[] = {
    {0.2, 0.2, 0.5},
    {0.4, 0.4, 1.0},
    {1.0, 2.0, 0.5, 0.1},
};

TEST(CurveFamilyTest, LinearInTheKeyAndTheEndCurvesOutside) {
  struct Case {
    int line;
    DecayForm form;
    float key;
    double depth;
    double value;
  } cases[] = {
      {__LINE__, DecayForm::Rate, 0.2f, 2, 0.2 * std::exp(-1.0)},
      // Halfway between two levels: halfway between their curves.
      {__LINE__, DecayForm::Rate, 0.3f, 2, 0.5 * (0.2 * std::exp(-1.0) + 0.4 * std::exp(-2.0))},
      // Below the first level its curve with its own amplitude, not the key; likewise above.
      {__LINE__, DecayForm::Rate, 0.05f, 2, 0.2 * std::exp(-1.0)},
      {__LINE__, DecayForm::Rate, 3, 2, 2 * std::exp(-1.0) + 0.1},
      {__LINE__, DecayForm::Rate, 1, 0, 2.1},
      // As decay lengths the same numbers divide the depth.
      {__LINE__, DecayForm::Length, 0.2f, 2, 0.2 * std::exp(-4.0)},
      {__LINE__, DecayForm::Length, 1, 2, 2 * std::exp(-4.0) + 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(CurveFamilyValue(kFamily, c.form, c.key, c.depth), c.value, 1e-6);
  }
  EXPECT_EQ(CurveFamilyValue({}, DecayForm::Rate, 1, 1), 0);
}

}  // namespace
}  // namespace curve_family_test
}  // namespace mur5::lookup
