// The checks of "Вычислить" on the variable diffuser tab, and the kinds' size lists.
#include "design/variable/var_diffuser_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "design/project/cooled_room_fixture.h"
#include "design/variable/var_diffuser_kinds.h"

namespace mur5::variable {
namespace var_diffuser_checks_test {
namespace {

// A DE-11 design that passes every check: 10 × 6 m room, 5 × 2 diffusers, cooling.
ProjectState Passing() {
  ProjectState s = CooledRoomWithCriteria(10, 6, 3);
  s.VarDiffuser_Type = kVarDe11;
  s.VarDiffuser_SizeIndex = 3;
  s.VarDiffuser_MountHeight = 3;
  s.VarDiffuser_BladeAngle = 40;
  s.VarDiffuser_X1 = 1;
  s.VarDiffuser_X2 = 1;
  s.VarDiffuser_X3 = 1.5f;
  s.VarDiffuser_X4 = 1.5f;
  s.VarDiffuser_nl = 5;
  s.VarDiffuser_nb = 2;
  s.VarDiffuser_dl = 2;
  s.VarDiffuser_db = 3;
  return s;
}

TEST(VarDiffuserResultsCheck, ReportsTheFirstFailureInOrder) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    std::string text;
    std::string focus;
  };
  const Case cases[] = {
      {__LINE__,
       [](ProjectState& s) {
         s.Room_Temperature = 0;
         s.VarDiffuser_nl = 0;
       },
       "Определите оптимальную температуру помещения !", "Edit30"},
      // A supply temperature never entered is 0 K, not −273 °C.
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = 0; },
       "Определите температуру приточного воздуха !", "Edit89"},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0; },
       "Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit31"},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedSoundLevel = 0; },
       "Определите допустимый уровень звукового давления в обслуживаемой зоне !", "Edit35"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_MountHeight = 0; },
       "Определите высоту установки диффузора !", "Edit46"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_X3 = 0; }, "Выберите размещение !", ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_nl = 0; }, "Выберите размещение !", ""},
      // A negative count from a damaged file is no placement either.
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_nb = -2; }, "Выберите размещение !", ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_X2 = 1.01f; }, "Несогласованное размещение !",
       ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_Type = 3; }, "Выберите тип диффузора !",
       "ComboBox2"},
      // ZA-11VA lists sizes from 200 (index 2); VA-8 up to 1050 (index 3).
      {__LINE__,
       [](ProjectState& s) {
         s.VarDiffuser_Type = kVarZa11va;
         s.VarDiffuser_SizeIndex = 1;
       },
       "Выберите размер диффузора !", "ComboBox5"},
      {__LINE__,
       [](ProjectState& s) {
         s.VarDiffuser_Type = kVarVa8;
         s.VarDiffuser_SizeIndex = 4;
       },
       "Выберите размер диффузора !", "ComboBox5"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_SizeIndex = -1; },
       "Выберите размер диффузора !", "ComboBox5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing();
    c.change(s);
    const VarDiffuserCheck check = VarDiffuserResultsCheck(s);
    ASSERT_TRUE(check.failed.has_value());
    EXPECT_EQ(check.failed->text, c.text);
    EXPECT_EQ(check.failed->focus, c.focus);
    EXPECT_EQ(check.failed->caption, "Информация ");
    EXPECT_FALSE(check.limitedAngle);
  }
  ProjectState s = Passing();
  EXPECT_FALSE(VarDiffuserResultsCheck(s).failed.has_value());
}

// No diffuser stands outside the room: a wall distance below 0 gets its edit's message and
// focus where the distances add up (the length axis) or not (the width, which no sum ties),
// and a row reckoned from one wall that ends past the other is refused; "Вид размещения"
// refuses the same, and draws a design whose temperatures are not yet given.
TEST(VarDiffuserResultsCheck, NoDiffuserOutsideTheRoom) {
  const std::string outside = "Размещение выходит за пределы помещения !";
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    std::string text;  // "" passes
    const char* focus;
  };
  const Case cases[] = {
      {__LINE__,
       [](ProjectState& s) {
         s.VarDiffuser_X1 = -1;
         s.VarDiffuser_X2 = 3;
       },
       "Определите расстояние от левой стены !", "Edit36"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_X2 = -0.01f; },
       "Определите расстояние от правой стены !", "Edit37"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_X3 = -0.5f; },
       "Задайте расстояние от нижней границы плана помещения !", "Edit38"},
      // Six diffusers 2.49 m apart across a 2.99 m room.
      {__LINE__,
       [](ProjectState& s) {
         s.Room_Width = 2.986f;
         s.VarDiffuser_nb = 6;
         s.VarDiffuser_db = 2.492f;
         s.VarDiffuser_X3 = 0.104f;
         s.VarDiffuser_X4 = -9.576f;
       },
       "Задайте расстояние от верхней границы плана помещения !", "Edit39"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_X4 = 4.5f; }, outside, "Edit39"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_X3 = 3.5f; }, outside, "Edit39"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_X4 = 0.5f; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3; },
       "Высота обслуживаемой зоны должна быть меньше высоты помещения !", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing();
    c.change(s);
    const VarDiffuserCheck check = VarDiffuserResultsCheck(s);
    EXPECT_EQ(check.failed ? check.failed->text : "", c.text);
    EXPECT_EQ(check.failed ? check.failed->focus : "", c.focus);
    const auto plan = VarDiffuserPlanCheck(s);
    EXPECT_EQ(plan ? plan->text : "", c.text);
  }
  // The room tab keeps a width below 2 m it refused; "Вычислить" refuses it again.
  {
    ProjectState s = Passing();
    s.Room_Width = 1.9f;
    s.VarDiffuser_X3 = s.VarDiffuser_X4 = 0.95f;
    s.VarDiffuser_nb = 1;
    s.VarDiffuser_db = 0;
    const VarDiffuserCheck check = VarDiffuserResultsCheck(s);
    EXPECT_EQ(check.failed ? check.failed->text : "", "Минимальная ширина помещения 2м !");
  }
  ProjectState s = Passing();
  s.Room_Temperature = 0;
  s.VarDiffuser_FlowPerDiffuser = 0;
  EXPECT_FALSE(VarDiffuserPlanCheck(s));
  s.VarDiffuser_MountHeight = 1e30f;
  EXPECT_TRUE(VarDiffuserPlanCheck(s));
}

// A fixed DE-11 angle above 50° in cooling or below 45° in heating is brought to the limit
// with its message; the next run passes. Exactly at the limit, a free angle, or another kind
// passes at once.
TEST(VarDiffuserResultsCheck, BladeAngleLimitsOfTheDe11) {
  struct Case {
    int line;
    int type;
    int fixed;
    float supplyC;
    float angle;
    const char* text;  // empty: passes
    float after;
  };
  const char* cooling =
      "Ограничения на угол поворота лопаток. Минимальный угол для охлаждения - 50°.";
  const char* heating =
      "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.";
  const Case cases[] = {
      {__LINE__, kVarDe11, 1, 16, 55, cooling, 50},
      {__LINE__, kVarDe11, 1, 22, 55, cooling, 50},  // isothermal counts as cooling
      {__LINE__, kVarDe11, 1, 16, 50, "", 50},
      {__LINE__, kVarDe11, 1, 30, 40, heating, 45},
      {__LINE__, kVarDe11, 1, 30, 45, "", 45},
      {__LINE__, kVarDe11, 0, 16, 55, "", 55},
      {__LINE__, kVarZa11va, 1, 16, 55, "", 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing();
    s.VarDiffuser_Type = c.type;
    s.VarDiffuser_FixedAngle = c.fixed;
    s.Supply_TemperatureK = c.supplyC + 273.0f;
    s.VarDiffuser_BladeAngle = c.angle;
    const VarDiffuserCheck first = VarDiffuserResultsCheck(s);
    // The tab stores the limit the check gives.
    if (first.limitedAngle) s.VarDiffuser_BladeAngle = *first.limitedAngle;
    EXPECT_EQ(s.VarDiffuser_BladeAngle, c.after);
    if (*c.text == 0) {
      EXPECT_FALSE(first.failed.has_value());
      continue;
    }
    ASSERT_TRUE(first.failed.has_value());
    EXPECT_EQ(first.failed->text, c.text);
    EXPECT_TRUE(first.limitedAngle);
    EXPECT_FALSE(VarDiffuserResultsCheck(s).failed.has_value());
  }
}

TEST(VarDiffuserKinds, SizeListsAndTheirItems) {
  EXPECT_EQ(VarDiffuserKindItems().size(), 3u);
  EXPECT_EQ(VarDiffuserSizeLabels(kVarZa11va).front(), "200");
  EXPECT_EQ(VarDiffuserSizeLabels(kVarVa8).back(), "1050");
  EXPECT_TRUE(VarDiffuserSizeLabels(-1).empty());
  // ZA-11VA size index 5 (400) is its fourth item.
  EXPECT_EQ(VarDiffuserSizeItem(kVarZa11va, 5), 3);
  EXPECT_EQ(VarDiffuserSizeIndexOfItem(kVarZa11va, 3), 5);
  EXPECT_EQ(VarDiffuserSizeItem(kVarZa11va, 1), std::nullopt);
  EXPECT_EQ(VarDiffuserSizeItem(kVarDe11, 9), std::nullopt);
  EXPECT_EQ(VarDiffuserSizeIndexOfItem(kVarZa11va, -1), -1);
  EXPECT_EQ(VarDiffuserSizeIndexOfItem(kVarVa8, 4), -1);
  EXPECT_EQ(VarDiffuserPictureFile(kVarZa11va), "Graphic20.bmp");
  EXPECT_EQ(VarDiffuserPictureFile(kVarVa8), "Graphic21.bmp");
  EXPECT_EQ(VarDiffuserResultsOf(kVarZa11va), VarDiffuserResults::De11);
  EXPECT_EQ(VarDiffuserResultsOf(kVarVa8), VarDiffuserResults::Va8);
  EXPECT_EQ(VarDiffuserResultsOf(7), VarDiffuserResults::None);
}

// Values no variable diffuser can have, as a damaged file or a refused edit leaves them: the
// room and criteria ranges come first, then the tab's own, before the placement; the limits
// themselves and an unused page pass. Before, a VA-8 in a room 10^30 m high reached its results.
TEST(VarDiffuserRangeCheck, RefusesWhatNoVariableDiffuserCanBe) {
  const std::string placement = "Размещение выходит за пределы помещения !";
  const std::string flow = "Расход воздуха через диффузор выходит за пределы ( 0 ... 10000л/с ) !";
  const std::string tooMany = "Столько воздухораспределителей в помещении не поместится !";
  struct Case {
    int line;
    void (*change)(ProjectState&);
    std::string text;  // "" passes
    const char* focus;
  };
  const Case cases[] = {
      {__LINE__, [](ProjectState& s) { s.Room_Height = 1e30f; },
       "Максимальная высота помещения 35м !", ""},
      {__LINE__, [](ProjectState& s) { s.Room_Width = INFINITY; },
       "Максимальная ширина помещения 1000м !", ""},
      {__LINE__, [](ProjectState& s) { s.Criteria_SoundIncrease = 1e6f; },
       "Максимальное увеличение шума при работе системы вентиляции 100дБ !", ""},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0.01f; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 1e-7f; },
       "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !",
       "Edit31"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_MountHeight = 3; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_MountHeight = 3.01f; },
       "Высота установки диффузора превышает высоту помещения !", "Edit46"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_MountHeight = 1e30f; }, placement, ""},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3; },
       "Высота обслуживаемой зоны должна быть меньше высоты помещения !", ""},
      // A size index that no subtraction may overflow is refused as any other.
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_SizeIndex = INT_MIN; },
       "Выберите размер диффузора !", "ComboBox5"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_db = 1e30f; }, placement, ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_FlowPerDiffuser = 10000; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_FlowPerDiffuser = 1e30f; }, flow, ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_FlowPerDiffuser = NAN; }, flow, ""},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_nl = 65536; }, tooMany, "Edit40"},
      {__LINE__, [](ProjectState& s) { s.VarDiffuser_nb = 2147483647; }, tooMany, "Edit41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing();
    c.change(s);
    const VarDiffuserCheck check = VarDiffuserResultsCheck(s);
    EXPECT_EQ(check.failed ? check.failed->text : "", c.text);
    if (check.failed) {
      EXPECT_EQ(check.failed->focus, c.focus);
    }
  }
  EXPECT_FALSE(VarDiffuserRangeCheck(ProjectState{}));
}

}  // namespace
}  // namespace var_diffuser_checks_test
}  // namespace mur5::variable
