// The results of the slot diffuser window on the fixture tables of slot_test_fixture.h, with the
// pressure-drop and sound tables of RO-13/2 added for the two-sided heating: the text of every
// discharge mode against its reference, the choice of wall and path, supply air at room
// temperature, the sound table's limit, the menu's explanations and the track bar's angle.
#include "design/slot/slot_results.h"

#include <gtest/gtest.h>

#include <variant>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>
#include <functional>
#include <string>
#include <vector>

#include "design/report/velocity_text.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"
#include "design/slot/slot_wall_cooling_drawing.h"
#include "design/sound/sound_text.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/extreme_values.h"
#include "platform/testing/reference_check.h"

namespace mur5::slot {
namespace slot_results_test {
namespace {

class SlotResultsTest : public SlotTablesTest {
 protected:
  static SlotResults Results(ProjectState& s) {
    auto r = ComputeSlotResults(s);
    EXPECT_TRUE(r.has_value());
    return r.value_or(SlotResults{});
  }
  static std::string Text(ProjectState s) { return SlotResultText(s, Results(s)); }
};

ProjectState Heating(int mode) {
  ProjectState s = SlotDesign();
  s.Supply_TemperatureK = 301;
  s.SlotDiffuser_Mode = mode;
  return s;
}

ProjectState OnWall(float mountHeight) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = 3;
  s.SlotDiffuser_MountHeight = mountHeight;
  return s;
}

// The values a damaged project file can hold, in the stored fields the text reads and in the
// results it is given: each line shows its number or says "не вычисляется" ("dpt = infПa" and
// "Vol = -340282346638528859811704183484516925440.0л/с м" were printed), and the rest stands.
TEST_F(SlotResultsTest, ExtremeValuesShowNoAbsurdNumber) {
  ProjectState cooling = SlotDesign();
  ProjectState heating = Heating(kSlotHeatVertical);
  const SlotResults cool = Results(cooling), warm = Results(heating);
  ASSERT_TRUE(cool.dpt);
  ASSERT_TRUE(warm.heating);
  using Set = std::function<void(ProjectState&, SlotResults&, float)>;
  const Set sets[] = {
      [](ProjectState& s, SlotResults&, float v) { s.SlotDiffuser_FlowPerMetre = v; },
      [](ProjectState& s, SlotResults&, float v) { s.Room_AllowedVelocity = v; },
      [](ProjectState& s, SlotResults&, float v) { s.Room_Temperature = v; },
      [](ProjectState& s, SlotResults&, float v) { s.Supply_TemperatureK = v; },
      [](ProjectState& s, SlotResults&, float v) { s.SlotDiffuser_Opening = v; },
      [](ProjectState&, SlotResults& r, float v) { r.dtz = v; },
      [](ProjectState&, SlotResults& r, float v) { r.dpt = v; },
      [](ProjectState&, SlotResults& r, float v) {
        if (r.heating) r.heating->h1 = r.heating->h1max = v;
      },
      // The place of a reading ("( L=-1000000015047466219876688855040.0м )" beside an occupied
      // zone of 10^30 m) and a ratio's values.
      [](ProjectState&, SlotResults& r, float v) {
        for (SlotReading& reading : r.readings) {
          if (auto* at = std::get_if<SlotVelocity>(&reading)) at->at = v;
          if (auto* q = std::get_if<SlotRatio>(&reading)) q->x = v;
        }
      },
      [](ProjectState&, SlotResults& r, float v) {
        for (SlotReading& reading : r.readings) {
          if (auto* q = std::get_if<SlotRatio>(&reading)) q->ratio = q->dtL = v;
        }
      },
  };
  const air_testing::QuietFloatingPoint quiet;
  for (const auto& [state, results] : {std::pair{cooling, cool}, std::pair{heating, warm}}) {
    for (std::size_t i = 0; i < std::size(sets); ++i) {
      for (float v : air_testing::kExtremeFloats) {
        ProjectState s = state;
        SlotResults r = results;
        sets[i](s, r, v);
        const std::string text = SlotResultText(s, r);
        EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << i << " " << v << "\n" << text;
      }
    }
  }
  ProjectState s = cooling;
  SlotResults r = cool;
  s.SlotDiffuser_FlowPerMetre = 1e30f;
  r.dpt = INFINITY;
  const std::string text = SlotResultText(s, r);
  EXPECT_NE(text.find("\nРасход воздуха через воздухораспределитель на 1 м : Vol не вычисляется"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("\nПотери давления в воздухораспределителе ( Рег=100% ) : dpt не вычисляется"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("\nОптимальная температура помещения : to = 22.0°C"), std::string::npos);
  ASSERT_FALSE(cool.readings.empty());
  r = cool;
  for (SlotReading& reading : r.readings) {
    if (auto* at = std::get_if<SlotVelocity>(&reading)) at->at = -1e30f;
  }
  EXPECT_NE(SlotResultText(cooling, r).find("на уровне пола ( L не вычисляется ) : vL = 0.28м/с"),
            std::string::npos)
      << SlotResultText(cooling, r);
}

// Every mode the slot tab lets through, with its own variants; the heading of each names it.
TEST_F(SlotResultsTest, TextOfEveryModeMatchesItsReference) {
  struct Case {
    const char* name;
    std::function<ProjectState()> design;
  };
  const Case cases[] = {
      {"mode 0, one diffuser", [] { return SlotDesign(); }},
      {"mode 0, two diffusers",
       [] {
         ProjectState s = SlotDesign();
         s.SlotDiffuser_nl = 2;
         return s;
       }},
      {"mode 1, two diffusers, X1 = X2",
       [] {
         ProjectState s = SlotDesign();
         s.SlotDiffuser_Mode = 1;
         s.SlotDiffuser_nl = 2;
         s.SlotDiffuser_X2 = 2;
         return s;
       }},
      {"mode 2, one diffuser nearer the left wall",
       [] {
         ProjectState s = SlotDesign();
         s.SlotDiffuser_Mode = 2;
         s.SlotDiffuser_X2 = 7;
         return s;
       }},
      {"mode 3, free jet", [] { return OnWall(2.5f); }},
      {"mode 3, attached jet", [] { return OnWall(2.8f); }},
      {"mode 4", [] { return Heating(4); }},
      {"mode 5, two slots",
       [] {
         ProjectState s = Heating(5);
         s.SlotDiffuser_SlotCountIndex = 1;
         return s;
       }},
      {"mode 6", [] { return Heating(6); }},
      {"mode 7 at -20°",
       [] {
         ProjectState s = Heating(7);
         s.SlotDiffuser_MountHeight = 2.5f;
         s.SlotDiffuser_JetAngle = -20;
         return s;
       }},
      {"mode 8",
       [] {
         ProjectState s = SlotDesign();
         s.SlotDiffuser_Mode = 8;
         s.SlotDiffuser_X2 = 7;
         return s;
       }},
      // No jet data for the VE-15's shares: one line instead of the four wall velocities.
      {"mode 8, VE-15",
       [] {
         ProjectState s = SlotDesign();
         s.SlotDiffuser_Mode = 8;
         s.SlotDiffuser_X2 = 7;
         s.SlotDiffuser_Type = 2;
         return s;
       }},
  };
  std::string all;
  for (const Case& c : cases) all += std::string("== ") + c.name + "\n" + Text(c.design()) + "\n";
  EXPECT_TRUE(air_testing::MatchesReference(all, "design/slot/testdata/slot_result_texts.ref"));
}

// Mode 0 takes the farther wall (X1 on a tie), modes 1 and 2 the nearer one (X2 on a tie); the
// paths are the wall distance plus H1 = 1.2 m and plus the room height 3 m.
TEST_F(SlotResultsTest, WallOfTheTemperatureTextsByMode) {
  struct Case {
    int mode;
    float x1, x2;
    const char* zone;
    const char* floor;
  };
  const Case cases[] = {
      {0, 2, 2, "L=X1+H1 ( L=3.2м )", "L=X1+H ( L=5.0м )"},
      {0, 2, 4, "L=X2+H1 ( L=5.2м )", "L=X2+H ( L=7.0м )"},
      {1, 2, 2, "L=X2+H1 ( L=3.2м )", "L=X2+H ( L=5.0м )"},
      {2, 2, 4, "L=X1+H1 ( L=3.2м )", "L=X1+H ( L=5.0м )"},
      {2, 4, 2, "L=X2+H1 ( L=3.2м )", "L=X2+H ( L=5.0м )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ProjectState s = SlotDesign();
    s.SlotDiffuser_Mode = c.mode;
    s.SlotDiffuser_X1 = c.x1;
    s.SlotDiffuser_X2 = c.x2;
    const std::string text = Text(s);
    EXPECT_NE(text.find(c.zone), std::string::npos) << text;
    EXPECT_NE(text.find(c.floor), std::string::npos) << text;
  }
}

// VE-15 in mode 0 (5.657 × 33.163 × 2.436 m, 80 % open, 1.272 m long, two diffusers 3.108 m
// apart): vH1 between the diffusers rose with the flow up to 40 l/s·m and then stayed at
// 0.7043 m/s, the jets meeting faster than the last curve of the curtain's data (1.0 m/s).
// It rises with the flow as long as the data reach, and past them the text says so.
TEST_F(SlotResultsTest, VelocityBetweenDiffusersFollowsTheFlowOrLeavesTheData) {
  ProjectState s = SlotDesign();
  s.Room_Length = 5.657f;
  s.Room_Width = 33.163f;
  s.Room_Height = s.SlotDiffuser_MountHeight = 2.436f;
  s.SlotDiffuser_Type = kSlotSeriesVE15;
  s.SlotDiffuser_SlotCountIndex = 0;
  s.SlotDiffuser_Mode = kSlotCoolOneSide;
  s.SlotDiffuser_Opening = 80;
  s.SlotDiffuser_Length = 1.272f;
  s.SlotDiffuser_nl = 2;
  s.SlotDiffuser_dl = 3.108f;
  s.SlotDiffuser_X1 = 0.945f;
  s.SlotDiffuser_X2 = 1.605f;
  float last = 0;
  int inside = 0, outside = 0;
  for (const float flow : {20.0f, 30.0f, 40.0f, 60.0f, 90.0f, 120.0f}) {
    SCOPED_TRACE(flow);
    s.SlotDiffuser_FlowPerMetre = flow;
    const SlotResults r = Results(s);
    for (const SlotReading& reading : r.readings) {
      if (const auto* v = std::get_if<SlotVelocity>(&reading)) {
        if (v->place != SlotVelocityPlace::BetweenDiffusers) continue;
        EXPECT_EQ(outside, 0);
        EXPECT_GT(v->v, last);
        last = v->v;
        ++inside;
      } else if (const auto* m = std::get_if<SlotMeetingOutside>(&reading)) {
        ++outside;
        EXPECT_GT(m->vm, m->high);
        EXPECT_NE(SlotResultText(s, r).find("вне данных изделия ( 0.20 - 1.00м/с )"),
                  std::string::npos);
      }
    }
  }
  EXPECT_GE(inside, 2);
  EXPECT_GE(outside, 2);
}

TEST(SlotVelocityTextTest, ShowsTheValueFromOneTenthOn) {
  EXPECT_EQ(report::VelocityText("vL", 0.1f), "vL = 0.10м/с");
  EXPECT_EQ(report::VelocityText("vL", 0.099f), "vL < 0.10м/с");
  EXPECT_EQ(report::VelocityText("vL", 1.234f), "vL = 1.23м/с");
}

// Supply air at room temperature passes the slot tab in the cooling modes: dtz is 0, and the
// wall jet's ratio is still its own, never 0 / 0. (The free jet then rises no more and falls
// no more: it passes the room length, so only the attached jet shows a ratio.)
TEST_F(SlotResultsTest, RoomTemperatureSupplyShowsTheRatiosWithoutDividingByZero) {
  for (float mount : {2.5f, 2.8f}) {
    SCOPED_TRACE(mount);
    ProjectState s = OnWall(mount);
    s.Supply_TemperatureK = s.Room_Temperature + 273.0f;
    const SlotResults r = Results(s);
    EXPECT_EQ(r.dtz, 0);
    int ratios = 0;
    for (const SlotReading& reading : r.readings) {
      if (const auto* q = std::get_if<SlotRatio>(&reading)) {
        ++ratios;
        EXPECT_GT(q->ratio, 0);
        EXPECT_LT(q->ratio, 1);
        EXPECT_EQ(q->dtL, 0);
      }
    }
    EXPECT_EQ(ratios, mount > 2.6f ? 2 : 0);
    const std::string text = SlotResultText(s, r);
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_NE(text.find("dtz = 0.0°C"), std::string::npos);
  }
}

// A free wall jet mounted below the occupied zone (1.8 m) never reaches a point within it: no
// velocity and no ratio are shown, never "inf".
TEST_F(SlotResultsTest, FreeWallJetBelowTheOccupiedZoneShowsNoJetLines) {
  ProjectState s = OnWall(1.5f);
  ASSERT_TRUE(IsFreeSlotWallJet(s));
  const SlotResults r = Results(s);
  for (const SlotReading& reading : r.readings) {
    EXPECT_FALSE(std::holds_alternative<SlotRatio>(reading));
  }
  const std::string text = SlotResultText(s, r);
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
}

// The attached jet's ratio is √(3 · 0.015 · 0.5 / 0.2 / L) at L = 10 + 1.2 m: 0.10022, and dtL
// = −6 K times it.
TEST_F(SlotResultsTest, WallJetRatioIsTheJetsOwn) {
  ProjectState s = OnWall(2.8f);
  const SlotResults r = Results(s);
  ASSERT_GE(r.readings.size(), 2u);
  const auto& q = std::get<SlotRatio>(r.readings[1]);
  EXPECT_NEAR(q.x, 11.2, 1e-5);
  EXPECT_NEAR(q.ratio, 0.100223, 1e-6);
  EXPECT_NEAR(q.dtL, -6 * 0.100223, 1e-5);
}

// A flow beyond the sound table: no sound block, and the window is told so.
TEST_F(SlotResultsTest, FlowBeyondTheSoundTable) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_FlowPerMetre = 125;
  const SlotResults r = Results(s);
  EXPECT_TRUE(r.soundFlowOutside);
  EXPECT_FALSE(r.sound);
  EXPECT_EQ(SlotResultText(s, r).find("LW63"), std::string::npos);
  ProjectState within = SlotDesign();
  EXPECT_FALSE(Results(within).soundFlowOutside);
}

// With the occupied zone 0.2 m below the ceiling diffuser the text gives the diffuser's power
// and, for the room level, one line.
TEST_F(SlotResultsTest, ListenerAtTheDiffuserShowsALineForTheRoomLevel) {
  ProjectState s = SlotDesign();
  s.Room_OccupiedZoneHeight = 2.8f;
  const SlotResults r = Results(s);
  ASSERT_TRUE(r.sound);
  EXPECT_TRUE(r.sound->listenerAtSource);
  const std::string text = SlotResultText(s, r);
  EXPECT_NE(text.find("LWA = "), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("\n\n") + std::string(sound::kListenerAtSourceLine)),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Lp63"), std::string::npos) << text;
}

// Without fan noise or reverberation the sound block starts with two empty lines.
TEST_F(SlotResultsTest, SoundBlockWithoutCriteria) {
  ProjectState s = SlotDesign();
  s.Criteria_ReverberationTime = 0;
  const std::string text = Text(s);
  EXPECT_NE(text.find("Пa\n\n\nУровень звуковой мощности шума,  излучаемого"), std::string::npos)
      << text;
}

// RO-13/1 at 20 l/s per metre cooling by 6 K: Ar = −6.32210e-4 (veff / √2 in mode 1), xs = 2.5 ·
// 0.015 / |Ar|^0.66666; mode 3 with the attached outlet is the same outlet with one slot.
TEST_F(SlotResultsTest, SeparationPointByModeAndWithoutBuoyancy) {
  struct Case {
    int mode;
    float supply;
    const char* head;  // nullptr: no message
  };
  const Case cases[] = {
      {0, 289, "Точка отрыва струи от потолка находится на расстоянии 5.1м !\n"},
      {1, 289, "Точка отрыва струи от потолка находится на расстоянии 3.2м !\n"},
      {3, 289, "Точка отрыва струи от потолка находится на расстоянии 5.1м !\n"},
      {2, 295, "Струя не отрывается от потолка: приточный воздух имеет температуру помещения !\n"},
      {4, 301, nullptr},
      {8, 289, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ProjectState s = SlotDesign();
    s.SlotDiffuser_Mode = c.mode;
    s.Supply_TemperatureK = c.supply;
    const auto message = SlotSeparationMessage(s);
    if (c.head == nullptr) {
      EXPECT_FALSE(message);
      continue;
    }
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->starts_with(c.head)) << *message;
    EXPECT_TRUE(message->ends_with("обычно не отвечают требованиям комфорта."));
  }
}

// Mode 4 only. RO-13/2 heating by 6 K: b = √2 ·
// 0.015 m, veff = 1.08696 m/s, Ar = 3.5763e-3, h = b / Ar^0.66666 = 0.907 m, the rest depth
// of the results' h1max.
TEST_F(SlotResultsTest, PenetrationDistanceOfTheVerticalJet) {
  ProjectState s = Heating(4);
  s.SlotDiffuser_SlotCountIndex = 1;
  const auto message = SlotPenetrationMessage(s);
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->starts_with(
      "Дальнобойность струи или максимальная длина выброса для воздухораспределителя при "
      "отоплении - 0.9м !\nВ неизотермических"))
      << *message;
  ProjectState copy = s;
  const auto heating = Results(copy).heating;
  ASSERT_TRUE(heating);
  EXPECT_NEAR(heating->h1max, 0.907, 1e-3);

  EXPECT_FALSE(SlotPenetrationMessage(Heating(5)));
}

// Mode 3 stores the position, mode 7 minus it; the wall modes redraw only where their jet can
// be drawn, the others store nothing.
TEST(SlotJetAngleTest, TrackPositionsAndTheirAngles) {
  struct Case {
    int mode;
    float mount;
    float slotWidth;
    int position;
    float angle;
    bool redraw;
    const char* text;
  };
  const Case cases[] = {
      {3, 2.5f, 0.015f, 20, 20, true, "20 °"},
      {3, 2.7f, 0.015f, 20, 20, false, "20 °"},  // c = 3 − 2.7 − 0.0075 ≤ 0.3 m: attached
      {7, 2.5f, 0.015f, 15, -15, true, "-15 °"},
      {7, 2.9f, 0.015f, 15, -15, false, "-15 °"},  // c7 = 3 − 2.9 − 0.0075 ≤ 0.1 m
      // A slot width another routine left behind is not the drawing's: c7 = 0.4925 m.
      {7, 2.5f, 0.9f, 15, -15, true, "-15 °"},
      {0, 2.5f, 0.015f, 15, 0, false, "0 °"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ProjectState s = SlotDesign();
    s.SlotDiffuser_Mode = c.mode;
    s.SlotDiffuser_MountHeight = c.mount;
    s.SlotDiffuser_SlotWidth = c.slotWidth;
    EXPECT_EQ(StoreSlotJetAngle(s, c.position), c.redraw);
    EXPECT_EQ(s.SlotDiffuser_JetAngle, c.angle);
    EXPECT_EQ(SlotJetAngleText(s.SlotDiffuser_JetAngle), c.text);
    if (c.mode != 0) {
      EXPECT_EQ(SlotJetAngleTrackPosition(s), c.position);
    }
  }
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = 3;
  s.SlotDiffuser_MountHeight = 2.5f;
  for (auto [angle, position] : {std::pair{12.2f, 13}, {1e30f, 60}, {-5.0f, 0}}) {
    s.SlotDiffuser_JetAngle = angle;
    EXPECT_EQ(SlotJetAngleTrackPosition(s), position) << angle;
  }
  EXPECT_TRUE(HasSlotJetAngle(s));
  s.SlotDiffuser_MountHeight = 2.6925f;  // c exactly 0.3 m: attached, no angle
  EXPECT_FALSE(HasSlotJetAngle(s));
}

// The wall drawing of mode 3 leaves the width its jet starts from (the free jet merges the two
// ZU-14 slots), and the single-slot width where it finds no jet; storing them keeps what the
// drawing did not find.
TEST(SlotModeSectionSizes, WallModeLeavesTheWidthOfItsJetOrTheSingleSlot) {
  struct Case {
    int line;
    float flow;
    float width;
    bool body;
  } cases[] = {
      {__LINE__, 20, static_cast<float>(0.026 * std::sqrt(2.0)), true},
      {__LINE__, 0, 0.026f, false},  // no flow: no jet and no body
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    s.SlotDiffuser_Type = kSlotSeriesZU14;
    s.SlotDiffuser_SlotCountIndex = 1;
    s.SlotDiffuser_Mode = kSlotCoolWall;
    s.SlotDiffuser_MountHeight = 2.5f;
    s.SlotDiffuser_FlowPerMetre = c.flow;
    s.SlotDiffuser_FaceWidth = 7;
    platform::RecordingCanvas canvas(890, 506);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(890, 506), {}};
    SlotCases drawn;
    ASSERT_EQ(DrawSlotModeSection(target, s, drawn), std::nullopt);
    ASSERT_TRUE(drawn.sizes.slotWidth);
    EXPECT_NEAR(*drawn.sizes.slotWidth, c.width, 1e-7);
    EXPECT_FALSE(drawn.sizes.plenum);
    StoreSlotDrawingSizes(s, drawn.sizes);
    EXPECT_NEAR(s.SlotDiffuser_SlotWidth, c.width, 1e-7);
    EXPECT_EQ(s.SlotDiffuser_FaceWidth == 7, !c.body);
  }
}

// A cooling mode in the heating case, and the reverse, leave the picture alone.
TEST_F(SlotResultsTest, ModeOfTheOtherCaseDrawsNothing) {
  for (ProjectState s : {Heating(0), Heating(8), [] {
                           ProjectState c = SlotDesign();
                           c.SlotDiffuser_Mode = 4;
                           return c;
                         }()}) {
    SCOPED_TRACE(s.SlotDiffuser_Mode);
    platform::RecordingCanvas canvas(890, 506);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(890, 506), {}};
    SlotCases cases;
    cases.sizes.slotWidth = 1.0f;
    ASSERT_EQ(DrawSlotSection(target, s, cases), std::nullopt);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_FALSE(cases.sizes.slotWidth);  // nothing of an earlier drawing
  }
  ProjectState cold = SlotDesign();
  platform::RecordingCanvas canvas(890, 506);
  section::SectionTarget target{canvas, ScreenSlotSectionStyle(890, 506), {}};
  SlotCases cases;
  ASSERT_EQ(DrawSlotSection(target, cold, cases), std::nullopt);
  EXPECT_FALSE(canvas.Calls().empty());
}

}  // namespace
}  // namespace slot_results_test
}  // namespace mur5::slot
