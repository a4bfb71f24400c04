#include "design/forms/design_form/nozzle_tab.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/forms/design_form/design_form.h"
#include "design/forms/design_form/terminal_tab_fixture.h"
#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/forms/nozzle/nozzle_results_pages.h"
#include "design/nozzle/nozzle_types.h"
#include "design/forms/nozzle/ceiling_nozzle_results_form.h"
#include "design/forms/nozzle/wall_nozzle_results_form.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/source_tree.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "platform/testing/picture_check.h"

namespace mur5 {
namespace nozzle_tab_test {
namespace {

using air_testing::FocusName;
using air_testing::MessageTexts;
using Texts = std::vector<std::string>;

// The design form shown and active on the nozzle tab, with the nozzle pictures (the
// installation sketch is wider than high), a 10 × 6 × 3 m room and 200 l/s.
class NozzleTabTest : public TerminalTabTest {
 protected:
  void SetUp() override {
    PrepareRoom({{"Graphic26.bmp", QColor(0, 0, 200)},
                 {"Graphic27.bmp", QColor(0, 200, 0)},
                 {"Skica 1.bmp", QColor(200, 0, 0), 260, 130}},
                6);
    State().Air_Flow = 200;
    State().Nozzle_DuctDiameterIndex = 10;
    OpenDesignForm();
  }

  NozzleTab* Tab() const { return form->TabSheet14; }
  void ShowTab() { ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet14)); }
  void ShowAgain() {
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    ShowTab();
  }
  // Types `text` into `edit` in place of what it holds and leaves it for "Вычислить", which
  // has no exit of its own (the next edit in the tab order would run its exit when the test
  // moves on).
  void Enter(QLineEdit* edit, const QString& text) {
    TypeInto(edit, text);
    platform::MoveFocus(Tab()->Button27);
  }
  QColor Centre() const { return TerminalTabTest::Centre(Tab()->Image6); }
  bool PageShown(QWidget* page) const {
    return Tab()->PageControl7->PageVisible(Tab()->PageControl7->indexOf(page));
  }
  // Three nozzles 0.5 m from the plan boundaries, 2.5 m apart, at 2.5 m; the ducts 2 m and
  // 3 m from the walls.
  static void PlaceRow(int mode) {
    ProjectState& s = State();
    s.Nozzle_Mode = mode;
    s.Nozzle_X1 = 2;
    s.Nozzle_X2 = mode == 3 ? 8 : 3;
    s.Nozzle_DuctGap = 5;
    s.Nozzle_X3 = 0.5f;
    s.Nozzle_X4 = 0.5f;
    s.Nozzle_nb = 3;
    s.Nozzle_db = 2.5f;
    s.Nozzle_MountHeight = 2.5f;
  }
};

// Showing restores the tab: on a wall the stored perpendicular mounting and class 1 m/s stay
// as they are, the velocity group shows; the derivation flag is left alone.
TEST_F(NozzleTabTest, ShowRestoresTheWallMode) {
  ProjectState& s = State();
  s.Nozzle_Type = 1;
  s.Nozzle_SizeIndex = 6;
  s.Nozzle_Mounting = 1;
  s.Nozzle_DuctVelocityClass = 0;
  s.Nozzle_JetAngle = -5;
  s.Nozzle_X1 = 4;
  s.Nozzle_nb = 1;
  s.Nozzle_X3 = 3;
  s.Nozzle_X4 = 3;
  s.Nozzle_MountHeight = 2.5f;
  s.Nozzle_FlowPerNozzle = 200;
  s.Air_FlowDerived = 1;
  ShowTab();
  EXPECT_EQ(Text(Tab()->Edit99), "22.0");
  EXPECT_EQ(Text(Tab()->Edit103), "200.0");
  EXPECT_EQ(s.Air_FlowDerived, 1);
  EXPECT_EQ(Centre(), QColor(0, 200, 0));
  EXPECT_EQ(Tab()->ComboBox13->currentIndex(), 1);
  EXPECT_EQ(Tab()->ComboBox14->count(), 7);
  EXPECT_EQ(Tab()->ComboBox14->currentText(), "400");
  EXPECT_EQ(s.Nozzle_OutletDiameter, 0.23f);
  EXPECT_EQ(Tab()->ComboBox15->count(), 5);
  EXPECT_EQ(Tab()->ComboBox15->currentText(), "Одна стена");
  EXPECT_TRUE(Tab()->RadioButton8->isChecked());
  EXPECT_TRUE(Tab()->RadioButton9->isChecked());
  EXPECT_FALSE(Tab()->GroupBox4->isHidden());
  EXPECT_EQ(s.Nozzle_Mounting, 1);
  EXPECT_EQ(s.Nozzle_DuctVelocityClass, 0);
  EXPECT_TRUE(PageShown(Tab()->TabSheet16));
  EXPECT_FALSE(PageShown(Tab()->TabSheet18));
  EXPECT_FALSE(Tab()->Edit107->isEnabled());
  EXPECT_FALSE(Tab()->Label170->isEnabled());
  EXPECT_FALSE(Tab()->Edit28->isEnabled());
  const Texts placement = {Text(Tab()->Edit28),  Text(Tab()->Edit106), Text(Tab()->Edit107),
                           Text(Tab()->Edit109), Text(Tab()->Edit110), Text(Tab()->Edit111),
                           Text(Tab()->Edit112), Text(Tab()->Edit113), Text(Tab()->Edit115)};
  EXPECT_EQ(placement, (Texts{"0", "-5", "", "3.00", "3.00", "1", "0.00", "2.50", "200.0"}));
  EXPECT_EQ(Tab()->ComboBox18->currentText(), "630");
  EXPECT_EQ(s.Nozzle_DuctDiameter, 0.63f);
  EXPECT_EQ(FocusName(), "Edit99");

  // The ceiling: the height is the room's, read-only; X1 and X2 are offered and shown.
  s.Nozzle_Mode = 2;
  ShowAgain();
  EXPECT_EQ(s.Nozzle_MountHeight, 3);
  EXPECT_EQ(Text(Tab()->Edit113), "3.00");
  EXPECT_TRUE(Tab()->Edit113->isReadOnly());
  EXPECT_TRUE(Tab()->Edit107->isEnabled());
  EXPECT_EQ(Text(Tab()->Edit107), "4.00");

  // One duct: the duct page in place of the mounting page, the velocity of 200 l/s in the
  // 630 mm duct, the class as stored.
  s.Nozzle_Mode = 3;
  ShowAgain();
  EXPECT_FALSE(PageShown(Tab()->TabSheet16));
  EXPECT_TRUE(PageShown(Tab()->TabSheet18));
  EXPECT_FALSE(Tab()->Edit113->isReadOnly());
  EXPECT_TRUE(Tab()->Edit28->isEnabled());
  EXPECT_EQ(Text(Tab()->Edit116), "0.6");
  EXPECT_EQ(s.Nozzle_DuctVelocityClass, 0);
  EXPECT_EQ(s.Nozzle_Mounting, 1);
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// From ZU-4 "220" to RO-5: the first size "100" with its outlet data and the type's picture.
TEST_F(NozzleTabTest, TypeChangeGivesTheFirstSize) {
  State().Nozzle_SizeIndex = 4;
  ShowTab();
  EXPECT_EQ(Centre(), QColor(0, 0, 200));
  EXPECT_EQ(State().Nozzle_OutletDiameter, 0.22f);
  Pick(Tab()->ComboBox13, 1);
  const ProjectState& s = State();
  EXPECT_EQ(s.Nozzle_Type, 1);
  EXPECT_EQ(s.Nozzle_SizeIndex, 0);
  EXPECT_EQ(Tab()->ComboBox14->currentText(), "100");
  EXPECT_EQ(s.Nozzle_OutletDiameter, 0.04f);
  EXPECT_EQ(s.Nozzle_OutletArea, 0.001257f);
  EXPECT_EQ(s.Nozzle_MinDuctDiameter, 0.125f);
  EXPECT_EQ(Centre(), QColor(0, 200, 0));
  Pick(Tab()->ComboBox14, 4);
  EXPECT_EQ(s.Nozzle_OutletDiameter, 0.136f);
  EXPECT_EQ(s.Nozzle_MinDuctDiameter, 0.315f);

  // Typed text that names no type: no outlet of the type before stays.
  Pick(Tab()->ComboBox13, -1);
  EXPECT_EQ(s.Nozzle_Type, -1);
  EXPECT_EQ(s.Nozzle_OutletDiameter, 0);
  EXPECT_EQ(s.Nozzle_OutletArea, 0);
  EXPECT_EQ(s.Nozzle_MinDuctDiameter, 0);
}

// The mode sets its controls, the flow per nozzle and, for the ducts, the velocity and class:
// 200 l/s in a 315 mm duct is 2.57 m/s (3 m/s) in one duct, 1.28 m/s (1 m/s) in each of two.
TEST_F(NozzleTabTest, ModeChangeSetsControlsFlowAndDuctVelocity) {
  ProjectState& s = State();
  s.Air_Flow = 400;
  s.Nozzle_nb = 4;
  s.Nozzle_MountHeight = 2.5f;
  s.Nozzle_DuctDiameterIndex = 7;
  ShowTab();
  Pick(Tab()->ComboBox15, 1);
  EXPECT_EQ(Text(Tab()->Edit115), "50.0");
  EXPECT_EQ(Text(Tab()->Edit113), "");
  EXPECT_EQ(s.Nozzle_MountHeight, 2.5f);
  Pick(Tab()->ComboBox15, 0);
  EXPECT_EQ(Text(Tab()->Edit115), "100.0");

  s.Air_Flow = 200;
  Pick(Tab()->ComboBox15, 3);
  EXPECT_EQ(s.Nozzle_Mounting, 1);
  EXPECT_EQ(Text(Tab()->Edit116), "2.6");
  EXPECT_EQ(s.Nozzle_DuctVelocityClass, 2);
  EXPECT_FALSE(PageShown(Tab()->TabSheet16));
  EXPECT_TRUE(PageShown(Tab()->TabSheet18));
  EXPECT_TRUE(Tab()->Label76->isEnabled());
  Pick(Tab()->ComboBox15, 4);
  EXPECT_EQ(Text(Tab()->Edit116), "1.3");
  EXPECT_EQ(s.Nozzle_DuctVelocityClass, 0);

  // Back on a wall: axial mounting, no velocity group, the ceiling's height on the ceiling.
  Pick(Tab()->ComboBox15, 2);
  EXPECT_EQ(s.Nozzle_Mounting, 0);
  EXPECT_TRUE(Tab()->RadioButton7->isChecked());
  EXPECT_TRUE(Tab()->GroupBox4->isHidden());
  EXPECT_EQ(s.Nozzle_MountHeight, 3);
  EXPECT_TRUE(Tab()->Edit113->isReadOnly());
  EXPECT_TRUE(services->Messages().empty());
}

// ZU-4 "160" needs a duct of 0.38 m: "315" is reported (and stored), "400" is taken; the class
// follows the velocity either way. Perpendicular mounting by hand starts at 5 m/s.
TEST_F(NozzleTabTest, DuctSizeAndMounting) {
  ProjectState& s = State();
  s.Nozzle_SizeIndex = 3;
  s.Nozzle_Mode = 3;
  ShowTab();
  ASSERT_EQ(Text(Tab()->Edit116), "0.6");
  Pick(Tab()->ComboBox18, 7);
  EXPECT_EQ(MessageTexts(*services), Texts{"Минимальный диаметр воздуховода 0.380м !"});
  EXPECT_EQ(s.Nozzle_DuctDiameter, 0.315f);
  EXPECT_EQ(Text(Tab()->Edit116), "0.6");
  Pick(Tab()->ComboBox18, 8);
  EXPECT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(Text(Tab()->Edit116), "1.6");
  EXPECT_EQ(s.Nozzle_DuctVelocityClass, 1);

  s.Nozzle_Mode = 0;
  ShowAgain();
  ASSERT_TRUE(Tab()->PageControl7->SetActivePage(Tab()->TabSheet16));
  air_testing::ClickIndicator(Tab()->RadioButton8);
  EXPECT_EQ(s.Nozzle_Mounting, 1);
  EXPECT_EQ(s.Nozzle_DuctVelocityClass, 3);
  EXPECT_TRUE(Tab()->RadioButton12->isChecked());
  EXPECT_FALSE(Tab()->GroupBox4->isHidden());
  air_testing::ClickIndicator(Tab()->RadioButton16);
  EXPECT_EQ(s.Nozzle_DuctVelocityClass, 5);
  air_testing::ClickIndicator(Tab()->RadioButton7);
  EXPECT_EQ(s.Nozzle_Mounting, 0);
  EXPECT_TRUE(Tab()->GroupBox4->isHidden());
}

// A diameter typed into the duct box is checked once, when the box is left, not at each
// keystroke: ZU-4 "160" needs 0.38 m, so "400" is taken without a word, "315", "25" (which the
// box completes to "250") and "9" (no size: no duct) are reported once and stay stored, and
// leaving once more says nothing again.
TEST_F(NozzleTabTest, ATypedDuctDiameterIsCheckedWhenTheBoxIsLeft) {
  ProjectState& s = State();
  s.Nozzle_SizeIndex = 3;
  s.Nozzle_Mode = 3;
  ShowTab();
  ASSERT_TRUE(Tab()->PageControl7->SetActivePage(Tab()->TabSheet18));
  struct Typed {
    const char* text;
    float diameter;       // stored once the box is left
    const char* vk;       // the duct velocity shown then
    const char* refusal;  // the one message of the leave, if any
  };
  const Typed cases[] = {
      {"400", 0.4f, "1.6", nullptr},
      {"315", 0.315f, "1.6", "Минимальный диаметр воздуховода 0.380м !"},
      {"25", 0.25f, "1.6", "Минимальный диаметр воздуховода 0.380м !"},  // shows "250"
      {"9", 0, "1.6", "Минимальный диаметр воздуховода 0.380м !"},
      {"500", 0.5f, "1.0", nullptr},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.text);
    const size_t before = services->Messages().size();
    auto since = [&] {  // the messages of this case
      const Texts all = MessageTexts(*services);
      return Texts(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    };
    ASSERT_TRUE(platform::MoveFocus(Tab()->ComboBox18));
    Tab()->ComboBox18->lineEdit()->selectAll();
    air_testing::Type(Tab()->ComboBox18->lineEdit(), c.text);
    EXPECT_EQ(services->Messages().size(), before);
    air_testing::Tab();
    EXPECT_EQ(s.Nozzle_DuctDiameter, c.diameter);
    EXPECT_EQ(Text(Tab()->Edit116), c.vk);
    EXPECT_EQ(since(), c.refusal ? Texts{c.refusal} : Texts{});
    if (c.refusal) {
      EXPECT_EQ(FocusName(), "ComboBox18");
      air_testing::Tab();
      EXPECT_EQ(since().size(), 1u);
    }
    EXPECT_NE(FocusName(), "ComboBox18");
  }
}

// RO-5 "400" (d 0.23 m), nb = 4 over the 5 m span of a 6 m wide room: 1.67 m apart and 50 l/s
// each; one nozzle while a spacing is stored asks, and OK puts it in the middle. Typing the
// spacing chooses the count and the flow per nozzle follows it.
TEST_F(NozzleTabTest, CountAndSpacingSolvers) {
  ProjectState& s = State();
  s.Nozzle_Type = 1;
  s.Nozzle_SizeIndex = 6;
  s.Nozzle_X3 = 0.5f;
  s.Nozzle_X4 = 0.5f;
  ShowTab();
  Enter(Tab()->Edit111, "4");
  EXPECT_EQ(s.Nozzle_nb, 4);
  EXPECT_EQ(Text(Tab()->Edit112), "1.67");
  EXPECT_EQ(Text(Tab()->Edit115), "50.0");
  // 30 nozzles are 0.17 m apart, closer than 2.5·0.23 m.
  Enter(Tab()->Edit111, "30");
  EXPECT_EQ(MessageTexts(*services), Texts{"Минимальное расстояние между соплами 0.6м !"});
  EXPECT_EQ(FocusName(), "Edit111");
  EXPECT_EQ(Text(Tab()->Edit115), "6.7");

  services->QueueAnswer(platform::MsgAnswer::Ok);
  Enter(Tab()->Edit111, "1");
  ASSERT_EQ(services->Messages().size(), 2u);
  const platform::MessageRequest& question = services->Messages()[1];
  EXPECT_EQ(question.text, "Тарво MUR разместила одно сопло. Нажмите OK, чтобы продолжить !");
  EXPECT_EQ(question.caption, "Предупреждение");
  EXPECT_EQ(question.icon, platform::MsgIcon::Question);
  EXPECT_EQ(question.buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(s.Nozzle_X3, 3);
  EXPECT_EQ(s.Nozzle_X4, 3);
  EXPECT_EQ(s.Nozzle_db, 0);
  const Texts one = {Text(Tab()->Edit109), Text(Tab()->Edit110), Text(Tab()->Edit111),
                     Text(Tab()->Edit112), Text(Tab()->Edit115)};
  EXPECT_EQ(one, (Texts{"3.00", "3.00", "1", "0.00", "200.0"}));

  // 10 m typed over the 5 m span leaves the stored count: 3 nozzles 2.50 m apart.
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit106));
  s.Nozzle_X3 = 0.5f;
  s.Nozzle_X4 = 0.5f;
  s.Nozzle_nb = 3;
  ShowAgain();
  Enter(Tab()->Edit112, "10");
  EXPECT_EQ(Text(Tab()->Edit112), "2.50");
  Enter(Tab()->Edit112, "1.9");
  EXPECT_EQ(s.Nozzle_nb, 4);
  EXPECT_EQ(Text(Tab()->Edit111), "4");
  EXPECT_EQ(Text(Tab()->Edit115), "50.0");
  EXPECT_EQ(s.Nozzle_FlowPerNozzle, 50);
  Enter(Tab()->Edit112, "0");
  EXPECT_EQ(Text(Tab()->Edit110), "5.50");
  EXPECT_EQ(Text(Tab()->Edit112), "0.00");
  EXPECT_EQ(services->Messages().size(), 2u);
}

// The edits' own tests: each message gives the focus back and the value stays stored.
TEST_F(NozzleTabTest, DistancesHeightAndAnglesAreTestedWhenLeft) {
  ProjectState& s = State();
  s.Nozzle_Mode = 3;
  ShowTab();
  Enter(Tab()->Edit107, "0.4");
  EXPECT_EQ(MessageTexts(*services),
            Texts{"Минимальное расстояние от левой стены до сопла  - 0.5м !"});
  EXPECT_EQ(FocusName(), "Edit107");
  EXPECT_EQ(s.Nozzle_X1, 0.4f);
  EXPECT_EQ(Text(Tab()->Edit108), "");
  Enter(Tab()->Edit107, "2");
  EXPECT_EQ(Text(Tab()->Edit108), "8.00");
  Enter(Tab()->Edit109, "0.05");
  EXPECT_EQ(MessageTexts(*services).back(),
            "Минимальное расстояние от нижней стены (по плану) до сопла - 0,1м !");
  EXPECT_EQ(s.Nozzle_X3, 0.05f);
  EXPECT_EQ(FocusName(), "Edit109");
  Enter(Tab()->Edit109, "0.5");
  // The duct axis at 2.9 m leaves the 630 mm duct 3 − 2.9 − 0.315 m below the ceiling.
  Enter(Tab()->Edit113, "2.9");
  EXPECT_EQ(MessageTexts(*services).back(),
            "Минимальное расстояние от потолка до воздуховода 0.1м !");
  EXPECT_EQ(FocusName(), "Edit113");
  EXPECT_EQ(s.Nozzle_MountHeight, 2.9f);
  const size_t seen = services->Messages().size();
  Enter(Tab()->Edit113, "1.5");
  EXPECT_EQ(services->Messages().size(), seen + 1);
  Enter(Tab()->Edit113, "2.2");
  Enter(Tab()->Edit113, "");
  EXPECT_EQ(MessageTexts(*services).back(), "Задайте высоту установки !");
  EXPECT_EQ(s.Nozzle_MountHeight, 2.2f);
  Enter(Tab()->Edit113, "2.2");

  // Two ducts: the gap follows both side distances; one past its wall is refused and stays
  // stored, as on the ceiling.
  s.Nozzle_Mode = 4;
  ShowAgain();
  Enter(Tab()->Edit107, "2");
  Enter(Tab()->Edit108, "-1");
  EXPECT_EQ(MessageTexts(*services).back(), "Определите расстояние от правой стены !");
  EXPECT_EQ(FocusName(), "Edit108");
  EXPECT_EQ(s.Nozzle_X2, -1);
  EXPECT_EQ(s.Nozzle_DuctGap, 9);
  Enter(Tab()->Edit108, "3");
  EXPECT_EQ(s.Nozzle_DuctGap, 5);
  Enter(Tab()->Edit28, "35");
  EXPECT_EQ(MessageTexts(*services).back(), "Максимальное значение угла установки 30° !");
  EXPECT_EQ(s.Nozzle_InstallAngle, 35);
  EXPECT_EQ(FocusName(), "Edit28");
}

// "Вычислить" shows the first failed check, or opens the results of the mode; the notice of
// close parallel jets comes before the results of one wall.
TEST_F(NozzleTabTest, CalculateChecksThenOpensTheResultsOfTheMode) {
  ProjectState& s = State();
  s.Nozzle_SizeIndex = 3;
  s.Nozzle_DuctDiameterIndex = 8;
  PlaceRow(0);
  s.Nozzle_JetAngle = 35;
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button27), "");
  EXPECT_EQ(MessageTexts(*services),
            Texts{"Угол выпуска струи для охлаждения должен быть в пределах от -10° дo 30° !"});
  EXPECT_EQ(FocusName(), "Edit106");
  // The angle typed again; the click leaves the edit first.
  Tab()->Edit106->setText("0");

  struct Case {
    int line;
    int mode;
    const char* window;
  };
  const Case cases[] = {{__LINE__, 0, "TForm37"}, {__LINE__, 1, "TForm37"},
                        {__LINE__, 2, "TForm39"}, {__LINE__, 3, ""},
                        {__LINE__, 4, ""},        {__LINE__, 3, "TForm40"},
                        {__LINE__, 4, "TForm40"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PlaceRow(c.mode);
    if (c.mode == 2) s.Nozzle_MountHeight = 3;
    // The second time the ducts blow 150 l/s a nozzle.
    if (*c.window != 0 && c.mode >= 3) s.Nozzle_FlowPerNozzle = 150;
    EXPECT_EQ(Opens(Tab()->Button27), c.window);
  }
  // The walls' and the ceiling's windows draw their sections as they open: this row's outlet is
  // too slow for one wall and for the ceiling. The ducts refuse it before their window opens.
  const char* slow = "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !";
  EXPECT_EQ(MessageTexts(*services),
            (Texts{"Угол выпуска струи для охлаждения должен быть в пределах от -10° дo 30° !",
                   slow, slow, slow, slow}));
  s.Nozzle_FlowPerNozzle = 0;

  // Mode 0 with 0.5 m spacing in the 10 m room: 6.6 m < 10 m gives the notice, then the results.
  PlaceRow(0);
  s.Nozzle_nb = 11;
  s.Nozzle_db = 0.5f;
  EXPECT_EQ(Opens(Tab()->Button27), "TForm37");
  ASSERT_EQ(services->Messages().size(), 7u);
  EXPECT_EQ(services->Messages()[5].text,
            "Из-за взаимодействия параллельных струй действительная длина выброса струи больше "
            "чем расчетная !");
  EXPECT_EQ(services->Messages()[5].caption, "Информация ");

  // Opposite ducts on one line (both 5 m from their walls) have no jet to compute: refused,
  // with the focus on X1.
  PlaceRow(4);
  s.Nozzle_X1 = 5;
  s.Nozzle_X2 = 5;
  s.Nozzle_DuctGap = 0;
  s.Nozzle_FlowPerNozzle = 150;
  ShowAgain();
  EXPECT_EQ(Opens(Tab()->Button27), "");
  ASSERT_EQ(services->Messages().size(), 8u);
  EXPECT_EQ(services->Messages()[7].text.rfind("Минимальное расстояние между воздуховодами ", 0),
            0u);
  EXPECT_EQ(FocusName(), "Edit107");
}

// A one-duct jet aimed at the room's far bottom corner, its mounting height typed as 2.0990,
// 2.1040 and 2.1095 m: the results page shows a velocity at the zone's edge and at the floor
// at every height, where between 2.1005 and 2.1080 m both were "< 0.10м/с".
TEST_F(NozzleTabTest, AJetIntoTheRoomsCornerShowsItsVelocitiesAtEveryHeight) {
  ProjectState& s = State();
  // The duct 0.5 m from its wall, the least its edit takes, and the room 8 cm longer than the
  // issue's, so that the far wall stays 3.64 m away: the same jet.
  s.Room_Length = 4.140f;
  s.Room_Width = 22.793f;
  s.Room_Height = 3.188f;
  s.Room_OccupiedZoneHeight = 1.498f;
  s.Room_Temperature = 25.03f;
  s.Supply_TemperatureK = 291.68f;
  s.Room_AllowedVelocity = 0.457f;
  s.Room_AllowedSoundLevel = 35;
  s.Nozzle_Type = 1;
  s.Nozzle_SizeIndex = 3;
  nozzle::StoreNozzleOutlet(s);
  s.Nozzle_Mode = nozzle::kNozzleOneDuct;
  s.Nozzle_JetAngle = -30;
  s.Nozzle_Mounting = 0;
  s.Nozzle_DuctDiameterIndex = 7;
  s.Nozzle_DuctDiameter = nozzle::DuctDiameterOf(7);
  s.Nozzle_X1 = 0.500f;
  s.Nozzle_X2 = 3.640f;
  s.Nozzle_X3 = 2.679f;
  s.Nozzle_X4 = 13.895f;
  s.Nozzle_nb = 2;
  s.Nozzle_db = 6.219f;
  s.Nozzle_MountHeight = 2.1f;
  s.Air_Flow = 2 * 72.638f;
  s.Nozzle_FlowPerNozzle = 72.638f;
  platform::SetProgramFolder(air_testing::SampleDataFolder());  // the shipped product data
  OpenDesignForm();  // the room tab shows the room and stores it again as the page changes
  ShowTab();
  struct Case {
    const char* mount;
    const char* vH1;
    const char* vH2;
  };
  const Case cases[] = {{"2.0990", "vH1 = 5.14м/с", "vH2 = 1.51м/с"},
                        {"2.1040", "vH1 = 5.09м/с", "vH2 = 1.50м/с"},
                        {"2.1095", "vH1 = 5.04м/с", "vH2 = 1.50м/с"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mount);
    Enter(Tab()->Edit113, c.mount);
    air_testing::ModalScript script;
    std::string text;
    script.Then([&](QWidget* w) {
      auto* results = qobject_cast<NozzleResultsForm*>(w);
      ASSERT_NE(results, nullptr);
      results->PageControl1->SetActivePage(1);  // "Результаты"
      results->TabSheet2Show();
      text = results->Label1->text().toStdString();
      w->close();
    });
    air_testing::Click(Tab()->Button27);
    QApplication::processEvents();
    ASSERT_EQ(script.Pending(), 0) << ::testing::PrintToString(MessageTexts(*services));
    EXPECT_NE(text.find(c.vH1), std::string::npos) << text;
    EXPECT_NE(text.find(c.vH2), std::string::npos) << text;
  }
}

// "Вид размещения" opens the view once the placement adds up and lies in the room.
TEST_F(NozzleTabTest, PlacementViewOnlyForAConsistentPlacement) {
  ProjectState& s = State();
  PlaceRow(4);
  s.Nozzle_DuctGap = 4.9f;
  ShowTab();
  EXPECT_EQ(Opens(Tab()->Button31), "");
  EXPECT_EQ(MessageTexts(*services), Texts{"Несогласованное размещение !"});
  s.Nozzle_DuctGap = 5;
  EXPECT_EQ(Opens(Tab()->Button31), "TForm38");
  EXPECT_EQ(services->Messages().size(), 1u);
  // A nozzle past the upper plan boundary, its distances adding up, is not drawn either.
  PlaceRow(0);
  s.Nozzle_X3 = 7;
  s.Nozzle_X4 = -1;
  s.Nozzle_nb = 1;
  s.Nozzle_db = 0;
  EXPECT_EQ(Opens(Tab()->Button31), "");
  EXPECT_EQ(MessageTexts(*services).back(),
            "Минимальное расстояние от верхней стены (по плану) до сопла - 0,1м !");
  EXPECT_EQ(FocusName(), "Edit110");
}

// At 96 ppi the placement and installation sketches are drawn at the size of their box.
TEST_F(NozzleTabTest, SketchesShowWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  OpenDesignForm();
  PlaceRow(3);
  ShowTab();
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit109));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*Tab()->Image6, QColor(128, 0, 0)));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit28));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*Tab()->Image6, QColor(200, 0, 0)));
}

// The sketch of the mode while the focus is in the placement panel, the installation sketch
// while the angle on the duct is typed, the type's picture otherwise.
TEST_F(NozzleTabTest, SketchesInThePicture) {
  PlaceRow(3);
  ShowTab();
  ASSERT_EQ(Centre(), QColor(0, 0, 200));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit109));
  const QImage sketch = Tab()->Image6->Snapshot();
  EXPECT_EQ(sketch.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(sketch.pixelColor(100, 8), QColor(128, 0, 0));      // the frame's top edge
  EXPECT_EQ(sketch.pixelColor(52, 30), QColor(192, 192, 192));  // the duct
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit106));
  EXPECT_EQ(Centre(), QColor(0, 0, 200));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit111));
  EXPECT_EQ(Tab()->Image6->Snapshot(), sketch);

  // The 260 × 130 sketch stretched to (2, 2)–(259, 2.62 + 256.76/2).
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit28));
  const QImage installation = Tab()->Image6->Snapshot();
  EXPECT_EQ(installation.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(installation.pixelColor(100, 60), QColor(200, 0, 0));
  EXPECT_EQ(installation.pixelColor(100, 140), QColor(Qt::white));
  ASSERT_TRUE(platform::MoveFocus(Tab()->Edit106));
  EXPECT_EQ(Centre(), QColor(0, 0, 200));
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

TEST(NozzleWindowsLayout, ResultWindowsMatchTheirReferences) {
  air_testing::ScopedScriptedServices services;
  TForm37 walls(nullptr);
  EXPECT_TRUE(
      air_testing::MatchesReference(air_testing::DumpWidgetTree(&walls),
                                    "design/forms/nozzle/testdata/wall_nozzle_results_form.ref"));
  TForm38 plan(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&plan),
                                            "design/forms/nozzle/testdata/nozzle_plan_form.ref"));
}

}  // namespace
}  // namespace nozzle_tab_test
}  // namespace mur5
