// Plain physical bounds over random ordinary RA-5, RE-1 and DA-1 designs that the tab's own
// check lets through (rooms 3 to 30 m, 2.6 to 5 m high, cold supply within 10 K of the room,
// face velocities up to the top of the sound data), with constant relative spectra: no
// velocity is negative or faster than the outlet's, no pressure drop is negative, every
// temperature ratio lies between 0 and 1 (dtL the same sign as dtz and no larger), and the
// room level is no louder than the diffusers radiate.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "design/ceiling/ceiling_jet.h"
#include "design/ceiling/ceiling_result_text.h"
#include "design/ceiling/ceiling_results.h"
#include "design/ceiling/ceiling_series.h"
#include "design/ceiling/ceiling_sound.h"
#include "design/project/jet_properties.h"
#include "design/project/random_designs.h"
#include "design/project/wording.h"
#include "design/terminal/diffuser_validation.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::ceiling {
namespace ceiling_bounds_test {
namespace {

class Designs : random_designs::Draws {
 public:
  ProjectState Next() {
    ProjectState s;
    const CeilingSeries series = Series();
    s.Diffuser_Type = CeilingSeriesDataOf(series).diffuserType;
    s.Diffuser_SizeIndex = Pick(0, static_cast<int>(CeilingSeriesDataOf(series).faces.size()) - 1);
    s.Diffuser_ConnectionBox = Pick(0, 1);
    const int registers[] = {1, 4, 0, 2, 3};  // RE-1 E2, J2; DA-1 E1, F1, J1
    s.Diffuser_Register =
        series == CeilingSeries::RE1 ? registers[Pick(0, 1)] : registers[Pick(2, 4)];
    s.Diffuser_Opening = static_cast<float>(Pick(1, 4) * 25);
    random_designs::DrawRoom(*this, s,
                             {.minSide = 3, .maxSide = 30, .minHeight = 2.6, .maxHeight = 5});
    s.Criteria_SoundIncrease = Uniform(0, 5);
    random_designs::DrawSupply(*this, s, false);
    random_designs::DrawRow(*this, s.Room_Length, 1, s.Diffuser_nl, s.Diffuser_dl, s.Diffuser_X1,
                            s.Diffuser_X2);
    random_designs::DrawRow(*this, s.Room_Width, 1, s.Diffuser_nb, s.Diffuser_db, s.Diffuser_X3,
                            s.Diffuser_X4);
    // A face velocity from a twentieth of the sound data's least to its greatest.
    s.Diffuser_FlowPerDiffuser = 1;
    const double perLitre = CeilingSoundVelocity(s, series);
    const auto grid = CeilingSoundGridOf(s, series);
    if (grid) {
      s.Diffuser_FlowPerDiffuser = Uniform(0.05 * grid->low / perLitre, grid->high / perLitre);
    }
    return s;
  }
  CeilingSeries SeriesOf(const ProjectState& s) const {
    return s.Diffuser_Type == 1 ? CeilingSeries::RA5
                                : (s.Diffuser_Type == 5 ? CeilingSeries::RE1 : CeilingSeries::DA1);
  }

 private:
  CeilingSeries Series() {
    const CeilingSeries all[] = {CeilingSeries::RA5, CeilingSeries::RE1, CeilingSeries::DA1};
    return all[Pick(0, 2)];
  }
};

class CeilingBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    auto constant = [](const std::string& name) {
      return air_testing::ConstantTable(name, 10, 8, -4);
    };
    std::vector<air_testing::FixtureTable> ra5, re1;
    for (const char* size : {"300", "400", "500", "600"}) {
      for (const char* box : {"v", "h"}) {
        ra5.push_back(constant(std::string("UB5") + size + box + "_rel"));
      }
    }
    for (int size = 1; size <= 8; ++size)
      re1.push_back(constant("UB1V" + std::to_string(size) + "_rel"));
    air_testing::WriteProductDatabase(m_dir.Path(), "UB5lp", ra5);
    air_testing::WriteProductDatabase(m_dir.Path(), "UB1lp", re1);
    air_testing::WriteProductDatabase(m_dir.Path(), "HM1lp", {constant("HM1_rel")});
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

TEST_F(CeilingBoundsTest, RandomDesignsStayWithinPhysicalBounds) {
  Designs designs;
  const terminal::DiffuserPlacementEdits edits{true, true, true, true, true, true, true, true};
  int legal = 0, levels = 0;
  for (int n = 0; n < 3000; ++n) {
    const ProjectState s = designs.Next();
    if (terminal::DiffuserResultsCheck(s, edits, terminal::DiffuserCommand::Results)) continue;
    ++legal;
    const CeilingSeries series = designs.SeriesOf(s);
    SCOPED_TRACE(::testing::Message() << "design " << n << ", type " << s.Diffuser_Type << " size "
                                      << s.Diffuser_SizeIndex << ", q "
                                      << s.Diffuser_FlowPerDiffuser << ", H " << s.Room_Height);
    auto r = ComputeCeilingResults(s, series);
    ASSERT_TRUE(r) << mur5::DescribeError(r.error());
    CeilingJet outlet;
    ASSERT_EQ(MakeCeilingJet(s, series, JetUse::BetweenDiffusers, outlet), 0);
    // No faster than the face velocity the results show, nor than the fits' own outlet's.
    const auto shown = static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser /
                                          CeilingFreeArea(series, s.Diffuser_SizeIndex));
    for (const auto& v : {r->vH1, r->vLZone, r->vLFloor}) {
      if (v) {
        EXPECT_GE(*v, 0);
        EXPECT_LE(*v, static_cast<float>(outlet.vOut));
        EXPECT_LE(*v, shown);
      }
    }
    for (const CeilingRatio& ratio : r->ratios) {
      SCOPED_TRACE(ratio.path);
      EXPECT_GE(ratio.ratio, 0);
      EXPECT_LE(ratio.ratio, 1);
    }
    if (r->dpt) {
      EXPECT_GE(*r->dpt, 0);
    }
    if (r->sound && !r->sound->listenerAtSource) {
      ++levels;
      const double diffusers = static_cast<double>(s.Diffuser_nl) * s.Diffuser_nb;
      EXPECT_LE(r->sound->room.lpa, random_designs::LoudestRoomLevel(r->sound->lwa, diffusers));
    }
  }
  // The generator keeps to designs the tab takes, most with a room level.
  EXPECT_GT(legal, 2000);
  EXPECT_GT(levels, 1500);
}

// What the results show of a design: vH1 and vL at the top of the zone, and every velocity,
// when the tab's check lets it through; the face velocity of the free area.
jet_properties::Shown ShownOf(const ProjectState& s, CeilingSeries series) {
  jet_properties::Shown shown;
  const terminal::DiffuserPlacementEdits edits{true, true, true, true, true, true, true, true};
  if (terminal::DiffuserResultsCheck(s, edits, terminal::DiffuserCommand::Results)) return shown;
  const auto r = ComputeCeilingResults(s, series);
  if (!r) return shown;
  shown.found = true;
  shown.outlet = static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser /
                                    CeilingFreeArea(series, s.Diffuser_SizeIndex));
  for (const auto& v : {r->vH1, r->vLZone}) {
    shown.zone.push_back(v.value_or(-1));
  }
  for (const auto& v : {r->vH1, r->vLZone, r->vLFloor}) shown.shown.push_back(v.value_or(0));
  return shown;
}

// Each series: the flow raised by 2 %, and the room's height (the diffusers sit in its ceiling)
// swept from just above the zone's edge to 0.45 m above it, no lower than the tab takes.
TEST_F(CeilingBoundsTest, ZoneVelocityIsContinuousInHeightAndFlow) {
  Designs designs;
  random_designs::Draws zones;
  CeilingSeries series{};
  const auto show = [&series](const ProjectState& d) { return ShownOf(d, series); };
  const auto text = [&series](const ProjectState& d) {
    return CeilingResultText(d, series).value_or("");
  };
  jet_properties::CheckDrawnDesigns(
      jet_properties::DrawCount(60),
      {[&] {
         ProjectState s = designs.Next();
         series = designs.SeriesOf(s);
         return s;
       },
       [](const ProjectState& s) {
         return ::testing::PrintToString(std::tuple(s.Diffuser_Type, s.Diffuser_SizeIndex,
                                                    s.Diffuser_FlowPerDiffuser, s.Room_Height));
       },
       &ProjectState::Diffuser_FlowPerDiffuser, &ProjectState::Room_Height,
       [&zones](ProjectState& s) { return jet_properties::CeilingHeightsNearTheZone(s, zones); },
       show, text});
}

// A row moved partly out of the room (a wall distance below 0 with the distances still adding
// up, or the row reckoned from one wall ending past the other): the check lets no such design
// through. (The tab's "Вычислить" goes through the check.)
TEST_F(CeilingBoundsTest, NoDesignTheCheckTakesHasADiffuserOutsideTheRoom) {
  Designs designs;
  const terminal::DiffuserPlacementEdits edits{true, true, true, true, true, true, true, true};
  auto check = [&](const ProjectState& s) {
    return terminal::DiffuserResultsCheck(s, edits, terminal::DiffuserCommand::Results);
  };
  random_designs::Draws moves;
  int moved = 0;
  for (int n = 0; n < 2000; ++n) {
    ProjectState s = designs.Next();
    if (check(s)) continue;
    const int x = random_designs::MoveOutOfRoom(moves, s.Diffuser_X1, s.Diffuser_X2, s.Diffuser_X3,
                                                s.Diffuser_X4);
    ++moved;
    SCOPED_TRACE(testing::Message()
                 << "design " << n << ", move " << x << ": " << s.Diffuser_X1 << " "
                 << s.Diffuser_X2 << " " << s.Diffuser_X3 << " " << s.Diffuser_X4);
    EXPECT_TRUE(check(s));
  }
  EXPECT_GT(moved, 500);
}

}  // namespace
}  // namespace ceiling_bounds_test
}  // namespace mur5::ceiling
