// Thermostat curves on a 300 × 200 canvas: p = 30, q = 6, r = 261, s = 174
// pixels, over a ramp table UB11nx with cell (k, w) = 30 + 2 k + w (°).
#include "design/variable/thermostat_curves.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace mur5::variable {
namespace thermostat_curves_test {
namespace {

using platform::CallKind;
using platform::Point;
using namespace platform::colors;

// The tests call the drawing without a table source, so its default one has to find the tables
// through the program folder, which this fixture points at a temporary folder.
class ThermostatCurvesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    // The largest cell is 30 + 2 · 20 + 4 = 74°, so every curve stays inside the 25 … 75° plot.
    air_testing::WriteProductDatabase(m_dir.Path(), "UB11nx",
                                      {air_testing::RampTable("UB11nx", 21, 5, 30, 2, 1)});
  }
  // The program folder outlives the test, so it is put back for whichever test runs next.
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

ProjectState StateOf(float supplyK, float initial, float blade) {
  ProjectState s;
  s.Supply_TemperatureK = supplyK;
  s.VarDiffuser_InitialAngle = initial;
  s.VarDiffuser_BladeAngle = blade;
  return s;
}

TEST_F(ThermostatCurvesTest, CurvesAndMarkers) {
  platform::RecordingCanvas canvas(300, 200);
  ASSERT_TRUE(Diffuser_CharacteristicCurves(StateOf(299, 40, 40), canvas).has_value());
  // Calls come back in drawing order: grid at 0 … 17, curves at 18 … 96, then the initial angle at
  // 97, the blade angle at 98 and the supply temperature at 99.
  auto lines = canvas.CallsOf(CallKind::Line);
  // 18 grid lines, 20 + 17 + 15 + 14 + 13 curve segments, initial, blade and
  // supply lines.
  ASSERT_EQ(lines.size(), 18u + 79u + 3u);
  // Washer count 0 starts at 20 °C, 30°: y = 180 − 174 · 5 · 0.02.
  EXPECT_EQ(lines[18].points[0], (Point{30, 162}));
  EXPECT_EQ(lines[18].pen.color, Red);
  const auto& initial = lines[97];
  EXPECT_EQ(initial.points[0], (Point{30, 127}));  // 40°: 180 − 52.2
  EXPECT_EQ(initial.pen.color, Olive);
  const auto& blade = lines[98];
  EXPECT_EQ(blade.points, initial.points);
  EXPECT_EQ(blade.pen.style, platform::PenStyle::Dot);
  EXPECT_EQ(blade.brush.color, Olive) << "the blade angle on the initial angle";
  const auto& supply = lines[99];
  // Recorded points drop the fraction: 186.6 becomes 186, as 127.8 became 127 for the initial
  // angle.
  EXPECT_EQ(supply.points[0], (Point{186, 6}));  // 26 °C: 30 + 6 · 26.1
  EXPECT_EQ(supply.points[1], (Point{186, 180}));
  EXPECT_EQ(supply.brush.color, Gray);
  EXPECT_EQ(canvas.FindText("3")->font.color, Red);
  EXPECT_EQ(canvas.FindText("[°C]")->font.color, Maroon);
  // The dotted pen of the markers must not stay set for whatever is drawn next.
  EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "design/variable/testdata/thermostat_curves.ref"));
}

TEST_F(ThermostatCurvesTest, SupplyLineOnlyFrom20To30Degrees) {
  struct Case {
    int line;
    float supplyK;
    bool shown;
  };
  // Both limits belong to the range; 292.9 K lies just under the lower one.
  const Case cases[] = {{__LINE__, 293, true},
                        {__LINE__, 303, true},
                        {__LINE__, 292.9f, false},
                        {__LINE__, 308, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(300, 200);
    ASSERT_TRUE(Diffuser_CharacteristicCurves(StateOf(c.supplyK, 40, 55), canvas).has_value());
    auto lines = canvas.CallsOf(CallKind::Line);
    ASSERT_EQ(lines.size(), c.shown ? 100u : 99u);
    // The blade line precedes the supply line, so index 98 holds in both cases.
    EXPECT_EQ(lines[98].brush.color, Gray) << "the blade angle off the initial angle";
  }
}

TEST_F(ThermostatCurvesTest, MissingTableIsTheErrorAfterThePlot) {
  // Replaces the folder set by SetUp; TearDown still restores the saved one.
  platform::SetProgramFolder(m_dir.Path() + "none/");
  platform::RecordingCanvas canvas(300, 200);
  auto drawn = Diffuser_CharacteristicCurves(StateOf(299, 40, 40), canvas);
  ASSERT_FALSE(drawn.has_value());
  EXPECT_EQ(drawn.error().table, "UB11nx");
  // Only the grid counts here: the frame is a rectangle call, and neither curves nor markers were
  // reached.
  EXPECT_EQ(canvas.CallsOf(CallKind::Line).size(), 18u);
}

}  // namespace
}  // namespace thermostat_curves_test
}  // namespace mur5::variable
