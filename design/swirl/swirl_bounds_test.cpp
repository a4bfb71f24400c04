// Plain physical bounds over random ordinary swirl designs that the tab's own check lets
// through (every size of the four series, rooms 3 to 30 m, 2.6 to 5 m high, cold supply within
// 10 K of the room, flows inside the size's grid), with the constant product tables of the
// fixtures: no velocity and no pressure drop is negative, both temperature ratios lie between
// 0 and 1 (the same sign as dtz and no larger), and the room level is no louder than the
// diffusers radiate.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>

#include "design/project/jet_properties.h"
#include "design/project/random_designs.h"
#include "design/project/wording.h"
#include "design/swirl/swirl_results.h"
#include "design/swirl/swirl_test_design.h"
#include "design/swirl/swirl_test_tables.h"
#include "design/terminal/diffuser_validation.h"

namespace mur5::swirl {
namespace swirl_bounds_test {
namespace {

class Designs : random_designs::Draws {
 public:
  ProjectState Next() {
    const auto sizes = SwirlSizeCatalogue();
    const SwirlSize& size = sizes[static_cast<size_t>(Pick(0, static_cast<int>(sizes.size()) - 1))];
    ProjectState s;
    s.Diffuser_Type = DiffuserTypeOf(size.series);
    s.Diffuser_SizeIndex = size.sizeIndex;
    s.Diffuser_FlowPerDiffuser = FlowFor(Uniform(size.FlowGrid.front(), size.FlowGrid.back()));
    random_designs::DrawRoom(*this, s,
                             {.minSide = 3, .maxSide = 30, .minHeight = 2.6, .maxHeight = 5});
    s.Criteria_SoundIncrease = Uniform(0, 5);
    random_designs::DrawSupply(*this, s, false);
    random_designs::DrawRow(*this, s.Room_Length, 1, s.Diffuser_nl, s.Diffuser_dl, s.Diffuser_X1,
                            s.Diffuser_X2);
    random_designs::DrawRow(*this, s.Room_Width, 1, s.Diffuser_nb, s.Diffuser_db, s.Diffuser_X3,
                            s.Diffuser_X4);
    return s;
  }
};

class SwirlBoundsTest : public ProgramFolderTest {};

TEST_F(SwirlBoundsTest, RandomDesignsStayWithinPhysicalBounds) {
  WriteConstantSwirlTables(m_dir.Path());
  Designs designs;
  const terminal::DiffuserPlacementEdits edits{true, true, true, true, true, true, true, true};
  int legal = 0, levels = 0;
  for (int n = 0; n < 2000; ++n) {
    const ProjectState s = designs.Next();
    if (terminal::DiffuserResultsCheck(s, edits, terminal::DiffuserCommand::Results)) continue;
    ++legal;
    const auto size = ResultsWindowSize(s);
    ASSERT_TRUE(size) << mur5::DescribeError(size.error());
    SCOPED_TRACE(::testing::Message() << "design " << n << ", " << size->SizeLabel << ", q "
                                      << s.Diffuser_FlowPerDiffuser);
    auto r = ComputeSwirlResults(s, *size);
    ASSERT_TRUE(r) << mur5::DescribeError(r.error());
    if (r->vH1Status == 0) {
      EXPECT_GE(r->vH1, 0);
    }
    if (r->vLStatus == 0) {
      EXPECT_GE(r->vL, 0);
    }
    for (const auto& [status, ratio] :
         {std::pair{r->dtH1Status, r->dtH1}, {r->dtLStatus, r->dtL}}) {
      if (status == 0) {
        EXPECT_GE(ratio, 0);
        EXPECT_LE(ratio, 1);
      }
    }
    if (r->dptStatus == 0) {
      EXPECT_GE(r->dpt, 0);
    }
    if (r->soundStatus == 0) {
      ++levels;
      const double diffusers = static_cast<double>(s.Diffuser_nl) * s.Diffuser_nb;
      EXPECT_LE(r->sound.lpa, random_designs::LoudestRoomLevel(r->sound.lwa, diffusers));
    }
  }
  // The generator keeps to designs the tab takes, most with a room level.
  EXPECT_GT(legal, 1500);
  EXPECT_GT(levels, 1000);
}

// What the results show of a design: vH1 and vL, when the tab's check lets it through; the
// outlet velocity over the size's outlet area.
jet_properties::Shown ShownOf(const ProjectState& s) {
  jet_properties::Shown shown;
  const terminal::DiffuserPlacementEdits edits{true, true, true, true, true, true, true, true};
  if (terminal::DiffuserResultsCheck(s, edits, terminal::DiffuserCommand::Results)) return shown;
  const auto size = ResultsWindowSize(s);
  if (!size) return shown;
  const auto r = ComputeSwirlResults(s, *size);
  if (!r) return shown;
  shown.found = true;
  shown.outlet = static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser / size->OutletArea);
  shown.zone = {r->vH1Status == 0 ? r->vH1 : -1, r->vLStatus == 0 ? r->vL : -1};
  shown.shown = {r->vH1Status == 0 ? r->vH1 : 0, r->vLStatus == 0 ? r->vL : 0};
  return shown;
}

std::string TextOf(const ProjectState& s) {
  const auto size = ResultsWindowSize(s);
  if (!size) return "";
  const auto r = ComputeSwirlResults(s, *size);
  return r ? SwirlResultText(s, *size, *r) : std::string();
}

// The flow raised by 2 %, and the room's height (the diffusers sit in its ceiling) swept from
// just above the zone's edge to 0.45 m above it, no lower than the tab takes.
TEST_F(SwirlBoundsTest, ZoneVelocityIsContinuousInHeightAndFlow) {
  WriteConstantSwirlTables(m_dir.Path());
  Designs designs;
  random_designs::Draws zones;
  jet_properties::CheckDrawnDesigns(
      jet_properties::DrawCount(60),
      {[&] { return designs.Next(); },
       [](const ProjectState& s) {
         return ::testing::PrintToString(
             std::tuple(s.Diffuser_Type, s.Diffuser_SizeIndex, s.Diffuser_FlowPerDiffuser));
       },
       &ProjectState::Diffuser_FlowPerDiffuser, &ProjectState::Room_Height,
       [&zones](ProjectState& s) { return jet_properties::CeilingHeightsNearTheZone(s, zones); },
       ShownOf, TextOf});
}

}  // namespace
}  // namespace swirl_bounds_test
}  // namespace mur5::swirl
