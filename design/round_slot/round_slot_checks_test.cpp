#include "design/round_slot/round_slot_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "design/round_slot/round_slot_placement.h"
#include "design/round_slot/round_slot_types.h"
#include "design/project/cooled_room_fixture.h"
#include "design/terminal/terminal_flow.h"

namespace mur5::round_slot {
namespace round_slot_checks_test {
namespace {

// Mode 2 raises an odd slot count to the next even one; the other modes keep the size.
TEST(RoundSlotTypes, SizesModesAndTheEvenSlotRule) {
  EXPECT_EQ(RoundSlotSizeLabels().front(), "RTB-13/1");
  EXPECT_EQ(RoundSlotSizeLabels().back(), "RTB-13/14");
  EXPECT_EQ(RoundSlotModeItems().size(), 5u);
  EXPECT_EQ(RoundSlotEvenSlotIndex(2, 0), 1);
  EXPECT_EQ(RoundSlotEvenSlotIndex(2, 12), 13);
  EXPECT_EQ(RoundSlotEvenSlotIndex(2, 13), 13);
  EXPECT_EQ(RoundSlotEvenSlotIndex(2, 5), 5);
  EXPECT_EQ(RoundSlotEvenSlotIndex(0, 0), 0);
  EXPECT_EQ(RoundSlotEvenSlotIndex(3, 4), 4);
  EXPECT_EQ(RoundSlotEvenSlotIndex(2, -1), -1);
}

TEST(RoundSlotTypes, DiameterRangePerSize) {
  struct Case {
    int line;
    int size;
    float diameter;
    const char* message;
  };
  const Case cases[] = {
      {__LINE__, 0, 0.15f, ""},
      {__LINE__, 3, 0.14f,
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.150 - 0.900 ] !"},
      {__LINE__, 4, 0.28f, ""},
      {__LINE__, 5, 0.2f, "Диаметр воздуховода выходит за допустимый диапазон [ 0.280 - 0.900 ] !"},
      {__LINE__, 6, 0.355f, ""},
      {__LINE__, 6, 0.35f,
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.355 - 0.900 ] !"},
      {__LINE__, 8, 0.45f,
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.500 - 0.900 ] !"},
      {__LINE__, 13, 0.9f, ""},
      {__LINE__, 0, 0.91f,
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.150 - 0.900 ] !"},
      {__LINE__, 13, 0.91f,
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.500 - 0.900 ] !"},
      {__LINE__, -1, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RoundSlotDiameterMessage(c.size, c.diameter).value_or(""), c.message);
  }
}

// A room 10 × 6 × 3 m cooled through one duct of 0.4 m in the middle with 3 diffusers of 0.8 m
// 2 m apart, mounted 2.5 m up in mode 2, 96 l/s (40 l/s per metre). Every check passes.
ProjectState DuctDesign() {
  ProjectState s = CooledRoomWithCriteria(10, 6, 3);
  s.Air_Flow = 96;
  s.DuctDiffuser_Mode = 2;
  s.DuctDiffuser_SizeIndex = 1;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_Length = 0.8f;
  s.DuctDiffuser_X1 = 5;
  s.DuctDiffuser_X2 = 5;
  s.DuctDiffuser_nl = 1;
  s.DuctDiffuser_X3 = 1;
  s.DuctDiffuser_X4 = 1;
  s.DuctDiffuser_nb = 3;
  s.DuctDiffuser_db = 2;
  s.DuctDiffuser_MountHeight = 2.5f;
  s.DuctDiffuser_FlowPerMetre = 40;
  return s;
}

std::string Failed(const ProjectState& s) {
  const auto failed = RoundSlotResultsCheck(s);
  return failed ? failed->text : "";
}

// A wall distance below 0 puts a diffuser outside the room, also where the duct axis adds up:
// refused with its edit's message and focus.
TEST(RoundSlotResultsCheck, AWallDistanceBelowZeroIsRefused) {
  struct Case {
    int line;
    float x1, x3, x4;  // X2 = 10 − X1 for the one duct
    const char* message;
    const char* focus;
  } cases[] = {
      {__LINE__, -1, 1, 1, "Определите расстояние от левой стены !", "Edit77"},
      {__LINE__, 11, 1, 1, "Определите расстояние от правой стены !", "Edit78"},
      {__LINE__, 5, -0.5f, 2.5f, "Задайте расстояние от нижней границы плана помещения !",
       "Edit79"},
      {__LINE__, 5, 1, -15.469f, "Задайте расстояние от верхней границы плана помещения !",
       "Edit80"},
      {__LINE__, 5, 1, 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = DuctDesign();
    s.DuctDiffuser_X1 = c.x1;
    s.DuctDiffuser_X2 = 10 - c.x1;
    s.DuctDiffuser_X3 = c.x3;
    s.DuctDiffuser_X4 = c.x4;
    const auto failed = RoundSlotResultsCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.message);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
  }
}

// What the edits refuse and keep stored is refused again, and a row across the width that
// does not fit its wall (X4 typed after the counts), with the edit's message and focus; so is
// a diffuser without a slotted length or flow.
TEST(RoundSlotResultsCheck, WhatTheEditsRefuseAndRowsPastTheWall) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    const char* message;
    const char* focus;
  };
  const auto rtb14 = [](float diameter) {
    return [diameter](ProjectState& s) {
      s.DuctDiffuser_SizeIndex = 13;
      s.DuctDiffuser_Diameter = diameter;
    };
  };
  const Case cases[] = {
      {__LINE__, rtb14(0.3f),
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.500 - 0.900 ] !", "Edit75"},
      {__LINE__, rtb14(0.9001f),
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.500 - 0.900 ] !", "Edit75"},
      {__LINE__, rtb14(0.5f), "", ""},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_MountHeight = 1.9f; },
       "Минимальная высота установки диффузора составляет 2.0м !", "Edit85"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_Length = 0; },
       "Определите длину воздухораспределителя !", "Edit76"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_FlowPerMetre = 0; },
       "Определите расход воздуха через диффузор на 1 м длины !", ""},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_FlowPerMetre = -40; },
       "Определите расход воздуха через диффузор на 1 м длины !", ""},
      // Four diffusers 1.33 m apart from X3 1, then X4 6 typed: 11 m of a 6 m wall.
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_nb = 4;
         s.DuctDiffuser_db = 4.0f / 3;
         s.DuctDiffuser_X4 = 6;
       },
       "Размещение выходит за пределы помещения !", "Edit80"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_X3 = 2.5f; },
       "Размещение выходит за пределы помещения !", "Edit80"},
      // Short of the wall is inside the room.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_X4 = 0.5f; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3.1f; },
       "Высота обслуживаемой зоны должна быть меньше высоты помещения !", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = DuctDesign();
    c.change(s);
    const auto failed = RoundSlotResultsCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.message);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
  }
  // "Вид размещения" refuses the row and the room as well, but draws a design not yet complete.
  ProjectState s = DuctDesign();
  s.Room_Temperature = 0;
  s.DuctDiffuser_FlowPerMetre = 0;
  EXPECT_FALSE(RoundSlotPlanCheck(s));
  s.DuctDiffuser_X4 = 6;
  EXPECT_EQ(RoundSlotPlanCheck(s).value_or(platform::FailedCheck{}).focus, "Edit80");
  s = DuctDesign();
  s.DuctDiffuser_MountHeight = 1e30f;
  EXPECT_EQ(RoundSlotPlanCheck(s).value_or(platform::FailedCheck{}).text,
            "Размещение выходит за пределы помещения !");
}

TEST(RoundSlotResultsCheck, ChecksRunInOrder) {
  ProjectState s = DuctDesign();
  s.DuctDiffuser_Mode = 0;
  s.Supply_TemperatureK = 0;  // never entered
  s.Room_AllowedVelocity = 0;
  s.DuctDiffuser_Diameter = 0;
  s.DuctDiffuser_X4 = 0;
  s.DuctDiffuser_X2 = 3;
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_dl = 1;  // 1 + 5 + 3 ≠ 10
  s.DuctDiffuser_MountHeight = 3.5f;
  struct Step {
    const char* message;
    const char* focus;
    std::function<void(ProjectState&)> fix;
  };
  const Step steps[] = {
      {"Определите температуру приточного воздуха !", "Edit87",
       [](ProjectState& p) { p.Supply_TemperatureK = 30 + 273.0f; }},
      {"Температура приточного воздуха для охлаждения должна быть ниже температуры воздуха !",
       "Edit87", [](ProjectState& p) { p.Supply_TemperatureK = 22 + 273.0f; }},
      {"Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit70",
       [](ProjectState& p) { p.Room_AllowedVelocity = 0.15f; }},
      {"Определите диаметр воздуховода !", "Edit75",
       [](ProjectState& p) { p.DuctDiffuser_Diameter = 0.4f; }},
      {"Выберите размещение !", "Edit80", [](ProjectState& p) { p.DuctDiffuser_X4 = 1; }},
      {"Несогласованное размещение !", "", [](ProjectState& p) { p.DuctDiffuser_dl = 2; }},
      {"Высота установки диффузора превышает высоту помещения !", "Edit85",
       [](ProjectState& p) { p.DuctDiffuser_MountHeight = 3; }},
      {"Расчет действителен только для одного воздуховода !", "Edit81",
       [](ProjectState& p) { p.DuctDiffuser_Mode = 2; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.message);
    const auto failed = RoundSlotResultsCheck(s);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text, step.message);
    EXPECT_EQ(failed->focus, step.focus);
    step.fix(s);
  }
  EXPECT_EQ(Failed(s), "");
}

// The room and the supply temperature both typed as `celsius`.
void SameTemperatures(ProjectState& s, double celsius) {
  s.Room_Temperature = static_cast<float>(celsius);
  s.Supply_TemperatureK = static_cast<float>(celsius + 273);
}

TEST(RoundSlotResultsCheck, TemperaturesModesAndIndices) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    const char* message;
  };
  const Case cases[] = {
      // Equal temperatures pass in the cooling modes and fail in the heating mode.
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = 22 + 273.0f; }, ""},
      {__LINE__,
       [](ProjectState& s) {
         s.Supply_TemperatureK = 22 + 273.0f;
         s.DuctDiffuser_Mode = 4;
       },
       "Температура приточного воздуха для отопления должна быть выше температуры воздуха !"},
      // Also for temperatures that no float holds exactly: both typed as 20.1 °C, the supply
      // stored in K as its edit stores it.
      {__LINE__, [](ProjectState& s) { SameTemperatures(s, 20.1); }, ""},
      {__LINE__,
       [](ProjectState& s) {
         SameTemperatures(s, 20.1);
         s.DuctDiffuser_Mode = 4;
       },
       "Температура приточного воздуха для отопления должна быть выше температуры воздуха !"},
      {__LINE__,
       [](ProjectState& s) {
         s.Supply_TemperatureK = 30 + 273.0f;
         s.DuctDiffuser_Mode = 4;
       },
       ""},
      // Two ducts pass in mode 2, not in the one-sided modes.
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_nl = 2;
         s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 2;
         s.DuctDiffuser_dl = 6;
       },
       ""},
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_nl = 2;
         s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 2;
         s.DuctDiffuser_dl = 6;
         s.DuctDiffuser_Mode = 1;
       },
       "Расчет действителен только для одного воздуховода !"},
      // A negative allowed velocity is refused as one not given: the jets are traced down to it.
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = -0.2f; },
       "Определите допустимую скорость воздуха в обслуживаемой зоне !"},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0.01f; }, ""},
      // The width is not added up, but no row runs past the wall; a diameter out of its
      // size's range and a height below 2 m, which the edits refuse and keep, are refused.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_db = 1.5f; }, ""},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_db = 7; },
       "Размещение выходит за пределы помещения !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_Diameter = 2; },
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.150 - 0.900 ] !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_MountHeight = 1; },
       "Минимальная высота установки диффузора составляет 2.0м !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_nb = 0; }, "Выберите размещение !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_SizeIndex = 14; },
       "Выберите размер диффузора !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_Mode = 5; },
       "Выберите способ раздачи воздуха !"},
      // Values outside what is built: a plan of 2^31 ducts or a velocity of 10^-5 m/s took
      // seconds to draw, a flow of 10^30 l/s·m reached the texts.
      {__LINE__, [](ProjectState& s) { s.Room_Width = 1e30f; },
       "Максимальная ширина помещения 1000м !"},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0.00001f; },
       "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_FlowPerMetre = 1e30f; },
       "Максимальный расход воздуха через диффузор на 1 м длины 2000л/с !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_nl = 2147483647; },
       "Столько воздухораспределителей в помещении не поместится !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_nb = 65536; },
       "Столько воздухораспределителей в помещении не поместится !"},
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_Diameter = 9e-41f; },
       "Диаметр воздуховода выходит за допустимый диапазон [ 0.150 - 0.900 ] !"},
      {__LINE__, [](ProjectState& s) { s.Air_Flow = 1e30f; },
       "Максимальный расход воздуха 1000000л/с !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = DuctDesign();
    c.change(s);
    EXPECT_EQ(Failed(s), c.message);
  }
}

TEST(RoundSlotPlacement, CheckSpacingsAndFlow) {
  ProjectState s = DuctDesign();
  s.DuctDiffuser_X2 = 5.0005f;
  EXPECT_EQ(DuctDiffuser_PlacementCheck(s), 1);
  s.DuctDiffuser_X2 = 5.002f;
  EXPECT_EQ(DuctDiffuser_PlacementCheck(s), 0);
  EXPECT_DOUBLE_EQ(RoundSlotMinimumSpacing(s), 1.0 + s.DuctDiffuser_Diameter);
  EXPECT_EQ(RoundSlotMinimumSpacingMessage(RoundSlotMinimumSpacing(s), "Edit81").text,
            "Минимальное расстояние между воздуховодами 1.4м !");
  EXPECT_EQ(
      RoundSlotDiffuserMinimumSpacingMessage(RoundSlotDiffuserMinimumSpacing(s), "Edit82").text,
      "Минимальное расстояние между диффузорами 1.0м !");
  // 96 l/s through 1 × 3 diffusers of 0.8 m: 40 l/s per metre.
  EXPECT_EQ(RoundSlotFlowPerMetre(s), 40.0f);
  s.DuctDiffuser_nl = 0;
  EXPECT_EQ(RoundSlotFlowPerMetre(s), std::nullopt);
  EXPECT_EQ(RoundSlotMountHeightMessage(1.99f),
            "Минимальная высота установки диффузора составляет 2.0м !");
  EXPECT_EQ(RoundSlotMountHeightMessage(2), std::nullopt);
}

}  // namespace
}  // namespace round_slot_checks_test
}  // namespace mur5::round_slot
