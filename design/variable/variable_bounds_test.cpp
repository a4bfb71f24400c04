// Plain physical bounds over random ordinary designs of the variable diffusers that the tab's
// own check lets through (DE-11 and ZA-11VA 315 with every routine flag, VA-8 425 and 1050;
// rooms 3 to 30 m, supply within 10 K of the room either way), on the fixtures' product
// tables: no velocity, throw or pressure drop is negative, a searched heating throw stays
// within the height it may take, and the room level is no louder than the diffusers radiate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "design/project/jet_properties.h"
#include "design/project/random_designs.h"
#include "design/project/wording.h"
#include "design/variable/de11_results.h"
#include "design/variable/de11_test_tables.h"
#include "design/variable/va8_heating.h"
#include "design/variable/va8_result_text.h"
#include "design/variable/va8_sound.h"
#include "design/variable/va8_tables.h"
#include "design/variable/va8_test_tables.h"
#include "design/variable/va8_velocity.h"
#include "design/variable/var_diffuser_checks.h"
#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"

namespace mur5::variable {
namespace variable_bounds_test {
namespace {

class Designs : random_designs::Draws {
 public:
  ProjectState Next() {
    ProjectState s;
    s.VarDiffuser_Type = Pick(0, 2);
    if (s.VarDiffuser_Type == 2) {
      s.VarDiffuser_SizeIndex = Pick(0, 1) * 3;  // 425 or 1050
      const auto flows = va8::VelocityFlows(s.VarDiffuser_SizeIndex);
      s.VarDiffuser_FlowPerDiffuser = Uniform(flows.front(), flows.back());
    } else {
      s.VarDiffuser_SizeIndex = 4;  // 315
      s.VarDiffuser_FlowPerDiffuser = Uniform(40, 400);
    }
    random_designs::DrawRoom(*this, s,
                             {.minSide = 3, .maxSide = 30, .minHeight = 2.6, .maxHeight = 8});
    s.Criteria_SoundIncrease = Uniform(0, 5);
    random_designs::DrawSupply(*this, s, Pick(0, 1) == 1);
    s.VarDiffuser_MountHeight = Uniform(s.Room_OccupiedZoneHeight + 0.3, s.Room_Height);
    s.VarDiffuser_BladeAngle = Uniform(15, 90);
    s.VarDiffuser_InitialAngle = Uniform(15, 50);
    s.VarDiffuser_WasherCount = Pick(0, 4);
    s.VarDiffuser_AutoHeatAngle = Pick(0, 1);
    s.VarDiffuser_FixedAngle = Pick(0, 1);
    s.VarDiffuser_AttachedJet = Pick(0, 3) == 0;
    s.VarDiffuser_FixedInitialAngle = Pick(0, 1);
    s.VarDiffuser_FixedWashers = Pick(0, 1);
    random_designs::DrawRow(*this, s.Room_Length, 2, s.VarDiffuser_nl, s.VarDiffuser_dl,
                            s.VarDiffuser_X1, s.VarDiffuser_X2);
    random_designs::DrawRow(*this, s.Room_Width, 2, s.VarDiffuser_nb, s.VarDiffuser_db,
                            s.VarDiffuser_X3, s.VarDiffuser_X4);
    return s;
  }
};

void ExpectNoLouderThanTheDiffusers(const ProjectState& s, float lpa, float lwa) {
  const double diffusers = static_cast<double>(s.VarDiffuser_nl) * s.VarDiffuser_nb;
  EXPECT_LE(lpa, random_designs::LoudestRoomLevel(lwa, diffusers));
}

void CheckDe11(const ProjectState& s, int& levels) {
  auto run = RunDe11Routine(s, De11RoutineOf(s));
  ASSERT_TRUE(run) << mur5::DescribeError(run.error());
  if (run->status == kVarFound) {
    EXPECT_GE(run->h1, 0);
  }
  auto acoustics = De11DropAndSound(s, s.VarDiffuser_BladeAngle);
  ASSERT_TRUE(acoustics) << mur5::DescribeError(acoustics.error());
  if (acoustics->dptStatus == kVarFound) {
    EXPECT_GE(acoustics->dpt, 0);
  }
  if (acoustics->soundStatus == kVarFound) {
    ++levels;
    ExpectNoLouderThanTheDiffusers(s, acoustics->lpa, acoustics->lwa);
  }
}

void CheckVa8(ProjectState s, int& levels) {
  float vH1 = -1, vL = -1, h1 = -1, angle = 0, dpt = -1;
  auto status = va8::Diffuser_Cooling_vH1(s, vH1);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  if (*status == kVarFound) {
    EXPECT_GE(vH1, 0);
  }
  status = va8::Diffuser_Cooling_vL(s, vL);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  if (*status == kVarFound) {
    EXPECT_GE(vL, 0);
  }
  status = va8::Diffuser_Heating(s, h1);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  if (*status == kVarFound) {
    EXPECT_GE(h1, 0);
  }
  status = va8::Diffuser_Heating_Auto(s, angle, h1);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  if (*status == kVarFound) {
    EXPECT_GE(h1, 0);
    EXPECT_LE(h1, va8::HeatingHeight(s));
  }
  status = va8::Diffuser_dpt(s, dpt);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  if (*status == kVarFound) {
    EXPECT_GE(dpt, 0);
  }
  va8::InstallationLevels sound;
  status = va8::DesignSound(s, sound);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  if (*status == kVarFound) {
    ++levels;
    ExpectNoLouderThanTheDiffusers(s, sound.lpa, sound.lwa);
  }
}

class VariableBoundsTest : public VariableTablesTest {};

TEST_F(VariableBoundsTest, RandomDesignsStayWithinPhysicalBounds) {
  WriteDe11Tables(m_dir.Path());
  va8::WriteVa8TestTables(m_dir.Path());
  Designs designs;
  int legal = 0, levels = 0;
  for (int n = 0; n < 2000; ++n) {
    ProjectState s = designs.Next();
    if (VarDiffuserResultsCheck(s).failed) continue;
    ++legal;
    SCOPED_TRACE(::testing::Message() << "design " << n << ", type " << s.VarDiffuser_Type << ", q "
                                      << s.VarDiffuser_FlowPerDiffuser);
    if (s.VarDiffuser_Type == 2) {
      CheckVa8(s, levels);
    } else {
      CheckDe11(s, levels);
    }
  }
  // The generator keeps to designs the tab takes, many with a room level.
  EXPECT_GT(legal, 1000);
  EXPECT_GT(levels, 500);
}

// A row moved partly out of the room (a wall distance below 0 with the distances still adding
// up, or the row reckoned from one wall ending past the other), along the length or across
// the width: the check lets no such design through. (The tab's "Вычислить" goes through the
// check.)
TEST(VariableBounds, NoDesignTheCheckTakesHasADiffuserOutsideTheRoom) {
  Designs designs;
  random_designs::Draws moves;
  int moved = 0;
  for (int n = 0; n < 2000; ++n) {
    ProjectState s = designs.Next();
    if (ProjectState copy = s; VarDiffuserResultsCheck(copy).failed) continue;
    const int x = random_designs::MoveOutOfRoom(moves, s.VarDiffuser_X1, s.VarDiffuser_X2,
                                                s.VarDiffuser_X3, s.VarDiffuser_X4);
    ++moved;
    SCOPED_TRACE(::testing::Message()
                 << "design " << n << ", move " << x << ": " << s.VarDiffuser_X1 << " "
                 << s.VarDiffuser_X2 << " " << s.VarDiffuser_X3 << " " << s.VarDiffuser_X4);
    EXPECT_TRUE(VarDiffuserResultsCheck(s).failed);
  }
  EXPECT_GT(moved, 500);
}

// What the VA-8's results show of a design: vH1 between the diffusers and vL at the wall, when
// the tab's check lets it through. The tables give no outlet velocity: the faster of the two
// stands in for it, a stricter bound of a step.
jet_properties::Shown Va8ShownOf(const ProjectState& design) {
  jet_properties::Shown shown;
  const ProjectState& s = design;
  if (VarDiffuserResultsCheck(s).failed) return shown;
  float vH1 = 0, vL = 0;
  const auto a = va8::Diffuser_Cooling_vH1(s, vH1);
  const auto b = va8::Diffuser_Cooling_vL(s, vL);
  if (!a || !b) return shown;
  shown.found = true;
  shown.outlet = std::max({vH1, vL, 0.1f});
  shown.zone = {*a == kVarFound ? vH1 : -1, *b == kVarFound ? vL : -1};
  shown.shown = {*a == kVarFound ? vH1 : 0, *b == kVarFound ? vL : 0};
  return shown;
}

// The text's lines in place of the velocities it could not compute (the test tables hold no
// sound data for the whole text).
std::string Va8TextOf(const ProjectState& design) {
  ProjectState s = design;
  float vH1 = 0, vL = 0;
  const auto a = va8::Diffuser_Cooling_vH1(s, vH1);
  const auto b = va8::Diffuser_Cooling_vL(s, vL);
  std::string text;
  if (a && b) {
    for (const std::string& line : va8::Va8VelocityLeftOut(*a, *b)) text += line + "\n";
  }
  return text;
}

// The VA-8: the flow raised by 2 %, and the mounting height swept from 0.25 m below the zone's
// edge to 0.45 m above it, no higher than the ceiling.
TEST_F(VariableBoundsTest, Va8VelocityIsContinuousInHeightAndFlow) {
  WriteDe11Tables(m_dir.Path());
  va8::WriteVa8TestTables(m_dir.Path());
  Designs designs;
  jet_properties::CheckDrawnDesigns(
      jet_properties::DrawCount(40),
      {[&] {
         ProjectState s = designs.Next();
         while (s.VarDiffuser_Type != 2) s = designs.Next();  // the VA-8
         return s;
       },
       [](const ProjectState& s) {
         return ::testing::PrintToString(
             std::tuple(s.VarDiffuser_SizeIndex, s.VarDiffuser_FlowPerDiffuser));
       },
       &ProjectState::VarDiffuser_FlowPerDiffuser, &ProjectState::VarDiffuser_MountHeight,
       [](ProjectState& s) {
         const double edge = s.Room_OccupiedZoneHeight;
         return jet_properties::HeightRange{
             std::max(0.05, edge - 0.25),
             std::min(static_cast<double>(s.Room_Height), edge + 0.45)};
       },
       Va8ShownOf, Va8TextOf});
}

}  // namespace
}  // namespace variable_bounds_test
}  // namespace mur5::variable
