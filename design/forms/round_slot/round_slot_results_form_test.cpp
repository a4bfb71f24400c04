// The round slot diffusers' results window, its plan and its jet-type picture as a user opens
// them, over a cooled design of one RTB-13/2 duct in a 10 × 6 × 4 m room, with a constant loss
// table and plain-colour jet pictures in a temporary program folder.
#include "design/forms/round_slot/round_slot_results_form.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/round_slot/round_slot_result_text.h"
#include "design/forms/round_slot/round_slot_plan_form.h"
#include "design/forms/terminal_windows/jet_type_form.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace round_slot_results_form_test {
namespace {

using air_testing::kBlue;
using air_testing::kMaroon;
using air_testing::kRed;

// One 0.2 m duct 3.5 m up, 5 m from both walls, two RTB-13/2 of 1 m on it; 100 l/s at 16 °C
// into a room at 22 °C.
void SetRoundSlotDesign(ProjectState& s) {
  s = ProjectState{};
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_ReverberationTime = 1;
  s.Air_Flow = 100;
  s.DuctDiffuser_SizeIndex = 1;
  s.DuctDiffuser_FlowPerMetre = 50;
  s.DuctDiffuser_Length = 1;
  s.DuctDiffuser_Diameter = 0.2f;
  s.DuctDiffuser_MountHeight = 3.5f;
  s.DuctDiffuser_X1 = 5;
  s.DuctDiffuser_X2 = 5;
  s.DuctDiffuser_X3 = 2;
  s.DuctDiffuser_X4 = 2;
  s.DuctDiffuser_db = 2;
  s.DuctDiffuser_nl = 1;
  s.DuctDiffuser_nb = 2;
}

using air_testing::PixelsOf;

class RoundSlotResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt",
                                      {air_testing::RampTable("RTB13_dpt", 19, 14, 1, 0, 0)});
    SetRoundSlotDesign(State());
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  // The results page as the window builds it.
  static std::string ResultsText(TForm34& form) {
    EXPECT_TRUE(form.PageControl1->SetActivePage(form.TabSheet2));
    return form.Label1->text().toStdString();
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

// The window opens on the section of its mode when the mode fits the temperatures; the
// rotation controls are hidden in every mode, the readout written only in modes 0 and 1.
TEST_F(RoundSlotResultsTest, OpensOnTheSectionOfItsMode) {
  struct Case {
    int line;
    int mode;
    float supply;  // K
    QColor jet;    // the jets' colour, or white for no picture
    const char* readout;
  } cases[] = {
      {__LINE__, 0, 289, kBlue, "0 °"},
      {__LINE__, 1, 289, kBlue, "0 °"},
      {__LINE__, 2, 289, kBlue, ""},
      {__LINE__, 3, 289, kBlue, ""},
      {__LINE__, 4, 305, kRed, ""},
      {__LINE__, 4, 295, Qt::white, ""},  // equal temperatures cool: no heating picture
      {__LINE__, 0, 305, Qt::white, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State().DuctDiffuser_Mode = c.mode;
    State().Supply_TemperatureK = c.supply;
    State().DuctDiffuser_Radius = State().DuctDiffuser_JetX = 0;
    auto form = air_testing::OpenForm<TForm34>(nullptr);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    if (c.jet == Qt::white) {
      EXPECT_EQ(PixelsOf(*form->Image1, Qt::white), 890 * 506);
    } else {
      EXPECT_GT(PixelsOf(*form->Image1, c.jet), 50);
    }
    // The window keeps the scratch values its drawing leaves, as the page does.
    EXPECT_EQ(State().DuctDiffuser_Radius > 0, c.jet != Qt::white);
    EXPECT_EQ(State().DuctDiffuser_JetX != 0, c.jet == kRed);
    EXPECT_TRUE(form->TrackBar5->isHidden());
    EXPECT_TRUE(form->Label3->isHidden());
    EXPECT_TRUE(form->StaticText1->isHidden());
    EXPECT_EQ(form->StaticText1->text().toStdString(), c.readout);
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_TRUE(form->Button5->isEnabled());
  }
  EXPECT_TRUE(services->Messages().empty());
}

// Leaving the section and coming back draws the same picture; the track bar turns the cross of
// the one-sided modes only; a mode outside the list keeps its controls and draws nothing.
TEST_F(RoundSlotResultsTest, TrackBarTurnsTheOneSidedModesOnly) {
  State().DuctDiffuser_Angle = 0;
  auto form = air_testing::OpenForm<TForm34>(nullptr);
  const QImage first = form->Image1->Snapshot();
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(form->Image1->Snapshot(), first);
  form->TrackBar5->setValue(30);
  EXPECT_EQ(State().DuctDiffuser_Angle, 30);
  EXPECT_EQ(form->StaticText1->text().toStdString(), "30 °");
  EXPECT_NE(form->Image1->Snapshot(), first);

  State().DuctDiffuser_Mode = 2;
  State().DuctDiffuser_Angle = 0;
  auto two = air_testing::OpenForm<TForm34>(nullptr);
  two->TrackBar5->setValue(20);
  EXPECT_EQ(State().DuctDiffuser_Angle, 0);

  State().DuctDiffuser_Mode = 7;
  auto other = air_testing::OpenForm<TForm34>(nullptr);
  EXPECT_FALSE(other->TrackBar5->isHidden());
  other->TrackBar5->setValue(20);
  EXPECT_EQ(State().DuctDiffuser_Angle, 0);
  EXPECT_EQ(PixelsOf(*other->Image1, Qt::white), 890 * 506);
}

// The results of a section that was not drawn (supply air 0.3 K warmer than the room: no
// picture in mode 0, yet a jet that reaches the wall) are those of the duct's own radius,
// whatever an earlier picture left as the radius.
TEST_F(RoundSlotResultsTest, ResultsDoNotHangOnAStaleRadius) {
  State().Supply_TemperatureK = 295.3f;
  const std::string own = round_slot::RoundSlotResultsPageOf(State())->text;
  State().DuctDiffuser_Radius = 3;
  auto form = air_testing::OpenForm<TForm34>(nullptr);
  EXPECT_EQ(PixelsOf(*form->Image1, Qt::white), 890 * 506);
  EXPECT_EQ(ResultsText(*form), own);
  EXPECT_NE(own.find("vH1 = "), std::string::npos) << own;
  // The velocities do hang on the height of the duct's underside: a wider duct on the same
  // axis gives others.
  ProjectState wider = State();
  wider.DuctDiffuser_Diameter = 0.6f;
  const auto ownJets = round_slot::RoundSlotCoolingJetsOf(State());
  const auto widerJets = round_slot::RoundSlotCoolingJetsOf(wider);
  ASSERT_TRUE(ownJets && widerJets);
  EXPECT_NE(ownJets->first.vH1, widerJets->first.vH1);
}

// The page shows the text, then warns when the room is louder than allowed (each showing
// again); the legend is the same in every mode.
TEST_F(RoundSlotResultsTest, ResultsWarnWhenTooLoudAndTheLegendFollows) {
  for (float allowed : {100.0f, 0.0f}) {
    SCOPED_TRACE(allowed);
    State().Room_AllowedSoundLevel = allowed;
    const size_t from = services->Messages().size();
    auto form = air_testing::OpenForm<TForm34>(nullptr);
    const std::string text = ResultsText(*form);
    EXPECT_TRUE(text.starts_with("Тип воздухораспределителя :   RTB-13/2\n")) << text;
    EXPECT_NE(text.find("LpA = "), std::string::npos);
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    ResultsText(*form);
    if (allowed > 0) {
      EXPECT_EQ(services->Messages().size(), from);
      continue;
    }
    ASSERT_EQ(services->Messages().size(), from + 2);
    EXPECT_EQ(services->Messages()[from].text, round_slot::kRoundSlotLoudnessWarning);
    EXPECT_EQ(services->Messages()[from].caption, "Предупреждение");
    EXPECT_EQ(services->Messages()[from].icon, platform::MsgIcon::Warning);
  }
  for (int mode : {0, 4}) {
    State().DuctDiffuser_Mode = mode;
    auto form = air_testing::OpenForm<TForm34>(nullptr);
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
    EXPECT_EQ(form->Label2->text().toStdString(), round_slot::RoundSlotLegendText());
  }
}

// "Расстояние проникания для отопления" tells the throw of mode 4 only.
TEST_F(RoundSlotResultsTest, HeatingThrowMessageInModeFourOnly) {
  State().DuctDiffuser_Mode = 4;
  State().Supply_TemperatureK = 305;
  auto form = air_testing::OpenForm<TForm34>(nullptr);
  form->PenetrationDistance1->trigger();
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text, *round_slot::RoundSlotHeatingThrowMessage(State()));
  EXPECT_EQ(services->Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(services->Messages()[0].icon, platform::MsgIcon::Warning);
  const std::string text = ResultsText(*form);
  EXPECT_NE(text.find("h1max = "), std::string::npos);
  EXPECT_EQ(text.find("vH1"), std::string::npos);

  State().DuctDiffuser_Mode = 0;
  State().Supply_TemperatureK = 289;
  auto cooling = air_testing::OpenForm<TForm34>(nullptr);
  cooling->PenetrationDistance1->trigger();
  EXPECT_EQ(services->Messages().size(), 1u);
}

// The menu's items in order; the plan and the picture open modally over the window, and the
// section stays as it was.
TEST_F(RoundSlotResultsTest, ThePictureMenuOpensThePlanAndTheJetType) {
  auto form = air_testing::OpenForm<TForm34>(nullptr);
  const QImage before = form->Image1->Snapshot();
  const QList<QAction*> items = form->PopupMenu1->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text().toStdString(), "Расстояние проникания для отопления");
  EXPECT_EQ(items[1]->text().toStdString(), "Размещение диффузоров");
  EXPECT_EQ(items[2]->text().toStdString(), "Тип струи");
  EXPECT_EQ(form->Image1->toolTip().toStdString(), "Нажмите правую кнопку мыши !");
  air_testing::ModalScript script;
  std::vector<std::string> opened;
  auto record = [&](QWidget* w) {
    opened.push_back(w->objectName().toStdString());
    EXPECT_EQ(w->parentWidget(), form.get());
    w->close();
  };
  script.Then(record);
  script.Then(record);
  items[1]->trigger();
  items[2]->trigger();
  QApplication::processEvents();
  EXPECT_EQ(opened, (std::vector<std::string>{"TForm35", "TForm36"}));
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_EQ(form->Image1->Snapshot(), before);
}

// On a 96-ppi screen the section and the plan show whole, and the text pages keep their texts
// clear of the page's edges and buttons.
TEST_F(RoundSlotResultsTest, PagesAndPlanShowWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  State().DuctDiffuser_Mode = 2;
  State().Criteria_SoundIncrease = 3;
  auto form = air_testing::OpenForm<TForm34>(nullptr);
  EXPECT_TRUE(air_testing::ShowsWholePicture(*form->Image1, kMaroon));
  for (auto [page, label] :
       {std::pair{form->TabSheet2, form->Label1}, std::pair{form->TabSheet3, form->Label2}}) {
    ASSERT_TRUE(form->PageControl1->SetActivePage(page));
    air_testing::SaveScreenshot(*label);
    const QRect text = label->geometry();
    EXPECT_TRUE(page->rect().contains(text)) << label->objectName().toStdString();
    EXPECT_LT(text.bottom(), form->Button2->geometry().top());
  }
  auto plan = air_testing::OpenForm<TForm35>(nullptr);
  EXPECT_TRUE(air_testing::ShowsWholePicture(*plan->Image1, kMaroon));
}

// The plan's labels and the slot geometry it stores.
TEST_F(RoundSlotResultsTest, PlanShowsThePlacementValues) {
  State().DuctDiffuser_Radius = 0;
  State().DuctDiffuser_dl = 4.25f;
  auto plan = air_testing::OpenForm<TForm35>(nullptr);
  std::string labels;
  for (QLabel* l : {plan->Label1, plan->Label2, plan->Label3, plan->Label4, plan->Label5,
                    plan->Label6, plan->Label7, plan->Label8}) {
    labels += l->text().toStdString() + " ";
  }
  EXPECT_EQ(labels, "X1=5.00м X2=5.00м X3=2.00м X4=2.00м nl=1 nb=2 dl=4.25м db=2.00м ");
  EXPECT_FLOAT_EQ(State().DuctDiffuser_Radius, 0.1f);
  EXPECT_FLOAT_EQ(State().DuctDiffuser_SpreadAngle, 0.235f);
  EXPECT_GT(PixelsOf(*plan->Image1, QColor(192, 192, 192)), 100);  // the duct
}

// Plain-colour fixture pictures, smaller than the window, so that its centre tells which one
// it shows.
TEST_F(RoundSlotResultsTest, JetTypeShowsThePictureOfTheMode) {
  const std::pair<const char*, QRgb> pictures[] = {{"Dis3.bmp", 0x0000c8},
                                                   {"Dis2.bmp", 0x00c800},
                                                   {"Dis9.bmp", 0xc800c8},
                                                   {"Dis1.bmp", 0xc8c800},
                                                   {"Dis4.bmp", 0x00c8c8}};
  for (const auto& [file, colour] : pictures) {
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(m_dir.File(file)), "BMP"));
  }
  struct Case {
    int mode;
    const char* caption;
    QColor centre;
  } cases[] = {
      {0, "Направление подачи струи: c", QColor(0x0000c8)},
      {1, "Направление подачи струи: b", QColor(0x00c800)},
      {2, "Направление подачи струи: b,c", QColor(0xc800c8)},
      {3, "Направление подачи струи: a", QColor(0xc8c800)},
      {4, "Направление подачи струи: d", QColor(0x00c8c8)},
      {5, "Тип струи", QColor(Qt::white)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    State().DuctDiffuser_Mode = c.mode;
    auto form = air_testing::OpenForm<TForm36>(nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), c.caption);
    const QImage shown = form->Image1->Snapshot();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.centre);
  }
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

TEST(RoundSlotWindowsLayout, WindowsMatchTheirReferences) {
  air_testing::ScopedScriptedServices services;
  TForm34 results(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(
      air_testing::DumpWidgetTree(&results),
      "design/forms/round_slot/testdata/round_slot_results_form.ref"));
  TForm35 plan(nullptr);
  EXPECT_TRUE(
      air_testing::MatchesReference(air_testing::DumpWidgetTree(&plan),
                                    "design/forms/round_slot/testdata/round_slot_plan_form.ref"));
  TForm36 jetType(nullptr);
  EXPECT_TRUE(
      air_testing::MatchesReference(air_testing::DumpWidgetTree(&jetType),
                                    "design/forms/round_slot/testdata/round_slot_jet_type.ref"));
}

}  // namespace
}  // namespace round_slot_results_form_test
}  // namespace mur5
