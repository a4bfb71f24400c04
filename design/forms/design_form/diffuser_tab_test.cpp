#include "design/forms/design_form/diffuser_tab.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/forms/ceiling/ceiling_plan_form.h"
#include "design/forms/ceiling/ceiling_results_form.h"
#include "design/forms/design_form/design_form.h"
#include "design/forms/design_form/terminal_tab_fixture.h"
#include "design/forms/swirl/auto_selection_form.h"
#include "design/forms/swirl/swirl_results_form.h"
#include "design/project/project_state.h"
#include "design/terminal/terminal_placement.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "platform/testing/picture_check.h"

namespace mur5 {
namespace diffuser_tab_test {
namespace {

using air_testing::FocusName;
using air_testing::MessageTexts;
using Texts = std::vector<std::string>;

// The design form shown and active on the ceiling diffuser tab, with the diffuser pictures and
// a 10 × 6 × 3 m room.
class DiffuserTabTest : public TerminalTabTest {
 protected:
  void SetUp() override {
    PrepareRoom({{"Graphic10.bmp", QColor(0, 0, 200)},
                 {"Graphic33.bmp", QColor(0, 200, 0)},
                 {"Graphic11.bmp", QColor(200, 0, 0)},
                 {"Graphic12.bmp", QColor(200, 200, 0)},
                 {"Graphic13.bmp", QColor(0, 200, 200)},
                 {"Graphic14.bmp", QColor(200, 0, 200)},
                 {"Graphic15.bmp", QColor(90, 90, 90)}},
                6);
    State().Diffuser_Opening = 100;
    OpenDesignForm();
  }

  DiffuserTab* Tab() const { return form->TabSheet3; }
  void Reopen() { OpenDesignForm(); }
  void ShowTab() { ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3)); }
  // Types `text` into `edit` and leaves it with Tab.
  static void Enter(QLineEdit* edit, const QString& text) {
    TypeInto(edit, text);
    air_testing::Tab();
  }
  QColor Centre() const { return TerminalTabTest::Centre(Tab()->Image2); }
  // The placement edits, X1 to X4, nl, nb, dl, db and the flow per diffuser.
  Texts Placement() const {
    Texts t;
    for (QLineEdit* e : {Tab()->Edit17, Tab()->Edit18, Tab()->Edit19, Tab()->Edit20, Tab()->Edit21,
                         Tab()->Edit22, Tab()->Edit23, Tab()->Edit24, Tab()->Edit29}) {
      t.push_back(Text(e));
    }
    return t;
  }
  // The count edits' design: X1 = X2 = 1 m, two rows, 100 l/s in all.
  static void CountDesign() {
    ProjectState& s = State();
    s.Diffuser_X1 = 1;
    s.Diffuser_X2 = 1;
    s.Diffuser_nb = 2;
    s.Air_Flow = 100;
  }
  // A complete placement: 5 × 2 diffusers, 1 m from the walls, 2 m and 3 m apart.
  static void PlaceGrid() {
    ProjectState& s = State();
    s.Diffuser_X1 = 1;
    s.Diffuser_X2 = 1;
    s.Diffuser_X3 = 1.5f;
    s.Diffuser_X4 = 1.5f;
    s.Diffuser_nl = 5;
    s.Diffuser_nb = 2;
    s.Diffuser_dl = 2;
    s.Diffuser_db = 3;
  }
};

// A wall distance typed below 0 is refused as it is left, with the edit's message and the
// focus kept; it stays stored (for "Вычислить" to refuse it again).
TEST_F(DiffuserTabTest, AWallDistanceBelowZeroIsRefused) {
  struct Case {
    int line;
    QLineEdit* DiffuserTab::*edit;
    float ProjectState::*field;
    const char* message;
  } cases[] = {
      {__LINE__, &DiffuserTab::Edit17, &ProjectState::Diffuser_X1,
       "Определите расстояние от левой стены !"},
      {__LINE__, &DiffuserTab::Edit18, &ProjectState::Diffuser_X2,
       "Определите расстояние от правой стены !"},
      {__LINE__, &DiffuserTab::Edit19, &ProjectState::Diffuser_X3,
       "Задайте расстояние от нижней границы плана помещения !"},
      {__LINE__, &DiffuserTab::Edit20, &ProjectState::Diffuser_X4,
       "Задайте расстояние от верхней границы плана помещения !"},
  };
  ShowTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QLineEdit* edit = Tab()->*c.edit;
    ExpectRefusedAndKept(edit, "-4.489", State().*c.field, -4.489f, c.message);
    Enter(edit, "0");
    EXPECT_EQ(State().*c.field, 0);
  }
}

TEST_F(DiffuserTabTest, TypeChangeSetsSizesPictureRegulationAndRegister) {
  struct Case {
    int line;
    int type;
    size_t sizes;
    const char* first;
    const char* picture;
    std::vector<bool> enabled;  // E1, E2, F1, J1, J2, V, S
    int reg;                    // the register afterwards
    const char* checked;        // the register radio checked afterwards
  };
  const Case cases[] = {
      {__LINE__,
       5,
       8,
       "1",
       "Graphic14.bmp",
       {false, true, false, false, true, false, false},
       4,
       "RadioButton21"},
      {__LINE__,
       6,
       8,
       "1",
       "Graphic15.bmp",
       {true, false, true, true, false, false, false},
       3,
       "RadioButton20"},
      {__LINE__,
       1,
       5,
       "300",
       "Graphic33.bmp",
       {false, false, false, false, false, true, true},
       3,
       "RadioButton20"},
      {__LINE__,
       3,
       12,
       "300/8",
       "Graphic12.bmp",
       {false, false, false, false, false, false, false},
       3,
       "RadioButton20"},
      {__LINE__,
       0,
       6,
       "400",
       "Graphic10.bmp",
       {false, false, false, false, false, false, false},
       3,
       "RadioButton20"},
  };
  ShowTab();
  ProjectState& s = State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.Diffuser_SizeIndex = 4;
    Pick(Tab()->ComboBox3, c.type);
    EXPECT_EQ(s.Diffuser_Type, c.type);
    EXPECT_EQ(s.Diffuser_SizeIndex, 0);
    EXPECT_EQ(static_cast<size_t>(Tab()->ComboBox4->count()), c.sizes);
    EXPECT_EQ(Tab()->ComboBox4->currentText().toStdString(), c.first);
    EXPECT_EQ(Centre(), ColorOf(c.picture));
    const QRadioButton* radios[] = {
        Tab()->RadioButton17, Tab()->RadioButton18, Tab()->RadioButton19, Tab()->RadioButton20,
        Tab()->RadioButton21, Tab()->RadioButton22, Tab()->RadioButton23};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(radios[i]->isEnabled(), c.enabled[i]) << i;
    EXPECT_EQ(s.Diffuser_Register, c.reg);
    EXPECT_TRUE(Tab()->findChild<QRadioButton*>(c.checked)->isChecked());
  }
  // Text that names no type changes nothing that depends on the type.
  Tab()->ComboBox3->setEditText("XX-1");
  emit Tab()->ComboBox3->activated(-1);
  Tab()->ComboBox3->setCurrentIndex(-1);
  Tab()->ComboBox3->setEditText("XX-1");
  emit Tab()->ComboBox3->activated(-1);
  EXPECT_EQ(s.Diffuser_Type, -1);
  EXPECT_EQ(Tab()->ComboBox4->count(), 6);
  EXPECT_EQ(Centre(), ColorOf("Graphic10.bmp"));
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// Showing the tab restores it from the project; the connection box goes back to V and so does
// its radio; a stored register is checked only where the type offers it.
TEST_F(DiffuserTabTest, ShowRestoresTheTab) {
  ProjectState& s = State();
  s.Diffuser_Type = 5;
  s.Diffuser_SizeIndex = 3;
  s.Diffuser_Register = 1;
  s.Diffuser_Opening = 62.5f;
  s.Diffuser_X1 = 5;
  s.Diffuser_X2 = 5;
  s.Diffuser_nl = 1;
  s.Diffuser_nb = 2;
  s.Diffuser_db = 3;
  s.Diffuser_X3 = 1.5f;
  s.Diffuser_FlowPerDiffuser = 12.34f;
  s.Air_Flow = 150;
  s.Air_FlowDerived = 1;
  Tab()->RadioButton23->setChecked(true);
  ASSERT_EQ(s.Diffuser_ConnectionBox, 1);
  ShowTab();
  EXPECT_EQ(Text(Tab()->Edit12), "22.0");
  EXPECT_EQ(Text(Tab()->Edit90), "16.0");
  EXPECT_EQ(Text(Tab()->Edit13), "0.20");
  EXPECT_EQ(Text(Tab()->Edit15), "150.0");
  EXPECT_EQ(Text(Tab()->Edit26), "35");
  EXPECT_EQ(s.Air_FlowDerived, 0);
  EXPECT_EQ(Tab()->ComboBox3->currentIndex(), 5);
  EXPECT_EQ(Tab()->ComboBox4->currentIndex(), 3);
  EXPECT_TRUE(Tab()->RadioButton18->isChecked());
  EXPECT_EQ(s.Diffuser_Register, 1);
  EXPECT_EQ(s.Diffuser_ConnectionBox, 0);
  EXPECT_TRUE(Tab()->RadioButton22->isChecked());
  // 100 − ceil(62.5) = 37; the bar's change then stores 63 %.
  EXPECT_EQ(Tab()->TrackBar2->value(), 37);
  EXPECT_EQ(Tab()->TrackBar2->maximum(), 75);
  EXPECT_EQ(Tab()->StaticText3->text(), "63 %");
  EXPECT_EQ(Centre(), ColorOf("Graphic14.bmp"));
  EXPECT_EQ(Placement(), (Texts{"5.00", "5.00", "1.50", "", "1", "2", "0.00", "3.00", "12.3"}));
  EXPECT_EQ(FocusName(), "Edit12");

  // DA-1 does not offer E2: the radios keep their checks and the register is not changed; an
  // index outside the size list selects no size.
  s.Diffuser_Type = 6;
  s.Diffuser_SizeIndex = 40;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet6));
  ShowTab();
  EXPECT_TRUE(Tab()->RadioButton18->isChecked());
  EXPECT_EQ(s.Diffuser_Register, 1);
  EXPECT_EQ(Tab()->ComboBox4->currentIndex(), -1);
  EXPECT_TRUE(services->Messages().empty());
}

// Room 6 × 5 × 3 m, 2 × 3 diffusers: a rate of 2 gives 60.0 l/s, 2.4 1/h and 10.0 l/s each; an
// air change does not refresh the flow per diffuser on this tab.
TEST_F(DiffuserTabTest, SharedBlockDerivesTheFlowPerDiffuser) {
  ProjectState& s = State();
  s.Room_Length = 6;
  s.Room_Width = 5;
  s.Diffuser_nl = 2;
  s.Diffuser_nb = 3;
  Reopen();
  ShowTab();
  Enter(Tab()->Edit14, "2");
  EXPECT_EQ(Text(Tab()->Edit15), "60.0");
  EXPECT_EQ(Text(Tab()->Edit16), "2.4");
  EXPECT_EQ(Text(Tab()->Edit29), "10.0");
  EXPECT_EQ(s.Diffuser_FlowPerDiffuser, 10);

  // The rate emptied, the air change typed: flow and rate follow, the flow per diffuser not.
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit14));
  Tab()->Edit14->clear();
  air_testing::Tab();
  ASSERT_EQ(s.Air_FlowDerived, 0);
  Tab()->Edit15->clear();
  air_testing::Tab();
  Enter(Tab()->Edit16, "3.6");
  EXPECT_EQ(s.Air_Flow, 90);
  EXPECT_EQ(Text(Tab()->Edit15), "90.0");
  EXPECT_EQ(Text(Tab()->Edit29), "10.0");
  EXPECT_EQ(s.Diffuser_FlowPerDiffuser, 10);

  // Room temperature: stored, and the project marked modified; an edit that shows a rounded
  // value keeps the value behind it when the user only tabs through it.
  s.Room_AllowedVelocity = 0.125f;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet6));
  ShowTab();
  EXPECT_EQ(Text(Tab()->Edit13), "0.12");
  air_testing::Tab();
  air_testing::Tab();
  air_testing::Tab();
  EXPECT_EQ(FocusName(), "Edit14");
  EXPECT_EQ(s.Room_AllowedVelocity, 0.125f);
  EXPECT_EQ(s.Room_Temperature, 22);
  EXPECT_EQ(s.Project_Modified, 1);
  EXPECT_TRUE(services->Messages().empty());
}

// Room 10 m long, X1 = X2 = 1 m: 5 diffusers are 2.00 m apart; 10 would be 0.89 m apart, which
// is refused but stays stored; the placement check then still passes.
TEST_F(DiffuserTabTest, CountSolverGivesTheSpacing) {
  ProjectState& s = State();
  CountDesign();
  ShowTab();
  Enter(Tab()->Edit21, "5.7");
  EXPECT_EQ(s.Diffuser_nl, 5);
  EXPECT_EQ(Text(Tab()->Edit23), "2.00");
  EXPECT_EQ(Text(Tab()->Edit29), "10.0");
  Enter(Tab()->Edit21, "10");
  EXPECT_EQ(MessageTexts(*services), Texts{"Минимальное расстояние между диффузорами 1.0м !"});
  EXPECT_EQ(FocusName(), "Edit21");
  EXPECT_EQ(s.Diffuser_dl, 8.0f / 9);
  EXPECT_EQ(Text(Tab()->Edit23), "2.00");
  EXPECT_EQ(Text(Tab()->Edit29), "5.0");
  EXPECT_EQ(terminal::Diffuser_PlacementCheck(s), 1);

  // Count 0: stored, nothing else.
  air_testing::Tab();
  Enter(Tab()->Edit21, "0");
  EXPECT_EQ(s.Diffuser_nl, 0);
  EXPECT_EQ(Text(Tab()->Edit29), "5.0");
}

// A count too close for 1.0 m, left by a click on "Вид размещения": the message once, and the
// click is not carried out, so the refused layout does not open.
TEST_F(DiffuserTabTest, ARefusedCountStopsTheClickThatLeftIt) {
  ProjectState& s = State();
  CountDesign();
  ShowTab();
  TypeInto(Tab()->Edit21, "10");
  EXPECT_EQ(ClickAnsweringBoxes(Tab()->Button12),
            Texts{"Минимальное расстояние между диффузорами 1.0м !"});
  EXPECT_EQ(FocusName(), "Edit21");
  EXPECT_EQ(s.Diffuser_nl, 10);
}

// The same refused count left by a click on "Вычислить", let go while the message is up: the
// results do not open on it, and the next click, on a count that fits, is carried out.
TEST_F(DiffuserTabTest, ARefusedCountOpensNoResults) {
  PlaceGrid();
  ShowTab();
  TypeInto(Tab()->Edit21, "10");
  EXPECT_EQ(PressAnsweringBoxes(Tab()->Button4),
            Texts{"Минимальное расстояние между диффузорами 1.0м !"});
  EXPECT_EQ(FocusName(), "Edit21");
  TypeInto(Tab()->Edit21, "5");
  EXPECT_EQ(ClickAnsweringBoxes(Tab()->Button12), Texts{"TForm28"});
}

// One diffuser while a spacing is stored: the question; Cancel keeps the focus and changes
// nothing (a 4 × 2 layout keeps its count and its 15.0 l/s), OK centres it.
TEST_F(DiffuserTabTest, CountOfOneWithASpacingAsksAndCentres) {
  ProjectState& s = State();
  s.Diffuser_X1 = 1;
  s.Diffuser_X2 = 1;
  s.Diffuser_dl = 2;
  s.Diffuser_nl = 4;
  s.Diffuser_nb = 2;
  s.Air_Flow = 120;
  s.Diffuser_FlowPerDiffuser = 15;
  ShowTab();
  services->QueueAnswer(platform::MsgAnswer::Cancel);
  Enter(Tab()->Edit21, "1");
  ASSERT_EQ(services->Messages().size(), 1u);
  const platform::MessageRequest& question = services->Messages()[0];
  EXPECT_EQ(question.text, "Tarvo MUR разместила один диффузор. Нажмите OK, чобы продолжить.");
  EXPECT_EQ(question.caption, "Предупреждение");
  EXPECT_EQ(question.icon, platform::MsgIcon::Question);
  EXPECT_EQ(question.buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(FocusName(), "Edit21");
  EXPECT_EQ(s.Diffuser_dl, 2);
  EXPECT_EQ(s.Diffuser_nl, 4);
  EXPECT_EQ(s.Diffuser_FlowPerDiffuser, 15);
  EXPECT_EQ(Text(Tab()->Edit29), "15.0");

  services->QueueAnswer(platform::MsgAnswer::Ok);
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit21));
  air_testing::Tab();
  EXPECT_EQ(s.Diffuser_X1, 5);
  EXPECT_EQ(s.Diffuser_X2, 5);
  EXPECT_EQ(s.Diffuser_nl, 1);
  EXPECT_EQ(s.Diffuser_dl, 0);
  EXPECT_EQ(Placement(), (Texts{"5.00", "5.00", "", "", "1", "2", "0.00", "", "60.0"}));
}

// Spacing 3 typed in the 10 m room: 4 diffusers 2.67 m apart; along the width the same rule.
TEST_F(DiffuserTabTest, SpacingSolverChoosesTheCount) {
  ProjectState& s = State();
  s.Diffuser_X1 = 1;
  s.Diffuser_X2 = 1;
  s.Diffuser_X3 = 1;
  s.Diffuser_X4 = 1;
  s.Diffuser_nb = 1;
  s.Air_Flow = 120;
  ShowTab();
  Enter(Tab()->Edit23, "3");
  EXPECT_EQ(s.Diffuser_nl, 4);
  EXPECT_EQ(Text(Tab()->Edit21), "4");
  EXPECT_EQ(Text(Tab()->Edit23), "2.67");
  // The flow per diffuser follows the new count.
  EXPECT_EQ(Text(Tab()->Edit29), "30.0");
  Enter(Tab()->Edit24, "1.9");
  EXPECT_EQ(s.Diffuser_nb, 3);
  EXPECT_EQ(Text(Tab()->Edit24), "2.00");
  EXPECT_EQ(Text(Tab()->Edit29), "10.0");
  // A typed 0 while a spacing is stored asks; Cancel changes nothing.
  services->QueueAnswer(platform::MsgAnswer::Cancel);
  Enter(Tab()->Edit24, "0");
  EXPECT_EQ(FocusName(), "Edit24");
  EXPECT_EQ(s.Diffuser_nb, 3);
  EXPECT_EQ(s.Diffuser_db, 2);
  // Empty edits give their messages.
  services->QueueAnswer(platform::MsgAnswer::Ok);
  Tab()->Edit24->clear();
  air_testing::Tab();
  EXPECT_EQ(MessageTexts(*services).back(), "Определите расстояние по ширине помещения !");
  EXPECT_EQ(FocusName(), "Edit24");
}

// "Вычислить" shows the first failed check, or opens the results window of the type.
TEST_F(DiffuserTabTest, CalculateChecksThenOpensTheWindowOfTheType) {
  ProjectState& s = State();
  s.Diffuser_nl = 0;
  s.Diffuser_X1 = 5;
  s.Diffuser_X2 = 5;
  s.Diffuser_dl = 0;
  ShowTab();
  air_testing::Click(Tab()->Button4);
  // The placement adds up with no diffuser, but the empty edits come first.
  EXPECT_EQ(MessageTexts(*services), Texts{"Определите расстояние от стены X3 !"});
  EXPECT_EQ(FocusName(), "Edit19");

  // A count of 0 typed is stored, and the results refuse it.
  PlaceGrid();
  Reopen();
  ShowTab();
  Enter(Tab()->Edit22, "0");
  air_testing::Click(Tab()->Button4);
  EXPECT_EQ(MessageTexts(*services).back(), "Выберите размещение !");
  EXPECT_EQ(FocusName(), "Edit22");
  Enter(Tab()->Edit22, "2");
  const size_t seen = services->Messages().size();

  struct Case {
    int line;
    int type;
    const char* window;
  };
  const Case cases[] = {{__LINE__, 0, "TForm12"}, {__LINE__, 1, "TForm23"},
                        {__LINE__, 2, "TForm12"}, {__LINE__, 3, "TForm12"},
                        {__LINE__, 4, "TForm12"}, {__LINE__, 5, "TForm24"},
                        {__LINE__, 6, "TForm25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.Diffuser_Type = c.type;
    EXPECT_EQ(Opens(Tab()->Button4), c.window);
  }
  EXPECT_EQ(services->Messages().size(), seen);
}

// "Авто": the same checks but the height up to 4.0 m and no least velocity; then TForm13.
TEST_F(DiffuserTabTest, AutoSelectionHasItsOwnBounds) {
  ProjectState& s = State();
  PlaceGrid();
  s.Room_Height = 4.5f;
  s.Room_AllowedVelocity = 0.05f;
  ShowTab();
  air_testing::Click(Tab()->Button3);
  EXPECT_EQ(MessageTexts(*services),
            Texts{"Высота помещения выходит за пределы ( 2.6м <= Высота <= 4.0м ) !"});
  air_testing::Click(Tab()->Button4);
  EXPECT_EQ(MessageTexts(*services).back(),
            "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !");
  EXPECT_TRUE(
      air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
  const size_t seen = services->Messages().size();

  s.Room_Height = 4;
  EXPECT_EQ(Opens(Tab()->Button3), "TForm13");
  EXPECT_EQ(services->Messages().size(), seen);
}

// "Вид размещения" opens the plan once the length axis adds up.
TEST_F(DiffuserTabTest, PlacementViewOnlyForAConsistentLength) {
  ProjectState& s = State();
  PlaceGrid();
  s.Diffuser_X2 = 1.002f;
  ShowTab();
  air_testing::Click(Tab()->Button12);
  EXPECT_EQ(MessageTexts(*services), Texts{"Несогласованное размещение !"});
  s.Diffuser_X2 = 1.0005f;
  EXPECT_EQ(Opens(Tab()->Button12), "TForm28");
  EXPECT_EQ(services->Messages().size(), 1u);
}

// At 96 ppi the legend is drawn at the 210 × 171 of its box, not squeezed from 262 × 214.
TEST_F(DiffuserTabTest, LegendShowsWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  Reopen();
  ShowTab();
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit17));
  EXPECT_EQ(Tab()->Image2->size(), QSize(210, 171));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*Tab()->Image2, QColor(128, 0, 0)));
}

// The legend while the focus is in the placement panel, the type's picture when it leaves; the
// regulator at its right end opens 25 %.
TEST_F(DiffuserTabTest, LegendInThePanelAndTheRegulator) {
  ShowTab();
  ASSERT_EQ(Centre(), ColorOf("Graphic10.bmp"));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit17));
  const QImage legend = Tab()->Image2->Snapshot();
  EXPECT_EQ(legend.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(legend.pixelColor(100, 8), QColor(128, 0, 0));  // the frame's top edge
  EXPECT_NE(Centre(), ColorOf("Graphic10.bmp"));
  Tab()->Edit17->setText("1");
  ASSERT_TRUE(platform::MoveFocus(Tab()->Button4));
  EXPECT_EQ(Centre(), ColorOf("Graphic10.bmp"));
  // Entering again draws the same legend.
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit18));
  EXPECT_EQ(Tab()->Image2->Snapshot(), legend);

  Tab()->TrackBar2->setValue(75);
  EXPECT_EQ(State().Diffuser_Opening, 25);
  EXPECT_EQ(Tab()->StaticText3->text(), "25 %");
  EXPECT_TRUE(services->Messages().empty());
}

TEST(DiffuserWindowsLayout, ResultWindowsMatchTheirReferences) {
  air_testing::ScopedScriptedServices services;
  TForm12 swirl(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&swirl),
                                            "design/forms/swirl/testdata/swirl_results_form.ref"));
  TForm13 selection(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&selection),
                                            "design/forms/swirl/testdata/auto_selection_form.ref"));
  TForm23 ra5(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(
      air_testing::DumpWidgetTree(&ra5), "design/forms/ceiling/testdata/ceiling_results_form.ref"));
  TForm28 plan(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&plan),
                                            "design/forms/ceiling/testdata/ceiling_plan_form.ref"));
}

}  // namespace
}  // namespace diffuser_tab_test
}  // namespace mur5
