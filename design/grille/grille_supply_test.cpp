#include "design/grille/grille_supply.h"

#include <gtest/gtest.h>

#include <limits>

namespace mur5::grille {
namespace grille_supply_test {
namespace {

// 300 l/s through 3 grilles: 100 l/s each from one wall, 50 l/s from opposite walls (each wall
// has its own row of 3).
TEST(FlowPerGrille, SharedByTheRowAndHalvedForOppositeWalls) {
  struct Case {
    int line;
    float airFlow;
    int nb, mode;
    int status;
    float perGrille;  // preset 7
  };
  const Case cases[] = {
      {__LINE__, 300, 3, kSupplyOneWall, kFlowPerGrilleCurrent, 100},
      {__LINE__, 300, 3, kSupplyOppositeWalls, kFlowPerGrilleCurrent, 50},
      {__LINE__, 200, 3, kSupplyOneWall, kFlowPerGrilleCurrent, static_cast<float>(200 / 3.0)},
      {__LINE__, 200, 3, kSupplyOppositeWalls, kFlowPerGrilleCurrent,
       static_cast<float>(200 / 3.0 * 0.5)},
      {__LINE__, 0, 1, kSupplyOneWall, kFlowPerGrilleCurrent, 0},
      // Another mode keeps the value, which is still the current one to show.
      {__LINE__, 300, 3, -1, kFlowPerGrilleCurrent, 7},
      {__LINE__, 300, 3, 2, kFlowPerGrilleCurrent, 7},
      // No grilles yet: nothing changes.
      {__LINE__, 300, 0, kSupplyOneWall, kNoGrilles, 7},
      {__LINE__, 300, -2, kSupplyOppositeWalls, kNoGrilles, 7},
      {__LINE__, std::numeric_limits<float>::infinity(), 2, kSupplyOneWall, kFlowPerGrilleCurrent,
       std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float perGrille = 7;
    EXPECT_EQ(FlowPerGrille(c.airFlow, c.nb, c.mode, perGrille), c.status);
    EXPECT_EQ(perGrille, c.perGrille);
  }
}

TEST(GrilleSupplyModeItems, InModeOrder) {
  EXPECT_EQ(GrilleSupplyModeItems(),
            (std::vector<std::string>{"Одна стена", "Противоположные стены"}));
}

}  // namespace
}  // namespace grille_supply_test
}  // namespace mur5::grille
