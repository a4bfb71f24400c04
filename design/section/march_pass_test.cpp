// The pass over a jet march: the points it visits are those of the plain step-and-advance
// loop, and it ends on the limit, on the march's reach, where a float step no longer moves, on
// its most points and when the visit asks.
#include "design/section/march_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mur5::section {
namespace march_pass_test {
namespace {

// A nozzle jet of 0.2 m at 10 m/s, 8 K colder than the room, 15° down, in a 20 x 4 m room.
struct Jet {
  JetOutlet outlet;
  JetQuantities q;
  DecayLaw law;
  JetMarch March() const { return JetMarch(outlet, q, law); }
};

Jet Nozzle(float reach = RoomReach(20, 4)) {
  Jet j;
  j.outlet.width = j.outlet.height = 0.2f;
  j.outlet.area = 0.0314f;
  j.outlet.angle = -15;
  j.outlet.flow = 314;
  j.outlet.roomTemperature = 22;
  j.outlet.supplyTemperatureK = 287;
  j.outlet.reach = reach;
  j.outlet.constants = kNozzleJetConstants;
  j.q = ComputeJetQuantities(j.outlet);
  j.law = NozzleDecay(0.2f, 0.15f, j.q.veff);
  return j;
}

// A jet that never slows: only the march's own end can stop a pass over it.
Jet Endless(float start, float reach) {
  Jet j = Nozzle(reach);
  j.law.velocityScale = 1e30;
  j.law.startDistance = start;
  return j;
}

using Points = std::vector<JetMarch::Point>;

Points HandLoop(JetMarch m, double limit) {
  Points p;
  for (; m.Velocity() >= limit; m.Advance()) {
    m.Step();
    p.push_back(m.Snapshot());
  }
  return p;
}

void ExpectSame(const Points& a, const Points& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << i;
    EXPECT_EQ(a[i].y, b[i].y) << i;
    EXPECT_EQ(a[i].s, b[i].s) << i;
    EXPECT_EQ(a[i].v, b[i].v) << i;
  }
}

TEST(MarchPass, VisitsTheHandLoopsPointsBitForBitAndEndsOnTheLimit) {
  const Jet j = Nozzle();
  Points pass;
  const PassEnd end = ForEachPoint(j.March(), AtLeast(0.2),
                                   [&](const JetMarch& m) { pass.push_back(m.Snapshot()); });
  EXPECT_EQ(end, PassEnd::Limit);
  ExpectSame(pass, HandLoop(j.March(), 0.2));
  ASSERT_GT(pass.size(), 100u);
  EXPECT_LT(pass.back().v, 0.2f);  // the point where it slowed is the last one visited

  // Above(v) leaves out a point exactly at the limit, AtLeast(v) takes it.
  const float atLimit = pass[pass.size() / 2].v;
  int atLeast = 0, above = 0;
  ForEachPoint(j.March(), AtLeast(atLimit), [&](const JetMarch&) { ++atLeast; });
  ForEachPoint(j.March(), Above(atLimit), [&](const JetMarch&) { ++above; });
  EXPECT_EQ(atLeast, above + 1);
}

TEST(MarchPass, EnvelopesOnlyAtPointsFastEnoughAndTheVisitStopsThePass) {
  const Jet j = Nozzle();
  int visits = 0;
  bool allFast = true;
  ForEachEnvelope(j.March(), 0.5, AtLeast(0.2), [&](const JetMarch& m, const Envelope& e) {
    allFast &= m.Velocity() >= 0.5f && e.r > 0;
    ++visits;
  });
  EXPECT_TRUE(allFast);
  EXPECT_GT(visits, 10);

  int stoppedAfter = 0;
  const PassEnd end =
      ForEachEnvelope(j.March(), 0.5, AtLeast(0.2),
                      [&](const JetMarch&, const Envelope&) { return ++stoppedAfter < 5; });
  EXPECT_EQ(end, PassEnd::Stopped);
  EXPECT_EQ(stoppedAfter, 5);
}

// A jet too fast to slow in any room: the pass ends after the point beyond the reach, and at
// 2^18 m, where 0.01 m no longer moves a float, even without a reach and with a limit of 0 that
// every velocity passes.
TEST(MarchPass, EndsOnTheReachAndWhereTheStepStandsStill) {
  struct Case {
    const char* name;
    float start, reach;
    double limit;
  };
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{"reach", 0.5f, 3.0f, 0.1}, Case{"standstill", 262143.9f, inf, 0}}) {
    SCOPED_TRACE(c.name);
    int visits = 0;
    float last = 0;
    const PassEnd end =
        ForEachPoint(Endless(c.start, c.reach).March(), AtLeast(c.limit), [&](const JetMarch& m) {
          ++visits;
          last = m.X();
        });
    EXPECT_EQ(end, PassEnd::Reach);
    EXPECT_LT(visits, 300);
    if (std::isfinite(c.reach)) {
      EXPECT_GT(last, c.reach);
    }
  }
}

// Past its most points a pass takes the rest of its reach in one coarser step: the first points
// are those of the fine march, and the pass ends within twice its most.
TEST(MarchPass, PastItsMostPointsTheStepGrowsAndThePassStaysShort) {
  const Jet j = Endless(0.5f, 1e6f);
  PassLimit limit = AtLeast(0.1);
  limit.most = 1000;
  Points pass;
  EXPECT_EQ(
      ForEachPoint(j.March(), limit, [&](const JetMarch& m) { pass.push_back(m.Snapshot()); }),
      PassEnd::Reach);
  EXPECT_LE(pass.size(), 2u * 1000 + 2);
  EXPECT_GT(pass.back().x, 1e6f);
  JetMarch fine = j.March();
  for (int i = 0; i < 1000; ++i, fine.Advance()) {
    fine.Step();
    ASSERT_EQ(pass[i].x, fine.X()) << i;
  }
  EXPECT_GT(pass[1001].x - pass[1000].x, 100.0f);

  // Without a finite reach there is no rest to share out: the pass ends at its most points.
  int visits = 0;
  EXPECT_EQ(ForEachPoint(Endless(0.5f, std::numeric_limits<float>::infinity()).March(), limit,
                         [&](const JetMarch& m) {
                           EXPECT_TRUE(std::isfinite(m.X()));
                           ++visits;
                         }),
            PassEnd::Reach);
  EXPECT_EQ(visits, 1000);
}

// Back from a snapshot: the points of the plain backward loop down to the start distance; the
// restored march goes on as the one it was taken from.
TEST(MarchPass, BackwardFromASnapshotAndRestoreContinuesTheMarch) {
  const Jet j = Nozzle();
  JetMarch m = j.March();
  for (int i = 0; i < 300; ++i, m.Advance()) m.Step();
  m.Step();
  const JetMarch::Point tip = m.Snapshot();

  Points hand;
  JetMarch h = j.March();
  h.StartBackFrom(tip);
  for (; h.X() >= h.StartDistance(); h.BackAdvance()) {
    h.Back();
    hand.push_back(h.Snapshot());
  }
  Points pass;
  EXPECT_EQ(ForEachPointBack(
                j.March(), tip, [](const JetMarch& b) { return b.X() >= b.StartDistance(); },
                [&](const JetMarch& b) { pass.push_back(b.Snapshot()); }),
            PassEnd::Limit);
  ExpectSame(pass, hand);
  EXPECT_EQ(pass.size(), 300u);

  JetMarch restored = j.March();
  restored.Restore(tip);
  m.Advance();
  restored.Advance();
  m.Step();
  restored.Step();
  ExpectSame({restored.Snapshot()}, {m.Snapshot()});

  // A way back that never ends on its own ends where the step stands still.
  JetMarch::Point far = tip;
  far.x = -262144.1f;
  EXPECT_EQ(ForEachPointBack(
                j.March(), far, [](const JetMarch&) { return true; }, [](const JetMarch&) {}),
            PassEnd::Reach);
}

}  // namespace
}  // namespace march_pass_test
}  // namespace mur5::section
