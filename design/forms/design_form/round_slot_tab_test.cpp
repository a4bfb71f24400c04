#include "design/forms/design_form/round_slot_tab.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "design/forms/design_form/slot_tabs_fixture.h"

namespace mur5 {
namespace round_slot_tab_test {
namespace {

class RoundSlotTabTest : public SlotTabsTest {
 protected:
  void SetUp() override {
    SlotTabsTest::SetUp();
    State().DuctDiffuser_Length = 0.8f;
    calculate = Tab()->Button18;
  }
  RoundSlotTab* Tab() const { return form->TabSheet10; }
  void ShowTab() { Show(form->TabSheet10); }
  // One duct of 0.4 m in the middle of the 10 × 4 m room, 2.5 m up, with 2 diffusers 2 m apart
  // 1 m from the boundaries, in mode 2.
  static void PlaceDuct() {
    ProjectState& s = State();
    s.DuctDiffuser_Mode = 2;
    s.DuctDiffuser_SizeIndex = 1;
    s.DuctDiffuser_Diameter = 0.4f;
    s.DuctDiffuser_X1 = 5;
    s.DuctDiffuser_X2 = 5;
    s.DuctDiffuser_nl = 1;
    s.DuctDiffuser_X3 = 1;
    s.DuctDiffuser_X4 = 1;
    s.DuctDiffuser_nb = 2;
    s.DuctDiffuser_db = 2;
    s.DuctDiffuser_MountHeight = 2.5f;
    s.DuctDiffuser_FlowPerMetre = 40;
  }
};

// Two-sided discharge runs with an even number of slots; a new size tests a typed diameter.
// A wall distance typed below 0 is refused as it is left, with the edit's message and the
// focus kept; it stays stored (for "Вычислить" to refuse it again).
TEST_F(RoundSlotTabTest, AWallDistanceBelowZeroIsRefused) {
  struct Case {
    int line;
    QLineEdit* RoundSlotTab::*edit;
    float ProjectState::*field;
    const char* message;
  } cases[] = {
      {__LINE__, &RoundSlotTab::Edit77, &ProjectState::DuctDiffuser_X1,
       "Определите расстояние от левой стены !"},
      {__LINE__, &RoundSlotTab::Edit78, &ProjectState::DuctDiffuser_X2,
       "Определите расстояние от правой стены !"},
      {__LINE__, &RoundSlotTab::Edit79, &ProjectState::DuctDiffuser_X3,
       "Задайте расстояние от нижней границы плана помещения !"},
      {__LINE__, &RoundSlotTab::Edit80, &ProjectState::DuctDiffuser_X4,
       "Задайте расстояние от верхней границы плана помещения !"},
  };
  PlaceDuct();
  ShowTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QLineEdit* edit = Tab()->*c.edit;
    const size_t before = services->Messages().size();
    Enter(edit, "-15.469");
    EXPECT_EQ(air_testing::MessageTexts(*services, before), Texts{c.message});
    EXPECT_EQ(State().*c.field, -15.469f);
    EXPECT_EQ(air_testing::FocusName(), edit->objectName().toStdString());
    Enter(edit, "1");
    EXPECT_EQ(State().*c.field, 1);
  }
}

TEST_F(RoundSlotTabTest, SizesModesAndTheDiameterRange) {
  ProjectState& s = State();
  ShowTab();
  EXPECT_EQ(Tab()->ComboBox10->count(), 14);
  EXPECT_EQ(Centre(Tab()->Image5), ColorOf("Graphic25.bmp"));
  EXPECT_EQ(Text(Tab()->Edit76), "0.8");
  Pick(Tab()->ComboBox11, 2);
  EXPECT_EQ(s.DuctDiffuser_SizeIndex, 1);
  EXPECT_EQ(Tab()->ComboBox10->currentText(), "RTB-13/2");
  Pick(Tab()->ComboBox10, 12);
  EXPECT_EQ(s.DuctDiffuser_SizeIndex, 13);
  EXPECT_EQ(Tab()->ComboBox10->currentText(), "RTB-13/14");
  EXPECT_TRUE(Messages().empty());  // no diameter typed: not tested

  Pick(Tab()->ComboBox11, 0);
  Pick(Tab()->ComboBox10, 6);
  Enter(Tab()->Edit75, "0.355");
  EXPECT_TRUE(Messages().empty());
  Enter(Tab()->Edit75, "0.35");
  EXPECT_EQ(Messages(),
            Texts{"Диаметр воздуховода выходит за допустимый диапазон [ 0.355 - 0.900 ] !"});
  EXPECT_EQ(s.DuctDiffuser_Diameter, 0.35f);
  EXPECT_EQ(air_testing::FocusName(), "Edit75");
  Enter(Tab()->Edit75, "0.3");
  Pick(Tab()->ComboBox10, 9);
  EXPECT_EQ(Messages().back(),
            "Диаметр воздуховода выходит за допустимый диапазон [ 0.500 - 0.900 ] !");
  EXPECT_EQ(air_testing::FocusName(), "Edit75");
  Enter(Tab()->Edit75, "");
  EXPECT_EQ(Messages().back(), "Определите диаметр воздуховода !");
  EXPECT_EQ(s.DuctDiffuser_Diameter, 0.3f);
}

// The slotted length is shown, never typed: the edit shows the stored length, and a project
// without one (written before the length was given) takes the 0.8 m the edit shows, so that the
// counts give the flow per metre of what the user sees.
TEST_F(RoundSlotTabTest, TheLengthShownIsTheLengthStored) {
  const struct {
    float stored;
    const char* shown;
    const char* flowPerMetre;  // 80 l/s over 1 duct of 2 diffusers
  } cases[] = {{0, "0.8", "50.0"}, {1.25f, "1.2", "32.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ProjectState& s = State();
    s.DuctDiffuser_Length = c.stored;
    s.DuctDiffuser_nl = 0;
    s.DuctDiffuser_nb = 0;
    Reshow(form->TabSheet10);
    EXPECT_EQ(Text(Tab()->Edit76), c.shown);
    EXPECT_EQ(s.DuctDiffuser_Length, c.stored > 0 ? c.stored : 0.8f);
    Enter(Tab()->Edit81, "1");
    Enter(Tab()->Edit82, "2");
    EXPECT_EQ(Text(Tab()->Edit86), c.flowPerMetre);
  }
}

// A diameter out of range left by a click on "Вычислить" or "Вид размещения", let go while the
// message is up: the message once, nothing opens; the next click, on a diameter in range, is
// carried out.
TEST_F(RoundSlotTabTest, ARefusedDiameterRunsNoCommand) {
  PlaceDuct();
  ShowTab();
  struct Case {
    int line;
    QWidget* button;
    const char* window;
  };
  const Case cases[] = {{__LINE__, Tab()->Button18, "TForm34"},
                        {__LINE__, Tab()->Button19, "TForm35"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TypeInto(Tab()->Edit75, "0.9001");
    EXPECT_EQ(PressAnsweringBoxes(c.button),
              Texts{"Диаметр воздуховода выходит за допустимый диапазон [ 0.150 - 0.900 ] !"});
    EXPECT_EQ(air_testing::FocusName(), "Edit75");
    TypeInto(Tab()->Edit75, "0.4");
    EXPECT_EQ(ClickAnsweringBoxes(c.button), Texts{c.window});
  }
}

// Showing restores the tab; a diameter shown rounded keeps its stored value when the user only
// passes through the edit.
TEST_F(RoundSlotTabTest, ShowRestoresTheTab) {
  ProjectState& s = State();
  PlaceDuct();
  s.DuctDiffuser_Diameter = 0.355f;
  s.DuctDiffuser_FlowPerMetre = 12.34f;
  s.Air_FlowDerived = 1;
  ShowTab();
  EXPECT_EQ(s.Air_FlowDerived, 1);
  EXPECT_EQ(Tab()->ComboBox10->currentIndex(), 1);
  EXPECT_EQ(Tab()->ComboBox11->currentIndex(), 2);
  EXPECT_EQ(Shown({Tab()->Edit75, Tab()->Edit76, Tab()->Edit77, Tab()->Edit78, Tab()->Edit79,
                   Tab()->Edit80, Tab()->Edit81, Tab()->Edit82, Tab()->Edit83, Tab()->Edit84,
                   Tab()->Edit85, Tab()->Edit86}),
            (Texts{"0.4", "0.8", "5.00", "5.00", "1.00", "1.00", "1", "2", "0.00", "2.00", "2.5",
                   "12.3"}));
  EXPECT_EQ(air_testing::FocusName(), "Edit69");
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit75));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Button18));
  EXPECT_EQ(s.DuctDiffuser_Diameter, 0.355f);
  EXPECT_TRUE(Messages().empty());
}

// 10 m room, X1 = X2 = 1: 3 ducts are 4.00 m apart; with a duct of 0.4 m they keep 1.4 m, so 8
// ducts (1.14 m) are too close but stay stored. dl typed 3: 4 ducts 2.67 m apart.
TEST_F(RoundSlotTabTest, DuctSolvers) {
  ProjectState& s = State();
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_X1 = 1;
  s.DuctDiffuser_X2 = 1;
  s.DuctDiffuser_nb = 2;
  ShowTab();
  Enter(Tab()->Edit81, "3");
  EXPECT_EQ(Text(Tab()->Edit83), "4.00");
  EXPECT_EQ(Text(Tab()->Edit86), "16.7");  // 80 / 3 / 2 / 0.8
  Enter(Tab()->Edit81, "8");
  EXPECT_EQ(Messages(), Texts{"Минимальное расстояние между воздуховодами 1.4м !"});
  EXPECT_EQ(air_testing::FocusName(), "Edit81");
  EXPECT_FLOAT_EQ(s.DuctDiffuser_dl, 8.0f / 7);
  EXPECT_EQ(Text(Tab()->Edit83), "4.00");
  Enter(Tab()->Edit81, "2.7");
  EXPECT_EQ(s.DuctDiffuser_nl, 2);
  Enter(Tab()->Edit83, "3");
  EXPECT_EQ(s.DuctDiffuser_nl, 4);
  EXPECT_EQ(Shown({Tab()->Edit81, Tab()->Edit83}), (Texts{"4", "2.67"}));
  EXPECT_EQ(Text(Tab()->Edit86), "12.5");  // the new count's flow: 80 / 4 / 2 / 0.8
  // Diffusers along the duct keep the slotted length + 0.2 m.
  s.DuctDiffuser_X3 = 1;
  s.DuctDiffuser_X4 = 1;
  Enter(Tab()->Edit82, "4");
  EXPECT_EQ(Messages().back(), "Минимальное расстояние между диффузорами 1.0м !");
  Enter(Tab()->Edit82, "2");
  EXPECT_EQ(Text(Tab()->Edit84), "2.00");
  Enter(Tab()->Edit82, "");
  EXPECT_EQ(Messages().back(), "Определите количество диффузоров !");
}

// One duct while a spacing is stored: its own question, and OK centres the duct. Cancel after a
// typed spacing gives the focus back to that spacing edit, along both axes.
TEST_F(RoundSlotTabTest, OnePlacementQuestions) {
  ProjectState& s = State();
  PlaceDuct();
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_X1 = 2;
  s.DuctDiffuser_X2 = 2.5f;
  s.DuctDiffuser_dl = 5.5f;
  ShowTab();
  services->QueueAnswer(platform::MsgAnswer::Cancel);
  Enter(Tab()->Edit83, "0");
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text,
            "В программе Tarvo MUR предусмотрено размещение одного воздуховода. Нажмите OK, "
            "чобы продолжить.");
  EXPECT_EQ(services->Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(air_testing::FocusName(), "Edit83");
  EXPECT_EQ(s.DuctDiffuser_nl, 2);
  services->QueueAnswer(platform::MsgAnswer::Ok);
  Enter(Tab()->Edit83, "0");
  EXPECT_EQ(s.DuctDiffuser_X1, 5);
  EXPECT_EQ(s.DuctDiffuser_X2, 5);
  EXPECT_EQ(Shown({Tab()->Edit77, Tab()->Edit78, Tab()->Edit81, Tab()->Edit83}),
            (Texts{"5.00", "5.00", "1", "0.00"}));

  services->QueueAnswer(platform::MsgAnswer::Cancel);
  Enter(Tab()->Edit84, "0");
  EXPECT_EQ(services->Messages().back().text,
            "Tarvo MUR разместила один диффузор. Нажмите OK, чобы продолжить.");
  EXPECT_EQ(air_testing::FocusName(), "Edit84");
  EXPECT_EQ(s.DuctDiffuser_nb, 2);
  EXPECT_EQ(services->Messages().size(), 3u);
}

// On this tab the air change refreshes the flow per metre too.
TEST_F(RoundSlotTabTest, AirChangeRefreshesTheFlowPerMetre) {
  PlaceDuct();
  State().Air_RatePerArea = 0;
  State().Air_Flow = 0;
  ShowTab();
  Enter(Tab()->Edit73, "3.6");  // 120 l/s in 10 × 4 × 3 m
  EXPECT_EQ(Text(Tab()->Edit72), "120.0");
  EXPECT_EQ(Text(Tab()->Edit86), "75.0");  // 120 / 1 / 2 / 0.8
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RoundSlotTabTest, MountingHeight) {
  ShowTab();
  Enter(Tab()->Edit85, "1.9");
  EXPECT_EQ(Messages(), Texts{"Минимальная высота установки диффузора составляет 2.0м !"});
  EXPECT_EQ(State().DuctDiffuser_MountHeight, 1.9f);
  EXPECT_EQ(air_testing::FocusName(), "Edit85");
  Enter(Tab()->Edit85, "");
  EXPECT_EQ(Messages().back(), "Задайте высоту установки !");
}

// "Вычислить" reports the first failed check; once all pass the jet rotation is set to 0 and
// the results window opens. "Вид размещения" needs the ducts to fill the room length.
TEST_F(RoundSlotTabTest, CalculateAndThePlan) {
  ProjectState& s = State();
  PlaceDuct();
  s.DuctDiffuser_Mode = 0;
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_X1 = 2;
  s.DuctDiffuser_X2 = 2;
  s.DuctDiffuser_dl = 6;
  s.DuctDiffuser_Angle = 30;
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button18), "");
  EXPECT_EQ(Messages(), Texts{"Расчет действителен только для одного воздуховода !"});
  EXPECT_EQ(air_testing::FocusName(), "Edit81");
  EXPECT_EQ(Opens(Tab()->Button19), "TForm35");
  Pick(Tab()->ComboBox11, 3);
  EXPECT_EQ(Opens(Tab()->Button18), "TForm34");
  EXPECT_EQ(s.DuctDiffuser_Angle, 0);
  s.DuctDiffuser_X2 = 2.002f;
  EXPECT_EQ(Opens(Tab()->Button19), "");
  EXPECT_EQ(Messages().back(), "Несогласованное размещение !");
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(RoundSlotTabTest, LegendInThePanel) {
  ShowTab();
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit77));
  EXPECT_EQ(Tab()->Image5->Snapshot().pixelColor(100, 8), QColor(128, 0, 0));
  Tab()->Edit77->setText("1");
  ASSERT_TRUE(platform::MoveFocus(Tab()->Button18));
  EXPECT_EQ(Centre(Tab()->Image5), ColorOf("Graphic25.bmp"));
}

}  // namespace
}  // namespace round_slot_tab_test
}  // namespace mur5
