// The cold jet from one wall and from opposite walls, on canonical designs of a grille
// 0.5 × 0.2 m of effective area 0.05 m² in a room 3 m high with 22 °C air and an occupied zone of
// 1.8 m. The jet cases and the velocities of every canonical design were worked out by hand
// from the jet formulas and the classification rules (a separate step-by-step calculation with
// the working values rounded to single precision); the near-ceiling case is also checked against
// its closed formula below. The calculation and the code agree to 5e-7 m/s; the tolerance of
// 1e-6 m/s leaves room only for the rounding of intermediate results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/grille/cooling_jet.h"
#include "design/grille/cooling_jet_model.h"
#include "design/grille/grille_jet_result.h"
#include "design/grille/plain_pass.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/jet_test_designs.h"
#include "design/grille/opposite_cooling_jets.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::grille {
namespace cooling_jets_test {
namespace {

// Canonical designs of the one-wall picture.
const Design kRisingToCeiling{10, 2, 30, 150, -10, 0.2f};   // case 1
const Design kGrazing{6, 2.5f, 10, 100, -8, 0.2f};          // case 2
const Design kToFarWall{4, 1.5f, 0, 150, -1, 0.2f};         // case 3
const Design kFlattened{12, 2.4f, 10, 250, -1, 0.2f};       // case 4
const Design kDyingOut{3, 2, 0, 30, -8, 0.2f};              // case 5
const Design kUnderCeiling{6, 2.85f, 0, 100, -8, 0.2f};     // case 6
const Design kLowerEdgeOnFloor{6, 2.5f, 0, 100, -8, 0.2f};  // case 8
const Design kFallingToFloor{10, 2, 0, 60, -8, 0.2f};       // case 9

// Every group's flags and velocities are the hand calculation's (see the head of this file).
TEST(CoolingJetFromOneWall, CasesAndVelocitiesOfCanonicalDesigns) {
  struct Case {
    int line;
    Design d;
    std::string flags;  // with flag 7, which the picture keeps
    float vH1, vH2;
  } cases[] = {
      {__LINE__, kRisingToCeiling, "17", 0.2441852f, 0.2078436f},
      {__LINE__, kGrazing, "27", 0.3963888f, 0.3042085f},
      // Meets the far wall 1.4 m up, below the zone's edge: no axis point reaches 1.8 m.
      {__LINE__, kToFarWall, "37", 0, 0.5872285f},
      {__LINE__, kFlattened, "47", 1.0374211f, 0.6202335f},
      {__LINE__, kDyingOut, "57", 0.5592264f, 0.1901533f},
      {__LINE__, kUnderCeiling, "67", 0.5197578f, 0.2616935f},
      {__LINE__, kLowerEdgeOnFloor, "78", 0.5480822f, 0.3242097f},
      {__LINE__, kFallingToFloor, "79", 0.7153240f, 0.2813069f},
      // A near-ceiling grille in a room shorter than 3 m: case 2 or 3 only.
      {__LINE__, {2.5f, 2.85f, 0, 100, -8, 0.2f}, "27", 0.6653545f, 0.2642755f},
      // Isothermal supply reaches the cooling routines: a straight axis.
      {__LINE__, {4, 1.5f, 0, 150, 0, 0.2f}, "37", 0, 0.5715126f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    GrilleJetCases flags{};
    flags.Grille_JetCase7 = 1;  // not this picture's flag: kept
    ClassifyCoolingJet(MakeGrilleJet(s), flags);
    EXPECT_EQ(Flags(flags), c.flags);
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Cooling_vel(s, vH1, vH2), kJetVelocitiesFound);
    EXPECT_NEAR(vH1, c.vH1, 1e-6);
    EXPECT_NEAR(vH2, c.vH2, 1e-6);
  }
}

// The near-ceiling case by its formula: J6 = √(B / Hg) · veff · 1.35 · Hg / (m · L), the wall
// jet down the far wall plus the buoyancy term.
TEST(CoolingJetFromOneWall, NearCeilingVelocitiesFollowTheAttachedJet) {
  const ProjectState s = StateOf(kUnderCeiling);
  const double m = 0.29, L = 6, veff = 2;
  const double J6 = std::sqrt(2.5) * veff * 1.35 * 0.2 / (m * L);
  const double b = 0.145 * L * std::sqrt(0.5 * std::log(10 * J6));
  const double P = b * (0.34 + 0.39 * std::cos(3.141593 / 2)) / 0.8, R = 1.6 * b;
  const double Pb = std::sqrt(2.5) * 0.2 * 0.75 / (m * L);
  const double Ar = std::sqrt(0.05) * -8 * 9.79321 / 295 / 4;
  auto u = [&](double d) {
    return J6 * std::sqrt(R / d) / std::sqrt(0.22 * (b / P) * (d / R - 1) + 1) +
           0.25 * J6 *
               std::sqrt(std::fabs(Ar * Pb) / m * (2.83 * std::sqrt(d * m / std::sqrt(0.05)) - 1));
  };
  float vH1 = 0, vH2 = 0;
  ASSERT_EQ(Calculate_Cooling_vel(s, vH1, vH2), kJetVelocitiesFound);
  EXPECT_NEAR(vH1, u(1.2), 2e-5);
  EXPECT_NEAR(vH2, u(3), 2e-5);
}

// Below 20° the flattening test can give case 4; from 20° on it is skipped.
TEST(CoolingJetFromOneWall, TheFlatteningTestStopsAt20Degrees) {
  for (float angle : {19.9f, 20.0f}) {
    SCOPED_TRACE(angle);
    Design d = kFlattened;
    d.angle = angle;
    GrilleJetCases flags{};
    ClassifyCoolingJet(MakeGrilleJet(StateOf(d)), flags);
    EXPECT_EQ(flags.Grille_JetCase4, 0);
  }
  GrilleJetCases flags{};
  ClassifyCoolingJet(MakeGrilleJet(StateOf(kFlattened)), flags);
  EXPECT_EQ(flags.Grille_JetCase4, 1);
}

// A gap above the grille of exactly √(B · Hg) is not near the ceiling.
TEST(CoolingJetFromOneWall, NearCeilingIsAGapBelowTheRootOfTheFace) {
  Design d = kUnderCeiling;
  const double root = std::sqrt(0.5 * 0.2);
  d.mount = static_cast<float>(3 - 0.1 - root);
  const GrilleJet at = MakeGrilleJet(StateOf(d));
  EXPECT_EQ(NearCeiling(at), 3 - static_cast<double>(at.Hm) - 0.1 < root);
  d.mount = static_cast<float>(3 - 0.1 - root + 0.01);
  EXPECT_TRUE(NearCeiling(MakeGrilleJet(StateOf(d))));
}

// When the damping no longer depends on the exponent (no peak of the plain trajectory), the
// search ends at once with the first exponent instead of lowering it for ever.
TEST(CoolingJetFromOneWall, TheDampingSearchEndsWhenItCannotImprove) {
  const GrilleJet jet = MakeGrilleJet(StateOf({10, 2.5f, 30, 300, -1, 0.6f}));
  EXPECT_FLOAT_EQ(DampingExponent(jet, Damping::Ceiling, Peak{}), 0.15f);
  // With a peak the exponent goes down until the lower edge stays below the ceiling.
  const Peak peak = PlainPeak(MakeGrilleJet(StateOf(kGrazing)));
  ASSERT_TRUE(peak.found);
  const float p = DampingExponent(MakeGrilleJet(StateOf(kGrazing)), Damping::Ceiling, peak);
  EXPECT_LE(p, 0.15f);
  EXPECT_GT(p, 0.15f - 5.01f);
}

// A design the jet formulas cannot take is refused before any division, with both outputs 0.
TEST(CoolingJetFromOneWall, DesignsWithoutSizeFlowOrAreaAreRefused) {
  struct Case {
    int line;
    void (*spoil)(ProjectState&);
    const char* message;
  } cases[] = {
      {__LINE__, [](ProjectState& s) { s.Room_Length = 0; }, "Определите длину помещения !"},
      {__LINE__, [](ProjectState& s) { s.Room_Height = 0; }, "Определите высоту помещения !"},
      {__LINE__, [](ProjectState& s) { s.Grille_A0 = 0; }, "Выберите размер решетки !"},
      {__LINE__, [](ProjectState& s) { s.Grille_H = 0; }, "Выберите размер решетки !"},
      {__LINE__, [](ProjectState& s) { s.Grille_FlowPerGrille = 0; },
       "Определите расход воздуха через решетку !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(kGrazing);
    c.spoil(s);
    const auto failed = JetInputCheck(s);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text, c.message);
    EXPECT_EQ(failed->caption, "Информация ");
    for (int mode : {0, 1}) {
      s.Grille_SupplyMode = mode;
      float vH1 = -1, vH2 = -1;
      const int status = mode == 0 ? Calculate_Cooling_vel(s, vH1, vH2)
                                   : Calculate_Cooling_OppJets_vel(s, vH1, vH2);
      EXPECT_EQ(status, kJetVelocitiesRefused);
      EXPECT_EQ(vH1, 0);
      EXPECT_EQ(vH2, 0);
    }
    platform::RecordingCanvas canvas(890, 506);
    GrilleJetCases flags{};
    section::SectionTarget target = ScreenGrilleTarget(canvas, s);
    const auto shown = Calculate_Cooling(target, s, flags);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, c.message);
    EXPECT_TRUE(canvas.Calls().empty());
  }
  EXPECT_FALSE(JetInputCheck(StateOf(kGrazing)));
}

// The pass is that of the jet asked for, never an earlier call's: jets that differ only in their
// law or by one bit of their mounting height, asked for one after the other, each get the pass
// of their own.
TEST(CoolingPlainPass, PassBelongsToItsJet) {
  auto flags = [](const CoolingPlainPass& p) {
    std::string f;
    for (bool b : {p.axisC, p.upperC, p.lowerC, p.upperF, p.lowerF, p.stays, p.ceiling, p.floor,
                   p.wall, p.graze}) {
      f += b ? '1' : '0';
    }
    return f;
  };
  const GrilleJet rising = MakeGrilleJet(StateOf(kRisingToCeiling));
  const GrilleJet falling = MakeGrilleJet(StateOf(kFallingToFloor));
  // The same jet slowed to a fifth: its lower edge now reaches the ceiling, not the floor, and
  // its axis stays in the room.
  GrilleJet slowed = rising;
  slowed.law.velocityScale *= 0.2;
  GrilleJet moved = rising;
  moved.Hm = std::nextafter(moved.Hm, 0.0f);
  const CoolingPlainPass a = CoolingPassOf(rising);
  EXPECT_TRUE(!a.lowerC && a.lowerF && !a.stays);
  const CoolingPlainPass b = CoolingPassOf(slowed);
  EXPECT_TRUE(b.lowerC && !b.lowerF && b.stays);
  const std::string risingFlags = flags(a);
  EXPECT_NE(flags(CoolingPassOf(falling)), risingFlags);
  const std::string movedFlags = flags(CoolingPassOf(moved));
  EXPECT_EQ(flags(CoolingPassOf(rising)), risingFlags);
  EXPECT_EQ(flags(CoolingPassOf(moved)), movedFlags);
}

// The results command's one result of a design gives the picture and the text exactly what
// each makes alone.
TEST(CoolingPlainPass, OneResultGivesThePictureAndTheTextTheirOwn) {
  for (const Design& d : {kRisingToCeiling, kGrazing, kFlattened, kUnderCeiling}) {
    const ProjectState s = StateOf(d);
    const GrilleJetResult jet = ComputeGrilleJetResult(s);
    ASSERT_TRUE(jet.cooling);
    float vH1 = 0, vH2 = 0;
    EXPECT_EQ(jet.velocityStatus, Calculate_Cooling_vel(s, vH1, vH2));
    EXPECT_EQ(jet.vH1, vH1);
    EXPECT_EQ(jet.vH2, vH2);
    platform::RecordingCanvas alone(890, 506), shared(890, 506);
    GrilleJetCases aloneCases{}, sharedCases{};
    DrawGrilleJetPicture(alone, s, aloneCases);
    DrawGrilleJetPicture(shared, s, jet, sharedCases);
    EXPECT_EQ(shared.Dump(), alone.Dump());
    EXPECT_EQ(Flags(sharedCases), Flags(aloneCases));
  }
}

// The cases and velocities of the opposite-wall designs, worked out by hand from the reach and
// short-jet passes and the fall curves of the meeting flow (see the head of this file).
TEST(CoolingJetsFromOppositeWalls, CasesAndVelocities) {
  struct Case {
    int line;
    Design d;
    std::string flags;
    int status;
    float vH1, vH2;
  } cases[] = {
      {__LINE__, {10, 2, 0, 150, -8, 0.2f, 1}, "2378", kJetVelocitiesFound, 0.9763194f, 0.2154590f},
      {__LINE__, {10, 2.5f, 10, 200, -2, 0.2f, 1}, "2478", kJetVelocitiesCeiling, 0, 0},
      // Short jets in the picture; the velocities still see the jets meet.
      {__LINE__, {10, 2, 0, 40, -8, 0.3f, 1}, "2578", kJetVelocitiesFound, 0.6209359f, 0.2260750f},
      // Mounted inside the zone and falling: the axis never lies above 1.8 m.
      {__LINE__, {20, 1, 0, 100, -10, 0.2f, 1}, "2789", kJetVelocitiesFound, 0, 0.5136998f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    GrilleJetCases flags{1, 1, 0, 0, 0, 1, 1, 1, 0};
    ClassifyOppositeCoolingJets(MakeGrilleJet(s), flags);
    // 1 and 6 cleared with this picture's own; 2, 7 and 8 kept.
    EXPECT_EQ(Flags(flags), c.flags);
    float vH1 = 0, vH2 = 0;
    EXPECT_EQ(Calculate_Cooling_OppJets_vel(s, vH1, vH2), c.status);
    EXPECT_NEAR(vH1, c.vH1, 1e-6);
    EXPECT_NEAR(vH2, c.vH2, 1e-6);
  }
}

TEST(CoolingJetsFromOppositeWalls, TheCeilingCaseDrawsNoJetAndAsksForTheWarning) {
  const ProjectState s = StateOf({10, 2.5f, 10, 200, -2, 0.2f, 1});
  platform::RecordingCanvas frameOnly(890, 506);
  section::SectionTarget frameOnlyTarget = ScreenGrilleTarget(frameOnly, s);
  GrilleSectionFrame(frameOnlyTarget, s);
  platform::RecordingCanvas canvas(890, 506);
  GrilleJetCases flags{};
  section::SectionTarget target = ScreenGrilleTarget(canvas, s);
  const auto shown = Calculate_Cooling_OppJets(target, s, flags);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text, kCoandaWarning);
  EXPECT_EQ(shown->caption, kWarningCaption);
  EXPECT_EQ(shown->icon, platform::MsgIcon::Warning);
  EXPECT_EQ(canvas.Dump(), frameOnly.Dump());
}

// The separation message: 100 l/s through 0.05 m² (veff = 2 m/s), 8 K colder than the room:
// xs = √2 · 1.6 · 1.13 · 4.1 · 2 · 0.05 / 0.05^0.75 / √8 = 3.505 m.
TEST(SeparationMessage, GivesTheDistanceOfAJetAttachedToTheCeiling) {
  ProjectState s = StateOf(kUnderCeiling);
  GrilleJetCases flags{};
  EXPECT_FALSE(SeparationMessage(s, flags));
  flags.Grille_JetCase6 = 1;
  const auto message = SeparationMessage(s, flags);
  ASSERT_TRUE(message);
  EXPECT_TRUE(
      message->starts_with("Расстояние отрыва струи от потолка по расчету составляет 3.5м !\nа) "))
      << *message;
  EXPECT_NEAR(SeparationDistance(2, 0.05f, -8), 3.505, 5e-4);
  s.Supply_TemperatureK = 295;  // no cooling: nothing, whatever the flags
  EXPECT_FALSE(SeparationMessage(s, flags));
  s.Supply_TemperatureK = 300;
  EXPECT_FALSE(SeparationMessage(s, flags));
}

// The pictures of the canonical designs on the recording canvas: each flag's outline in jet
// blue, nothing refused, the separation text where the flow label stands.
TEST(CoolingJetPictures, EveryCaseDrawsItsOutline) {
  struct Case {
    int line;
    Design d;
    const char* reference;  // nullptr: no reference file
    bool separationText;
  } cases[] = {
      {__LINE__, kRisingToCeiling, "design/grille/testdata/cooling_case1.ref", true},
      {__LINE__, kGrazing, "design/grille/testdata/cooling_case2.ref", false},
      {__LINE__, kToFarWall, nullptr, false},
      {__LINE__, kFlattened, nullptr, false},
      {__LINE__, kDyingOut, "design/grille/testdata/cooling_case5.ref", false},
      {__LINE__, kUnderCeiling, "design/grille/testdata/cooling_case6.ref", true},
      {__LINE__, kLowerEdgeOnFloor, nullptr, false},
      {__LINE__, kFallingToFloor, nullptr, false},
      {__LINE__,
       {10, 2, 0, 150, -8, 0.2f, 1},
       "design/grille/testdata/opposite_meeting.ref",
       false},
      {__LINE__, {10, 2, 0, 40, -8, 0.3f, 1}, nullptr, false},
      {__LINE__, {20, 1, 0, 100, -10, 0.2f, 1}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    platform::RecordingCanvas canvas(890, 506);
    GrilleJetCases flags{};
    if (c.d.mode == 0) {
      section::SectionTarget target = ScreenGrilleTarget(canvas, s);
      Calculate_Cooling(target, s, flags);
    } else {
      section::SectionTarget target = ScreenGrilleTarget(canvas, s);
      EXPECT_FALSE(Calculate_Cooling_OppJets(target, s, flags));
    }
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    int blue = 0;
    for (const auto& call : canvas.CallsOf(platform::CallKind::Line))
      blue += call.pen.color == platform::Color{0, 0, 255};
    EXPECT_GT(blue, 50);
    const float xs = SeparationDistance(2 * c.d.flow / 100, 0.05f, c.d.dT);
    const platform::RecordedCall* text = canvas.FindText(SeparationText(xs));
    ASSERT_EQ(text != nullptr, c.separationText);
    if (text) {
      // At top − 0.04 · 506, in the flow label's row after the label ("Vol = 150.0 l/s", 15
      // characters at half the 11 px cell) and two blanks.
      EXPECT_EQ(text->points[0], (platform::Point{26 + 15 * 11 / 2 + 11, 15}));
      EXPECT_EQ(text->font.color, platform::colors::Maroon);
    }
    if (c.reference) {
      EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    }
  }
}

}  // namespace
}  // namespace cooling_jets_test
}  // namespace mur5::grille
