#include "design/nozzle/nozzle_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/nozzle/nozzle_types.h"
#include "design/terminal/terminal_flow.h"

namespace mur5::nozzle {
namespace nozzle_rules_test {
namespace {

// The outlet data follow the type and size; a type or size outside the table has none.
TEST(NozzleTypes, OutletDataOfTypeAndSize) {
  EXPECT_EQ(NozzleSizeLabels(0), (std::vector<std::string>{"80", "100", "125", "160", "220"}));
  EXPECT_EQ(NozzleSizeLabels(1).size(), 7u);
  EXPECT_EQ(NozzleSizeLabels(1).front(), "100");
  EXPECT_TRUE(NozzleSizeLabels(2).empty());
  EXPECT_EQ(NozzlePictureFile(0), "Graphic26.bmp");
  EXPECT_EQ(NozzlePictureFile(1), "Graphic27.bmp");
  EXPECT_EQ(NozzlePictureFile(-1), "");

  // From ZU-4 "220" to RO-5: the first size "100" gives d 0.04, A 0.001257, the smallest duct
  // 0.125.
  ProjectState s;
  s.Nozzle_Type = 0;
  s.Nozzle_SizeIndex = 4;
  StoreNozzleOutlet(s);
  EXPECT_EQ(s.Nozzle_OutletDiameter, 0.22f);
  s.Nozzle_Type = 1;
  s.Nozzle_SizeIndex = 0;
  StoreNozzleOutlet(s);
  EXPECT_EQ(s.Nozzle_OutletDiameter, 0.04f);
  EXPECT_EQ(s.Nozzle_OutletArea, 0.001257f);
  EXPECT_EQ(s.Nozzle_MinDuctDiameter, 0.125f);
  s.Nozzle_SizeIndex = 7;
  StoreNozzleOutlet(s);
  EXPECT_EQ(s.Nozzle_OutletDiameter, 0);
  EXPECT_EQ(s.Nozzle_MinDuctDiameter, 0);

  EXPECT_EQ(DuctSizeItems().size(), 14u);
  EXPECT_EQ(DuctDiameterOf(0), 0.063f);
  EXPECT_EQ(DuctDiameterOf(7), 0.315f);
  EXPECT_EQ(DuctDiameterOf(13), 1.25f);
  EXPECT_EQ(DuctDiameterOf(14), 0);
  EXPECT_EQ(DuctDiameterOf(-1), 0);
}

// Air flow 400 l/s over 4 nozzles a row: 100 l/s on one wall, the ceiling and one duct, 50 l/s
// on each of two walls or ducts.
TEST(NozzleRules, FlowPerNozzleHalvesForTwoRows) {
  struct Case {
    int line;
    int mode;
    int nb;
    int status;
    float flow;
  };
  const Case cases[] = {
      {__LINE__, 0, 4, terminal::kFlowPerTerminalCurrent, 100},
      {__LINE__, 1, 4, terminal::kFlowPerTerminalCurrent, 50},
      {__LINE__, 2, 4, terminal::kFlowPerTerminalCurrent, 100},
      {__LINE__, 3, 4, terminal::kFlowPerTerminalCurrent, 100},
      {__LINE__, 4, 4, terminal::kFlowPerTerminalCurrent, 50},
      {__LINE__, 1, 3, terminal::kFlowPerTerminalCurrent, 400.0f / 6},
      {__LINE__, 0, 0, terminal::kNoTerminalGrid, -1},
      // A mode from a damaged file shows the stored flow.
      {__LINE__, -1, 4, terminal::kFlowPerTerminalCurrent, -1},
      {__LINE__, 5, 0, terminal::kNoTerminalGrid, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float flow = -1;
    EXPECT_EQ(FlowPerNozzle(400, c.mode, c.nb, flow), c.status);
    EXPECT_EQ(flow, c.flow);
  }
}

// 200 l/s in a duct of 0.315 m (π·D²/4 = 0.077931 m²): 2.57 m/s in one duct, 1.28 in each of
// two; the walls and the ceiling have no duct velocity, nor a duct of no size.
TEST(NozzleRules, DuctVelocityAndItsClass) {
  float vk = -1;
  ASSERT_EQ(DuctVelocity(200, kNozzleOneDuct, 0.315f, vk), kDuctVelocityCurrent);
  EXPECT_NEAR(vk, 2.5664, 1e-4);
  EXPECT_EQ(DuctVelocityClassOf(vk), 2);
  ASSERT_EQ(DuctVelocity(200, kNozzleTwoDucts, 0.315f, vk), kDuctVelocityCurrent);
  EXPECT_NEAR(vk, 1.2832, 1e-4);
  EXPECT_EQ(DuctVelocityClassOf(vk), 0);
  for (const int mode : {0, 1, 2}) {
    EXPECT_EQ(DuctVelocity(200, mode, 0.315f, vk), kNoDuctVelocity);
  }
  EXPECT_EQ(DuctVelocity(200, kNozzleOneDuct, 0, vk), kNoDuctVelocity);
  EXPECT_NEAR(vk, 1.2832, 1e-4);

  // The midpoints between the class velocities go to the higher class.
  struct Case {
    int line;
    float vk;
    int velocityClass;
  };
  const Case cases[] = {
      {__LINE__, 0, 0},    {__LINE__, 1.49f, 0}, {__LINE__, 1.5f, 1}, {__LINE__, 2.49f, 1},
      {__LINE__, 2.5f, 2}, {__LINE__, 3.99f, 2}, {__LINE__, 4, 3},    {__LINE__, 5.99f, 3},
      {__LINE__, 6, 4},    {__LINE__, 8.49f, 4}, {__LINE__, 8.5f, 5}, {__LINE__, 30, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(DuctVelocityClassOf(c.vk), c.velocityClass);
  }
}

TEST(NozzleRules, ControlsOfTheModes) {
  struct Case {
    int line;
    int mode;
    bool sides, roomHeight, angle, ducts;
  };
  const Case cases[] = {
      {__LINE__, 0, false, false, false, false}, {__LINE__, 1, false, false, false, false},
      {__LINE__, 2, true, true, false, false},   {__LINE__, 3, true, false, true, true},
      {__LINE__, 4, true, false, true, true},    {__LINE__, -1, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const NozzleModeControls m = NozzleModeControlsOf(c.mode);
    EXPECT_EQ(m.sideDistances, c.sides);
    EXPECT_EQ(m.roomHeight, c.roomHeight);
    EXPECT_EQ(m.installAngle, c.angle);
    EXPECT_EQ(m.ducts, c.ducts);
  }
}

}  // namespace
}  // namespace nozzle_rules_test
}  // namespace mur5::nozzle
