// Plain physical bounds over random grille designs that the tab's own check lets through, drawn
// over what a user can type (every type and size of the catalogue, each regulator at an opening
// of its track bar, jet angles within the type's limits, rooms 2 to 200 m and 2 to 15 m high,
// supply within 10 K of the room, one wall or opposite walls, mounted anywhere up to 0.1 m
// under the ceiling) on the product data the build ships: no jet in the room is faster than the
// air leaves the grille, a jet with a floor velocity has one at the zone's edge (a warm jet at
// least as fast), no pressure drop is negative, the room level is no louder than the grilles
// radiate, no jet outline leaves the room's outline, vH1 is continuous in the mounting height
// across the zone's edge and no velocity halves when the flow rises by 2 % (jet_properties.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_jet_result.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/grille_validation.h"
#include "design/grille/jet_test_designs.h"
#include "design/project/jet_properties.h"
#include "design/project/random_designs.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/source_tree.h"

namespace mur5::grille {
namespace grille_bounds_test {
namespace {

class Designs : public random_designs::Draws {
 public:
  // A design of the supply mode `mode` (-1: either) and of warm or cold supply (`heating` -1:
  // either).
  ProjectState Next(int mode = -1, int heating = -1) {
    ProjectState s;
    random_designs::DrawRoom(*this, s, {.maxSide = 200, .minHeight = 2, .maxHeight = 15});
    const bool warm = heating < 0 ? Pick(0, 1) == 1 : heating == 1;
    random_designs::DrawSupply(*this, s, warm);
    s.Grille_Type = Pick(0, kGrilleTypeCount - 1);
    s.Grille_SizeIndex = Pick(0, static_cast<int>(GrilleSizeLabels(s.Grille_Type).size()) - 1);
    Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H, s.Grille_A0);
    if (IsThermostaticGrille(s.Grille_Type)) {
      s.Grille_JetAngle = Uniform(-53, -10);
    } else if (s.Grille_Type == kGrillePn6) {
      s.Grille_JetAngle = 0;
    } else if (s.Grille_Type == kGrillePn7) {
      s.Grille_JetAngle = Pick(0, 1) == 1 ? 15.0f : -15.0f;
    } else {
      s.Grille_JetAngle = warm ? -Uniform(0, 30) : Uniform(0, 30);
    }
    s.Grille_SupplyMode = mode < 0 ? Pick(0, 1) : mode;
    // Face velocities from 0.3 to 50 m/s, as many below 4 m/s as above.
    s.Grille_FlowPerGrille =
        static_cast<float>(1000 * s.Grille_A0 * 0.3 * std::pow(50 / 0.3, Uniform(0, 1)));
    s.Grille_Regulator = Pick(0, 2);
    s.Grille_Opening = s.Grille_Regulator == 0 ? 50.0f : static_cast<float>(100 - Pick(0, 75));
    s.Grille_DuctVelocity = Pick(0, 2);
    s.Grille_MountHeight = Uniform(0.05, s.Room_Height - 0.1 - 0.5 * s.Grille_H);
    s.Grille_nb = Pick(1, 4);
    s.Grille_db = Uniform(0.3, 3);
    const double row = s.Grille_nb * static_cast<double>(s.Grille_B) +
                       (s.Grille_nb - 1) * static_cast<double>(s.Grille_db);
    s.Grille_X3 = Uniform(0.1, std::max(0.1, s.Room_Width - row));
    s.Grille_X4 = static_cast<float>(s.Room_Width - s.Grille_X3 - row);
    return s;
  }
};

// What the results show of a design: its velocities when the tab's check lets it through and
// the routine finds them.
jet_properties::Shown ShownOf(const ProjectState& s) {
  jet_properties::Shown shown;
  if (GrilleResultsCheck(s)) return shown;
  const GrilleJetResult r = ComputeGrilleJetResult(s);
  shown.found = r.velocityStatus == 0;
  shown.zone = {r.vH1};
  shown.shown = {r.vH1, r.vH2};
  shown.outlet = static_cast<float>(0.001 * s.Grille_FlowPerGrille / s.Grille_A0);
  return shown;
}

std::string TextOf(const ProjectState& s) { return GrilleResultText(s).value_or(""); }

class GrilleBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(air_testing::SampleDataFolder());
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  std::string m_savedFolder;
};

TEST_F(GrilleBoundsTest, RandomDesignsStayWithinPhysicalBounds) {
  Designs designs;
  int legal = 0, velocities = 0, levels = 0;
  for (int n = 0; n < 1500; ++n) {
    const ProjectState s = designs.Next();
    if (GrilleResultsCheck(s)) continue;
    ++legal;
    SCOPED_TRACE(testing::Message()
                 << "design " << n << ", dT " << s.Supply_TemperatureK - 273 - s.Room_Temperature
                 << ", mode " << s.Grille_SupplyMode << ", angle " << s.Grille_JetAngle
                 << ", mounted " << s.Grille_MountHeight);
    auto results = ComputeGrilleResults(s);
    ASSERT_TRUE(results) << mur5::DescribeError(results.error());
    const GrilleResults& r = *results;
    if (r.velocityStatus == 0) {
      ++velocities;
      EXPECT_GE(r.vH1, 0);
      EXPECT_GE(r.vH2, 0);
      EXPECT_LE(r.vH1, r.veff);
      EXPECT_LE(r.vH2, r.veff);
      // A jet that reaches the floor crossed the zone's edge on its way there; a warm one
      // slows on its way down.
      if (r.vH2 >= 0.1f) {
        EXPECT_GE(r.vH1, 0.1f);
      }
      if (IsHeatingDesign(s)) {
        EXPECT_GE(r.vH1, r.vH2);
      }
    }
    if (r.dptStatus == 0) {
      EXPECT_GE(r.dpt, 0);
    }
    if (r.levelStatus == 0 && r.powerStatus == 0) {
      ++levels;
      const double grilles = s.Grille_nb * (s.Grille_SupplyMode == 1 ? 2.0 : 1.0);
      EXPECT_LE(r.lpa, random_designs::LoudestRoomLevel(r.lwa, grilles));
    }
  }
  // The generator keeps to designs the tab takes, of every kind.
  EXPECT_GT(legal, 800);
  EXPECT_GT(velocities, 600);
  EXPECT_GT(levels, 300);
}

// Designs of the tab that once broke these bounds, entered as a user would: the room (length,
// width, height, zone, °C, K, va), the grille (type, size, mode, jet angle, l/s, regulator and
// opening) and its place (nb, db, X3, X4, mounting height).
struct EnteredGrille {
  int type, size, mode;
  float angle, flow;
  int regulator;
  float opening;
};
struct EnteredPlace {
  int nb;
  float db, X3, X4, mount;
};
struct EnteredDesign {
  int line;
  random_designs::EnteredRoom room;
  EnteredGrille grille;
  EnteredPlace place;
};

ProjectState StateOf(const EnteredDesign& d) {
  ProjectState s;
  random_designs::StoreRoom(d.room, s);
  s.Grille_Type = d.grille.type;
  s.Grille_SizeIndex = d.grille.size;
  Grille_SizeData(d.grille.type, d.grille.size, s.Grille_B, s.Grille_H, s.Grille_A0);
  s.Grille_SupplyMode = d.grille.mode;
  s.Grille_JetAngle = d.grille.angle;
  s.Grille_FlowPerGrille = d.grille.flow;
  s.Grille_Regulator = d.grille.regulator;
  s.Grille_Opening = d.grille.opening;
  s.Grille_nb = d.place.nb;
  s.Grille_db = d.place.db;
  s.Grille_X3 = d.place.X3;
  s.Grille_X4 = d.place.X4;
  s.Grille_MountHeight = d.place.mount;
  return s;
}

TEST_F(GrilleBoundsTest, EnteredDesignsStayWithinPhysicalBounds) {
  const EnteredDesign designs[] = {
      // Warm, one wall, 0.3 m above the zone: the jet's profile below its dip had a centre
      // velocity above the outlet's, vH1 = 1.42 m/s beside veff = 1.23 m/s.
      {__LINE__,
       {45.267f, 54.979f, 5.692f, 1.605f, 22.80f, 303.57f, 0.167f},
       {19, 32, 0, -8, 448.05f, 2, 90},
       {4, 1.056f, 2.485f, 44.427f, 1.901f}},
      // Cold, close under the ceiling of a short room: the attached jet and its buoyancy term
      // gave vH1 = 8.38 m/s beside veff = 7.08 m/s.
      {__LINE__,
       {5.451f, 49.089f, 2.620f, 1.909f, 19.01f, 287.93f, 0.230f},
       {2, 33, 0, 0, 2287.82f, 0, 80},
       {2, 13.531f, 0.955f, 32.554f, 2.099f}},
  };
  for (const EnteredDesign& d : designs) {
    SCOPED_TRACE(d.line);
    const ProjectState s = StateOf(d);
    ASSERT_FALSE(GrilleResultsCheck(s));
    auto results = ComputeGrilleResults(s);
    ASSERT_TRUE(results) << mur5::DescribeError(results.error());
    ASSERT_EQ(results->velocityStatus, 0);
    EXPECT_GT(results->vH1, 0.1f);
    EXPECT_LE(results->vH1, results->veff);
    EXPECT_LE(results->vH2, results->vH1);
  }
}

// Each supply mode warm and cold: the mounting height swept from 0.25 m below the zone's edge to
// 0.45 m above it (as far as the ceiling lets), and the flow raised by 2 %.
TEST_F(GrilleBoundsTest, ZoneVelocityIsContinuousInHeightAndFlow) {
  Designs designs;
  for (int mode = 0; mode <= 1; ++mode) {
    for (int heating = 0; heating <= 1; ++heating) {
      int swept = 0, raised = 0;
      const int wanted = jet_properties::DrawCount(40);
      for (int n = 0; raised < wanted && n < 20 * wanted; ++n) {
        ProjectState s = designs.Next(mode, heating);
        if (!ShownOf(s).found) continue;
        SCOPED_TRACE(testing::Message()
                     << "mode " << mode << ", heating " << heating << ", design " << n << ", type "
                     << s.Grille_Type << ", size " << s.Grille_SizeIndex << ", angle "
                     << s.Grille_JetAngle << ", q " << s.Grille_FlowPerGrille << ", mounted "
                     << s.Grille_MountHeight);
        ++raised;
        const auto fall =
            jet_properties::FlowFall(s, &ProjectState::Grille_FlowPerGrille, ShownOf, TextOf);
        EXPECT_FALSE(fall) << "velocity " << fall->index << ": " << fall->before << " -> "
                           << fall->after;
        if (raised % 5 != 1) continue;
        const double edge = s.Room_OccupiedZoneHeight;
        const double top = s.Room_Height - 0.1 - 0.5 * s.Grille_H;
        ++swept;
        const auto step = jet_properties::ZoneEdgeStep(s, &ProjectState::Grille_MountHeight,
                                                       std::max(0.05, edge - 0.25),
                                                       std::min(top, edge + 0.45), ShownOf, TextOf);
        EXPECT_FALSE(step) << "vH1 " << step->before << " at " << step->low << " m, " << step->after
                           << " at " << step->high << " m";
      }
      EXPECT_EQ(raised, wanted);
      EXPECT_GE(swept, wanted / 5);
    }
  }
}

// Designs of the tab whose vH1 once jumped at the zone's edge, entered as a user would, each at
// two mounting heights a few millimetres apart on either side of where the pass starts in the
// zone: the two show nearly the same vH1, above 0.1 m/s.
TEST_F(GrilleBoundsTest, EnteredDesignsMeetAtTheZoneEdge) {
  struct Case {
    int line;
    random_designs::EnteredRoom room;
    EnteredGrille grille;
    EnteredPlace place;
    float higher;
  };
  const Case cases[] = {
      // Warm, opposite walls, 15 mm above a 1.185 m zone: the pass started 2.5 mm under the
      // edge, where the routine's 0.013 m/s raised to vH2 gave "vH1 < 0.10м/с"; 2.5 mm higher it
      // showed 3.76 m/s, the outlet's velocity.
      {__LINE__,
       {18.613f, 21.366f, 5.505f, 1.185f, 19.51f, 297.24f, 0.467f},
       {5, 37, 1, -5, 41.39f, 0, 60},
       {4, 5.036f, 0.156f, 5.502f, 1.2000f},
       1.2025f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf({c.line, c.room, c.grille, c.place});
    const jet_properties::Shown low = ShownOf(s);
    s.Grille_MountHeight = c.higher;
    const jet_properties::Shown high = ShownOf(s);
    ASSERT_TRUE(low.found);
    ASSERT_TRUE(high.found);
    EXPECT_GT(low.zone[0], 0.1f);
    EXPECT_NEAR(low.zone[0], high.zone[0], 0.05 * low.outlet);
  }
}

// A jet that rises through the ceiling, runs past the far wall or dips below the floor is cut at
// the room's outline (a pixel's width around it, where a jet along a surface lies by rounding):
// every line after the frame keeps inside, whichever of the four pictures the design selects.
TEST(GrilleJetPictures, JetOutlinesStayInsideTheRoom) {
  Designs designs;
  int drawn = 0;
  for (int n = 0; n < 600; ++n) {
    const ProjectState s = designs.Next();
    if (GrilleResultsCheck(s) || JetInputCheck(s)) continue;
    SCOPED_TRACE(testing::Message() << "design " << n << ", mode " << s.Grille_SupplyMode
                                    << ", heating " << IsHeatingDesign(s));
    platform::RecordingCanvas frameOnly(890, 506);
    section::SectionTarget frameTarget = ScreenGrilleTarget(frameOnly, s);
    const section::SectionFrame f = GrilleSectionFrame(frameTarget, s).value();
    platform::RecordingCanvas canvas(890, 506);
    GrilleJetCases cases{};
    DrawGrilleJetPicture(canvas, s, cases);
    const auto& calls = canvas.Calls();
    ASSERT_GE(calls.size(), frameOnly.Calls().size());
    drawn += calls.size() > frameOnly.Calls().size();
    const int left = *platform::ToPixel(f.left) - 1, right = *platform::ToPixel(f.Right()) + 1;
    const int top = *platform::ToPixel(f.top) - 1, floor = *platform::ToPixel(f.Floor()) + 1;
    int outside = 0;
    for (size_t i = frameOnly.Calls().size(); i < calls.size(); ++i) {
      if (calls[i].kind != platform::CallKind::Line &&
          calls[i].kind != platform::CallKind::Polyline)
        continue;
      for (const platform::Point& p : calls[i].points)
        outside += p.x < left || p.x > right || p.y < top || p.y > floor;
    }
    EXPECT_EQ(outside, 0);
  }
  EXPECT_GT(drawn, 300);
}

}  // namespace
}  // namespace grille_bounds_test
}  // namespace mur5::grille
