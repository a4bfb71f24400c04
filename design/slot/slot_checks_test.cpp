#include "design/slot/slot_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/slot/slot_placement.h"
#include "design/project/cooled_room_fixture.h"
#include "design/terminal/terminal_flow.h"

namespace mur5::slot {
namespace slot_checks_test {
namespace {

// A room 10 × 4 × 3 m with its criteria, cooled through 2 × 2 RO-13/1 diffusers 1.2 m long in
// mode 0: rows 8 m apart 1 m from the walls, the diffusers 0.6 m apart 0.5 m from the plan's
// boundaries. Every check passes.
ProjectState CeilingDesign() {
  ProjectState s = CooledRoomWithCriteria(10, 4, 3);
  s.Air_RatePerArea = 2;
  s.Air_Flow = 80;
  s.SlotDiffuser_Length = 1.2f;
  s.SlotDiffuser_X1 = 1;
  s.SlotDiffuser_X2 = 1;
  s.SlotDiffuser_nl = 2;
  s.SlotDiffuser_dl = 8;
  s.SlotDiffuser_X3 = 0.5f;
  s.SlotDiffuser_X4 = 0.5f;
  s.SlotDiffuser_nb = 2;
  s.SlotDiffuser_db = 0.6f;
  s.SlotDiffuser_FlowPerMetre = 10;
  return s;
}

// The length axis made to add up again after a change (dl, or X2 for one row).
void FitLength(ProjectState& s) {
  if (s.SlotDiffuser_nl == 1) {
    s.SlotDiffuser_X2 = s.Room_Length - s.SlotDiffuser_X1;
  } else {
    s.SlotDiffuser_dl = (s.Room_Length - s.SlotDiffuser_X1 - s.SlotDiffuser_X2) /
                        static_cast<float>(s.SlotDiffuser_nl - 1);
  }
}

std::string Failed(const ProjectState& s) {
  const auto failed = SlotResultsCheck(s);
  return failed ? failed->text : "";
}

// Everything wrong at once in mode 0: each fix brings the next check's message, in order.
TEST(SlotResultsCheck, ChecksRunInOrder) {
  ProjectState s = CeilingDesign();
  s.Room_Temperature = 0;
  s.Room_AllowedVelocity = 0;
  s.Air_RatePerArea = 0;
  s.Room_AllowedSoundLevel = 0;
  s.SlotDiffuser_Length = 0;
  s.SlotDiffuser_X1 = 0.05f;
  s.SlotDiffuser_X2 = 0.05f;
  s.SlotDiffuser_nl = 0;
  s.SlotDiffuser_nb = 0;
  s.SlotDiffuser_FlowPerMetre = 0;
  s.Supply_TemperatureK = 0;  // never entered
  struct Step {
    const char* message;
    const char* focus;
    std::function<void(ProjectState&)> fix;
  };
  const Step steps[] = {
      {"Определите оптимальную температуру помещения !", "Edit47",
       [](ProjectState& p) { p.Room_Temperature = 22; }},
      {"Определите температуру приточного воздуха !", "Edit88",
       [](ProjectState& p) { p.Supply_TemperatureK = 30 + 273.0f; }},
      {"Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit48",
       [](ProjectState& p) { p.Room_AllowedVelocity = 0.2f; }},
      {"Определите требуемый воздухообмен !", "Edit49",
       [](ProjectState& p) { p.Air_RatePerArea = 2; }},
      {"Определите допустимый уровень звукового давления в обслуживаемой зоне !", "Edit52",
       [](ProjectState& p) { p.Room_AllowedSoundLevel = 35; }},
      {"Определите длину воздухораспределителя !", "Edit68",
       [](ProjectState& p) { p.SlotDiffuser_Length = 1.2f; }},
      {"Несогласованное размещение !", "", FitLength},
      {"Минимальное расстояние от левой стены - 0.1м !", "Edit53",
       [](ProjectState& p) {
         p.SlotDiffuser_X1 = 1;
         FitLength(p);
       }},
      {"Минимальное расстояние от правой стены - 0.1м !", "Edit54",
       [](ProjectState& p) {
         p.SlotDiffuser_X2 = 1;
         FitLength(p);
       }},
      {"Определите количество диффузоров вдоль длинной стены помещения !", "Edit57",
       [](ProjectState& p) {
         p.SlotDiffuser_nl = 3;
         FitLength(p);
       }},
      {"Определите количество диффузоров вдоль короткой стены помещения !", "Edit58",
       [](ProjectState& p) { p.SlotDiffuser_nb = 2; }},
      {"Определите расход воздуха через диффузор на 1 м длины !", "",
       [](ProjectState& p) { p.SlotDiffuser_FlowPerMetre = 10; }},
      {"Температура приточного воздуха для охлаждения должна быть ниже температуры воздуха !",
       "Edit88", [](ProjectState& p) { p.Supply_TemperatureK = 22 + 273.0f; }},
      {"Расчет верен только для одного или двух диффузоров ( nl=1 / nl=2 ) !", "Edit57",
       [](ProjectState& p) {
         p.SlotDiffuser_nl = 2;
         FitLength(p);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.message);
    const auto failed = SlotResultsCheck(s);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text, step.message);
    EXPECT_EQ(failed->focus, step.focus);
    EXPECT_EQ(failed->caption, "Информация ");
    step.fix(s);
  }
  EXPECT_EQ(Failed(s), "");
}

// The checks that belong to some modes only.
// The room and the supply temperature both typed as `celsius`.
void SameTemperatures(ProjectState& s, double celsius) {
  s.Room_Temperature = static_cast<float>(celsius);
  s.Supply_TemperatureK = static_cast<float>(celsius + 273);
}

TEST(SlotResultsCheck, ModeSpecificChecks) {
  // The wall design: 2 diffusers 1.2 m long, 0.6 m apart, 0.5 m from the boundaries, 2.5 m up.
  auto wall = [](int mode) {
    ProjectState s = CeilingDesign();
    s.SlotDiffuser_Mode = mode;
    s.SlotDiffuser_MountHeight = 2.5f;
    s.SlotDiffuser_X1 = 0;
    s.SlotDiffuser_nl = 0;
    if (mode == 7) s.Supply_TemperatureK = 30 + 273.0f;
    return s;
  };
  auto ceiling = [](int mode) {
    ProjectState s = CeilingDesign();
    s.SlotDiffuser_Mode = mode;
    if (mode >= 4) s.Supply_TemperatureK = 30 + 273.0f;
    return s;
  };
  struct Case {
    int line;
    ProjectState s;
    std::function<void(ProjectState&)> change;
    const char* message;
  };
  const Case cases[] = {
      {__LINE__, wall(3), [](ProjectState&) {}, ""},
      // A negative allowed velocity is refused like a missing one.
      {__LINE__, ceiling(4), [](ProjectState& s) { s.Room_AllowedVelocity = -0.2f; },
       "Определите допустимую скорость воздуха в обслуживаемой зоне !"},
      {__LINE__, wall(7), [](ProjectState& s) { s.SlotDiffuser_MountHeight = 0; },
       "Определите высоту установки диффузора !"},
      // Equal temperatures cool but do not heat.
      {__LINE__, wall(3), [](ProjectState& s) { s.Supply_TemperatureK = 22 + 273.0f; }, ""},
      {__LINE__, wall(7), [](ProjectState& s) { s.Supply_TemperatureK = 22 + 273.0f; },
       "Температура приточного воздуха для отопления должна быть выше температуры воздуха !"},
      {__LINE__, ceiling(4), [](ProjectState& s) { s.Supply_TemperatureK = 22 + 273.0f; },
       "Температура приточного воздуха для отопления должна быть выше температуры воздуха !"},
      // Also for temperatures that no float holds exactly: both typed as 20.1 °C, the supply
      // stored in K as its edit stores it.
      {__LINE__, wall(3), [](ProjectState& s) { SameTemperatures(s, 20.1); }, ""},
      {__LINE__, ceiling(6), [](ProjectState& s) { SameTemperatures(s, 20.1); },
       "Температура приточного воздуха для отопления должна быть выше температуры воздуха !"},
      // A wall mode does not check the length axis, a ceiling mode not the width axis.
      {__LINE__, wall(3), [](ProjectState& s) { s.SlotDiffuser_X2 = 7; }, ""},
      {__LINE__, ceiling(0), [](ProjectState& s) { s.SlotDiffuser_db = 3; }, ""},
      {__LINE__, wall(3), [](ProjectState& s) { s.SlotDiffuser_db = 0.7f; },
       "Несогласованное размещение !"},
      // VE-15 cannot blow both ways horizontally.
      {__LINE__, ceiling(1), [](ProjectState& s) { s.SlotDiffuser_Type = 2; },
       "Этот расчет не подходит для данного типа воздухораспределителя !"},
      // Mode 8 is one diffuser; it tests neither the counts, the flow nor the supply
      // temperature.
      {__LINE__, ceiling(8), [](ProjectState&) {},
       "Расчет верен только для одного диффузора ( nl=1 ) !"},
      {__LINE__, ceiling(8),
       [](ProjectState& s) {
         s.SlotDiffuser_nl = 1;
         FitLength(s);
         s.SlotDiffuser_nb = 0;
         s.SlotDiffuser_FlowPerMetre = 0;
         s.Supply_TemperatureK = 30 + 273.0f;
       },
       ""},
      // A series or slot count from a damaged file, or a mode outside the list.
      {__LINE__, ceiling(0), [](ProjectState& s) { s.SlotDiffuser_Type = 3; },
       "Выберите тип диффузора !"},
      {__LINE__, ceiling(2), [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 4; },
       "Выберите число щелей !"},
      {__LINE__, ceiling(0), [](ProjectState& s) { s.SlotDiffuser_Mode = 9; },
       "Несогласованное размещение !"},
      // Values outside what is built, typed (a refused length stays stored) or from a file:
      // the sound sources of a 10^10 m diffuser overflowed their count, a room of 10^7 m or a
      // velocity of 10^-5 m/s walked for seconds.
      {__LINE__, wall(3), [](ProjectState& s) { s.SlotDiffuser_Length = 1e10f; },
       "Максимальная длина воздухораспределителя - 3.8м !"},
      {__LINE__, wall(3), [](ProjectState& s) { s.SlotDiffuser_Length = 0.4f; },
       "Минимальная длина воздухораспределителя 0.5м !"},
      {__LINE__, ceiling(0), [](ProjectState& s) { s.Room_Length = 1e7f; },
       "Максимальная длина помещения 1000м !"},
      {__LINE__, ceiling(0), [](ProjectState& s) { s.Room_AllowedVelocity = 0.00001f; },
       "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !"},
      {__LINE__, wall(3), [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 3.4e38f; },
       "Максимальный расход воздуха через диффузор на 1 м длины 1000л/с !"},
      {__LINE__, wall(3), [](ProjectState& s) { s.SlotDiffuser_nb = 65536; },
       "Столько воздухораспределителей в помещении не поместится !"},
      {__LINE__, ceiling(1), [](ProjectState& s) { s.SlotDiffuser_nl = 2147483647; },
       "Столько воздухораспределителей в помещении не поместится !"},
      {__LINE__, ceiling(0), [](ProjectState& s) { s.SlotDiffuser_Opening = -2.2e12f; },
       "Положение регулятора выходит за пределы ( 0% ... 100% ) !"},
      {__LINE__, ceiling(0), [](ProjectState& s) { s.SlotDiffuser_X3 = -6.5e32f; },
       "Размещение выходит за пределы помещения !"},
      {__LINE__, ceiling(0), [](ProjectState& s) { s.Criteria_SoundIncrease = 1e6f; },
       "Максимальное увеличение шума при работе системы вентиляции 100дБ !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = c.s;
    c.change(s);
    EXPECT_EQ(Failed(s), c.message);
  }
}

// Every wall distance of the mode's page is held to the 0.1 m of its edit, with that edit's
// message and focus, also where the placement adds up with a distance below 0 (a diffuser
// outside the room). The wall design's X3 + X4 is 1 m, the ceiling rows' X1 + X2 + dl 10 m.
TEST(SlotResultsCheck, EveryWallDistanceOfThePageIsAtLeastATenthOfAMetre) {
  struct Case {
    int line;
    int mode;
    float x1;  // the ceiling's X1 (X2 and dl follow), mode 8 with one diffuser
    float x3;  // X4 = 1 - X3
    const char* message;
    const char* focus;
  } cases[] = {
      {__LINE__, 3, 1, 0.054f, "Минимальное расстояние от нижней стены - 0.1м !", "Edit62"},
      {__LINE__, 3, 1, 16.469f, "Минимальное расстояние от верхней стены - 0.1м !", "Edit63"},
      {__LINE__, 7, 1, -0.5f, "Минимальное расстояние от нижней стены - 0.1м !", "Edit62"},
      {__LINE__, 3, 1, 0.1f, "", ""},
      {__LINE__, 0, 1, 0.05f, "Минимальное расстояние от нижней стены - 0.1м !", "Edit55"},
      {__LINE__, 4, 1, 1.5f, "Минимальное расстояние от верхней стены - 0.1м !", "Edit56"},
      {__LINE__, 0, -2, 0.5f, "Минимальное расстояние от левой стены - 0.1м !", "Edit53"},
      {__LINE__, 8, 0.05f, 0.5f, "Минимальное расстояние от левой стены - 0.1м !", "Edit53"},
      {__LINE__, 8, 11, 0.5f, "Минимальное расстояние от правой стены - 0.1м !", "Edit54"},
      {__LINE__, 8, 1, -0.2f, "Минимальное расстояние от нижней стены - 0.1м !", "Edit55"},
      {__LINE__, 8, 1, 0.5f, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = CeilingDesign();
    s.SlotDiffuser_Mode = c.mode;
    if (c.mode >= 4) s.Supply_TemperatureK = 30 + 273.0f;
    if (c.mode == 3 || c.mode == 7) {
      s.SlotDiffuser_MountHeight = 2.5f;
      s.SlotDiffuser_nl = 0;
    }
    if (c.mode == 8) s.SlotDiffuser_nl = 1;
    s.SlotDiffuser_X1 = c.x1;
    FitLength(s);
    s.SlotDiffuser_X3 = c.x3;
    s.SlotDiffuser_X4 = 1 - c.x3;
    const auto failed = SlotResultsCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.message);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
  }
}

// Designs that every other check lets through but that cannot be built: a wall slot above the
// ceiling, diffusers lying over each other, warm air to both sides from an odd number of slots
// (or the one slot of the VE-15). Each names the control to mend.
TEST(SlotResultsCheck, ImpossibleDesigns) {
  constexpr const char* kCeiling = "Минимальное расстояние от потолка - 0.1м !";
  constexpr const char* kTwoSided =
      "Расчет в две стороны ( 60° ) верен только для диффузоров с двумя или четырьмя щелями "
      "( RO-13/2, RO-13/4, ZU-14/2, ZU-14/4 ) !";
  auto design = [](int mode) {
    ProjectState s = CeilingDesign();
    s.SlotDiffuser_Mode = mode;
    if (mode >= 4) s.Supply_TemperatureK = 30 + 273.0f;
    if (mode == 3 || mode == 7) s.SlotDiffuser_MountHeight = 2.5f;
    return s;
  };
  struct Case {
    int line;
    int mode;
    std::function<void(ProjectState&)> change;
    const char* message;
    const char* focus;
  };
  const Case cases[] = {
      // 3 m high: one RO-13 slot (15 mm) may touch the ceiling, not pass it; ZU-14 is 26 mm.
      {__LINE__, 3, [](ProjectState& s) { s.SlotDiffuser_MountHeight = 2.9925f; }, "", ""},
      {__LINE__, 3, [](ProjectState& s) { s.SlotDiffuser_MountHeight = 2.993f; }, kCeiling,
       "Edit66"},
      {__LINE__, 7,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 1;
         s.SlotDiffuser_MountHeight = 2.988f;
       },
       kCeiling, "Edit66"},
      {__LINE__, 3, [](ProjectState& s) { s.SlotDiffuser_MountHeight = 3.5f; }, kCeiling, "Edit66"},
      // A ceiling height is not a mounting height.
      {__LINE__, 0, [](ProjectState& s) { s.SlotDiffuser_MountHeight = 3.5f; }, "", ""},
      // Across the width: the ceiling modes do not add the axis up, the wall modes do.
      {__LINE__, 0, [](ProjectState& s) { s.SlotDiffuser_db = -0.5f; },
       "Диффузоры перекрывают друг друга по ширине помещения ( db=-0.50м ) !", "Edit58"},
      {__LINE__, 3,
       [](ProjectState& s) {
         s.SlotDiffuser_db = -0.2f;
         s.SlotDiffuser_X4 = 1.3f;
       },
       "Диффузоры перекрывают друг друга по ширине помещения ( db=-0.20м ) !", "Edit64"},
      {__LINE__, 0, [](ProjectState& s) { s.SlotDiffuser_db = 0; }, "", ""},
      // One diffuser across the width has no neighbour to overlap.
      {__LINE__, 0,
       [](ProjectState& s) {
         s.SlotDiffuser_nb = 1;
         s.SlotDiffuser_db = -0.5f;
       },
       "", ""},
      // Along the length: rows 1 m the wrong way round, 5.5 m from both walls.
      {__LINE__, 2,
       [](ProjectState& s) {
         s.SlotDiffuser_X1 = 5.5f;
         s.SlotDiffuser_X2 = 5.5f;
         s.SlotDiffuser_dl = -1;
       },
       "Диффузоры перекрывают друг друга по длине помещения ( dl=-1.00м ) !", "Edit57"},
      {__LINE__, 5, [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 1; }, "", ""},
      {__LINE__, 5, [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 3; }, "", ""},
      {__LINE__, 5, [](ProjectState&) {}, kTwoSided, "ComboBox7"},
      {__LINE__, 5,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 1;
         s.SlotDiffuser_SlotCountIndex = 2;
       },
       kTwoSided, "ComboBox7"},
      {__LINE__, 5, [](ProjectState& s) { s.SlotDiffuser_Type = 2; }, kTwoSided, "ComboBox6"},
      // The other heating modes take any count.
      {__LINE__, 4, [](ProjectState& s) { s.SlotDiffuser_Type = 2; }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = design(c.mode);
    c.change(s);
    const auto failed = SlotResultsCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.message);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
  }
}

// Length axis within 1 mm, the wall's width axis within 10 mm; both bounds strict.
TEST(SlotPlacement, CheckTolerances) {
  ProjectState s = CeilingDesign();
  s.SlotDiffuser_X2 = 1.0005f;
  EXPECT_EQ(SlotDiffuser_PlacementCheck(s), 1);
  s.SlotDiffuser_X2 = 1.002f;
  EXPECT_EQ(SlotDiffuser_PlacementCheck(s), 0);
  s.SlotDiffuser_Mode = 7;
  s.SlotDiffuser_X4 = 0.505f;
  EXPECT_EQ(SlotDiffuser_PlacementCheck(s), 1);
  s.SlotDiffuser_X4 = 0.52f;
  EXPECT_EQ(SlotDiffuser_PlacementCheck(s), 0);
}

// 80 l/s: 2 × 2 diffusers of 1.2 m in the ceiling take 16.7 l/s per metre; on the wall the rows
// do not count, 2 diffusers take 33.3.
TEST(SlotPlacement, FlowPerMetre) {
  ProjectState s = CeilingDesign();
  s.SlotDiffuser_nl = 5;
  EXPECT_FLOAT_EQ(SlotCeilingFlowPerMetre(s).value_or(0), 80.0f / 5 / 2 / 1.2f);
  s.SlotDiffuser_nl = 0;
  EXPECT_EQ(SlotCeilingFlowPerMetre(s), std::nullopt);
  EXPECT_FLOAT_EQ(SlotWallFlowPerMetre(s).value_or(0), 80.0f / 2 / 1.2f);
  s.SlotDiffuser_Length = 0;
  EXPECT_EQ(SlotWallFlowPerMetre(s), std::nullopt);
}

TEST(SlotChecks, MountHeightLeavesTenCentimetres) {
  EXPECT_EQ(SlotMountHeightMessage(2.85f, 3), std::nullopt);
  EXPECT_EQ(SlotMountHeightMessage(2.95f, 3), "Минимальное расстояние от потолка - 0.1м !");
  // Exactly 0.1 m: the float 2.9 lies above the double 3.0 − 0.1, and passes all the same.
  EXPECT_EQ(SlotMountHeightMessage(2.9f, 3), std::nullopt);
  EXPECT_EQ(SlotMountHeightMessage(2.901f, 3), "Минимальное расстояние от потолка - 0.1м !");
}

}  // namespace
}  // namespace slot_checks_test
}  // namespace mur5::slot
