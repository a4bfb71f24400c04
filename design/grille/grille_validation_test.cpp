#include "design/grille/grille_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "design/grille/blade_angle.h"
#include "design/grille/grille_catalogue.h"

namespace mur5::grille {
namespace grille_validation_test {
namespace {

// A complete design that passes: room 22 °C, cooling with supply 16 °C, a PN-1 grille
// 0.5 × 0.2 m, three grilles on a 6 m wall 2.79 m up in a room 10 m long, 3 m high.
ProjectState Complete() {
  ProjectState s;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 16 + 273.0f;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Grille_Type = 0;
  s.Grille_JetAngle = 10;
  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_A0 = 0.05f;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Grille_X3 = 0.75f;
  s.Grille_X4 = 0.75f;
  s.Grille_nb = 3;
  s.Grille_db = 1.5f;
  s.Grille_MountHeight = 2.79f;
  return s;
}

constexpr const char* kThermostaticAngle =
    "Угол выпуска струи термостатической решетки должен быть в пределах от -10° до -53° !";

// Each case changes the complete design and names the one message that must come first.
TEST(GrilleValidationTest, FirstFailedCheckInItsOrder) {
  using Change = std::function<void(ProjectState&)>;
  struct Case {
    int line;
    Change change;
    const char* text;  // nullptr: passes
  };
  auto supply = [](double c) { return static_cast<float>(c + 273.0); };
  const Case cases[] = {
      {__LINE__, [](ProjectState&) {}, nullptr},
      // Several gaps at once: only the first.
      {__LINE__,
       [](ProjectState& s) {
         s.Room_Temperature = 0;
         s.Grille_X3 = 0;
         s.Grille_nb = 0;
       },
       "Определите оптимальную температуру помещения !"},
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = 0; },
       "Определите температуру приточного воздуха !"},
      {__LINE__, [&](ProjectState& s) { s.Supply_TemperatureK = supply(5); },
       "Максимальная рабочая разность температур для охлаждения -15°C !"},
      {__LINE__, [&](ProjectState& s) { s.Supply_TemperatureK = supply(7); }, nullptr},
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(38);
         s.Grille_JetAngle = 0;
       },
       "Максимальная рабочая разность температур для отопления +15°C !"},
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(37);
         s.Grille_JetAngle = 0;
       },
       nullptr},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0; },
       "Определите допустимую скорость воздуха в обслуживаемой зоне !"},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0.09f; },
       "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !"},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0.1f; }, nullptr},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedSoundLevel = 0; },
       "Определите допустимый уровень звукового давления в обслуживаемой зоне !"},
      // Cooling: 0° to 30°.
      {__LINE__, [](ProjectState& s) { s.Grille_JetAngle = 35; },
       "Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !"},
      {__LINE__, [](ProjectState& s) { s.Grille_JetAngle = -5; },
       "Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !"},
      {__LINE__, [](ProjectState& s) { s.Grille_JetAngle = 0; }, nullptr},
      {__LINE__, [](ProjectState& s) { s.Grille_JetAngle = 30; }, nullptr},
      // Heating: −30° to 0°.
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(30);
         s.Grille_JetAngle = 10;
       },
       "Угол выпуска струи для отопления должен быть в пределах от  0° дo -30° !"},
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(30);
         s.Grille_JetAngle = -35;
       },
       "Угол выпуска струи для отопления должен быть в пределах от  0° дo -30° !"},
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(30);
         s.Grille_JetAngle = -30;
       },
       nullptr},
      // Isothermal supply: no angle check applies.
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(22);
         s.Grille_JetAngle = 45;
       },
       nullptr},
      // The thermostatic types take their blade angle.
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Type = 8;
         s.Grille_JetAngle = -45;
       },
       nullptr},
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Type = 17;
         s.Grille_JetAngle = -45;
       },
       nullptr},
      // ... but only within their characteristic: a stored angle beyond it printed its 15
      // digits in the results (a PN-18/NX heating 30 °C into 22 °C).
      {__LINE__,
       [&](ProjectState& s) {
         s.Grille_Type = kGrillePn18Nx;
         s.Supply_TemperatureK = supply(30);
         s.Grille_JetAngle = -562949953421312.0f;
       },
       kThermostaticAngle},
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Type = kGrilleQv8Nx;
         s.Grille_JetAngle = -54;
       },
       kThermostaticAngle},
      {__LINE__,
       [&](ProjectState& s) {
         s.Grille_Type = kGrilleQv8Nx;
         s.Supply_TemperatureK = supply(22);
         s.Grille_JetAngle = -9;
       },
       kThermostaticAngle},
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(22);
         s.Grille_JetAngle = 91;
       },
       "Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !"},
      {__LINE__,
       [&](ProjectState& s) {
         s.Supply_TemperatureK = supply(22);
         s.Grille_JetAngle = -1e30f;
       },
       "Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !"},
      // A type outside the catalogue or no size: the results could read no product data.
      {__LINE__, [](ProjectState& s) { s.Grille_Type = 22; }, "Выберите тип решетки !"},
      {__LINE__, [](ProjectState& s) { s.Grille_Type = -1; }, "Выберите тип решетки !"},
      {__LINE__, [](ProjectState& s) { s.Grille_A0 = 0; }, "Выберите размер решетки !"},
      {__LINE__, [](ProjectState& s) { s.Grille_H = 0; }, "Выберите размер решетки !"},
      {__LINE__, [](ProjectState& s) { s.Grille_X3 = 0; }, "Выберите размещение !"},
      {__LINE__, [](ProjectState& s) { s.Grille_X4 = 0; }, "Выберите размещение !"},
      {__LINE__, [](ProjectState& s) { s.Grille_nb = 0; }, "Выберите размещение !"},
      {__LINE__, [](ProjectState& s) { s.Grille_MountHeight = 0; }, "Выберите размещение !"},
      // Below the floor, as a damaged file may hold it, in a room 300 m wide.
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_MountHeight = -1;
         s.Room_Width = 300;
         s.Grille_db = 100;
         s.Grille_X3 = s.Grille_X4 = 50;
       },
       "Выберите размещение !"},
      // A room 300 km wide is beyond any built.
      {__LINE__,
       [](ProjectState& s) {
         s.Room_Width = 300000;
         s.Grille_db = 100000;
         s.Grille_X3 = s.Grille_X4 = 50000;
       },
       "Максимальная ширина помещения 1000м !"},
      {__LINE__, [](ProjectState& s) { s.Room_Width = 6.2f; }, "Несогласованное размещение !"},
      // Outlet velocity 0.001 · flow / A0: 50 m/s is the most a grille is taken to blow; 3e6 l/s
      // through it would send the jets kilometres out.
      {__LINE__, [](ProjectState& s) { s.Grille_FlowPerGrille = 2500; }, nullptr},
      {__LINE__, [](ProjectState& s) { s.Grille_FlowPerGrille = 2501; },
       "Скорость воздуха в живом сечении решетки превышает 50м/с !"},
      {__LINE__, [](ProjectState& s) { s.Grille_FlowPerGrille = 3e6f; },
       "Скорость воздуха в живом сечении решетки превышает 50м/с !"},
      {__LINE__, [](ProjectState& s) { s.Grille_FlowPerGrille = std::nanf(""); },
       "Скорость воздуха в живом сечении решетки превышает 50м/с !"},
      // Room 3 m, mounting height 2.85 m, grille 0.2 m: 0.05 m under the ceiling.
      {__LINE__, [](ProjectState& s) { s.Grille_MountHeight = 2.85f; },
       "Минимальное расстояние от решетки до потолка - 0,1м !"},
      {__LINE__, [](ProjectState& s) { s.Grille_MountHeight = 2.8f; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Complete();
    c.change(s);
    const std::optional<platform::FailedCheck> failed = GrilleResultsCheck(s);
    ASSERT_EQ(failed.has_value(), c.text != nullptr) << (failed ? failed->text : "");
    if (!failed) continue;
    EXPECT_EQ(failed->text, c.text);
    EXPECT_EQ(failed->caption, "Информация ");
    EXPECT_EQ(failed->icon, platform::MsgIcon::Information);
    EXPECT_EQ(failed->focus, "");
  }
}

// A jet angle that is no number passed every angle check before (each compares it false) and
// showed as "nan°" in the results: it is refused in cooling, heating and isothermal supply, for
// the thermostatic types too.
// What the placement edits refuse and keep stored is refused again, with the edit's message
// and focus, by "Вычислить" and by "Вид размещения"; the plan also takes a design not yet
// complete, but not a height no room has.
TEST(GrilleValidationTest, ThePlacementEditsRefusalsHoldAtEveryCommand) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    const char* text;  // "" passes
    const char* focus;
    bool plan;  // "Вид размещения" refuses it too
  };
  const Case cases[] = {
      // A total that fits, but the first grille stands outside the wall.
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_X3 = -0.25f;
         s.Grille_db = 2;
       },
       "Минимальное расстояние от нижней стены (по плану) до решетки - 0,1м !", "Edit92", true},
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_X3 = 0.05f;
         s.Grille_X4 = 1.45f;
       },
       "Минимальное расстояние от нижней стены (по плану) до решетки - 0,1м !", "Edit92", true},
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_X3 = 1.45f;
         s.Grille_X4 = 0.05f;
       },
       "Минимальное расстояние от верхней стены (по плану) до решетки - 0,1м !", "Edit93", true},
      {__LINE__, [](ProjectState& s) { s.Grille_MountHeight = 1e30f; },
       "Размещение выходит за пределы помещения !", "", true},
      {__LINE__, [](ProjectState& s) { s.Room_Temperature = 0; },
       "Определите оптимальную температуру помещения !", "", false},
      // The room tab keeps a length below 2 m it refused.
      {__LINE__, [](ProjectState& s) { s.Room_Length = 1.5f; }, "Минимальная длина помещения 2м !",
       "", false},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3.5f; },
       "Высота обслуживаемой зоны должна быть меньше высоты помещения !", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Complete();
    c.change(s);
    const auto failed = GrilleResultsCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.text);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
    const auto plan = GrillePlanCheck(s);
    EXPECT_EQ(plan ? plan->text : "", c.plan ? c.text : "");
  }
}

TEST(GrilleValidationTest, AnAngleThatIsNoNumberIsRefused) {
  const char* cooling = "Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !";
  const char* heating = "Угол выпуска струи для отопления должен быть в пределах от  0° дo -30° !";
  for (const float angle : {NAN, INFINITY, -INFINITY}) {
    for (const int type : {0, kGrillePn18Nx}) {
      SCOPED_TRACE(testing::Message() << angle << " type " << type);
      ProjectState s = Complete();
      s.Grille_Type = type;
      s.Grille_JetAngle = angle;
      EXPECT_EQ(GrilleResultsCheck(s)->text, cooling);
      s.Supply_TemperatureK = 22 + 273.0f;
      EXPECT_EQ(GrilleResultsCheck(s)->text, cooling);
      s.Supply_TemperatureK = 30 + 273.0f;
      EXPECT_EQ(GrilleResultsCheck(s)->text, heating);
    }
  }
}

// Every angle the blade characteristic gives, from below its first point to beyond its last,
// passes the check the characteristic's own bounds make.
TEST(GrilleValidationTest, EveryBladeAnglePasses) {
  for (double c = 15; c <= 30; c += 0.01) {
    ProjectState s = Complete();
    s.Grille_Type = kGrillePn18Nx;
    s.Supply_TemperatureK = static_cast<float>(c + 273.0);
    Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    const auto failed = GrilleResultsCheck(s);
    ASSERT_FALSE(failed) << c << " °C, " << s.Grille_JetAngle << "°: " << failed->text;
  }
}

// A regulator opening outside its track bar's 0 … 100 % (a file may hold any) showed as
// "reg = inf%"; it is refused, the ends themselves pass.
TEST(GrilleValidationTest, AnOpeningOutsideTheTrackBarIsRefused) {
  for (const float opening : {0.0f, 100.0f, 101.0f, -1.0f, INFINITY, NAN}) {
    SCOPED_TRACE(opening);
    ProjectState s = Complete();
    s.Grille_Opening = opening;
    const auto failed = GrilleResultsCheck(s);
    EXPECT_EQ(failed ? failed->text : "",
              opening == 0 || opening == 100
                  ? ""
                  : "Положение регулятора выходит за пределы ( 0% ... 100% ) !");
  }
}

// An allowed velocity beyond 10 m/s (a file may hold any) showed with its 28 digits.
TEST(GrilleValidationTest, AnAllowedVelocityAbove10IsRefused) {
  ProjectState s = Complete();
  s.Room_AllowedVelocity = 10;
  EXPECT_FALSE(GrilleResultsCheck(s));
  s.Room_AllowedVelocity = 9.9e27f;
  EXPECT_EQ(GrilleResultsCheck(s)->text,
            "Максимальное значение допустимой скорости воздуха в обслуживаемой зоне - 10м/c !");
}

// A flow per grille below 0 passed the outlet velocity's limit and opened the results.
TEST(GrilleValidationTest, AFlowBelowZeroIsRefused) {
  ProjectState s = Complete();
  s.Grille_FlowPerGrille = -2.2e12f;
  EXPECT_EQ(GrilleResultsCheck(s)->text, "Определите расход воздуха через решетку !");
}

}  // namespace
}  // namespace grille_validation_test
}  // namespace mur5::grille
