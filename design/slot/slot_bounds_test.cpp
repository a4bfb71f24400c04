// Plain physical bounds over random slot designs that the tab's own check lets through, drawn
// over what a user can type (every series and slot count with the even-slot rule, every
// opening of the track bar, the wall jets' angles over the track bar's 0 … 60°, rooms 2 to
// 60 m, supply within 10 K of the room, a quarter mounted just above the occupied zone) on the
// product data the build ships: no jet in the room is faster than the fastest outlet rule
// gives (one slot's veff), no temperature difference larger than the outlet's or of the other
// sign, a warm jet no deeper than it can come to rest, no negative pressure drop, the room
// level no louder than the diffusers radiate, the velocities at the zone's edge continuous in
// the mounting height and none halving when the flow rises by 2 % (jet_properties.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <variant>

#include "design/project/jet_properties.h"
#include "design/project/random_designs.h"
#include "design/project/wording.h"
#include "design/slot/slot_checks.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_sound.h"
#include "design/slot/slot_types.h"
#include "platform/core/recording_canvas.h"
#include "design/slot/slot_outlet.h"
#include "design/slot/slot_results.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_test_fixture.h"
#include "platform/core/program_folder.h"
#include "platform/testing/source_tree.h"

namespace mur5::slot {
namespace slot_bounds_test {
namespace {

class Designs : random_designs::Draws {
 public:
  // A design of `mode` (-1: any).
  ProjectState Next(int mode = -1) {
    ProjectState s;
    random_designs::DrawRoom(*this, s, {});
    s.Air_Flow = 100;
    s.Air_RatePerArea = 1;
    s.SlotDiffuser_Mode = mode < 0 ? Pick(0, 8) : mode;
    const bool heating = s.SlotDiffuser_Mode >= 4 && s.SlotDiffuser_Mode <= 7;
    random_designs::DrawSupply(*this, s, heating);
    s.SlotDiffuser_Type = Pick(kSlotSeriesRO13, kSlotSeriesVE15);
    s.SlotDiffuser_SlotCountIndex = EvenSlotIndex(s.SlotDiffuser_Type, s.SlotDiffuser_Mode,
                                                  Pick(0, SlotCountOf(s.SlotDiffuser_Type) - 1));
    s.SlotDiffuser_FlowPerMetre = Uniform(10, 100);
    s.SlotDiffuser_Length = Uniform(0.5, 3);
    s.SlotDiffuser_Opening = static_cast<float>(100 - Pick(0, 75));
    // A quarter just above the occupied zone, where a wall jet meets it in its core.
    s.SlotDiffuser_MountHeight =
        Pick(0, 3) == 0 ? s.Room_OccupiedZoneHeight + Uniform(0.02, 0.15)
                        : Uniform(s.Room_OccupiedZoneHeight + 0.05, s.Room_Height - 0.05);
    // Along the length for the ceiling modes, along the width for the wall modes.
    s.SlotDiffuser_nl = Pick(1, 2);
    s.SlotDiffuser_dl = Uniform(1, 8);
    s.SlotDiffuser_X1 = Uniform(0.3, s.Room_Length / 2);
    s.SlotDiffuser_X2 = static_cast<float>(s.Room_Length - s.SlotDiffuser_X1 -
                                           (s.SlotDiffuser_nl - 1.0) * s.SlotDiffuser_dl);
    s.SlotDiffuser_nb = Pick(1, 2);
    s.SlotDiffuser_db = Uniform(0.5, 4);
    const double row = s.SlotDiffuser_nb * static_cast<double>(s.SlotDiffuser_Length) +
                       (s.SlotDiffuser_nb - 1) * static_cast<double>(s.SlotDiffuser_db);
    s.SlotDiffuser_X3 = Uniform(0.1, std::max(0.1, s.Room_Width - row));
    s.SlotDiffuser_X4 = static_cast<float>(s.Room_Width - s.SlotDiffuser_X3 - row);
    // The wall jets' track bar: the cold one blown level or up, the warm one level or down.
    const float angle = Uniform(0, kSlotJetAngleMaximum);
    s.SlotDiffuser_JetAngle = s.SlotDiffuser_Mode == kSlotHeatWall ? -angle : angle;
    return s;
  }
};

class SlotBoundsTest : public SlotTablesTest {};

// On the product data the build ships.
class ShippedSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(air_testing::SampleDataFolder());
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  std::string m_savedFolder;
};

TEST_F(ShippedSlotTest, RandomDesignsStayWithinPhysicalBounds) {
  Designs designs;
  int legal = 0, velocities = 0, ratios = 0, throws = 0, levels = 0;
  for (int n = 0; n < 3000; ++n) {
    ProjectState s = designs.Next();
    if (SlotResultsCheck(s)) continue;
    ++legal;
    SCOPED_TRACE(testing::Message()
                 << "design " << n << ", mode " << s.SlotDiffuser_Mode << ", type "
                 << s.SlotDiffuser_Type << ", slots " << s.SlotDiffuser_SlotCountIndex + 1);
    ProjectState one = s;
    one.SlotDiffuser_SlotCountIndex = 0;
    SlotOutlet fastest;
    ASSERT_EQ(SlotOutletOf(one, OutletRule::Ceiling, fastest), kSlotFound);
    auto results = ComputeSlotResults(s);
    ASSERT_TRUE(results) << mur5::DescribeError(results.error());
    const SlotResults& r = *results;
    for (const SlotReading& reading : r.readings) {
      if (const auto* v = std::get_if<SlotVelocity>(&reading)) {
        ++velocities;
        EXPECT_GE(v->v, 0) << static_cast<int>(v->place);
        EXPECT_LE(v->v, fastest.veff) << static_cast<int>(v->place);
      } else if (const auto* q = std::get_if<SlotRatio>(&reading)) {
        ++ratios;
        EXPECT_GE(q->ratio, 0) << static_cast<int>(q->path);
        EXPECT_LE(q->ratio, 1) << static_cast<int>(q->path);
        EXPECT_LE(std::fabs(q->dtL), std::fabs(r.dtz) * 1.0001) << static_cast<int>(q->path);
        EXPECT_FALSE(q->dtL * r.dtz < 0) << static_cast<int>(q->path);
      }
    }
    if (r.heating) {
      ++throws;
      EXPECT_GE(r.heating->h1, 0);
      EXPECT_LE(r.heating->h1, r.heating->h1max);
    }
    if (r.dpt) {
      EXPECT_GE(*r.dpt, 0);
    }
    if (r.sound && !r.sound->listenerAtSource) {
      ++levels;
      // Each diffuser radiates as pieces of at most 2 m.
      const double pieces = s.SlotDiffuser_nl * s.SlotDiffuser_nb *
                            std::ceil(std::max(1.0, s.SlotDiffuser_Length / 2.0));
      EXPECT_LE(r.sound->room.lpa, random_designs::LoudestRoomLevel(r.sound->lwa, pieces));
    }
  }
  // The generator keeps to designs the tab takes, of every kind.
  EXPECT_GT(legal, 1000);
  EXPECT_GT(velocities, 500);
  EXPECT_GT(ratios, 500);
  EXPECT_GT(throws, 200);
  EXPECT_GT(levels, 300);
}

// What the results show of a design: the velocities at the zone's edge (vH1 between diffusers
// or of the wall jet, vL at the top of the zone) and every velocity, when the tab's check lets
// it through; the outlet velocity of one slot, the fastest of every rule.
jet_properties::Shown ShownOf(const ProjectState& s) {
  jet_properties::Shown shown;
  if (SlotResultsCheck(s)) return shown;
  ProjectState one = s;
  one.SlotDiffuser_SlotCountIndex = 0;
  SlotOutlet fastest;
  if (SlotOutletOf(one, OutletRule::Ceiling, fastest) != kSlotFound) return shown;
  ProjectState computed = s;  // the routines write back what the tab shows
  const auto results = ComputeSlotResults(computed);
  if (!results) return shown;
  shown.found = true;
  shown.outlet = fastest.veff;
  for (const SlotReading& reading : results->readings) {
    const auto* v = std::get_if<SlotVelocity>(&reading);
    if (v == nullptr) continue;
    shown.shown.push_back(v->v);
    switch (v->place) {
      case SlotVelocityPlace::BetweenDiffusers:
      case SlotVelocityPlace::WallJetDepth:
      case SlotVelocityPlace::WallZone:
      case SlotVelocityPlace::LeftWallZone:
      case SlotVelocityPlace::RightWallZone:
        shown.zone.push_back(v->v);
        break;
      default:
        break;
    }
  }
  return shown;
}

std::string TextOf(const ProjectState& s) {
  ProjectState computed = s;
  const auto results = ComputeSlotResults(computed);
  return results ? SlotResultText(computed, *results) : std::string();
}

// Each mode: the flow raised by 2 %, and the mounting height swept from 0.25 m below the zone's
// edge to 0.45 m above it, as far as the ceiling lets.
TEST_F(ShippedSlotTest, ZoneVelocityIsContinuousInHeightAndFlow) {
  Designs designs;
  for (int mode = 0; mode < kSlotModeCount; ++mode) {
    int swept = 0, raised = 0;
    const int wanted = jet_properties::DrawCount(24);
    for (int n = 0; raised < wanted && n < 20 * wanted; ++n) {
      ProjectState s = designs.Next(mode);
      if (!ShownOf(s).found) continue;
      SCOPED_TRACE(testing::Message()
                   << "mode " << mode << ", design " << n << ", type " << s.SlotDiffuser_Type
                   << ", slots " << s.SlotDiffuser_SlotCountIndex + 1 << ", angle "
                   << s.SlotDiffuser_JetAngle << ", q " << s.SlotDiffuser_FlowPerMetre
                   << ", mounted " << s.SlotDiffuser_MountHeight);
      ++raised;
      const auto fall =
          jet_properties::FlowFall(s, &ProjectState::SlotDiffuser_FlowPerMetre, ShownOf, TextOf);
      EXPECT_FALSE(fall) << "velocity " << fall->index << ": " << fall->before << " -> "
                         << fall->after;
      if (raised % 4 != 1) continue;
      ++swept;
      const double edge = s.Room_OccupiedZoneHeight;
      const auto step = jet_properties::ZoneEdgeStep(
          s, &ProjectState::SlotDiffuser_MountHeight, std::max(0.05, edge - 0.25),
          std::min(s.Room_Height - 0.05, edge + 0.45), ShownOf, TextOf);
      EXPECT_FALSE(step) << "velocity " << step->jet << ": " << step->before << " at " << step->low
                         << " m, " << step->after << " at " << step->high << " m";
    }
    EXPECT_EQ(raised, wanted) << "mode " << mode;
    EXPECT_GE(swept, wanted / 4) << "mode " << mode;
  }
}

// A row moved partly out of the room, its wall distances still adding up, so that one of them
// lies below 0: the check lets no such design through. (The tab's "Вычислить" goes
// through the check.)
TEST_F(SlotBoundsTest, NoDesignTheCheckTakesHasADiffuserOutsideTheRoom) {
  Designs designs;
  random_designs::Draws moves;
  int moved = 0;
  for (int n = 0; n < 2000; ++n) {
    ProjectState s = designs.Next();
    if (SlotResultsCheck(s)) continue;
    // The ceiling modes place the rows by all four distances, the wall modes by X3 and X4.
    const int x = random_designs::MoveOutOfRoom(moves, s.SlotDiffuser_X1, s.SlotDiffuser_X2,
                                                s.SlotDiffuser_X3, s.SlotDiffuser_X4,
                                                IsSlotWallMode(s.SlotDiffuser_Mode));
    ++moved;
    SCOPED_TRACE(testing::Message()
                 << "design " << n << ", X" << x << " below 0: " << s.SlotDiffuser_X1 << " "
                 << s.SlotDiffuser_X2 << " " << s.SlotDiffuser_X3 << " " << s.SlotDiffuser_X4);
    EXPECT_TRUE(SlotResultsCheck(s));
  }
  EXPECT_GT(moved, 500);
}

// Counts and lengths that the checks refuse but a file may hold: every entry point of the
// window still computes with defined arithmetic (the pieces of a 10^10 m diffuser, 10^6
// diffusers of 3·10^6 m, a slot count index of 2^31 − 1 overflowed an int), for every mode.
TEST_F(SlotBoundsTest, EntryPointsAreDefinedForAnyStoredCountOrLength) {
  using Change = void (*)(ProjectState&);
  const Change changes[] = {
      [](ProjectState& s) { s.SlotDiffuser_Length = 1e10f; },
      [](ProjectState& s) {
        s.SlotDiffuser_Length = 3e6f;
        s.SlotDiffuser_nb = 1000000;
      },
      [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = INT_MAX; },
      [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = INT_MIN; },
      [](ProjectState& s) { s.SlotDiffuser_nb = INT_MAX; },
      [](ProjectState& s) { s.SlotDiffuser_nl = INT_MAX; },
      [](ProjectState& s) { s.SlotDiffuser_dl = 1e30f; },
  };
  for (int mode = 0; mode <= 8; ++mode) {
    for (size_t c = 0; c < std::size(changes); ++c) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", change " << c);
      ProjectState s = SlotDesign();
      s.SlotDiffuser_Mode = mode;
      if (IsSlotHeatingMode(mode)) s.Supply_TemperatureK = 301;
      changes[c](s);
      ProjectState computed = s;
      if (auto results = ComputeSlotResults(computed)) {
        EXPECT_FALSE(SlotResultText(computed, *results).empty());
      }
      platform::RecordingCanvas canvas(890, 506);
      section::SectionTarget target{canvas, ScreenSlotSectionStyle(890, 506),
                                    section::PensOfWidth(1)};
      SlotCases cases;
      (void)DrawSlotSection(target, s, cases);
      sound::BandValues lw{}, lp{};
      float lwa = 0, lpa = 0;
      int nr = 0;
      (void)Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 1, 1, 1);
    }
  }
}

}  // namespace
}  // namespace slot_bounds_test
}  // namespace mur5::slot
