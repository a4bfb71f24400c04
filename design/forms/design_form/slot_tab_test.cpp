#include "design/forms/design_form/slot_tab.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "design/forms/design_form/slot_tabs_fixture.h"
#include "design/forms/slot/slot_results_form.h"
#include "design/forms/slot/slot_views.h"
#include "design/slot/slot_placement.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace slot_tab_test {
namespace {

class SlotTabTest : public SlotTabsTest {
 protected:
  void SetUp() override {
    SlotTabsTest::SetUp();
    calculate = Tab()->Button14;
  }
  SlotTab* Tab() const { return form->TabSheet7; }
  void ShowTab() { Show(form->TabSheet7); }
  // Two rows of two RO-13 diffusers 1.2 m long in the ceiling of the 10 × 4 m room: rows 8 m
  // apart 1 m from the walls, 0.6 m between the ends 0.5 m from the boundaries.
  static void PlaceCeiling() {
    ProjectState& s = State();
    s.SlotDiffuser_Length = 1.2f;
    s.SlotDiffuser_X1 = 1;
    s.SlotDiffuser_X2 = 1;
    s.SlotDiffuser_nl = 2;
    s.SlotDiffuser_dl = 8;
    s.SlotDiffuser_X3 = 0.5f;
    s.SlotDiffuser_X4 = 0.5f;
    s.SlotDiffuser_nb = 2;
    s.SlotDiffuser_db = 0.6f;
    s.SlotDiffuser_FlowPerMetre = 16.7f;
  }
};

// The series sets the slot list and the picture and starts from the first slot count, also in
// the two-sided modes; the slot count and the mode then hold to the even-slot rule.
TEST_F(SlotTabTest, SeriesSlotCountsAndTheEvenSlotRule) {
  ProjectState& s = State();
  s.SlotDiffuser_Mode = 1;
  s.SlotDiffuser_SlotCountIndex = 3;
  ShowTab();
  EXPECT_EQ(Tab()->ComboBox7->count(), 4);
  EXPECT_EQ(Tab()->ComboBox7->currentText(), "RO-13/4");
  EXPECT_EQ(Centre(Tab()->Image4), ColorOf("Graphic22.bmp"));

  Pick(Tab()->ComboBox6, 2);
  EXPECT_EQ(s.SlotDiffuser_Type, 2);
  EXPECT_EQ(s.SlotDiffuser_SlotCountIndex, 0);
  EXPECT_EQ(Tab()->ComboBox7->count(), 1);
  EXPECT_EQ(Tab()->ComboBox7->currentText(), "VE-15/1");
  EXPECT_EQ(Centre(Tab()->Image4), ColorOf("Graphic24.bmp"));
  Pick(Tab()->ComboBox7, 0);
  EXPECT_EQ(s.SlotDiffuser_SlotCountIndex, 0);  // VE-15 keeps its one slot

  Pick(Tab()->ComboBox6, 1);
  EXPECT_EQ(s.SlotDiffuser_SlotCountIndex, 0);  // not raised by the series change
  EXPECT_EQ(Tab()->ComboBox7->currentText(), "ZU-14/1");
  EXPECT_EQ(Centre(Tab()->Image4), ColorOf("Graphic23.bmp"));
  const int picks[][2] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}};
  for (const auto& [picked, kept] : picks) {
    SCOPED_TRACE(picked);
    Pick(Tab()->ComboBox7, picked);
    EXPECT_EQ(s.SlotDiffuser_SlotCountIndex, kept);
    EXPECT_EQ(Tab()->ComboBox7->currentIndex(), kept);
  }
  // In mode 0 every count stays; choosing mode 5 raises it.
  Pick(Tab()->ComboBox8, 0);
  Pick(Tab()->ComboBox7, 2);
  EXPECT_EQ(s.SlotDiffuser_SlotCountIndex, 2);
  Pick(Tab()->ComboBox8, 5);
  EXPECT_EQ(s.SlotDiffuser_Mode, 5);
  EXPECT_EQ(s.SlotDiffuser_SlotCountIndex, 3);
  EXPECT_EQ(Tab()->ComboBox7->currentText(), "ZU-14/4");
  EXPECT_TRUE(services->Messages().empty());
}

// Showing restores the tab; the mode chooses the placement page and which edits are filled; the
// derivation of the shared block goes on.
TEST_F(SlotTabTest, ShowRestoresTheTabOnThePageOfTheMode) {
  ProjectState& s = State();
  PlaceCeiling();
  s.SlotDiffuser_nl = 1;
  s.SlotDiffuser_dl = 0;
  s.SlotDiffuser_X2 = 9;
  s.SlotDiffuser_Opening = 62.5f;
  s.SlotDiffuser_MountHeight = 2.5f;
  s.SlotDiffuser_WallSide = 1;
  s.Air_FlowDerived = 1;
  ShowTab();
  EXPECT_EQ(s.Air_FlowDerived, 1);
  EXPECT_EQ(Text(Tab()->Edit49), "2.0");
  EXPECT_EQ(Text(Tab()->Edit68), "1.2");
  EXPECT_EQ(Tab()->ComboBox8->count(), 9);
  EXPECT_EQ(Tab()->PageControl3->currentWidget(), Tab()->TabSheet8);
  EXPECT_EQ(Shown({Tab()->Edit53, Tab()->Edit54, Tab()->Edit55, Tab()->Edit56, Tab()->Edit57,
                   Tab()->Edit58, Tab()->Edit59, Tab()->Edit60, Tab()->Edit61}),
            (Texts{"1.00", "9.00", "0.50", "0.50", "1", "2", "0.00", "0.60", "16.7"}));
  EXPECT_EQ(Text(Tab()->Edit66), "");  // the wall page is not filled in a ceiling mode
  // 100 − ceil(62.5) = 37; the bar's change then stores 63 %.
  EXPECT_EQ(Tab()->TrackBar3->value(), 37);
  EXPECT_EQ(Tab()->TrackBar3->maximum(), 75);
  EXPECT_EQ(Tab()->StaticText4->text(), "63 %");
  EXPECT_EQ(air_testing::FocusName(), "Edit47");

  s.SlotDiffuser_Mode = 7;
  Reshow(form->TabSheet7);
  EXPECT_EQ(Tab()->PageControl3->currentWidget(), Tab()->TabSheet9);
  EXPECT_EQ(Shown({Tab()->Edit62, Tab()->Edit63, Tab()->Edit64, Tab()->Edit65, Tab()->Edit66,
                   Tab()->Edit67}),
            (Texts{"0.50", "0.50", "2", "0.60", "2.50", "16.7"}));
  EXPECT_TRUE(Tab()->RadioButton15->isChecked());
  Tab()->RadioButton14->setChecked(true);
  EXPECT_EQ(s.SlotDiffuser_WallSide, 0);
  // The mode chosen moves to its page.
  Pick(Tab()->ComboBox8, 2);
  EXPECT_EQ(Tab()->PageControl3->currentWidget(), Tab()->TabSheet8);
  EXPECT_TRUE(services->Messages().empty());
}

// In a room 4.0 m wide a diffuser is 0.5 m to 3.8 m long; a length outside stays stored.
TEST_F(SlotTabTest, LengthLimits) {
  ProjectState& s = State();
  PlaceCeiling();
  ShowTab();
  Enter(Tab()->Edit68, "3.8");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Text(Tab()->Edit61), "5.3");  // 80 / 2 / 2 / 3.8
  Enter(Tab()->Edit68, "3.81");
  EXPECT_EQ(Messages(), Texts{"Максимальная длина воздухораспределителя - 3.8м !"});
  EXPECT_EQ(air_testing::FocusName(), "Edit68");
  EXPECT_EQ(s.SlotDiffuser_Length, 3.81f);
  EXPECT_EQ(Text(Tab()->Edit61), "5.3");
  Enter(Tab()->Edit68, "0.49");
  EXPECT_EQ(Messages().back(), "Минимальная длина воздухораспределителя 0.5м !");
  EXPECT_EQ(s.SlotDiffuser_Length, 0.49f);
  Enter(Tab()->Edit68, "");
  EXPECT_EQ(Messages().back(), "Определите длину воздухораспределителя !");
  EXPECT_EQ(s.SlotDiffuser_Length, 0.49f);
  EXPECT_TRUE(
      air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
}

// The width axis counts the diffuser length: 4.0 m, 1.2 m long, 0.5 m margins. Two give 0.60 m
// between their ends; three give −0.30 m, which stays stored with the message.
TEST_F(SlotTabTest, CountSolversWithTheDiffuserLength) {
  ProjectState& s = State();
  s.SlotDiffuser_Length = 1.2f;
  s.SlotDiffuser_X1 = 1;
  s.SlotDiffuser_X2 = 1;
  s.SlotDiffuser_X3 = 0.5f;
  s.SlotDiffuser_X4 = 0.5f;
  s.SlotDiffuser_nl = 2;
  ShowTab();
  Enter(Tab()->Edit58, "2");
  EXPECT_EQ(Text(Tab()->Edit60), "0.60");
  EXPECT_EQ(Text(Tab()->Edit61), "16.7");  // 80 / 2 / 2 / 1.2
  Enter(Tab()->Edit58, "3");
  EXPECT_EQ(Messages(), Texts{"Минимальное расстояние между диффузорами 0.1м !"});
  EXPECT_EQ(air_testing::FocusName(), "Edit58");
  EXPECT_FLOAT_EQ(s.SlotDiffuser_db, -0.3f);
  EXPECT_EQ(Text(Tab()->Edit61), "11.1");
  // Leaving the count again asks again; two fit.
  Enter(Tab()->Edit58, "2");
  EXPECT_EQ(Messages().size(), 1u);
  // Along the length the rows keep 1.0 m: 10 rows in 8 m are too close.
  Enter(Tab()->Edit57, "10");
  EXPECT_EQ(Messages().back(), "Минимальное расстояние между диффузорами 1.0м !");
  EXPECT_EQ(air_testing::FocusName(), "Edit57");
  Enter(Tab()->Edit57, "");
  EXPECT_EQ(Messages().back(), "Определите количество диффузоров вдоль длинной стены помещения !");
}

// A lone diffuser at the start of an axis has the rest of the axis as its end distance: it
// follows each new start distance and, across the width, each new diffuser length at once, so
// that the end edits show the placement "Вид размещения" and the results read.
TEST_F(SlotTabTest, ALoneDiffusersEndDistanceFollowsItsInputs) {
  ProjectState& s = State();
  ShowTab();
  struct Step {
    QLineEdit* edit;
    const char* typed;
    Texts ends;  // X2 and X4 afterwards
  };
  const Step steps[] = {
      {Tab()->Edit68, "2", {"", ""}},          {Tab()->Edit57, "1", {"10.00", ""}},
      {Tab()->Edit58, "1", {"10.00", "2.00"}}, {Tab()->Edit53, "4", {"6.00", "2.00"}},
      {Tab()->Edit55, "1", {"6.00", "1.00"}},  {Tab()->Edit68, "1.5", {"6.00", "1.50"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.edit->objectName().toStdString() + " " + step.typed);
    Enter(step.edit, step.typed);
    EXPECT_EQ(Shown({Tab()->Edit54, Tab()->Edit56}), step.ends);
  }
  EXPECT_EQ(s.SlotDiffuser_X2, 6);
  EXPECT_EQ(s.SlotDiffuser_X4, 1.5f);
  EXPECT_EQ(slot::SlotDiffuser_PlacementCheck(s), 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SlotTabTest, SpacingSolversChooseTheCount) {
  ProjectState& s = State();
  s.SlotDiffuser_Length = 1.2f;
  s.SlotDiffuser_X1 = 1;
  s.SlotDiffuser_X2 = 1;
  s.SlotDiffuser_X3 = 0.5f;
  s.SlotDiffuser_X4 = 0.5f;
  s.SlotDiffuser_nb = 2;
  s.SlotDiffuser_db = 0.6f;
  ShowTab();
  // 10 m, 1 m margins, dl 3 typed: 3 rows (4.00) or 4 rows (2.67): 4.
  Enter(Tab()->Edit59, "3");
  EXPECT_EQ(s.SlotDiffuser_nl, 4);
  EXPECT_EQ(Shown({Tab()->Edit57, Tab()->Edit59}), (Texts{"4", "2.67"}));
  EXPECT_EQ(Text(Tab()->Edit61), "8.3");  // the new count's flow: 80 / 4 / 2 / 1.2
  // db 0.3 typed: 2 (0.60) or 3 (−0.30 < 0.1 m): nb stays 2 and its gap replaces the typed one.
  Enter(Tab()->Edit60, "0.3");
  EXPECT_EQ(s.SlotDiffuser_nb, 2);
  EXPECT_EQ(Text(Tab()->Edit60), "0.60");

  // The wall page: margins of 1.5 m leave no room for a diffuser of 1.2 m; one is placed at the
  // lower boundary at once.
  s.SlotDiffuser_Mode = 3;
  s.SlotDiffuser_X3 = 1.5f;
  s.SlotDiffuser_X4 = 1.5f;
  Reshow(form->TabSheet7);
  Enter(Tab()->Edit65, "0.5");
  EXPECT_EQ(s.SlotDiffuser_nb, 1);
  EXPECT_FLOAT_EQ(s.SlotDiffuser_X4, 1.3f);
  EXPECT_EQ(s.SlotDiffuser_db, 0);
  EXPECT_EQ(Shown({Tab()->Edit63, Tab()->Edit64, Tab()->Edit65}), (Texts{"1.30", "1", "0.00"}));
  EXPECT_TRUE(Messages().empty());
}

// One diffuser while a spacing is stored: the question; Cancel gives the focus back to the edit
// the question was about, OK centres the diffuser on the axis.
TEST_F(SlotTabTest, OneDiffuserQuestion) {
  ProjectState& s = State();
  PlaceCeiling();
  ShowTab();
  services->QueueAnswer(platform::MsgAnswer::Cancel);
  Enter(Tab()->Edit60, "0");
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text,
            "Tarvo MUR разместила один диффузор. Нажмите OK, чобы продолжить.");
  EXPECT_EQ(services->Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(air_testing::FocusName(), "Edit60");
  EXPECT_EQ(s.SlotDiffuser_nb, 2);

  services->QueueAnswer(platform::MsgAnswer::Ok);
  Enter(Tab()->Edit58, "1");
  EXPECT_FLOAT_EQ(s.SlotDiffuser_X3, 1.4f);  // (4 − 1.2) / 2
  EXPECT_FLOAT_EQ(s.SlotDiffuser_X4, 1.4f);
  EXPECT_EQ(s.SlotDiffuser_db, 0);
  EXPECT_EQ(Shown({Tab()->Edit55, Tab()->Edit56, Tab()->Edit58, Tab()->Edit60}),
            (Texts{"1.40", "1.40", "1", "0.00"}));
  EXPECT_EQ(Text(Tab()->Edit61), "33.3");  // 80 / 2 / 1 / 1.2

  services->QueueAnswer(platform::MsgAnswer::Ok);
  Enter(Tab()->Edit57, "1");
  EXPECT_EQ(s.SlotDiffuser_X1, 5);
  EXPECT_EQ(s.SlotDiffuser_X2, 5);
  EXPECT_EQ(services->Messages().size(), 3u);
}

// Margins, the mounting height and the typed flow per metre of the wall page.
TEST_F(SlotTabTest, WallPageInputs) {
  ProjectState& s = State();
  s.SlotDiffuser_Mode = 3;
  ShowTab();
  Enter(Tab()->Edit62, "0.05");
  EXPECT_EQ(Messages(), Texts{"Минимальное расстояние от нижней стены - 0.1м !"});
  EXPECT_EQ(s.SlotDiffuser_X3, 0.05f);
  EXPECT_EQ(air_testing::FocusName(), "Edit62");
  Enter(Tab()->Edit62, "0.5");
  Enter(Tab()->Edit66, "2.95");
  EXPECT_EQ(Messages().back(), "Минимальное расстояние от потолка - 0.1м !");
  EXPECT_EQ(s.SlotDiffuser_MountHeight, 2.95f);
  Enter(Tab()->Edit66, "2.85");
  Tab()->RadioButton15->setChecked(true);
  EXPECT_EQ(s.SlotDiffuser_WallSide, 1);
  Enter(Tab()->Edit67, "12.5");
  EXPECT_EQ(s.SlotDiffuser_FlowPerMetre, 12.5f);
  EXPECT_EQ(Messages().size(), 2u);
  Enter(Tab()->Edit67, "");
  EXPECT_EQ(Messages().back(), "Определите удельный расход воздуха через диффузор на 1 м длины !");
}

// The rate and the flow refresh the flow per metre by the mode's rule (the wall ignores nl);
// the air change does not.
TEST_F(SlotTabTest, SharedBlockRefreshesTheFlowPerMetre) {
  ProjectState& s = State();
  PlaceCeiling();
  s.SlotDiffuser_Mode = 7;
  s.SlotDiffuser_nl = 5;
  ShowTab();
  Enter(Tab()->Edit49, "3");  // 120 l/s
  EXPECT_EQ(Text(Tab()->Edit50), "120.0");
  EXPECT_EQ(Text(Tab()->Edit67), "50.0");  // 120 / 2 / 1.2
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit49));
  Tab()->Edit49->clear();
  air_testing::Tab();
  Tab()->Edit50->clear();
  air_testing::Tab();
  Enter(Tab()->Edit51, "3.6");  // 120 l/s again, 10 × 4 × 3 m
  Enter(Tab()->Edit67, "7");
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit51));
  Tab()->Edit51->clear();
  air_testing::Type(Tab()->Edit51, "1.8");
  // The air change is the user's own: the new one derives the flow again, and the flow per
  // metre stays.
  EXPECT_TRUE(platform::MoveFocus(Tab()->Edit50));
  EXPECT_EQ(Text(Tab()->Edit50), "60.0");
  EXPECT_EQ(s.SlotDiffuser_FlowPerMetre, 7);
  EXPECT_TRUE(Messages().empty());
}

// "Вычислить" reports the first failed check with the focus on its control; once all pass the
// jet angle is set to 0 and the results window opens, owned by the design form.
TEST_F(SlotTabTest, CalculateChecksThenOpensTheResults) {
  ProjectState& s = State();
  PlaceCeiling();
  s.SlotDiffuser_nl = 3;
  s.SlotDiffuser_dl = 4;
  s.SlotDiffuser_JetAngle = 12;
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button14), "");
  EXPECT_EQ(Messages(),
            Texts{"Расчет верен только для одного или двух диффузоров ( nl=1 / nl=2 ) !"});
  EXPECT_EQ(air_testing::FocusName(), "Edit57");
  Enter(Tab()->Edit57, "2");
  EXPECT_EQ(Opens(Tab()->Button14), "TForm30");
  EXPECT_EQ(s.SlotDiffuser_JetAngle, 0);
  EXPECT_EQ(Messages().size(), 1u);
}

// Designs that pass every other check but cannot be built, as a project brings them back: a
// wall slot above the lowered ceiling, two diffusers lying over each other across the width,
// and warm air to both sides from the one slot that a change of series starts from. Each
// "Вычислить" shows its message once, puts the focus on the control to mend and opens nothing.
struct Unbuildable {
  const char* name;
  std::function<void(ProjectState&)> design;  // on the ceiling layout of PlaceCeiling
  int series;                                 // picked after the tab is shown; −1: none
  const char* message;
  const char* focus;
  friend void PrintTo(const Unbuildable& u, std::ostream* os) { *os << u.name; }
};

class SlotTabRefusalTest : public SlotTabTest, public testing::WithParamInterface<Unbuildable> {};

TEST_P(SlotTabRefusalTest, CalculateRefusesAndOpensNothing) {
  const Unbuildable& c = GetParam();
  PlaceCeiling();
  c.design(State());
  ShowTab();
  if (c.series >= 0) Pick(Tab()->ComboBox6, c.series);
  EXPECT_EQ(ClickAnsweringBoxes(Tab()->Button14), Texts{c.message});
  EXPECT_EQ(air_testing::FocusName(), c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SlotTabRefusalTest,
    testing::Values(
        Unbuildable{"SlotAboveTheCeiling",
                    [](ProjectState& s) {
                      s.SlotDiffuser_Mode = 3;
                      s.SlotDiffuser_MountHeight = 3.5f;
                    },
                    -1, "Минимальное расстояние от потолка - 0.1м !", "Edit66"},
        Unbuildable{"OverlappingAcrossTheWidth",
                    [](ProjectState& s) {
                      s.SlotDiffuser_Length = 1.5f;
                      s.SlotDiffuser_X3 = 0.75f;
                      s.SlotDiffuser_X4 = 0.75f;
                      s.SlotDiffuser_db = -0.5f;
                    },
                    -1, "Диффузоры перекрывают друг друга по ширине помещения ( db=-0.50м ) !",
                    "Edit58"},
        Unbuildable{"OneSlotToBothSides",
                    [](ProjectState& s) {
                      s.SlotDiffuser_Mode = 5;
                      s.SlotDiffuser_SlotCountIndex = 1;
                      s.Supply_TemperatureK = 30 + 273.0f;
                    },
                    1,
                    "Расчет в две стороны ( 60° ) верен только для диффузоров с двумя или "
                    "четырьмя щелями ( RO-13/2, RO-13/4, ZU-14/2, ZU-14/4 ) !",
                    "ComboBox7"}),
    [](const testing::TestParamInfo<Unbuildable>& param) { return std::string(param.param.name); });

// The ceiling plan only for a length axis that adds up, and neither view for a row that runs
// past its wall (the ceiling's width is not added up, the wall's is).
TEST_F(SlotTabTest, PlacementViews) {
  ProjectState& s = State();
  PlaceCeiling();
  s.SlotDiffuser_X2 = 1.002f;
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button16), "");
  EXPECT_EQ(Messages(), Texts{"Несогласованное размещение !"});
  s.SlotDiffuser_X2 = 1.0005f;
  const float x4 = s.SlotDiffuser_X4;
  s.SlotDiffuser_X4 = x4 + 3;
  EXPECT_EQ(Opens(Tab()->Button16), "");
  EXPECT_EQ(Messages().back(), "Размещение выходит за пределы помещения !");
  EXPECT_EQ(air_testing::FocusName(), "Edit56");
  s.SlotDiffuser_X4 = x4;
  EXPECT_EQ(Opens(Tab()->Button16), "TForm31");
  Pick(Tab()->ComboBox8, 3);
  EXPECT_EQ(Opens(Tab()->Button17), "TForm32");
  EXPECT_EQ(Messages().size(), 2u);
  s.SlotDiffuser_X4 = x4 + 3;
  EXPECT_EQ(Opens(Tab()->Button17), "");
  EXPECT_EQ(Messages().back(), "Несогласованное размещение !");
}

// The legend while the focus is in the placement panel, the series' picture when it leaves;
// the regulator at its right end opens 25 %.
TEST_F(SlotTabTest, LegendAndRegulator) {
  ShowTab();
  ASSERT_EQ(Centre(Tab()->Image4), ColorOf("Graphic22.bmp"));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit53));
  EXPECT_EQ(Tab()->Image4->Snapshot().pixelColor(100, 8), QColor(128, 0, 0));
  EXPECT_NE(Centre(Tab()->Image4), ColorOf("Graphic22.bmp"));
  Tab()->Edit53->setText("1");
  ASSERT_TRUE(platform::MoveFocus(Tab()->Button14));
  EXPECT_EQ(Centre(Tab()->Image4), ColorOf("Graphic22.bmp"));
  Tab()->TrackBar3->setValue(75);
  EXPECT_EQ(State().SlotDiffuser_Opening, 25);
  EXPECT_EQ(Tab()->StaticText4->text(), "25 %");
  EXPECT_TRUE(Messages().empty());
}

TEST(SlotWindowsLayout, WindowsMatchTheirReferences) {
  air_testing::ScopedScriptedServices services;
  TForm30 results(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&results),
                                            "design/forms/slot/testdata/slot_results_form.ref"));
  TForm31 ceiling(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&ceiling),
                                            "design/forms/slot/testdata/slot_ceiling_view.ref"));
  TForm32 wall(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&wall),
                                            "design/forms/slot/testdata/slot_wall_view.ref"));
}

}  // namespace
}  // namespace slot_tab_test
}  // namespace mur5
