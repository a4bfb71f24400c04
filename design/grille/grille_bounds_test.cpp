// Plain physical bounds over random ordinary grille designs that the tab's own check lets
// through (rooms 2 to 60 m, supply within 10 K of the room, one wall or opposite walls), with
// constant product tables: no jet in the room is faster than the air leaves the grille, a jet
// with a floor velocity has one at the zone's edge (a warm jet at least as fast), no pressure
// drop is negative, the room level is no louder than the grilles radiate, and no jet
// outline leaves the room's outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/grille_validation.h"
#include "design/grille/jet_test_designs.h"
#include "design/project/random_designs.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/fixture_files.h"

namespace mur5::grille {
namespace grille_bounds_test {
namespace {

class Designs : random_designs::Draws {
 public:
  ProjectState Next() {
    ProjectState s;
    random_designs::DrawRoom(*this, s, {});
    const bool heating = Pick(0, 1) == 1;
    random_designs::DrawSupply(*this, s, heating);
    s.Grille_Type = 0;
    s.Grille_JetAngle = heating ? -Uniform(0, 30) : Uniform(0, 30);
    s.Grille_SupplyMode = Pick(0, 1);
    s.Grille_B = Uniform(0.2, 1.2);
    s.Grille_H = Uniform(0.1, 0.4);
    s.Grille_A0 = static_cast<float>(s.Grille_B * s.Grille_H * Uniform(0.5, 0.8));
    s.Grille_FlowPerGrille = static_cast<float>(1000 * s.Grille_A0 * Uniform(1, 8));
    s.Grille_Regulator = 1;
    s.Grille_Opening = 100;
    s.Grille_MountHeight = Uniform(s.Room_OccupiedZoneHeight + 0.05, s.Room_Height - 0.3);
    s.Grille_nb = Pick(1, 4);
    s.Grille_db = Uniform(0.3, 3);
    const double row = s.Grille_nb * static_cast<double>(s.Grille_B) +
                       (s.Grille_nb - 1) * static_cast<double>(s.Grille_db);
    s.Grille_X3 = Uniform(0.1, std::max(0.1, s.Room_Width - row));
    s.Grille_X4 = static_cast<float>(s.Room_Width - s.Grille_X3 - row);
    return s;
  }
};

class GrilleBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    WriteConstantGrilleTables(m_dir.Path());
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

TEST_F(GrilleBoundsTest, RandomDesignsStayWithinPhysicalBounds) {
  Designs designs;
  int legal = 0, velocities = 0, levels = 0;
  for (int n = 0; n < 1500; ++n) {
    const ProjectState s = designs.Next();
    if (GrilleResultsCheck(s)) continue;
    ++legal;
    SCOPED_TRACE(::testing::Message()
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

// A jet that rises through the ceiling, runs past the far wall or dips below the floor is cut at
// the room's outline (a pixel's width around it, where a jet along a surface lies by rounding):
// every line after the frame keeps inside, whichever of the four pictures the design selects.
TEST(GrilleJetPictures, JetOutlinesStayInsideTheRoom) {
  Designs designs;
  int drawn = 0;
  for (int n = 0; n < 600; ++n) {
    const ProjectState s = designs.Next();
    if (GrilleResultsCheck(s) || JetInputCheck(s)) continue;
    SCOPED_TRACE(::testing::Message() << "design " << n << ", mode " << s.Grille_SupplyMode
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

// Grilles moved partly out of the room along their wall (a wall distance below 0 with the
// distances still adding up, or the row reckoned from one end ending past the other): the
// check lets no such design through. (The tab's "Вычислить" goes through the check.)
TEST(GrilleBounds, NoDesignTheCheckTakesHasAGrilleOutsideTheRoom) {
  Designs designs;
  random_designs::Draws moves;
  float x1 = 0, x2 = 0;  // grilles stand on one wall only
  int moved = 0;
  for (int n = 0; n < 2000; ++n) {
    ProjectState s = designs.Next();
    if (GrilleResultsCheck(s)) continue;
    const int x = random_designs::MoveOutOfRoom(moves, x1, x2, s.Grille_X3, s.Grille_X4, true);
    ++moved;
    SCOPED_TRACE(::testing::Message()
                 << "design " << n << ", move " << x << ": " << s.Grille_X3 << " " << s.Grille_X4);
    EXPECT_TRUE(GrilleResultsCheck(s));
  }
  EXPECT_GT(moved, 500);
}

}  // namespace
}  // namespace grille_bounds_test
}  // namespace mur5::grille
