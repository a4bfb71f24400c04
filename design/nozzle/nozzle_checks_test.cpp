#include "design/nozzle/nozzle_checks.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <string>
#include <vector>

#include "design/nozzle/nozzle_types.h"
#include "design/project/cooled_room_fixture.h"

namespace mur5::nozzle {
namespace nozzle_checks_test {
namespace {

using Texts = std::vector<std::string>;

// A design that passes in every mode: a 10 × 6 × 3 m room at 22 °C, supply at 16 °C; ZU-4
// "160" (d 0.16 m, smallest duct 0.38 m) on a 0.4 m duct, 100 l/s each (about 5 m/s); three
// nozzles 0.5 m from the plan boundaries, 2.5 m apart, at 2.5 m; the ducts 2 and 3 m from the
// walls (gap 5 m).
ProjectState Passing(int mode) {
  ProjectState s = CooledRoomWithCriteria(10, 6, 3);
  s.Nozzle_Type = 0;
  s.Nozzle_SizeIndex = 3;
  StoreNozzleOutlet(s);
  s.Nozzle_DuctDiameter = 0.4f;
  s.Nozzle_Mode = mode;
  s.Nozzle_X1 = 2;
  s.Nozzle_X2 = mode == kNozzleOneDuct ? 8 : 3;
  s.Nozzle_DuctGap = 5;
  s.Nozzle_X3 = 0.5f;
  s.Nozzle_X4 = 0.5f;
  s.Nozzle_nb = 3;
  s.Nozzle_db = 2.5f;
  s.Nozzle_MountHeight = 2.5f;
  s.Nozzle_FlowPerNozzle = 100;
  return s;
}

std::string FirstFailure(const ProjectState& s) {
  const auto failed = NozzleResultsCheck(s);
  return failed ? failed->text : "";
}

TEST(NozzleChecks, EveryModePassesTheDesign) {
  for (int mode = 0; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(FirstFailure(Passing(mode)), "");
  }
}

// One change to the passing design each; the first failure is the one shown, with its focus.
TEST(NozzleChecks, FirstFailureOfEachCheck) {
  struct Case {
    int line;
    int mode;
    std::function<void(ProjectState&)> change;
    const char* text;  // "" passes
    const char* focus;
  };
  const Case cases[] = {
      {__LINE__, 0, [](ProjectState& s) { s.Room_Temperature = 0; },
       "Определите оптимальную температуру помещения !", "Edit99"},
      {__LINE__, 0, [](ProjectState& s) { s.Supply_TemperatureK = 0; },
       "Определите температуру приточного воздуха !", "Edit100"},
      // Δt = −15 passes, −15.5 is too cold, +15.5 too warm.
      {__LINE__, 0, [](ProjectState& s) { s.Supply_TemperatureK = 7 + 273.0f; }, "", ""},
      {__LINE__, 0, [](ProjectState& s) { s.Supply_TemperatureK = 6.5f + 273.0f; },
       "Максимальная рабочая разность температур для охлаждения -15°C !", "Edit100"},
      {__LINE__, 2, [](ProjectState& s) { s.Supply_TemperatureK = 37.5f + 273.0f; },
       "Максимальная рабочая разность температур для отопления +15°C !", "Edit100"},
      {__LINE__, 0, [](ProjectState& s) { s.Room_AllowedVelocity = 0; },
       "Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit101"},
      {__LINE__, 0, [](ProjectState& s) { s.Room_AllowedVelocity = 0.1f; }, "", ""},
      {__LINE__, 0, [](ProjectState& s) { s.Room_AllowedVelocity = 0.09f; },
       "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !",
       "Edit101"},
      {__LINE__, 0, [](ProjectState& s) { s.Room_AllowedSoundLevel = 0; },
       "Определите допустимый уровень звукового давления в обслуживаемой зоне !", "Edit105"},
      // Jet angles: the walls cool from −10° to 30° and heat from −30° to 10°; elsewhere ±30°.
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_JetAngle = -11; },
       "Угол выпуска струи для охлаждения должен быть в пределах от -10° дo 30° !", "Edit106"},
      {__LINE__, 1,
       [](ProjectState& s) {
         s.Supply_TemperatureK = 30 + 273.0f;
         s.Nozzle_JetAngle = 20;
       },
       "Угол выпуска струи для отопления должен быть в пределах от 10° дo -30° !", "Edit106"},
      {__LINE__, 2,
       [](ProjectState& s) {
         s.Supply_TemperatureK = 30 + 273.0f;
         s.Nozzle_JetAngle = 20;
       },
       "", ""},
      {__LINE__, 3, [](ProjectState& s) { s.Nozzle_JetAngle = -31; },
       "Угол выпуска струи для охлаждения должен быть в пределах от  -30° дo 30° !", "Edit106"},
      {__LINE__, 4,
       [](ProjectState& s) {
         s.Supply_TemperatureK = 30 + 273.0f;
         s.Nozzle_JetAngle = 31;
       },
       "Угол выпуска струи для отопления  должен быть в пределах от  -30° дo 30° !", "Edit106"},
      // Every placement value of the mode given; the ceiling needs X1 and X2 though its
      // placement check ignores them, the walls do not.
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_X1 = 0; }, "", ""},
      {__LINE__, 2, [](ProjectState& s) { s.Nozzle_X1 = 0; }, "Выберите размещение !", "Edit107"},
      {__LINE__, 3, [](ProjectState& s) { s.Nozzle_X2 = 0; }, "Выберите размещение !", "Edit108"},
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_X4 = 0; }, "Выберите размещение !", "Edit110"},
      {__LINE__, 1, [](ProjectState& s) { s.Nozzle_nb = 0; }, "Выберите размещение !", "Edit111"},
      {__LINE__, 4, [](ProjectState& s) { s.Nozzle_MountHeight = 0; }, "Выберите размещение !",
       "Edit113"},
      {__LINE__, 2, [](ProjectState& s) { s.Nozzle_X4 = 0.6f; }, "Несогласованное размещение !",
       ""},
      {__LINE__, 4, [](ProjectState& s) { s.Nozzle_DuctGap = 4; }, "Несогласованное размещение !",
       ""},
      // Every wall distance at least what its edit takes, where the distances add up: a
      // nozzle of the walls past the upper plan boundary (X3 7 in a 6 m room), beside the lower
      // one, a ceiling row and two ducts past a wall, one duct nearer than 0.5 m to its wall.
      {__LINE__, 0,
       [](ProjectState& s) {
         s.Nozzle_X3 = 7;
         s.Nozzle_X4 = -1;
         s.Nozzle_nb = 1;
         s.Nozzle_db = 0;
       },
       "Минимальное расстояние от верхней стены (по плану) до сопла - 0,1м !", "Edit110"},
      {__LINE__, 1,
       [](ProjectState& s) {
         s.Nozzle_X3 = 0.05f;
         s.Nozzle_X4 = 0.95f;
       },
       "Минимальное расстояние от нижней стены (по плану) до сопла - 0,1м !", "Edit109"},
      {__LINE__, 2,
       [](ProjectState& s) {
         s.Nozzle_X1 = -1;
         s.Nozzle_X2 = 11;
       },
       "Определите расстояние от левой стены !", "Edit107"},
      {__LINE__, 4,
       [](ProjectState& s) {
         s.Nozzle_DuctGap = 9;
         s.Nozzle_X2 = -1;
       },
       "Определите расстояние от правой стены !", "Edit108"},
      {__LINE__, 3,
       [](ProjectState& s) {
         s.Nozzle_X1 = 0.4f;
         s.Nozzle_X2 = 9.6f;
       },
       "Минимальное расстояние от левой стены до сопла  - 0.5м !", "Edit107"},
      {__LINE__, 4,
       [](ProjectState& s) {
         s.Nozzle_X1 = 0.1f;
         s.Nozzle_DuctGap = 9.8f;
         s.Nozzle_X2 = 0.1f;
       },
       "", ""},
      // A row that does not fit its wall: the ceiling's X1 and X2, which no sum ties.
      {__LINE__, 2, [](ProjectState& s) { s.Nozzle_X2 = 8.5f; },
       "Размещение выходит за пределы помещения !", "Edit108"},
      // The ducts' velocity lines start at 3 m/s; no flow at all is refused, not left blank.
      {__LINE__, 3, [](ProjectState& s) { s.Nozzle_FlowPerNozzle = 0; },
       "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !", ""},
      {__LINE__, 4, [](ProjectState& s) { s.Nozzle_FlowPerNozzle = 50; },
       "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !", ""},
      {__LINE__, 0, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3; },
       "Высота обслуживаемой зоны должна быть меньше высоты помещения !", ""},
      // The walls: 3 − 2.85 − 0.08 = 0.07 m to the ceiling.
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_MountHeight = 2.85f; },
       "Минимальное расстояние от сопла до потолка - 0,1м !", "Edit113"},
      {__LINE__, 2, [](ProjectState& s) { s.Nozzle_MountHeight = 2.85f; }, "", ""},
      // The ducts: ZU-4 "160" needs 0.38 m; a 0.315 m duct is refused, RO-5 "250" takes it.
      {__LINE__, 3, [](ProjectState& s) { s.Nozzle_DuctDiameter = 0.315f; },
       "Минимальный диаметр воздуховода 0.380м !", "ComboBox18"},
      {__LINE__, 4,
       [](ProjectState& s) {
         s.Nozzle_Type = 1;
         s.Nozzle_SizeIndex = 4;
         StoreNozzleOutlet(s);
         s.Nozzle_DuctDiameter = 0.315f;
       },
       "", ""},
      // What a damaged file or typed text may leave.
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_Mode = -1; },
       "Выберите способ раздачи воздуха !", "ComboBox15"},
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_Type = 2; }, "Выберите тип сопла !",
       "ComboBox13"},
      {__LINE__, 3, [](ProjectState& s) { s.Nozzle_SizeIndex = 5; }, "Выберите размер сопла !",
       "ComboBox14"},
      // The outlet velocity is checked before any window opens: the texts and the opposite
      // pictures skipped it, and 10^5 l/s per nozzle in a 2.6 km room marched for ever.
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_FlowPerNozzle = 1e5f; },
       "Скорость воздуха в живом сечении сопла превышает 30м/с !", ""},
      {__LINE__, 4, [](ProjectState& s) { s.Nozzle_FlowPerNozzle = 1e6f; },
       "Скорость воздуха в живом сечении сопла превышает 30м/с !", ""},
      {__LINE__, 2, [](ProjectState& s) { s.Nozzle_FlowPerNozzle = NAN; },
       "Скорость воздуха в живом сечении сопла превышает 35м/с !", ""},
      {__LINE__, 0, [](ProjectState& s) { s.Room_Length = 2600; },
       "Максимальная длина помещения 1000м !", ""},
      {__LINE__, 1, [](ProjectState& s) { s.Room_Width = 1e30f; },
       "Максимальная ширина помещения 1000м !", ""},
      {__LINE__, 3, [](ProjectState& s) { s.Room_Height = 1e30f; },
       "Максимальная высота помещения 35м !", ""},
      // A refused mounting height stays stored: far below the floor it drew off the page.
      {__LINE__, 0, [](ProjectState& s) { s.Nozzle_MountHeight = -6.5e32f; },
       "Минимальное значение высоты для установки 2.0м !", "Edit113"},
      {__LINE__, 2, [](ProjectState& s) { s.Room_Height = 2e-36f; },
       "Минимальная высота помещения 2м !", ""},
      {__LINE__, 4, [](ProjectState& s) { s.Nozzle_InstallAngle = NAN; },
       "Минимальное значение для угла установки -30° !", "Edit28"},
      {__LINE__, 3, [](ProjectState& s) { s.Nozzle_InstallAngle = 45; },
       "Максимальное значение угла установки 30° !", "Edit28"},
      {__LINE__, 3, [](ProjectState& s) { s.Nozzle_JetAngle = NAN; },
       "Угол выпуска струи для охлаждения должен быть в пределах от  -30° дo 30° !", "Edit106"},
      {__LINE__, 0, [](ProjectState& s) { s.Room_AllowedVelocity = NAN; },
       "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !",
       "Edit101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing(c.mode);
    c.change(s);
    const auto failed = NozzleResultsCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.text);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
    if (failed) {
      EXPECT_EQ(failed->caption, "Информация ");
    }
  }
}

// "Вид размещения" refuses what "Вычислить" refuses of the placement and the room, and only
// that: a design without temperatures or flow is drawn.
TEST(NozzleChecks, ThePlanRefusesWhatThePlacementCannotBe) {
  struct Case {
    int line;
    int mode;
    std::function<void(ProjectState&)> change;
    const char* text;  // "" passes
    const char* focus;
  };
  const Case cases[] = {
      {__LINE__, 0,
       [](ProjectState& s) {
         s.Room_Temperature = 0;
         s.Supply_TemperatureK = 0;
         s.Nozzle_FlowPerNozzle = 0;
       },
       "", ""},
      {__LINE__, 0,
       [](ProjectState& s) {
         s.Nozzle_X3 = 7;
         s.Nozzle_X4 = -1;
         s.Nozzle_nb = 1;
         s.Nozzle_db = 0;
       },
       "Минимальное расстояние от верхней стены (по плану) до сопла - 0,1м !", "Edit110"},
      {__LINE__, 2, [](ProjectState& s) { s.Nozzle_X2 = 8.5f; },
       "Размещение выходит за пределы помещения !", "Edit108"},
      {__LINE__, 1, [](ProjectState& s) { s.Nozzle_MountHeight = 1e30f; },
       "Размещение выходит за пределы помещения !", ""},
      {__LINE__, 3, [](ProjectState& s) { s.Room_Length = 2e3f; },
       "Максимальная длина помещения 1000м !", ""},
      {__LINE__, 4, [](ProjectState& s) { s.Nozzle_DuctGap = 4; }, "Несогласованное размещение !",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing(c.mode);
    c.change(s);
    const auto failed = NozzlePlanCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.text);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
  }
}

// Three nozzles 0.5 m apart in an 8 m room: 13.2·0.5 = 6.6 m is below the room length on one
// wall, but not below half of it for opposite walls.
TEST(NozzleChecks, ParallelJetsNoticeOnTheWalls) {
  ProjectState s = Passing(kNozzleOneWall);
  s.Room_Length = 8;
  s.Nozzle_db = 0.5f;
  const auto notice = ParallelJetsNotice(s);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->text,
            "Из-за взаимодействия параллельных струй действительная длина выброса струи больше "
            "чем расчетная !");
  EXPECT_EQ(notice->caption, "Информация ");
  EXPECT_EQ(notice->focus, "");
  s.Nozzle_Mode = kNozzleOppositeWalls;
  EXPECT_FALSE(ParallelJetsNotice(s));
  s.Nozzle_Mode = kNozzleOneWall;
  s.Nozzle_nb = 1;
  EXPECT_FALSE(ParallelJetsNotice(s));
  s.Nozzle_nb = 3;
  s.Nozzle_Mode = kNozzleCeiling;
  EXPECT_FALSE(ParallelJetsNotice(s));

  EXPECT_EQ(NozzleResultsOf(0), NozzleResults::Walls);
  EXPECT_EQ(NozzleResultsOf(1), NozzleResults::Walls);
  EXPECT_EQ(NozzleResultsOf(2), NozzleResults::Ceiling);
  EXPECT_EQ(NozzleResultsOf(3), NozzleResults::Ducts);
  EXPECT_EQ(NozzleResultsOf(4), NozzleResults::Ducts);
  EXPECT_EQ(NozzleResultsOf(5), NozzleResults::None);
}

TEST(NozzleChecks, MessagesOfTheEdits) {
  // The mounting height: every test that fails, in order.
  ProjectState s = Passing(kNozzleOneWall);
  s.Nozzle_MountHeight = 1.9f;
  EXPECT_EQ(MountHeightMessages(s), Texts{"Минимальное значение высоты для установки 2.0м !"});
  s.Nozzle_MountHeight = 2.95f;
  EXPECT_EQ(MountHeightMessages(s), Texts{"Минимальное расстояние от сопла до потолка - 0,1м !"});
  s.Nozzle_Mode = kNozzleCeiling;
  EXPECT_EQ(MountHeightMessages(s), Texts{});
  // A 0.315 m duct at 2.8 m leaves 3 − 2.8 − 0.1575 m to the ceiling.
  s.Nozzle_Mode = kNozzleTwoDucts;
  s.Nozzle_MountHeight = 2.8f;
  s.Nozzle_DuctDiameter = 0.315f;
  EXPECT_EQ(MountHeightMessages(s),
            Texts{"Минимальное расстояние от потолка до воздуховода 0.1м !"});
  s.Room_Height = 2.5f;
  s.Nozzle_MountHeight = 1.9f;
  s.Nozzle_DuctDiameter = 1.25f;
  EXPECT_EQ(MountHeightMessages(s),
            (Texts{"Минимальное значение высоты для установки 2.0м !",
                   "Минимальное расстояние от потолка до воздуховода 0.1м !"}));
  // Exactly 0.1 m left above a 0.2 m duct or nozzle passes, though the float 2.8 lies above
  // the double 3.0 − 0.1 − 0.1; a millimetre higher fails.
  s = Passing(kNozzleTwoDucts);
  s.Room_Height = 3;
  s.Nozzle_DuctDiameter = 0.2f;
  s.Nozzle_MountHeight = 2.8f;
  EXPECT_EQ(MountHeightMessages(s), Texts{});
  s.Nozzle_MountHeight = 2.801f;
  EXPECT_EQ(MountHeightMessages(s),
            Texts{"Минимальное расстояние от потолка до воздуховода 0.1м !"});
  s = Passing(kNozzleOneWall);
  s.Room_Height = 3;
  s.Nozzle_OutletDiameter = 0.2f;
  s.Nozzle_MountHeight = 2.8f;
  EXPECT_EQ(MountHeightMessages(s), Texts{});
  s.Nozzle_MountHeight = 2.801f;
  EXPECT_EQ(MountHeightMessages(s), Texts{"Минимальное расстояние от сопла до потолка - 0,1м !"});

  EXPECT_EQ(InstallAngleMessage(-30), std::nullopt);
  EXPECT_EQ(InstallAngleMessage(30), std::nullopt);
  EXPECT_EQ(InstallAngleMessage(-31), "Минимальное значение для угла установки -30° !");
  EXPECT_EQ(InstallAngleMessage(30.5f), "Максимальное значение угла установки 30° !");
  EXPECT_EQ(PlanDistanceMessage(0.1f, true), std::nullopt);
  EXPECT_EQ(PlanDistanceMessage(0.09f, true),
            "Минимальное расстояние от нижней стены (по плану) до сопла - 0,1м !");
  EXPECT_EQ(PlanDistanceMessage(0, false),
            "Минимальное расстояние от верхней стены (по плану) до сопла - 0,1м !");
  EXPECT_EQ(SideDistanceMessage(true), "Минимальное расстояние от левой стены до сопла  - 0.5м !");
  EXPECT_EQ(SideDistanceMessage(false),
            "Минимальное расстояние от правой стены до сопла  - 0.5м !");

  // The spacing minimum with one decimal: 2.5·0.23 = 0.575 shows as 0.6 for RO-5 "400".
  const platform::FailedCheck spacing = NozzleMinimumSpacingMessage(0.23f);
  EXPECT_EQ(spacing.text, "Минимальное расстояние между соплами 0.6м !");
  EXPECT_EQ(spacing.focus, "Edit111");
}

}  // namespace
}  // namespace nozzle_checks_test
}  // namespace mur5::nozzle
