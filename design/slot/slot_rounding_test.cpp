// The last bit of the slot diffusers' interpolations. The pressure-drop and sound tables step
// between two flow rows as p + (p' − p) · (Q − Qr) / 10, the product formed before the
// division; the curtain's decay curves step between two levels as Ji + (J(i+1) − Ji) ·
// (vm − vi) · factor, with the factor of the band (10, 12.5, 20 …) in place of the division by
// its width. At the keys below the exact value lies next to a 32-bit rounding edge, and the
// weight-first order (or the division by the width) gives the neighbouring float instead.
#include <gtest/gtest.h>

#include "design/slot/slot_decay.h"
#include "design/slot/slot_sound.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_tables.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"
#include "design/sound/octave_bands.h"

namespace mur5::slot {
namespace slot_rounding_test {
namespace {

using air_testing::ConstantTable;

// RO-13 with one slot: 5 at 10 l/s and 50 at 20 l/s in the 1 m field of the pressure-drop and
// sound power tables, no octave corrections.
class SlotRoundingTest : public SlotTablesTest {
 protected:
  void SetUp() override {
    SlotTablesTest::SetUp();
    auto edge = [](const char* name, int rows) {
      air_testing::FixtureTable t = ConstantTable(name, rows, 4, 30);
      t.rows[0][1] = 5;
      t.rows[1][1] = 50;
      return t;
    };
    air_testing::WriteProductDatabase(m_dir.Path(), "WFdpt", {edge("WF13-1_7", 8)});
    air_testing::WriteProductDatabase(m_dir.Path(), "WFlp",
                                      {edge("WF13-1_8", 12), ConstantTable("WF13-1_9", 16, 8, 0)});
  }
};

// 15.1 l/s per metre on a diffuser of 1 m: Q = 15.1 l/s, 5 + 45 · 5.1 / 10 = 27.95 (the
// weight first gives 27.9500027).
TEST_F(SlotRoundingTest, FlowRowsTakeTheProductBeforeTheDivision) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_FlowPerMetre = 15.1f;
  s.SlotDiffuser_Mode = kSlotCoolWall;  // the regulator factor 1 when open
  float dpt = 0;
  ASSERT_EQ(Diffuser_dpt(s, dpt).value(), kSlotFound);
  EXPECT_EQ(dpt, 27.9500008f);

  s.SlotDiffuser_Mode = kSlotCoolOneSide;
  sound::BandValues lw{}, lp{};
  float lwa = 0, lpa = 0;
  int nr = 0;
  ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, s.SlotDiffuser_X1, s.SlotDiffuser_X3,
                        s.Room_OccupiedZoneHeight)
                .value(),
            kSlotFound);
  EXPECT_EQ(lw[0], 27.9500008f);
}

TEST(SlotDecayRoundingTest, CurtainBandsMultiplyByTheirFactor) {
  struct Case {
    int line;
    DecayFamily family;
    float vm;
    double depth;
    float u;           // with the band's factor
    float byTheWidth;  // divided by the width of the two levels instead
  } cases[] = {
      {__LINE__, MeetingDecayFamily(kSlotSeriesRO13), 0.4487333f, 0.71, 0.3281295f, 0.32812953f},
      {__LINE__, MeetingDecayFamily(kSlotSeriesVE15), 0.987893581f, 0.65, 0.730535388f,
       0.730535448f},
      {__LINE__, OppositeDecayFamily(kSlotSeriesRO13), 0.193418115f, 0.94, 0.112303905f,
       0.112303898f},
      {__LINE__, OppositeDecayFamily(kSlotSeriesVE15), 0.364753664f, 1.38, 0.182551473f,
       0.182551458f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_NE(c.u, c.byTheWidth);
    EXPECT_EQ(CurtainVelocity(c.family, c.vm, c.depth), c.u);
  }
}

}  // namespace
}  // namespace slot_rounding_test
}  // namespace mur5::slot
