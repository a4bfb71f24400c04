#include "design/terminal/diffuser_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/project/cooled_room_fixture.h"

namespace mur5::terminal {
namespace diffuser_validation_test {
namespace {

// A design that passes every check: a 10 × 6 × 3 m room, 5 × 2 diffusers 2 m apart along the
// length, all criteria given, supply 6 K below the room.
ProjectState Passing() {
  ProjectState s = CooledRoomWithCriteria(10, 6, 3);
  s.Diffuser_X1 = 1;
  s.Diffuser_X2 = 1;
  s.Diffuser_nl = 5;
  s.Diffuser_dl = 2;
  s.Diffuser_X3 = 1.5f;
  s.Diffuser_X4 = 1.5f;
  s.Diffuser_nb = 2;
  s.Diffuser_db = 3;
  return s;
}

constexpr DiffuserPlacementEdits kAllGiven{true, true, true, true, true, true, true, true};

std::string Message(const ProjectState& s, const DiffuserPlacementEdits& e, DiffuserCommand c) {
  const auto failed = DiffuserResultsCheck(s, e, c);
  return failed ? failed->text : "";
}

// A wall distance below 0 puts a diffuser outside the room, also where the length axis adds
// up: refused with its edit's message and focus, for the results and the automatic selection.
// So is a row across the width, which no sum ties, reckoned from one wall past the other.
TEST(DiffuserResultsCheck, AWallDistanceBelowZeroIsRefused) {
  struct Case {
    int line;
    float x1, x2, x3, x4;  // dl follows X1 and X2
    const char* message;
    const char* focus;
  } cases[] = {
      {__LINE__, -1, 1, 1.5f, 1.5f, "Определите расстояние от стены X1 !", "Edit17"},
      {__LINE__, 0.127f, -4.489f, 1.5f, 1.5f, "Определите расстояние от стены X2 !", "Edit18"},
      {__LINE__, 1, 1, -0.1f, 3.1f, "Определите расстояние от стены X3 !", "Edit19"},
      {__LINE__, 1, 1, 1.5f, -2, "Определите расстояние от стены X4 !", "Edit20"},
      {__LINE__, 1, 1, 1.5f, 4, "Размещение выходит за пределы помещения !", "Edit20"},
      {__LINE__, 1, 1, 3.5f, 1.5f, "Размещение выходит за пределы помещения !", "Edit20"},
      {__LINE__, 1, 1, 1.5f, 1, "", ""},
      {__LINE__, 0, 0, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing();
    s.Diffuser_X1 = c.x1;
    s.Diffuser_X2 = c.x2;
    s.Diffuser_dl = (s.Room_Length - c.x1 - c.x2) / 4;
    s.Diffuser_X3 = c.x3;
    s.Diffuser_X4 = c.x4;
    for (DiffuserCommand command : {DiffuserCommand::Results, DiffuserCommand::AutoSelect}) {
      const auto failed = DiffuserResultsCheck(s, kAllGiven, command);
      EXPECT_EQ(failed ? failed->text : "", c.message);
      EXPECT_EQ(failed ? failed->focus : "", c.focus);
    }
    // "Вид размещения" draws none of them either.
    if (*c.message) {
      const auto plan = DiffuserPlanCheck(s);
      EXPECT_EQ(plan ? plan->text : "", c.message);
      EXPECT_EQ(plan ? plan->focus : "", c.focus);
    }
  }
}

TEST(DiffuserResultsCheck, FirstFailedCheckInOrder) {
  using C = DiffuserCommand;
  struct Case {
    int line;
    void (*change)(ProjectState&, DiffuserPlacementEdits&);
    C command;
    const char* text;  // "" passes
    const char* focus;
  };
  const Case cases[] = {
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits&) {}, C::Results, "", ""},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits&) {}, C::AutoSelect, "", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_Height = 2.6f; }, C::Results,
       "", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_Height = 2.59f; },
       C::Results, "Высота помещения выходит за пределы ( 2.6м <= Высота <= 5.0м ) !", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_Height = 4.5f; }, C::Results,
       "", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_Height = 4.5f; },
       C::AutoSelect, "Высота помещения выходит за пределы ( 2.6м <= Высота <= 4.0м ) !", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_Height = 5.01f; },
       C::Results, "Высота помещения выходит за пределы ( 2.6м <= Высота <= 5.0м ) !", ""},
      // The room height comes first, before anything else that fails.
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits& e) {
         s.Room_Height = 0;
         s.Room_Temperature = 0;
         e = {};
       },
       C::Results, "Высота помещения выходит за пределы ( 2.6м <= Высота <= 5.0м ) !", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_Temperature = 0; },
       C::Results, "Определите оптимальную температуру помещения !", "Edit12"},
      // The room tab keeps a length below 2 m it refused.
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits&) {
         s.Room_Length = 1.9f;
         s.Room_Temperature = 0;
       },
       C::AutoSelect, "Минимальная длина помещения 2м !", ""},
      // A supply temperature never entered is 0 K, not −273 °C.
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Supply_TemperatureK = 0; },
       C::Results, "Определите температуру приточного воздуха !", "Edit90"},
      // Supply equal to the room passes; 1 K warmer fails.
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits&) { s.Supply_TemperatureK = 22 + 273.0f; },
       C::Results, "", ""},
      // Equal temperatures that no float holds exactly, as the edits store them.
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits&) {
         s.Room_Temperature = 20.1f;
         s.Supply_TemperatureK = static_cast<float>(20.1 + 273);
       },
       C::Results, "", ""},
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits&) { s.Supply_TemperatureK = 23 + 273.0f; },
       C::Results,
       "Температура приточного воздуха для охлаждения должна быть ниже температуры воздуха !",
       "Edit90"},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_AllowedVelocity = 0; },
       C::AutoSelect, "Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit13"},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_AllowedVelocity = 0.05f; },
       C::Results,
       "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !",
       "Edit13"},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_AllowedVelocity = 0.05f; },
       C::AutoSelect, "", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Room_AllowedSoundLevel = 0; },
       C::Results, "Определите допустимый уровень звукового давления в обслуживаемой зоне !",
       "Edit26"},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_X2 = 1.002f; },
       C::Results, "Несогласованное размещение !", ""},
      // The width is not added up, but a row across it longer than the room is refused.
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_db = 2; }, C::Results,
       "", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_db = 30; }, C::Results,
       "Размещение выходит за пределы помещения !", "Edit20"},
      // The placement check comes before the empty edits.
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits& e) {
         s.Diffuser_X2 = 2;
         e = {};
       },
       C::Results, "Несогласованное размещение !", ""},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e = {}; }, C::Results,
       "Определите расстояние от стены X1 !", "Edit17"},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e.x2 = e.x4 = false; }, C::Results,
       "Определите расстояние от стены X2 !", "Edit18"},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e.x3 = false; }, C::Results,
       "Определите расстояние от стены X3 !", "Edit19"},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e.x4 = false; }, C::AutoSelect,
       "Определите расстояние от стены X4 !", "Edit20"},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e.nl = false; }, C::Results,
       "Определите количество диффузоров вдоль длинной стены помещения !", "Edit21"},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e.nb = false; }, C::Results,
       "Определите количество диффузоров вдоль короткой стены помещения !", "Edit22"},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e.dl = false; }, C::Results,
       "Определите расстояние по длине помещения !", "Edit23"},
      {__LINE__, [](ProjectState&, DiffuserPlacementEdits& e) { e.db = false; }, C::Results,
       "Определите расстояние по ширине помещения !", "Edit24"},
      // No count below 1 reaches a results window, even where the length axis adds up.
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits&) {
         s.Diffuser_nl = 0;
         s.Diffuser_dl = -8;
       },
       C::Results, "Выберите размещение !", "Edit21"},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_nb = 0; }, C::AutoSelect,
       "Выберите размещение !", "Edit22"},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_nb = -2; }, C::Results,
       "Выберите размещение !", "Edit22"},
      // A type or size index that names nothing of the table never reaches a results window;
      // the automatic selection does not use them.
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_Type = -1; }, C::Results,
       "Выберите тип диффузора !", "ComboBox3"},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_Type = 7; },
       C::AutoSelect, "", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_SizeIndex = 6; },
       C::Results, "Выберите размер диффузора !", "ComboBox4"},
      {__LINE__,
       [](ProjectState& s, DiffuserPlacementEdits&) {
         s.Diffuser_Type = 3;
         s.Diffuser_SizeIndex = 11;
       },
       C::Results, "", ""},
      {__LINE__, [](ProjectState& s, DiffuserPlacementEdits&) { s.Diffuser_SizeIndex = -1; },
       C::Results, "Выберите размер диффузора !", "ComboBox4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing();
    DiffuserPlacementEdits edits = kAllGiven;
    c.change(s, edits);
    const auto failed = DiffuserResultsCheck(s, edits, c.command);
    EXPECT_EQ(failed ? failed->text : "", c.text);
    if (!failed) continue;
    EXPECT_EQ(failed->focus, c.focus);
    EXPECT_EQ(failed->caption, "Информация ");
    EXPECT_EQ(failed->icon, platform::MsgIcon::Information);
  }
  EXPECT_EQ(Message(Passing(), kAllGiven, C::Results), "");
}

// Values no ceiling diffuser can have, as a damaged file or a refused edit leaves them, are
// refused before the placement check; the limits themselves and an unused page pass.
TEST(DiffuserRangeCheck, RefusesWhatNoDiffuserCanBe) {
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
      {__LINE__, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = 10000; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = 1e6f; }, flow, ""},
      {__LINE__, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = -10; }, flow, ""},
      {__LINE__, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = NAN; }, flow, ""},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 2.99f; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 30.2f; },
       "Высота обслуживаемой зоны должна быть меньше высоты помещения !", ""},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 9.9e27f; },
       "Максимальное значение допустимой скорости воздуха в обслуживаемой зоне - 10м/c !",
       "Edit13"},
      {__LINE__, [](ProjectState& s) { s.Diffuser_db = 1e30f; }, placement, ""},
      {__LINE__, [](ProjectState& s) { s.Diffuser_X3 = INFINITY; }, placement, ""},
      {__LINE__, [](ProjectState& s) { s.Diffuser_Opening = 100; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Diffuser_Opening = 101; },
       "Положение регулятора выходит за пределы ( 0% ... 100% ) !", ""},
      // 100 diffusers of at least 0.1 m fill the 10 m length; 65,536 do not fit.
      {__LINE__, [](ProjectState& s) { s.Diffuser_nl = 65536; }, tooMany, "Edit21"},
      {__LINE__, [](ProjectState& s) { s.Diffuser_nb = 2147483647; }, tooMany, "Edit22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Passing();
    c.change(s);
    const auto failed = DiffuserRangeCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.text);
    if (failed) {
      EXPECT_EQ(failed->focus, c.focus);
    }
    // "Вычислить" and "Вид размещения" refuse the same before they judge the placement.
    const auto results = DiffuserResultsCheck(s, kAllGiven, DiffuserCommand::Results);
    const auto plan = DiffuserPlanCheck(s);
    if (!c.text.empty()) {
      EXPECT_EQ(results ? results->text : "", c.text);
      EXPECT_EQ(plan ? plan->text : "", c.text);
    }
  }
  EXPECT_FALSE(DiffuserRangeCheck(ProjectState{}));
}

}  // namespace
}  // namespace diffuser_validation_test
}  // namespace mur5::terminal
