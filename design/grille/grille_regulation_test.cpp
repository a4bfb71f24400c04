#include "design/grille/grille_regulation.h"

#include <gtest/gtest.h>

namespace mur5::grille {
namespace grille_regulation_test {
namespace {

// The track bar runs 0..75 for 100..25 %; each kind's own position gives its own opening, so
// the change that setting the position raises stores the same opening again.
TEST(GrilleRegulation, KindsTrackPositionsAndOpenings) {
  struct Case {
    int line;
    int kind;
    float opening;
    bool trackEnabled, ductVelocityEnabled;
  };
  const Case cases[] = {
      {__LINE__, kRegulatorT, 50, false, false},
      {__LINE__, kRegulatorF, 100, true, false},
      {__LINE__, kRegulatorE, 100, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<RegulatorSettings> s = RegulatorKindSettings(c.kind);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->opening, c.opening);
    EXPECT_EQ(s->trackMin, 0);
    EXPECT_EQ(s->trackMax, 75);
    EXPECT_EQ(OpeningAtTrackPosition(s->trackPosition), s->opening);
    EXPECT_EQ(s->trackEnabled, c.trackEnabled);
    EXPECT_EQ(s->ductVelocityEnabled, c.ductVelocityEnabled);
  }
  for (int kind : {-1, 3, 100}) EXPECT_FALSE(RegulatorKindSettings(kind).has_value()) << kind;

  EXPECT_EQ(OpeningAtTrackPosition(0), 100);
  EXPECT_EQ(OpeningAtTrackPosition(75), 25);
  EXPECT_EQ(OpeningAtTrackPosition(40), 60);
  EXPECT_EQ(OpeningText(50), "50 %");
  EXPECT_EQ(OpeningText(100), "100 %");
  EXPECT_EQ(OpeningText(25), "25 %");
}

}  // namespace
}  // namespace grille_regulation_test
}  // namespace mur5::grille
