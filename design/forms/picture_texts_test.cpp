// Every picture window of the program as a user opens it on a 96-ppi screen: the texts of its
// picture, measured with the faces the screen shows, are at least the legible floor and the
// picture's own share of its width high, lie inside the picture and neither overlap nor touch.
// The suite runs again at device pixel ratio 2 (mur5_forms_test_scaled), where the picture has
// twice the pixels and the floor doubles with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "design/forms/ceiling/ceiling_plan_form.h"
#include "design/forms/ceiling/ceiling_results_form.h"
#include "design/forms/grille/grille_results_form.h"
#include "design/forms/grille/plan_view_form.h"
#include "design/forms/nozzle/duct_nozzle_results_form.h"
#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/forms/nozzle/ceiling_nozzle_results_form.h"
#include "design/forms/nozzle/wall_nozzle_results_form.h"
#include "design/forms/round_slot/round_slot_plan_form.h"
#include "design/forms/round_slot/round_slot_results_form.h"
#include "design/forms/slot/slot_views.h"
#include "design/forms/variable/variable_plan_form.h"
#include "design/grille/blade_angle.h"
#include "design/grille/jet_test_designs.h"
#include "design/grille/placement_sketch.h"
#include "design/nozzle/nozzle_sketch.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/project/project_state.h"
#include "design/slot/slot_test_fixture.h"
#include "design/terminal/legend_sketch.h"
#include "design/variable/thermostat_curves.h"
#include "platform/core/program_folder.h"
#include "platform/qt/geometry.h"
#include "platform/qt/image_box.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace picture_texts_test {
namespace {

// One room for every family, 10 × 6 × 4 m, cooled from 22 °C with 16 °C air, and each family's
// own placement in it: two grilles, two ceiling diffusers, two DE-11 diffusers, the slot tests'
// placement, one RTB-13/2 duct with two diffusers and the nozzle tests' row of two nozzles.
ProjectState Design() {
  ProjectState s = testing::NozzleRowDesign();
  const ProjectState slotRoom = slot::SlotPlacementRoom();
  s.SlotDiffuser_Type = slotRoom.SlotDiffuser_Type;
  s.SlotDiffuser_SlotCountIndex = slotRoom.SlotDiffuser_SlotCountIndex;
  s.SlotDiffuser_Length = slotRoom.SlotDiffuser_Length;
  s.SlotDiffuser_nl = slotRoom.SlotDiffuser_nl;
  s.SlotDiffuser_nb = slotRoom.SlotDiffuser_nb;
  s.SlotDiffuser_X1 = slotRoom.SlotDiffuser_X1;
  s.SlotDiffuser_X2 = slotRoom.SlotDiffuser_X2;
  s.SlotDiffuser_X3 = slotRoom.SlotDiffuser_X3;
  s.SlotDiffuser_X4 = slotRoom.SlotDiffuser_X4;
  s.SlotDiffuser_dl = slotRoom.SlotDiffuser_dl;
  s.SlotDiffuser_db = slotRoom.SlotDiffuser_db;
  s.SlotDiffuser_MountHeight = slotRoom.SlotDiffuser_MountHeight;
  s.SlotDiffuser_WallSide = 1;
  s.Room_AllowedSoundLevel = 35;
  s.Grille_Regulator = 1;
  s.Grille_Opening = 100;
  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_A0 = 0.05f;
  s.Grille_MountHeight = 2.5f;
  s.Grille_FlowPerGrille = 100;
  s.Grille_nb = 2;
  s.Grille_db = 3;
  s.Grille_X3 = 1.5f;
  s.Diffuser_Type = 1;
  s.Diffuser_FlowPerDiffuser = 90;
  s.Diffuser_Opening = 100;
  s.Diffuser_nl = 2;
  s.Diffuser_nb = 1;
  s.Diffuser_dl = 3;
  s.Diffuser_X1 = s.Diffuser_X2 = 3.5f;
  s.Diffuser_X3 = s.Diffuser_X4 = 3;
  s.VarDiffuser_nl = 2;
  s.VarDiffuser_nb = 1;
  s.VarDiffuser_dl = 3;
  s.VarDiffuser_X1 = s.VarDiffuser_X2 = 3.5f;
  s.VarDiffuser_X3 = s.VarDiffuser_X4 = 3;
  s.VarDiffuser_MountHeight = 3;
  s.DuctDiffuser_SizeIndex = 1;
  s.DuctDiffuser_FlowPerMetre = 50;
  s.DuctDiffuser_Length = 1;
  s.DuctDiffuser_Diameter = 0.2f;
  s.DuctDiffuser_MountHeight = 3.5f;
  s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 5;
  s.DuctDiffuser_X3 = s.DuctDiffuser_X4 = 2;
  s.DuctDiffuser_db = 2;
  s.DuctDiffuser_nl = 1;
  s.DuctDiffuser_nb = 2;
  return s;
}

class PictureTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    testing::WriteNozzleTables(m_dir.Path(), 20);
    grille::WriteConstantGrilleTables(m_dir.Path());
    air_testing::WriteProductDatabase(m_dir.Path(), "UB1lp",
                                      {air_testing::RampTable("UB1V3_rel", 4, 8, 0, 2, -1)});
    air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt",
                                      {air_testing::RampTable("RTB13_dpt", 19, 14, 1, 0, 0)});
    m_services->SetPixelsPerInch(96);
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices m_services;
};

// Opens a window of class Form and hands back its picture box, the window kept in `open`.
template <class Form>
platform::ImageBox* Open(std::unique_ptr<QWidget>& open) {
  auto form = air_testing::OpenForm<Form>(nullptr);
  platform::ImageBox* box = form->Image1;
  open = std::move(form);
  return box;
}

// A picture box of the design form's tabs (262 × 214 at 120 ppi) in a window of its own,
// showing `drawing`.
std::function<platform::ImageBox*(std::unique_ptr<QWidget>&)> Sketch(
    const char* name, std::function<void(platform::Canvas&)> drawing) {
  return [name, drawing](std::unique_ptr<QWidget>& open) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(name);
    auto* box = new platform::ImageBox(platform::Px(262), platform::Px(214), window.get());
    box->setObjectName("Image");
    window->resize(box->size());
    EXPECT_TRUE(air_testing::ShowActive(window.get()));
    box->SetDrawing(drawing);
    open = std::move(window);
    return box;
  };
}

TEST_F(PictureTextsTest, EveryPictureWindowsTextsAreReadableAndApart) {
  struct Window {
    int line;
    const char* name;
    std::function<void(ProjectState&)> design;  // what the window needs beyond Design()
    std::function<platform::ImageBox*(std::unique_ptr<QWidget>&)> open;
    double leastOfWidth;  // the smallest text height the picture gives, of its width
  };
  const auto mode = [](int m) { return [m](ProjectState& s) { s.Nozzle_Mode = m; }; };
  const auto none = [](ProjectState&) {};
  // The plans and views number their axes in 8/900 of their width.
  constexpr double kPlanNumbers = 8.0 / 900;
  const Window windows[] = {
      {__LINE__, "grille plan TForm9", none, Open<TForm9>, kPlanNumbers},
      {__LINE__, "variable plan TForm27", none, Open<TForm27>, kPlanNumbers},
      {__LINE__, "ceiling plan TForm28", none, Open<TForm28>, kPlanNumbers},
      {__LINE__, "slot ceiling plan TForm31", none, Open<TForm31>, kPlanNumbers},
      {__LINE__, "slot wall view TForm32", none, Open<TForm32>, kPlanNumbers},
      {__LINE__, "round slot plan TForm35", none, Open<TForm35>, kPlanNumbers},
      {__LINE__, "nozzle wall view TForm38", mode(0), Open<TForm38>, kPlanNumbers},
      {__LINE__, "nozzle ceiling plan TForm38", mode(2), Open<TForm38>, kPlanNumbers},
      {__LINE__, "nozzle one-duct plan TForm38", mode(3), Open<TForm38>, kPlanNumbers},
      {__LINE__, "nozzle two-duct plan TForm38", mode(4), Open<TForm38>, kPlanNumbers},
      {__LINE__, "grille section TForm8", none, Open<TForm8>, 0},
      {__LINE__, "ceiling section TForm23", none, Open<TForm23>, 0},
      {__LINE__, "round slot section TForm34", none, Open<TForm34>, 0},
      {__LINE__, "wall nozzle section TForm37", mode(0), Open<TForm37>, 0},
      {__LINE__, "opposite wall nozzles TForm37", mode(1), Open<TForm37>, 0},
      {__LINE__, "ceiling nozzle section TForm39", mode(2), Open<TForm39>, 0},
      {__LINE__, "duct nozzle section TForm40", mode(3), Open<TForm40>, 0},
      {__LINE__, "two-duct nozzle section TForm40", mode(4), Open<TForm40>, 0},
      // The design form's sketches, their labels 7/262 of the picture.
      {__LINE__, "placement sketch", none,
       Sketch("PlacementSketch", [](platform::Canvas& c) { grille::DrawPlacementSketch(c); }),
       7.0 / 262},
      {__LINE__, "legend of squares", none,
       Sketch("LegendSquares",
              [](platform::Canvas& c) {
                terminal::DrawLegendSketch(c, terminal::LegendKind::Squares);
              }),
       7.0 / 262},
      {__LINE__, "legend of slots", none,
       Sketch(
           "LegendSlots",
           [](platform::Canvas& c) { terminal::DrawLegendSketch(c, terminal::LegendKind::Slots); }),
       7.0 / 262},
      {__LINE__, "legend of ducts", none,
       Sketch(
           "LegendDucts",
           [](platform::Canvas& c) { terminal::DrawLegendSketch(c, terminal::LegendKind::Ducts); }),
       7.0 / 262},
      // The grille tab's blade characteristic, in the same box: its own texts, the floor only.
      {__LINE__, "blade characteristic", none,
       Sketch("BladeCharacteristic",
              [](platform::Canvas& c) { grille::Grille_CharacteristicCurve(c, 294, -13); }),
       0},
      {__LINE__, "thermostat characteristic", none,
       Sketch(
           "ThermostatCharacteristic",
           [](platform::Canvas& c) { (void)variable::Diffuser_CharacteristicCurves(State(), c); }),
       0},
      {__LINE__, "nozzle sketch, one wall", none,
       Sketch("NozzleSketch0", [](platform::Canvas& c) { nozzle::DrawNozzleSketch(c, 0); }),
       7.0 / 262},
      {__LINE__, "nozzle sketch, ceiling", none,
       Sketch("NozzleSketch2", [](platform::Canvas& c) { nozzle::DrawNozzleSketch(c, 2); }),
       7.0 / 262},
      {__LINE__, "nozzle sketch, one duct", none,
       Sketch("NozzleSketch3", [](platform::Canvas& c) { nozzle::DrawNozzleSketch(c, 3); }),
       7.0 / 262},
      {__LINE__, "nozzle sketch, two ducts", none,
       Sketch("NozzleSketch4", [](platform::Canvas& c) { nozzle::DrawNozzleSketch(c, 4); }),
       7.0 / 262},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(::testing::Message() << w.line << " " << w.name);
    State() = Design();
    w.design(State());
    std::unique_ptr<QWidget> open;
    platform::ImageBox* box = w.open(open);
    ASSERT_NE(box, nullptr);
    air_testing::SaveScreenshot(*box);
    EXPECT_TRUE(air_testing::TextsReadableAndApart(*box, w.leastOfWidth));
    EXPECT_TRUE(air_testing::TextInkReadable(*box));
  }
}

}  // namespace
}  // namespace picture_texts_test
}  // namespace mur5
