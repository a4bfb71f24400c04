// The grille report on a recording job of 4800 x 6800 device pixels, over the jet designs of
// the jet tests with the constant product tables of the result text tests (pressure drop F
// 12 Pa, E 30 Pa, sound power 40 dB). The flags are those the screen's classification sets.
// The places were worked out by hand from the fractions of the page: fixed lines at
// trunc(fraction · H), running lines on the 32-bit float position 0.011 H apart.
#include "design/grille/grille_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "design/grille/cooling_jet.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/heating_jet.h"
#include "design/grille/jet_test_designs.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/report/report_test_fixture.h"
#include "design/sound/sound_text.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace mur5::grille {
namespace grille_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingPrintJob;

constexpr int kW = report::kReportTestWidth;
constexpr int kH = report::kReportTestHeight;

const Design kGrazing{6, 2.5f, 10, 100, -8, 0.2f};                      // cold, one wall: case 2
const Design kRisingToCeiling{10, 2, 30, 150, -10, 0.2f};               // case 1
const Design kUnderCeiling{6, 2.85f, 0, 100, -8, 0.2f};                 // case 6
const Design kRisingFromOppositeWalls{10, 2.5f, 10, 200, -2, 0.2f, 1};  // ceiling, Coanda
const Design kWarmOntoTheFloor{20, 0.8f, -30, 250, 10, 0.2f, 1};        // warm, floor case

class GrilleReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteConstantGrilleTables(m_folder.Path());
    Use(kGrazing);
  }

  // The design with its project texts, criteria, placement and regulator F at 100 %.
  void Use(const Design& d) {
    m_state = StateOf(d);
    m_state.Project_Name = "Офис";
    m_state.Air_RatePerArea = 1.4f;
    m_state.Air_Flow = 50;
    m_state.Air_ChangeRate = 1.5f;
    m_state.Room_AllowedSoundLevel = 35;
    m_state.Criteria_SoundIncrease = 3;
    m_state.Criteria_ReverberationTime = 1;
    m_state.Grille_X3 = 2.75f;
    m_state.Grille_X4 = 2.75f;
    m_state.Grille_nb = 1;
    m_state.Grille_Regulator = 1;
    m_state.Grille_Opening = 100;
  }

  // The flags the screen's picture of the design sets.
  GrilleJetCases Classified() const {
    GrilleJetCases cases;
    const GrilleJet jet = MakeGrilleJet(m_state);
    if (IsHeatingDesign(m_state)) {
      if (m_state.Grille_SupplyMode == 0) ClassifyHeatingJet(jet, cases);
      if (m_state.Grille_SupplyMode == 1) ClassifyOppositeHeatingJets(jet, cases);
    } else {
      if (m_state.Grille_SupplyMode == 0) ClassifyCoolingJet(jet, cases);
      if (m_state.Grille_SupplyMode == 1) ClassifyOppositeCoolingJets(jet, cases);
    }
    return cases;
  }

  RecordingPrintJob& Print() {
    RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
    // The page draws the case of the window's result, which is the case its picture decides.
    const GrilleJetResult result = ComputeGrilleJetResult(m_state);
    EXPECT_EQ(result.cases, Classified());
    EXPECT_FALSE(PrintGrilleReport(m_state, result).has_value());
    return job;
  }

  static const RecordedCall* Text(const RecordingPrintJob& job, const std::string& text) {
    const RecordedCall* call = job.Page().FindText(text);
    EXPECT_NE(call, nullptr) << text;
    return call;
  }
  // The texts of the results block, from its heading on.
  static std::vector<std::string> ResultTexts(const RecordingPrintJob& job) {
    std::vector<std::string> texts;
    bool in = false;
    for (const RecordedCall& c : job.Page().CallsOf(CallKind::Text)) {
      in = in || c.text.starts_with("Результаты расчета");
      if (in) texts.push_back(c.text);
    }
    return texts;
  }
  static std::vector<RecordedCall> LinesIn(const RecordingPrintJob& job, platform::Color color) {
    std::vector<RecordedCall> lines;
    for (const RecordedCall& c : job.Page().Calls()) {
      if ((c.kind == CallKind::Line || c.kind == CallKind::Polyline) && c.pen.color == color) {
        lines.push_back(c);
      }
    }
    return lines;
  }
};

TEST_F(GrilleReportTest, EveryBlockAtItsPlace) {
  RecordingPrintJob& job = Print();
  ASSERT_TRUE(job.Ended());
  EXPECT_EQ(job.Title(), report::kResultReportTitle);
  EXPECT_TRUE(m_services->Messages().empty());
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
  report::ExpectTextsAt(
      job.Page(),
      {
          {"Расчет воздухораспределения", 432, 136, 187},
          {"Проект : Офис", 432, 612, 72},
          {"Воздухораспределение :", 432, 1088, 96},
          {"Vol = 100.0 l/s", 432, 1258, 81},
          {"Размещение решеток :", 432, 3196, 96},
          {"X3=2.8", 456, 3652, 81},
          {"X4=2.8", 2328, 3652, 81},
          {"Обозначения :", 2928, 3196, 96},
          {"Vol   [ л/с ] :   Расход приточного воздуха через решетку", 2928, 3332, 57},
          {"dpt   [ Пa ] :   Потери давления в решетке", 2928, 4012, 57},
          {"Размещение :", 2928, 4148, 57},
          {"db   [ м ] :   Расстояние между решетками по ширине помещения", 2928, 4420, 57},
          {"Помещение :", 432, 4964, 96},
          {"объем = 108.0м3", 432, 5406, 62},
          {"Размещение :", 432, 5712, 96},
          {"X3 = 2.75м", 432, 5848, 62},
          {"nb = 1", 432, 5997, 62},
          {"H = 2.5м", 432, 6147, 62},
          {"Критерии для расчета :", 1152, 4964, 96},
          {"   обслуживаемой зоне : 0.20м/с", 1152, 5405, 62},
          {"Высота обслуживаемой зоны : 1.8м", 1152, 5929, 62},
          {"Решетки :", 1152, 6120, 96},
          {"Приток : из одной стены", 1152, 6262, 62},
          {"Угол выпуска струи = 10°", 1152, 6337, 62},
          {"Результаты расчета для охлаждения :", 2736, 4964, 96},
          {"Тип приточной решетки : PN-1 500 x 200 ", 2736, 5106, 62},
          {"Lp4000 = 42дБ   Lp8000 = 42дБ   LpA = 48.4дБ(A)   NR = 49", 2736, 6378, 62},
      });
  EXPECT_TRUE(air_testing::MatchesReference(job.Page().Dump(),
                                            "design/grille/testdata/report_cooling.ref"));
}

TEST_F(GrilleReportTest, ResultLinesOfEachRegulatorAndStatus) {
  const std::string kPower = "Уровень звуковой мощности, создаваемый  решеткой :";
  struct Case {
    int line;
    int regulator, opening, duct;
    float inc;
    std::vector<std::string> regulatorLines;  // from the type line of the regulator on
  };
  for (const Case& c : std::vector<Case>{
           {__LINE__,
            0,
            50,
            0,
            3,
            {"Тип регулятора расхода : T", "Положение регулятора расхода : reg = 50%",
             "Потери давления : dpt = 12.0Пa",
             "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ"}},
           {__LINE__,
            1,
            100,
            0,
            0,
            {"Тип регулятора расхода  : F", "Положение регулятора расхода : reg = 100%",
             "Потери давления : dpt = 12.0Пa"}},
           {__LINE__,
            2,
            100,
            1,
            3,
            {"Тип регулятора расхода : E", "Положение регулятора расхода : reg = 100%",
             "Потери давления ( vk = 6м/с ) : dpt = 30Пa",
             "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ"}},
       }) {
    SCOPED_TRACE(c.line);
    Use(kGrazing);
    m_state.Grille_Regulator = c.regulator;
    m_state.Grille_Opening = static_cast<float>(c.opening);
    m_state.Grille_DuctVelocity = c.duct;
    m_state.Criteria_SoundIncrease = c.inc;
    RecordingPrintJob& job = Print();
    const std::vector<std::string> texts = ResultTexts(job);
    ASSERT_EQ(texts.size(), 7 + c.regulatorLines.size() + 8);
    EXPECT_EQ(texts[1], "Тип приточной решетки : PN-1 500 x 200 ");
    EXPECT_EQ(texts[2], "Расход приточного воздуха через решетку : Vol = 100л/с  ( 360.0м3/час )");
    EXPECT_EQ(texts[5], "Скорость воздуха в струе на границе обслуживаемой зоны : vH1 = 0.40м/с");
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 7, texts.end() - 8), c.regulatorLines);
    EXPECT_EQ(texts[texts.size() - 8], kPower);
    EXPECT_TRUE(texts.back().starts_with("Lp4000 = ")) << texts.back();
    // Lines left out take no room: the sound power heading moves up with a missing inc line.
    EXPECT_EQ(Text(job, kPower)->points[0].y, c.inc > 0 ? 5854 : 5779);
  }
}

TEST_F(GrilleReportTest, RoutinesThatFindNothingLeaveTheirLinesOut) {
  // F at 75 % and 6.5 m/s: the drop is found, the 50 % sound table ends at 6 m/s.
  m_state.Grille_Opening = 75;
  m_state.Grille_FlowPerGrille = 325;
  m_state.Grille_Type = 17;
  RecordingPrintJob& job = Print();
  const std::vector<std::string> texts = ResultTexts(job);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[1], "Тип приточной решетки : QV-8/NX 500 x 200 ");
  EXPECT_EQ(texts.back(), "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Потери давления : dpt = 12.0Пa"), texts.end());
}

// A grille 0.3 m above the listener prints its sound power and, for the room level, one line.
TEST_F(GrilleReportTest, AListenerAtTheGrilleGetsALineForTheRoomLevel) {
  m_state.Grille_MountHeight = m_state.Room_OccupiedZoneHeight + 0.3f;
  RecordingPrintJob& job = Print();
  const std::vector<std::string> texts = ResultTexts(job);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), sound::kListenerAtSourceLine);
  EXPECT_NE(texts[texts.size() - 2].find("LWA = "), std::string::npos) << texts[texts.size() - 2];
}

// Every text on the page and clear of the others, with the longest texts of each jet case.
TEST_F(GrilleReportTest, LongestTextsStayOnThePageApart) {
  for (const Design* d : {&kGrazing, &kRisingToCeiling, &kUnderCeiling}) {
    Use(*d);
    report::UseLongestTexts(m_state);
    RecordingPrintJob& job = Print();
    report::ExpectTextsInsideAndApart(job.Page());
  }
}

TEST_F(GrilleReportTest, SeparationTextBelowThePictureInCaseOneAboveItInCaseSix) {
  Use(kRisingToCeiling);
  ASSERT_EQ(Classified().Grille_JetCase1, 1);
  RecordingPrintJob& rising = Print();
  const RecordedCall* below =
      Text(rising, "Расстояние отрыва струи от потолка по расчету составляет 4.7м !");
  ASSERT_NE(below, nullptr);
  // Room 10 × 3 m: h = 0.83 W · 0.3 = 1195.2; y0 + h + 0.02 H.
  EXPECT_EQ(below->points[0], (platform::Point{432, 2691}));
  EXPECT_EQ(below->font.color, platform::colors::Maroon);
  EXPECT_EQ(below->fontHeight, 81);
  EXPECT_NE(Text(rising, "Vol = 150.0 l/s"), nullptr);

  Use(kUnderCeiling);
  ASSERT_EQ(Classified().Grille_JetCase6, 1);
  RecordingPrintJob& under = Print();
  const RecordedCall* above =
      Text(under, "Расстояние отрыва струи от потолка по расчету составляет 3.5м !");
  ASSERT_NE(above, nullptr);
  // y0 − 0.02 H, after the flow label (15 characters at half the 81 px cell) and two blanks.
  EXPECT_EQ(above->points[0], (platform::Point{432 + 15 * 81 / 2 + 81, 1224}));
  EXPECT_EQ(Text(under, "Vol = 100.0 l/s")->points[0], (platform::Point{432, 1258}));
  // The cold jets in blue with the page's pen of width 3.
  const std::vector<RecordedCall> jets = LinesIn(under, platform::colors::Blue);
  ASSERT_FALSE(jets.empty());
  for (const RecordedCall& c : jets) EXPECT_EQ(c.pen.width, 3);
}

TEST_F(GrilleReportTest, JetsRisingFromOppositeWallsWarnWhilePrinting) {
  Use(kRisingFromOppositeWalls);
  ASSERT_EQ(Classified().Grille_JetCase4, 1);
  RecordingPrintJob& job = Print();
  EXPECT_TRUE(job.Ended());
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].text, kCoandaWarning);
  EXPECT_EQ(m_services->Messages()[0].caption, kWarningCaption);
  EXPECT_TRUE(LinesIn(job, platform::colors::Blue).empty());
  // No velocity lines in the ceiling case, but the line that says why.
  for (const std::string& t : ResultTexts(job)) {
    EXPECT_FALSE(t.starts_with("Скорость воздуха в струе")) << t;
  }
  EXPECT_NE(Text(job, kCeilingJetsLine), nullptr);
}

// Warm jets blown level from opposite walls near the ceiling rise to it before the middle: the
// picture draws no jet and shows no warning, and the results say in one line why they give no
// velocities, as the window's text does.
TEST_F(GrilleReportTest, WarmJetsRisingFromOppositeWallsSayWhyTheyGiveNoVelocities) {
  Use(Design{10, 2.5f, 0, 50, 5, 0.2f, 1});
  ASSERT_EQ(Classified().Grille_JetCase4, 1);
  ASSERT_EQ(Classified().Grille_JetCase1, 0);
  RecordingPrintJob& job = Print();
  EXPECT_TRUE(job.Ended());
  EXPECT_TRUE(m_services->Messages().empty());
  EXPECT_TRUE(LinesIn(job, platform::colors::Red).empty());
  for (const std::string& t : ResultTexts(job)) {
    EXPECT_FALSE(t.starts_with("Скорость воздуха в струе")) << t;
  }
  EXPECT_NE(Text(job, kCeilingJetsLine), nullptr);
}

TEST_F(GrilleReportTest, WarmJetsFromOppositeWallsPrintRedAndWide) {
  Use(kWarmOntoTheFloor);
  ASSERT_EQ(Classified().Grille_JetCase1, 1);
  RecordingPrintJob& job = Print();
  EXPECT_TRUE(job.Ended());
  const std::vector<RecordedCall> jets = LinesIn(job, platform::colors::Red);
  ASSERT_GT(jets.size(), 10u);
  for (const RecordedCall& c : jets) EXPECT_EQ(c.pen.width, 3);
  EXPECT_EQ(Text(job, "Результаты расчета  для отопления :")->points[0],
            (platform::Point{2736, 4964}));
  // The wall view after the picture draws solid.
  for (const RecordedCall& c : LinesIn(job, platform::colors::Gray)) {
    EXPECT_EQ(c.pen.style, platform::PenStyle::Solid);
  }
}

TEST_F(GrilleReportTest, WarmJetFromOneWallPrintsItsOutlinesWide) {
  Design d = kWarmOntoTheFloor;
  d.mode = 0;
  Use(d);
  RecordingPrintJob& job = Print();
  EXPECT_TRUE(job.Ended());
  const std::vector<RecordedCall> jets = LinesIn(job, platform::colors::Red);
  ASSERT_FALSE(jets.empty());
  for (const RecordedCall& c : jets) EXPECT_EQ(c.pen.width, 3);
}

// The warm pictures paint with a silver brush (the gaps of their dotted stretches on the
// screen); the texts after them still stand on white.
TEST_F(GrilleReportTest, TextsAfterAWarmPictureStandOnWhite) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Design d = kWarmOntoTheFloor;
    d.mode = mode;
    Use(d);
    RecordingPrintJob& job = Print();
    ASSERT_FALSE(LinesIn(job, platform::colors::Red).empty());
    for (const RecordedCall& t : job.Page().CallsOf(CallKind::Text)) {
      EXPECT_EQ(t.brush.color, platform::colors::White) << t.text;
    }
  }
}

TEST_F(GrilleReportTest, WallViewLabelsOnlyWhatIsThere) {
  struct Case {
    int line;
    float x3, x4, db;
    int nb;
    std::vector<std::string> labels;
    size_t grilles;
  };
  for (const Case& c : std::vector<Case>{
           {__LINE__, 0.1f, 0.1f, 0, 1, {}, 1},  // exactly 0.1 m: no X3, X4
           {__LINE__, 0.11f, 0.5f, 0.4f, 3, {"X3=0.1", "db=0.4", "X4=0.5"}, 3},
           {__LINE__, 2.75f, 2.75f, 0, 0, {"X3=2.8", "X4=2.8"}, 0},
           // A count no wall holds (an edited file): as many as the page is pixels wide.
           {__LINE__, 2.75f, 2.75f, 0, 100000, {"X3=2.8", "X4=2.8"}, kW},
       }) {
    SCOPED_TRACE(c.line);
    Use(kGrazing);
    m_state.Grille_X3 = c.x3;
    m_state.Grille_X4 = c.x4;
    m_state.Grille_db = c.db;
    m_state.Grille_nb = c.nb;
    RecordingPrintJob& job = Print();
    std::vector<std::string> labels;
    for (const RecordedCall& t : job.Page().CallsOf(CallKind::Text)) {
      if (t.font.color == platform::colors::Red && t.points[0].y > 3300) labels.push_back(t.text);
    }
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(job.Page().CallsOf(CallKind::Rectangle).size(), c.grilles);
  }
  // db= at (X(X3 + B), Y(H + 3 · Hg)), above the wall here: wall 6 × 3 m at (432, 3400), 360 px
  // per metre; 2.5 + 3 · 0.2 in 32-bit values is a little above 3.1 m, so Y truncates to 3363.
  m_state.Grille_X3 = 0.11f;
  m_state.Grille_db = 0.4f;
  const RecordedCall* db = Text(Print(), "db=0.4");
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->points[0], (platform::Point{651, 3363}));
}

// A long wall drawn at a small scale: five grilles 2.3 m apart on a 25.7 m wall, where "db="
// at 3 grille heights above the mount would run down across the gap onto both grilles; it stands
// above them instead, clear of their outlines.
TEST_F(GrilleReportTest, LongWallsDbLabelStandsClearOfTheGrilles) {
  m_state.Room_Width = 25.7f;
  m_state.Grille_nb = 5;
  m_state.Grille_db = 2.3f;
  m_state.Grille_X3 = 2.75f;
  m_state.Grille_X4 = 25.7f - 2.75f - 5 * m_state.Grille_B - 4 * 2.3f;
  RecordingPrintJob& job = Print();
  ASSERT_NE(Text(job, "db=2.3"), nullptr);
  report::ExpectTextsInsideAndApart(job.Page());
}

TEST_F(GrilleReportTest, CancelPrintsNothing) {
  m_services->QueuePrintCancel();
  EXPECT_FALSE(PrintGrilleReport(m_state, ComputeGrilleJetResult(m_state)).has_value());
  EXPECT_EQ(m_services->PrintDialogs(), 1);
  EXPECT_TRUE(m_services->Messages().empty());
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

TEST_F(GrilleReportTest, AMissingDatabaseAbortsThePageAndIsReported) {
  std::filesystem::remove(m_folder.File("PNdpt.sqlite"));
  RecordingPrintJob& job = Print();
  EXPECT_TRUE(job.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("PNdpt.sqlite"), std::string::npos)
      << m_services->ErrorBoxes()[0];
}

TEST_F(GrilleReportTest, ADesignThatCannotBeTracedOpensNoDialog) {
  m_state.Grille_FlowPerGrille = 0;
  EXPECT_TRUE(PrintGrilleReport(m_state, ComputeGrilleJetResult(m_state)).has_value());
  EXPECT_EQ(m_services->PrintDialogs(), 0);
}

}  // namespace
}  // namespace grille_report_test
}  // namespace mur5::grille
