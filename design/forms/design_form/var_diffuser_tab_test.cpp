#include "design/forms/design_form/var_diffuser_tab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/design_form/design_form.h"
#include "design/forms/design_form/terminal_tab_fixture.h"
#include "design/forms/variable/va8_results_form.h"
#include "design/forms/variable/variable_plan_form.h"
#include "design/forms/variable/variable_results_form.h"
#include "design/project/project_state.h"
#include "design/variable/var_diffuser_kinds.h"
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
namespace var_diffuser_tab_test {
namespace {

using air_testing::FocusName;
using air_testing::MessageTexts;
using Texts = std::vector<std::string>;

const QColor kDe11Picture(0, 0, 200);
const QColor kVa8Picture(0, 200, 0);

// The design form shown on the variable diffuser tab, with the two kind pictures in plain
// colours and small product tables in a temporary program folder: a minimum distance of 2.5 m
// everywhere, the thermostat angle 30 + 2 k + w at row k (supply 20 + 0.5 k °C) and w washers,
// and a VA-8 velocity of 0.1 m/s. The room is 10 × 6 × 3 m in cooling (22 °C, supply 16 °C).
class VarDiffuserTabTest : public TerminalTabTest {
 protected:
  void SetUp() override {
    PrepareRoom({{"Graphic20.bmp", kDe11Picture}, {"Graphic21.bmp", kVa8Picture}}, 6);
    using air_testing::ConstantTable;
    air_testing::WriteProductDatabase(folder.Path(), "UB11mind",
                                      {ConstantTable("UB11mind", 16, 9, 2.5)});
    air_testing::WriteProductDatabase(folder.Path(), "UB11nx",
                                      {air_testing::RampTable("UB11nx", 21, 5, 30, 2, 1)});
    air_testing::WriteProductDatabase(
        folder.Path(), "HM8vh1",
        {ConstantTable("HM8425_10", 6, 9, 2), ConstantTable("HM8600_10", 7, 9, 2),
         ConstantTable("HM8775_10", 7, 9, 2), ConstantTable("HM81050_10", 8, 9, 2),
         ConstantTable("HM8425_11", 5, 9, 0.1), ConstantTable("HM8600_11", 5, 9, 0.1),
         ConstantTable("HM8775_11", 5, 9, 0.1), ConstantTable("HM81050_11", 5, 9, 0.1)});
    VarTabState() = VarDiffuserTabState{};
    State().VarDiffuser_InitialAngle = 30;
    State().VarDiffuser_BladeAngle = 30;
    OpenDesignForm();
  }

  VarDiffuserTab* Tab() const { return form->TabSheet6; }
  void ShowTab() {
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet6));
  }
  static void Enter(QLineEdit* edit, const QString& text) {
    TypeInto(edit, text);
    air_testing::Tab();
  }
  QColor Centre() const { return TerminalTabTest::Centre(Tab()->Image3); }
  Texts Placement() const {
    Texts t;
    for (QLineEdit* e : {Tab()->Edit36, Tab()->Edit37, Tab()->Edit38, Tab()->Edit39, Tab()->Edit40,
                         Tab()->Edit41, Tab()->Edit42, Tab()->Edit43, Tab()->Edit44}) {
      t.push_back(Text(e));
    }
    return t;
  }
  // The count edits' design: X1 = X2 = 1 m, two rows, size 3, 500 l/s in all.
  static void CountDesign() {
    ProjectState& s = State();
    s.VarDiffuser_X1 = 1;
    s.VarDiffuser_X2 = 1;
    s.VarDiffuser_nb = 2;
    s.VarDiffuser_SizeIndex = 3;
    s.Air_Flow = 500;
  }
  // A complete placement: 5 × 2 diffusers, 1 m from the walls, 2 m and 3 m apart.
  static void PlaceGrid() {
    ProjectState& s = State();
    s.VarDiffuser_X1 = 1;
    s.VarDiffuser_X2 = 1;
    s.VarDiffuser_X3 = 1.5f;
    s.VarDiffuser_X4 = 1.5f;
    s.VarDiffuser_nl = 5;
    s.VarDiffuser_nb = 2;
    s.VarDiffuser_dl = 2;
    s.VarDiffuser_db = 3;
    s.VarDiffuser_MountHeight = 3;
  }
};

// Showing the tab restores it; the stored check marks do not act as clicks.
TEST_F(VarDiffuserTabTest, ShowRestoresTheTab) {
  ProjectState& s = State();
  s.VarDiffuser_Type = variable::kVarZa11va;
  s.VarDiffuser_SizeIndex = 5;
  s.VarDiffuser_MountHeight = 2.75f;
  s.VarDiffuser_FixedInitialAngle = 1;
  s.VarDiffuser_InitialAngle = 35;
  s.VarDiffuser_BladeAngle = 41.6f;
  s.VarDiffuser_WasherCount = 3;
  s.VarDiffuser_X1 = 5;
  s.VarDiffuser_X2 = 5;
  s.VarDiffuser_nl = 1;
  s.VarDiffuser_nb = 2;
  s.VarDiffuser_db = 3;
  s.VarDiffuser_X3 = 1.5f;
  s.VarDiffuser_FlowPerDiffuser = 12.34f;
  s.Air_Flow = 150;
  s.Air_FlowDerived = 1;
  ShowTab();
  EXPECT_EQ(Text(Tab()->Edit30), "22.0");
  EXPECT_EQ(Text(Tab()->Edit33), "150.0");
  EXPECT_EQ(s.Air_FlowDerived, 1);  // only the ceiling diffuser tab starts a new derivation
  EXPECT_EQ(Tab()->ComboBox2->currentIndex(), variable::kVarZa11va);
  EXPECT_EQ(Tab()->ComboBox5->currentText().toStdString(), "400");
  EXPECT_EQ(Tab()->ComboBox5->count(), 7);
  EXPECT_EQ(Text(Tab()->Edit46), "2.8");
  // ZA-11VA in cooling with the initial angle fixed.
  EXPECT_TRUE(Tab()->CheckBox1->isEnabled());
  EXPECT_TRUE(Tab()->CheckBox1->isChecked());
  EXPECT_EQ(s.VarDiffuser_FixedInitialAngle, 1);
  EXPECT_EQ(Text(Tab()->Edit27), "35");
  EXPECT_TRUE(Tab()->Edit27->isEnabled());
  EXPECT_EQ(Text(Tab()->Edit45), "42");
  EXPECT_FALSE(Tab()->CheckBox2->isEnabled());
  EXPECT_FALSE(Tab()->CheckBox3->isEnabled());
  EXPECT_FALSE(Tab()->TrackBar7->isEnabled());
  EXPECT_FALSE(Tab()->CheckBox4->isEnabled());
  EXPECT_EQ(Tab()->ComboBox17->currentIndex(), 3);
  EXPECT_EQ(Centre(), kDe11Picture);
  EXPECT_EQ(Placement(), (Texts{"5.00", "5.00", "1.50", "", "1", "2", "0.00", "3.00", "12.3"}));
  EXPECT_EQ(FocusName(), "Edit30");
  EXPECT_EQ(VarTabState().VarDiffuser_TabReady, 1);
  EXPECT_EQ(VarTabState().VarDiffuser_KeepSize, 1);
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

TEST_F(VarDiffuserTabTest, KindChangeKeepsTheSizeOnlyWhereTheListHasIt) {
  struct Case {
    int line;
    int from, fromSize, to;
    int size;           // the size index afterwards
    const char* shown;  // the size the box shows
    QColor picture;
  };
  const Case cases[] = {
      {__LINE__, variable::kVarDe11, 0, variable::kVarZa11va, 2, "200", kDe11Picture},
      {__LINE__, variable::kVarDe11, 5, variable::kVarZa11va, 5, "400", kDe11Picture},
      {__LINE__, variable::kVarZa11va, 7, variable::kVarDe11, 7, "630", kDe11Picture},
      {__LINE__, variable::kVarVa8, 3, variable::kVarDe11, 0, "125", kDe11Picture},
      {__LINE__, variable::kVarVa8, 3, variable::kVarZa11va, 2, "200", kDe11Picture},
      {__LINE__, variable::kVarDe11, 5, variable::kVarVa8, 0, "425", kVa8Picture},
      {__LINE__, variable::kVarZa11va, 5, variable::kVarVa8, 0, "425", kVa8Picture},
  };
  ProjectState& s = State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.VarDiffuser_Type = c.from;
    s.VarDiffuser_SizeIndex = c.fromSize;
    ShowTab();
    Pick(Tab()->ComboBox2, c.to);
    EXPECT_EQ(s.VarDiffuser_Type, c.to);
    EXPECT_EQ(s.VarDiffuser_SizeIndex, c.size);
    EXPECT_EQ(Tab()->ComboBox5->currentText().toStdString(), c.shown);
    EXPECT_EQ(Centre(), c.picture);
  }
  // A ZA-11VA size is stored by its index in the DE-11 list; typed text stores no size.
  Pick(Tab()->ComboBox2, variable::kVarZa11va);
  Pick(Tab()->ComboBox5, 3);
  EXPECT_EQ(s.VarDiffuser_SizeIndex, 5);
  Tab()->ComboBox5->setEditText("999");
  emit Tab()->ComboBox5->activated(-1);
  Tab()->ComboBox5->setCurrentIndex(-1);
  emit Tab()->ComboBox5->activated(-1);
  EXPECT_EQ(s.VarDiffuser_SizeIndex, -1);
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// VA-8 in cooling holds the blades at 30°; a warmer supply typed on the tab frees them.
TEST_F(VarDiffuserTabTest, Va8CoolingLocksTheBladeAngle) {
  ProjectState& s = State();
  s.VarDiffuser_Type = variable::kVarVa8;
  s.VarDiffuser_BladeAngle = 44;
  ShowTab();
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 30);
  EXPECT_EQ(Text(Tab()->Edit45), "30");
  EXPECT_EQ(VarTabState().VarDiffuser_AngleLocked, 1);
  Tab()->TrackBar7->setValue(60);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 30);
  EXPECT_EQ(Text(Tab()->Edit45), "30");

  Enter(Tab()->Edit89, "28");
  EXPECT_EQ(s.Supply_TemperatureK, 301);
  EXPECT_EQ(VarTabState().VarDiffuser_AngleLocked, 0);
  EXPECT_EQ(Text(Tab()->Edit45), "");
  Tab()->TrackBar7->setValue(70);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 70);

  // Cooling again: back to 30° and locked.
  Enter(Tab()->Edit89, "18");
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 30);
  EXPECT_EQ(Tab()->TrackBar7->value(), 30);
  EXPECT_EQ(VarTabState().VarDiffuser_AngleLocked, 1);
}

// The attached jet needs cooling and a diffuser at the ceiling; checking it sets the DE-11's
// blades to 30°, and the track bar is ignored until it is unchecked.
TEST_F(VarDiffuserTabTest, MountingHeightAndTheAttachedJet) {
  ProjectState& s = State();
  s.VarDiffuser_Type = variable::kVarDe11;
  s.VarDiffuser_FixedAngle = 1;
  s.VarDiffuser_BladeAngle = 45;
  ShowTab();
  EXPECT_TRUE(Tab()->CheckBox3->isChecked());
  EXPECT_EQ(Tab()->TrackBar7->value(), 45);
  EXPECT_FALSE(Tab()->CheckBox4->isEnabled());

  Enter(Tab()->Edit46, "3.5");
  EXPECT_EQ(MessageTexts(*services),
            Texts{"Высота установки диффузора превышает высоту помещения !"});
  EXPECT_EQ(Text(Tab()->Edit46), "");
  EXPECT_EQ(FocusName(), "Edit46");
  EXPECT_EQ(s.VarDiffuser_MountHeight, 0);

  Enter(Tab()->Edit46, "3");
  EXPECT_EQ(s.VarDiffuser_MountHeight, 3);
  ASSERT_TRUE(Tab()->CheckBox4->isEnabled());
  Tab()->CheckBox4->setChecked(true);
  EXPECT_EQ(s.VarDiffuser_AttachedJet, 1);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 30);
  EXPECT_EQ(Text(Tab()->Edit45), "30");
  Tab()->TrackBar7->setValue(60);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 30);

  // A lower height unchecks it, and the flag follows through its click.
  Enter(Tab()->Edit46, "2.5");
  EXPECT_FALSE(Tab()->CheckBox4->isEnabled());
  EXPECT_FALSE(Tab()->CheckBox4->isChecked());
  EXPECT_EQ(s.VarDiffuser_AttachedJet, 0);
  Tab()->TrackBar7->setValue(55);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 55);

  // VA-8 at the ceiling: the box takes the focus; "A=f(dtz)" on the DE-11 with a free angle.
  Pick(Tab()->ComboBox2, variable::kVarVa8);
  Enter(Tab()->Edit46, "3");
  EXPECT_EQ(FocusName(), "CheckBox4");
  Pick(Tab()->ComboBox2, variable::kVarDe11);
  Tab()->CheckBox3->setChecked(false);
  EXPECT_EQ(s.VarDiffuser_FixedAngle, 0);
  ASSERT_TRUE(Tab()->CheckBox5->isEnabled());
  s.Room_AllowedVelocity = 0.35f;
  Tab()->CheckBox5->setChecked(true);
  EXPECT_EQ(s.VarDiffuser_AngleByDtz, 1);
  EXPECT_FLOAT_EQ(s.Room_AllowedVelocity, 0.2f);
  EXPECT_EQ(Text(Tab()->Edit31), "0.20");
  EXPECT_EQ(services->Messages().size(), 1u);
}

// A wall distance typed below 0 (a diffuser outside the room) is refused as it is left, with
// the edit's message and the focus kept; it stays stored, for "Вычислить" to refuse it again.
TEST_F(VarDiffuserTabTest, AWallDistanceBelowZeroIsRefused) {
  struct Case {
    int line;
    QLineEdit* VarDiffuserTab::*edit;
    float ProjectState::*field;
    const char* message;
  } cases[] = {
      {__LINE__, &VarDiffuserTab::Edit36, &ProjectState::VarDiffuser_X1,
       "Определите расстояние от левой стены !"},
      {__LINE__, &VarDiffuserTab::Edit37, &ProjectState::VarDiffuser_X2,
       "Определите расстояние от правой стены !"},
      {__LINE__, &VarDiffuserTab::Edit38, &ProjectState::VarDiffuser_X3,
       "Задайте расстояние от нижней границы плана помещения !"},
      {__LINE__, &VarDiffuserTab::Edit39, &ProjectState::VarDiffuser_X4,
       "Задайте расстояние от верхней границы плана помещения !"},
  };
  ShowTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QLineEdit* edit = Tab()->*c.edit;
    const size_t before = services->Messages().size();
    ExpectRefusedAndKept(edit, "-9.576", State().*c.field, -9.576f, c.message);
    Enter(edit, "0");
    EXPECT_EQ(MessageTexts(*services, before), Texts{c.message});
    EXPECT_EQ(State().*c.field, 0);
  }
}

// At 96 ppi the ZA-11VA thermostat curves and the legend are drawn at the 210 × 171 of their
// box, not squeezed from 262 × 214.
TEST_F(VarDiffuserTabTest, CurvesAndLegendShowWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  ProjectState& s = State();
  s.VarDiffuser_Type = variable::kVarZa11va;
  s.VarDiffuser_SizeIndex = 2;
  s.Supply_TemperatureK = 26 + 273.0f;
  s.VarDiffuser_WasherCount = 1;
  OpenDesignForm();
  ShowTab();
  ASSERT_TRUE(platform::MoveFocus(Tab()->CheckBox2));
  EXPECT_EQ(Tab()->Image3->size(), QSize(210, 171));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*Tab()->Image3, QColor(128, 0, 0)));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit40));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*Tab()->Image3, QColor(128, 0, 0)));
}

// ZA-11VA: the thermostat sets the blade angle from the supply temperature and the washers,
// never below the initial angle; the curves show while the focus is on its options.
TEST_F(VarDiffuserTabTest, ThermostatOptionsOfTheZa11va) {
  ProjectState& s = State();
  s.VarDiffuser_Type = variable::kVarZa11va;
  s.VarDiffuser_SizeIndex = 2;
  s.Supply_TemperatureK = 26 + 273.0f;  // heating: row 12 of the thermostat table
  s.VarDiffuser_WasherCount = 1;
  ShowTab();
  EXPECT_FALSE(Tab()->CheckBox1->isEnabled());
  ASSERT_TRUE(Tab()->CheckBox2->isEnabled());
  EXPECT_FALSE(Tab()->ComboBox17->isEnabled());

  ASSERT_TRUE(platform::MoveFocus(Tab()->CheckBox2));
  const QImage curves = Tab()->Image3->Snapshot();
  EXPECT_EQ(curves.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_NE(Centre(), kDe11Picture);
  Tab()->CheckBox2->setChecked(true);
  EXPECT_EQ(s.VarDiffuser_FixedWashers, 1);
  EXPECT_TRUE(Tab()->ComboBox17->isEnabled());
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 30 + 24 + 1);
  EXPECT_EQ(Text(Tab()->Edit45), "55");
  Pick(Tab()->ComboBox17, 4);
  EXPECT_EQ(s.VarDiffuser_WasherCount, 4);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 30 + 24 + 4);
  // The curves stay on the washer count and give way to the picture after it.
  ASSERT_TRUE(platform::MoveFocus(Tab()->ComboBox17));
  EXPECT_NE(Centre(), kDe11Picture);
  ASSERT_TRUE(platform::MoveFocus(Tab()->Button8));
  EXPECT_EQ(Centre(), kDe11Picture);

  // Cooling with the initial angle fixed: typed angles outside 30 … 50° are stored after their
  // message, and the blades never turn below the initial angle.
  Enter(Tab()->Edit89, "16");
  Tab()->CheckBox1->setChecked(true);
  EXPECT_EQ(s.VarDiffuser_FixedInitialAngle, 1);
  Enter(Tab()->Edit27, "60");
  EXPECT_EQ(MessageTexts(*services), Texts{"Максимальное значение начального угла 50° !"});
  EXPECT_EQ(FocusName(), "Edit27");
  EXPECT_EQ(s.VarDiffuser_InitialAngle, 60);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 60);
  Enter(Tab()->Edit27, "25");
  EXPECT_EQ(MessageTexts(*services).back(), "Mинимальное значение начального угла  30° !");
  // 16 °C with 4 washers counts as 23.5 °C: row 7, 30 + 14 + 4.
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 48);
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// Room 10 m long, X1 = X2 = 1 m: the count gives the spacing and the flow per diffuser; a
// spacing below the minimum distance of 2.5 m is reported and still shown.
TEST_F(VarDiffuserTabTest, CountAndSpacingEdits) {
  ProjectState& s = State();
  CountDesign();
  ShowTab();
  Enter(Tab()->Edit40, "3.7");
  EXPECT_EQ(s.VarDiffuser_nl, 3);
  EXPECT_EQ(Text(Tab()->Edit42), "4.00");
  EXPECT_EQ(Text(Tab()->Edit44), "83.3");
  EXPECT_TRUE(services->Messages().empty());
  Enter(Tab()->Edit40, "5");
  EXPECT_EQ(MessageTexts(*services), Texts{"Минимальное расстояние между диффузорами 2.5м !"});
  EXPECT_EQ(FocusName(), "Edit40");
  EXPECT_EQ(Text(Tab()->Edit42), "2.00");
  EXPECT_EQ(Text(Tab()->Edit44), "50.0");
  Enter(Tab()->Edit40, "4");
  EXPECT_EQ(FocusName(), "Edit41");

  // Typed spacings: 2.4 gives 4 diffusers 2.67 m apart, 10 gives 2 at 8 m; no minimum here.
  Enter(Tab()->Edit42, "2.4");
  EXPECT_EQ(s.VarDiffuser_nl, 4);
  EXPECT_EQ(Text(Tab()->Edit40), "4");
  EXPECT_EQ(Text(Tab()->Edit42), "2.67");
  EXPECT_EQ(Text(Tab()->Edit44), "62.5");
  Enter(Tab()->Edit42, "10");
  EXPECT_EQ(s.VarDiffuser_nl, 2);
  EXPECT_EQ(Text(Tab()->Edit42), "8.00");
  EXPECT_EQ(services->Messages().size(), 1u);

  // One diffuser while a spacing is stored: the question; OK centres it.
  services->QueueAnswer(platform::MsgAnswer::Ok);
  Enter(Tab()->Edit42, "0");
  EXPECT_EQ(services->Messages().back().text,
            "Tarvo MUR разместила один диффузор. Нажмите OK, чобы продолжить.");
  EXPECT_EQ(s.VarDiffuser_X1, 5);
  EXPECT_EQ(s.VarDiffuser_nl, 1);
  EXPECT_EQ(Text(Tab()->Edit42), "0.00");
  EXPECT_EQ(Text(Tab()->Edit44), "250.0");
}

// A count too close for the minimum distance, left by a click on "Вид размещения": the message
// once, and the click is not carried out, so the refused layout does not open.
TEST_F(VarDiffuserTabTest, ARefusedCountStopsTheClickThatLeftIt) {
  ProjectState& s = State();
  CountDesign();
  ShowTab();
  TypeInto(Tab()->Edit40, "5");
  EXPECT_EQ(ClickAnsweringBoxes(Tab()->Button9),
            Texts{"Минимальное расстояние между диффузорами 2.5м !"});
  EXPECT_EQ(FocusName(), "Edit40");
  EXPECT_EQ(s.VarDiffuser_nl, 5);
}

// "Разместить": the grid found with its plan, the density warning, or the message that none was
// found, which changes nothing.
TEST_F(VarDiffuserTabTest, AutomaticPlacement) {
  ProjectState& s = State();
  s.Room_Length = 6;
  s.Room_Width = 5;
  s.VarDiffuser_SizeIndex = 3;
  s.Air_Flow = 120;
  form = air_testing::OpenForm<TForm7>(nullptr);
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button11), "TForm27");
  EXPECT_EQ(Placement(),
            (Texts{"3.00", "3.00", "2.50", "2.50", "1", "1", "0.00", "0.00", "120.0"}));
  EXPECT_TRUE(services->Messages().empty());

  // VA-8 425 with 800 l/s in 5 × 4 m: 2 × 2, four diffusers on 20 m².
  s.Room_Length = 5;
  s.Room_Width = 4;
  s.Air_Flow = 800;
  Pick(Tab()->ComboBox2, variable::kVarVa8);
  EXPECT_EQ(Opens(Tab()->Button11), "TForm27");
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text,
            "Получено вдвое большее количество диффузоров. Введите больший размер и повторите "
            "размещение.");
  EXPECT_EQ(services->Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(services->Messages()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(Placement(),
            (Texts{"1.25", "1.25", "1.00", "1.00", "2", "2", "2.50", "2.00", "200.0"}));

  // Too little air for the largest VA-8: nothing opens, nothing changes.
  Pick(Tab()->ComboBox5, 3);
  s.Air_Flow = 100;
  EXPECT_EQ(Opens(Tab()->Button11), "");
  EXPECT_EQ(MessageTexts(*services).back(), "Не найден вариант размещения для заданных условий.");
  EXPECT_EQ(s.VarDiffuser_FlowPerDiffuser, 200);
  EXPECT_EQ(s.VarDiffuser_nl, 2);
  EXPECT_EQ(Text(Tab()->Edit44), "200.0");
}

// "Вычислить" shows the first failed check, or opens the results window of the kind.
TEST_F(VarDiffuserTabTest, CalculateChecksThenOpensTheWindowOfTheKind) {
  ProjectState& s = State();
  PlaceGrid();
  s.VarDiffuser_X3 = 0;
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button8), "");
  EXPECT_EQ(MessageTexts(*services), Texts{"Выберите размещение !"});
  s.VarDiffuser_X3 = 1.5f;

  // DE-11 with a fixed 55° in cooling: brought to 50° with its message; the next run passes.
  s.VarDiffuser_FixedAngle = 1;
  s.VarDiffuser_BladeAngle = 55;
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button8), "");
  EXPECT_EQ(MessageTexts(*services).back(),
            "Ограничения на угол поворота лопаток. Минимальный угол для охлаждения - 50°.");
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 50);
  EXPECT_EQ(Tab()->TrackBar7->value(), 50);
  EXPECT_EQ(Text(Tab()->Edit45), "50");
  // The results window shows its own limit messages; the tab's checks show none.
  EXPECT_EQ(Opens(Tab()->Button8), "TForm26");
  Pick(Tab()->ComboBox2, variable::kVarZa11va);
  EXPECT_EQ(Opens(Tab()->Button8), "TForm26");
  const size_t seen = services->Messages().size();
  // The VA-8 window shows the messages of its results as it opens: the DE-11's flow is below
  // the VA-8's, for both velocities, and the limit is told once.
  Pick(Tab()->ComboBox2, variable::kVarVa8);
  EXPECT_EQ(Opens(Tab()->Button8), "TForm29");
  EXPECT_EQ(MessageTexts(*services, seen),
            Texts(1,
                  "Ограничение по расходу воздуха через воздухораспределитель. Расход воздуха "
                  "превышает допустимое значение."));

  // "Вид размещения" opens the plan only when the length adds up.
  EXPECT_EQ(Opens(Tab()->Button9), "TForm27");
  s.VarDiffuser_X2 = 1.01f;
  EXPECT_EQ(Opens(Tab()->Button9), "");
  EXPECT_EQ(MessageTexts(*services).back(), "Несогласованное размещение !");
  EXPECT_TRUE(
      air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
}

// The legend while the focus is in the placement panel, the kind's picture when it leaves.
TEST_F(VarDiffuserTabTest, LegendInThePlacementPanel) {
  ShowTab();
  ASSERT_EQ(Centre(), kDe11Picture);
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit36));
  const QImage legend = Tab()->Image3->Snapshot();
  EXPECT_EQ(legend.pixelColor(100, 8), QColor(128, 0, 0));  // the frame's top edge
  Tab()->Edit36->setText("1");
  ASSERT_TRUE(platform::MoveFocus(Tab()->Button8));
  EXPECT_EQ(Centre(), kDe11Picture);
  EXPECT_TRUE(services->Messages().empty());
}

TEST(VarDiffuserWindowsLayout, WindowsMatchTheirReferences) {
  air_testing::ScopedScriptedServices services;
  TForm26 de11(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(
      air_testing::DumpWidgetTree(&de11), "design/forms/variable/testdata/de11_results_form.ref"));
  TForm29 va8(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&va8),
                                            "design/forms/variable/testdata/va8_results_form.ref"));
  TForm27 plan(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(
      air_testing::DumpWidgetTree(&plan), "design/forms/variable/testdata/variable_plan_form.ref"));
}

}  // namespace
}  // namespace var_diffuser_tab_test
}  // namespace mur5
