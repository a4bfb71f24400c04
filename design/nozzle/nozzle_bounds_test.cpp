// Plain physical bounds over random nozzle designs that the tab's own check lets through, drawn
// over what a user can type (every type and size, every mode of the walls, the ceiling and the
// ducts, both mountings, every duct size and velocity class of the lists, installation and jet
// angles within the tab's limits, rooms 2 to 200 m and 2 to 12 m high with zones up to 2.6 m,
// supply within 10 K of the room) on the product data the build ships: no jet in the room is
// faster than the air leaves the nozzle, a jet with a floor velocity has one at the zone's edge
// (a warm jet at least as fast), no pressure drop is negative, the room level is no louder than
// the nozzles radiate, vH1 is continuous in the mounting height across the zone's edge and no
// velocity halves when the flow rises by 2 % (jet_properties.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"
#include "design/nozzle/duct/duct_nozzle_results_text.h"
#include "design/nozzle/nozzle_checks.h"
#include "design/nozzle/nozzle_data_values.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/nozzle/wall/wall_nozzle_results_text.h"
#include "design/project/jet_properties.h"
#include "design/project/random_designs.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/source_tree.h"

namespace mur5::nozzle {
namespace nozzle_bounds_test {
namespace {

class Designs : random_designs::Draws {
 public:
  // A design of `mode` (-1: any) and of warm or cold supply (`heating` -1: either).
  ProjectState Next(int mode = -1, int heating = -1) {
    ProjectState s;
    random_designs::DrawRoom(*this, s, {.maxSide = 200, .minHeight = 2, .maxHeight = 12});
    s.Room_OccupiedZoneHeight = Uniform(1, 2.6);
    const bool warm = heating < 0 ? Pick(0, 1) == 1 : heating == 1;
    random_designs::DrawSupply(*this, s, warm);
    s.Nozzle_Mode = mode < 0 ? Pick(kNozzleOneWall, kNozzleTwoDucts) : mode;
    const bool wall = s.Nozzle_Mode <= kNozzleOppositeWalls;
    s.Nozzle_JetAngle = wall ? (warm ? Uniform(-30, 10) : Uniform(-10, 30)) : Uniform(-30, 30);
    s.Nozzle_InstallAngle = Uniform(-30, 30);
    s.Nozzle_Type = Pick(0, kNozzleTypeCount - 1);
    s.Nozzle_SizeIndex = Pick(0, static_cast<int>(NozzleSizeLabels(s.Nozzle_Type).size()) - 1);
    StoreNozzleOutlet(s);
    s.Nozzle_Mounting = Pick(0, 1);
    // Outlet velocities from 1 to 30 m/s, as many below 5.5 m/s as above.
    s.Nozzle_FlowPerNozzle =
        static_cast<float>(1000 * s.Nozzle_OutletArea * std::pow(30.0, Uniform(0, 1)));
    s.Nozzle_MountHeight = Uniform(2, std::max(2.0, s.Room_Height - 0.3));
    s.Nozzle_nb = Pick(1, 4);
    s.Nozzle_db = Uniform(0.5, 4);
    const double row = (s.Nozzle_nb - 1) * static_cast<double>(s.Nozzle_db);
    s.Nozzle_X3 = Uniform(0.1, std::max(0.1, s.Room_Width - row - 0.1));
    s.Nozzle_X4 = static_cast<float>(s.Room_Width - s.Nozzle_X3 - row);
    s.Nozzle_DuctDiameterIndex = Pick(0, kDuctSizeCount - 1);
    s.Nozzle_DuctDiameter = DuctDiameterOf(s.Nozzle_DuctDiameterIndex);
    s.Nozzle_DuctVelocityClass = Pick(0, kDuctVelocityClassCount - 1);
    s.Nozzle_DuctGap = Uniform(1, 10);
    s.Nozzle_X1 = Uniform(0.5, s.Room_Length / 2);
    const double gap = s.Nozzle_Mode == kNozzleTwoDucts ? s.Nozzle_DuctGap : 0.0;
    s.Nozzle_X2 = static_cast<float>(s.Room_Length - s.Nozzle_X1 - gap);
    return s;
  }
};

class NozzleBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(air_testing::SampleDataFolder());
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  std::string m_savedFolder;
};

NozzleWindow WindowOf(int mode) {
  if (mode <= kNozzleOppositeWalls) return NozzleWindow::Wall;
  return mode == kNozzleCeiling ? NozzleWindow::Ceiling : NozzleWindow::Duct;
}

// The velocities of the window's routine; 1 without values.
int JetVelocities(const ProjectState& s, float& vH1, float& vH2) {
  switch (WindowOf(s.Nozzle_Mode)) {
    case NozzleWindow::Wall:
      return wall_nozzle::WallJetVelocities(s, vH1, vH2);
    case NozzleWindow::Duct:
      return duct_nozzle::DuctJetVelocities(s, vH1, vH2);
    case NozzleWindow::Ceiling:
      break;
  }
  // Every cold ceiling jet as if it landed, so that its velocities are checked too.
  NozzleJetCases landed{};
  landed.Nozzle_CeilingJetCase2 = 1;
  return ceiling_nozzle::CeilingJetVelocities(s, landed, vH1, vH2);
}

// What the results show of a design: its velocities when the tab's check lets it through and
// the routine finds them; the ceiling's cold jet as if it landed, as above.
jet_properties::Shown ShownOf(const ProjectState& s) {
  jet_properties::Shown shown;
  if (NozzleResultsCheck(s)) return shown;
  float vH1 = 0, vH2 = 0;
  shown.found = JetVelocities(s, vH1, vH2) == 0;
  shown.zone = {vH1};
  shown.shown = {vH1, vH2};
  shown.outlet = static_cast<float>(0.001 * s.Nozzle_FlowPerNozzle / s.Nozzle_OutletArea);
  return shown;
}

std::string TextOf(const ProjectState& s) {
  switch (WindowOf(s.Nozzle_Mode)) {
    case NozzleWindow::Wall:
      return wall_nozzle::WallNozzleResultText(s).value_or("");
    case NozzleWindow::Duct:
      return duct_nozzle::DuctNozzleResultText(s).value_or("");
    case NozzleWindow::Ceiling:
      break;
  }
  NozzleJetCases landed{};
  landed.Nozzle_CeilingJetCase2 = 1;
  return ceiling_nozzle::CeilingNozzleResultText(s, landed).value_or("");
}

TEST_F(NozzleBoundsTest, RandomDesignsStayWithinPhysicalBounds) {
  Designs designs;
  int legal = 0, velocities = 0, levels = 0;
  for (int n = 0; n < 1500; ++n) {
    const ProjectState s = designs.Next();
    if (NozzleResultsCheck(s)) continue;
    ++legal;
    SCOPED_TRACE(::testing::Message()
                 << "design " << n << ", mode " << s.Nozzle_Mode << ", dT "
                 << s.Supply_TemperatureK - 273 - s.Room_Temperature << ", angle "
                 << s.Nozzle_JetAngle << ", mounted " << s.Nozzle_MountHeight);
    const double veff = 0.001 * s.Nozzle_FlowPerNozzle / s.Nozzle_OutletArea;
    float vH1 = 0, vH2 = 0;
    if (JetVelocities(s, vH1, vH2) == 0) {
      ++velocities;
      EXPECT_GE(vH1, 0);
      EXPECT_GE(vH2, 0);
      EXPECT_LE(vH1, veff * 1.000001);
      EXPECT_LE(vH2, veff * 1.000001);
      // A jet that reaches the floor crossed the zone's edge on its way there; a warm one
      // slows on its way down.
      if (vH2 >= 0.1f) {
        EXPECT_GE(vH1, 0.1f);
      }
      if (IsHeatingSupply(s)) {
        EXPECT_GE(vH1, vH2);
      }
    }
    const NozzleWindow window = WindowOf(s.Nozzle_Mode);
    auto data = NozzleDataOf(window, s, window == NozzleWindow::Wall ? 0 : s.Nozzle_X1);
    ASSERT_TRUE(data) << mur5::DescribeError(data.error());
    if (data->dpt) {
      EXPECT_GE(*data->dpt, 0);
    }
    const auto sources = NozzleSoundSources(window, s);
    if (data->power && data->room && sources) {
      ++levels;
      const double nozzles = static_cast<double>(sources->size());
      EXPECT_LE(data->room->lpa, random_designs::LoudestRoomLevel(data->power->lwa, nozzles));
    }
  }
  // The generator keeps to designs the tab takes, of every kind.
  EXPECT_GT(legal, 600);
  EXPECT_GT(velocities, 400);
  EXPECT_GT(levels, 300);
}

// Designs of the tab that once broke these bounds, entered as a user would: the room (length,
// width, height, zone, °C, K, va), the nozzle (type, size, mode, jet angle, l/s, mounting,
// duct index) and its place (X1, X2, X3, X4, nb, db, mounting height).
struct EnteredNozzle {
  int type, size, mode;
  float angle, flow;
  int mounting, duct;
};
struct EnteredPlace {
  float X1, X2, X3, X4;
  int nb;
  float db, mount;
};
struct EnteredDesign {
  int line;
  random_designs::EnteredRoom room;
  EnteredNozzle nozzle;
  EnteredPlace place;
};

ProjectState StateOf(const EnteredDesign& d) {
  ProjectState s;
  random_designs::StoreRoom(d.room, s);
  s.Nozzle_Type = d.nozzle.type;
  s.Nozzle_SizeIndex = d.nozzle.size;
  StoreNozzleOutlet(s);
  s.Nozzle_Mode = d.nozzle.mode;
  s.Nozzle_JetAngle = d.nozzle.angle;
  s.Nozzle_FlowPerNozzle = d.nozzle.flow;
  s.Nozzle_Mounting = d.nozzle.mounting;
  s.Nozzle_DuctDiameterIndex = d.nozzle.duct;
  s.Nozzle_DuctDiameter = DuctDiameterOf(d.nozzle.duct);
  s.Nozzle_X1 = d.place.X1;
  s.Nozzle_X2 = d.place.X2;
  s.Nozzle_X3 = d.place.X3;
  s.Nozzle_X4 = d.place.X4;
  s.Nozzle_nb = d.place.nb;
  s.Nozzle_db = d.place.db;
  s.Nozzle_MountHeight = d.place.mount;
  return s;
}

TEST_F(NozzleBoundsTest, EnteredDesignsStayWithinPhysicalBounds) {
  const EnteredDesign designs[] = {
      // One duct, warm: the free jet strikes the far wall 0.2 m above the zone, where the
      // layer's √(1 / t) gave vH1 = 45.03 m/s beside veff = 7.27 m/s.
      {__LINE__,
       {3.198f, 43.849f, 3.226f, 1.530f, 19.87f, 295.99f, 0.363f},
       {1, 4, kNozzleOneDuct, -30, 105.540f, 0, 11},
       {1.226f, 1.972f, 10.763f, 17.341f, 6, 3.149f, 2.483f}},
      // One duct, cold: vH1 = 27.34 m/s beside veff = 10.52 m/s.
      {__LINE__,
       {5.825f, 45.794f, 9.446f, 1.891f, 24.97f, 292.04f, 0.499f},
       {1, 5, kNozzleOneDuct, -5, 250.252f, 0, 12},
       {1.653f, 4.172f, 3.250f, 12.412f, 4, 10.044f, 2.252f}},
      // One wall, warm, blown 15° down 0.5 m above the zone: the jet strikes the far wall
      // below the zone's edge, where its layer has no value: vH1 was 0 beside vH2 = 5.40 m/s.
      {__LINE__,
       {4.713f, 49.675f, 3.027f, 1.895f, 19.14f, 300.69f, 0.420f},
       {1, 6, kNozzleOneWall, -15, 919.309f, 1, 12},
       {0, 0, 19.022f, 11.113f, 5, 4.885f, 2.387f}},
  };
  for (const EnteredDesign& d : designs) {
    SCOPED_TRACE(d.line);
    const ProjectState s = StateOf(d);
    ASSERT_FALSE(NozzleResultsCheck(s));
    const double veff = 0.001 * s.Nozzle_FlowPerNozzle / s.Nozzle_OutletArea;
    float vH1 = 0, vH2 = 0;
    ASSERT_EQ(JetVelocities(s, vH1, vH2), 0);
    EXPECT_GT(vH1, 0.1f);
    EXPECT_LE(vH1, veff);
    EXPECT_LE(vH2, vH1);
  }
}

// Each mode warm and cold: the mounting height (the room's for the ceiling's nozzles) swept from
// 0.25 m below the zone's edge to 0.45 m above it, no lower than the tab takes, and the flow
// raised by 2 %.
TEST_F(NozzleBoundsTest, ZoneVelocityIsContinuousInHeightAndFlow) {
  Designs designs;
  for (int mode = kNozzleOneWall; mode <= kNozzleTwoDucts; ++mode) {
    for (int heating = 0; heating <= 1; ++heating) {
      float ProjectState::*mount = &ProjectState::Nozzle_MountHeight;
      if (mode == kNozzleCeiling) mount = &ProjectState::Room_Height;
      int swept = 0, raised = 0;
      const int wanted = jet_properties::DrawCount(30);
      for (int n = 0; raised < wanted && n < 20 * wanted; ++n) {
        ProjectState s = designs.Next(mode, heating);
        if (!ShownOf(s).found) continue;
        SCOPED_TRACE(::testing::Message()
                     << "mode " << mode << ", heating " << heating << ", design " << n << ", type "
                     << s.Nozzle_Type << ", size " << s.Nozzle_SizeIndex << ", angle "
                     << s.Nozzle_JetAngle << ", q " << s.Nozzle_FlowPerNozzle << ", mounted "
                     << s.Nozzle_MountHeight);
        ++raised;
        const auto fall =
            jet_properties::FlowFall(s, &ProjectState::Nozzle_FlowPerNozzle, ShownOf, TextOf);
        EXPECT_FALSE(fall) << "velocity " << fall->index << ": " << fall->before << " -> "
                           << fall->after;
        if (raised % 4 != 1) continue;
        const double edge = s.Room_OccupiedZoneHeight;
        const double top = mode == kNozzleCeiling ? edge + 0.45 : s.Room_Height - 0.3;
        ++swept;
        const auto step = jet_properties::ZoneEdgeStep(s, mount, std::max(2.0, edge - 0.25),
                                                       std::min(top, edge + 0.45), ShownOf, TextOf);
        EXPECT_FALSE(step) << "vH1 " << step->before << " at " << step->low << " m, " << step->after
                           << " at " << step->high << " m";
      }
      EXPECT_EQ(raised, wanted);
      EXPECT_GE(swept, wanted / 4);
    }
  }
}

// A one-duct design whose jet heads for the room's far bottom corner, entered as a user would:
// mounted between 2.1005 and 2.1080 m its axis stepped past the far wall and the floor at once,
// which counted as neither, and both velocities were 0 beside 5.14 and 1.51 m/s just below and
// above. At every height the jet now lands or strikes the wall with a velocity.
TEST_F(NozzleBoundsTest, AJetIntoTheRoomsCornerHasVelocities) {
  ProjectState s = StateOf({__LINE__,
                            {4.060f, 22.793f, 3.188f, 1.498f, 25.03f, 291.68f, 0.457f},
                            {1, 3, kNozzleOneDuct, -30, 72.638f, 0, 7},
                            {0.420f, 3.640f, 2.679f, 13.895f, 2, 6.219f, 2.1000f}});
  for (const float mount : {2.0990f, 2.1005f, 2.1040f, 2.1080f, 2.1095f}) {
    SCOPED_TRACE(mount);
    s.Nozzle_MountHeight = mount;
    const jet_properties::Shown shown = ShownOf(s);
    ASSERT_TRUE(shown.found);
    EXPECT_GT(shown.shown[0], 0.1f);
    EXPECT_GT(shown.shown[1], 0.1f);
  }
}

}  // namespace
}  // namespace nozzle_bounds_test
}  // namespace mur5::nozzle
