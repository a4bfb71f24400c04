// The families of the design sweep: a working design of each mode, the stored values an input
// may overwrite, and the tab's check followed by every entry point of the family's windows.
#include "fuzz/design_sweep.h"

#include <cstdlib>

#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_plan_view.h"
#include "design/grille/grille_report.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/grille_validation.h"
#include "design/nozzle/ceiling/ceiling_nozzle_picture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_report.h"
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"
#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/duct/duct_nozzle_picture.h"
#include "design/nozzle/duct/duct_nozzle_report.h"
#include "design/nozzle/duct/duct_nozzle_results_text.h"
#include "design/nozzle/nozzle_checks.h"
#include "design/nozzle/nozzle_plan.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall/wall_nozzle_picture.h"
#include "design/nozzle/wall/wall_nozzle_report.h"
#include "design/nozzle/wall/wall_nozzle_results_text.h"
#include "design/report/report_page.h"
#include "design/round_slot/round_slot_checks.h"
#include "design/round_slot/round_slot_plan.h"
#include "design/round_slot/round_slot_report.h"
#include "design/round_slot/round_slot_result_text.h"
#include "design/round_slot/round_slot_section.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/section/section_target.h"
#include "design/slot/slot_checks.h"
#include "design/slot/slot_plan.h"
#include "design/slot/slot_report.h"
#include "design/slot/slot_results.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_types.h"
#include "design/ceiling/ceiling_report.h"
#include "design/ceiling/ceiling_result_text.h"
#include "design/ceiling/ceiling_section.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_report.h"
#include "design/swirl/swirl_results.h"
#include "design/swirl/swirl_selection.h"
#include "design/terminal/diffuser_plan.h"
#include "design/terminal/diffuser_types.h"
#include "design/terminal/diffuser_validation.h"
#include "design/variable/de11_report.h"
#include "design/variable/de11_result_text.h"
#include "design/variable/va8_report.h"
#include "design/variable/va8_result_text.h"
#include "design/variable/var_diffuser_checks.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/variable_plan.h"
#include "fuzz/fuzz_support.h"
#include "platform/core/program_folder.h"

namespace air_fuzz {
namespace {

using mur5::ProjectState;

constexpr int kSectionWidth = 890, kSectionHeight = 506;  // the results windows' pictures
constexpr int kPlanWidth = 900, kPlanHeight = 543;        // "Вид размещения"
constexpr int kPageWidth = 4800, kPageHeight = 6800;      // a printed page

template <typename T>
void ShowError(SweepProbe& probe, const platform::Result<T>& r, const char* where) {
  if (!r) probe.Text(platform::DescribeError(r.error()), where);
}

void ShowMessage(SweepProbe& probe, const std::optional<platform::FailedCheck>& m,
                 const char* where) {
  if (m) probe.Text(m->text, where);
}

void ShowMessage(SweepProbe& probe, const std::optional<std::string>& m, const char* where) {
  if (m) probe.Text(*m, where);
}

using Field = SweepField;

std::vector<Field> CommonFields() {
  return {{&ProjectState::Room_Length},
          {&ProjectState::Room_Width},
          {&ProjectState::Room_Height},
          {&ProjectState::Room_OccupiedZoneHeight},
          {&ProjectState::Room_Temperature},
          {&ProjectState::Supply_TemperatureK},
          {&ProjectState::Room_AllowedVelocity},
          {&ProjectState::Room_AllowedSoundLevel},
          {&ProjectState::Criteria_SoundIncrease},
          {&ProjectState::Criteria_ReverberationTime},
          {&ProjectState::Air_Flow}};
}

// The room of every design: 30 × 12 m and 4 m high with 1.8 m of occupied zone, 22 °C, 0.2 m/s
// and 35 dB(A) allowed.
ProjectState Room() {
  ProjectState s;
  s.Room_Length = 30;
  s.Room_Width = 12;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_SoundIncrease = 3;
  s.Criteria_ReverberationTime = 1;
  s.Air_RatePerArea = 1;
  return s;
}

// ZU-14/4 slot diffusers 2 m long, 4 × 3 of them, 60 l/s per metre.
ProjectState SlotDesign(int mode) {
  ProjectState s = Room();
  s.Supply_TemperatureK = mur5::slot::IsSlotHeatingMode(mode) ? 30 + 273.0f : 16 + 273.0f;
  s.SlotDiffuser_Type = 1;
  s.SlotDiffuser_SlotCountIndex = 3;
  s.SlotDiffuser_Mode = mode;
  s.SlotDiffuser_Length = 2;
  s.SlotDiffuser_FlowPerMetre = 60;
  s.SlotDiffuser_Opening = 100;
  s.SlotDiffuser_nl = mode == 8 ? 1 : 2;
  s.SlotDiffuser_dl = s.SlotDiffuser_nl == 1 ? 0 : 17;  // 2 · 6.5 + 17 = 30 m
  s.SlotDiffuser_X1 = s.SlotDiffuser_X2 = s.SlotDiffuser_nl == 1 ? 15 : 6.5f;
  s.SlotDiffuser_nb = 3;
  s.SlotDiffuser_db = 1;  // 2 · 2 + 3 · 2 + 2 · 1 = 12 m
  s.SlotDiffuser_X3 = s.SlotDiffuser_X4 = 2;
  s.SlotDiffuser_MountHeight = 3.5f;
  return s;
}

std::vector<Field> SlotFields() {
  std::vector<Field> f = CommonFields();
  for (float ProjectState::*m :
       {&ProjectState::SlotDiffuser_FlowPerMetre, &ProjectState::SlotDiffuser_Opening,
        &ProjectState::SlotDiffuser_Length, &ProjectState::SlotDiffuser_dl,
        &ProjectState::SlotDiffuser_db, &ProjectState::SlotDiffuser_X1,
        &ProjectState::SlotDiffuser_X2, &ProjectState::SlotDiffuser_X3,
        &ProjectState::SlotDiffuser_X4, &ProjectState::SlotDiffuser_MountHeight}) {
    f.push_back({m, nullptr});
  }
  for (int ProjectState::*m :
       {&ProjectState::SlotDiffuser_Type, &ProjectState::SlotDiffuser_SlotCountIndex,
        &ProjectState::SlotDiffuser_nl, &ProjectState::SlotDiffuser_nb,
        &ProjectState::SlotDiffuser_WallSide}) {
    f.push_back({nullptr, m});
  }
  return f;
}

std::optional<platform::FailedCheck> CheckSlot(ProjectState& s) {
  return mur5::slot::SlotResultsCheck(s);
}

void RunSlot(ProjectState& s, SweepProbe& probe) {
  s.SlotDiffuser_JetAngle = 0;  // as "Вычислить" opens the window
  probe.Call("slot section", [&] {
    const auto made = probe.NewCanvas(kSectionWidth, kSectionHeight);
    platform::RecordingCanvas& canvas = *made;
    mur5::section::SectionTarget target{
        canvas, mur5::slot::ScreenSlotSectionStyle(canvas.Width(), canvas.Height()),
        mur5::section::PensOfWidth(1)};
    mur5::slot::SlotCases cases;
    ShowMessage(probe, mur5::slot::DrawSlotSection(target, s, cases), "slot section");
    probe.Drawing(canvas, "slot section");
  });
  probe.Call("slot results", [&] {
    ProjectState shown = s;
    auto results = mur5::slot::ComputeSlotResults(shown);
    ShowError(probe, results, "slot results");
    if (results) probe.Text(mur5::slot::SlotResultText(shown, *results), "slot results");
    ShowMessage(probe, mur5::slot::SlotSeparationMessage(shown), "slot separation");
    ShowMessage(probe, mur5::slot::SlotPenetrationMessage(shown), "slot penetration");
  });
  probe.Call("slot view", [&] {
    const auto made = probe.NewCanvas(kPlanWidth, kPlanHeight);
    platform::RecordingCanvas& canvas = *made;
    ProjectState shown = s;
    mur5::slot::StoreSlotFaceSizes(shown);
    if (mur5::slot::IsSlotWallMode(shown.SlotDiffuser_Mode)) {
      (void)mur5::slot::DrawSlotWallView(canvas, shown);
      for (const std::string& t : mur5::slot::SlotWallViewLabels(shown)) probe.Text(t, "slot view");
    } else {
      (void)mur5::slot::DrawSlotCeilingPlan(canvas, shown);
      for (const std::string& t : mur5::slot::SlotCeilingPlanLabels(shown))
        probe.Text(t, "slot plan");
    }
    probe.Drawing(canvas, "slot view");
  });
  probe.Call("slot report", [&] {
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ProjectState printed = s;
    ShowError(probe, mur5::slot::DrawSlotReport(page, printed), "slot report");
    probe.Drawing(canvas, "slot report");
  });
}

// Ducts of 0.9 m (three, 4 m apart, where the mode takes more than one), each with 5
// diffusers of 2 m at 300 l/s·m.
ProjectState RoundSlotDesign(int mode) {
  ProjectState s = Room();
  s.Supply_TemperatureK = mode == 4 ? 30 + 273.0f : 16 + 273.0f;
  s.DuctDiffuser_Mode = mode;
  s.DuctDiffuser_SizeIndex = 13;
  s.DuctDiffuser_Diameter = 0.9f;
  s.DuctDiffuser_Length = 2;
  s.DuctDiffuser_FlowPerMetre = 300;
  s.DuctDiffuser_MountHeight = 3.5f;
  // Modes 0 and 1 take one duct only.
  s.DuctDiffuser_nl = mode < 2 ? 1 : 3;
  s.DuctDiffuser_dl = 4;
  s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = mode < 2 ? 15.0f : 11.0f;  // 2 · 11 + 2 · 4 = 30 m
  s.DuctDiffuser_nb = 5;
  s.DuctDiffuser_db = 0.5f;
  s.DuctDiffuser_X3 = s.DuctDiffuser_X4 = 0.5f;
  s.Air_Flow = static_cast<float>(s.DuctDiffuser_nl) * 5 * 2 * 300;
  return s;
}

std::vector<Field> RoundSlotFields() {
  std::vector<Field> f = CommonFields();
  for (float ProjectState::*m :
       {&ProjectState::DuctDiffuser_FlowPerMetre, &ProjectState::DuctDiffuser_Length,
        &ProjectState::DuctDiffuser_Diameter, &ProjectState::DuctDiffuser_X1,
        &ProjectState::DuctDiffuser_X2, &ProjectState::DuctDiffuser_X3,
        &ProjectState::DuctDiffuser_X4, &ProjectState::DuctDiffuser_dl,
        &ProjectState::DuctDiffuser_db, &ProjectState::DuctDiffuser_MountHeight}) {
    f.push_back({m, nullptr});
  }
  for (int ProjectState::*m :
       {&ProjectState::DuctDiffuser_Series, &ProjectState::DuctDiffuser_SizeIndex,
        &ProjectState::DuctDiffuser_nl, &ProjectState::DuctDiffuser_nb}) {
    f.push_back({nullptr, m});
  }
  return f;
}

std::optional<platform::FailedCheck> CheckRoundSlot(ProjectState& s) {
  return mur5::round_slot::RoundSlotResultsCheck(s);
}

void RunRoundSlot(ProjectState& s, SweepProbe& probe) {
  s.DuctDiffuser_Angle = 0;  // as "Вычислить" opens the window
  probe.Call("round slot section", [&] {
    const auto drawing = mur5::round_slot::RoundSlotSectionOf(s);
    if (!drawing) return;
    const auto made = probe.NewCanvas(kSectionWidth, kSectionHeight);
    platform::RecordingCanvas& canvas = *made;
    mur5::section::SectionTarget target{
        canvas, mur5::round_slot::ScreenRoundSlotSectionStyle(canvas.Width(), canvas.Height()), {}};
    mur5::round_slot::RoundSlotPictureCases cases;
    ShowMessage(probe, mur5::round_slot::DrawRoundSlotSection(target, s, *drawing, cases),
                "round slot section");
    probe.Drawing(canvas, "round slot section");
  });
  probe.Call("round slot results", [&] {
    auto page = mur5::round_slot::RoundSlotResultsPageOf(s);
    ShowError(probe, page, "round slot results");
    if (page) probe.Text(page->text, "round slot results");
    ShowMessage(probe, mur5::round_slot::RoundSlotHeatingThrowMessage(s), "round slot throw");
  });
  probe.Call("round slot plan", [&] {
    const auto made = probe.NewCanvas(kPlanWidth, kPlanHeight);
    platform::RecordingCanvas& canvas = *made;
    mur5::round_slot::RoundSlotPictureCases cases;
    (void)mur5::round_slot::DrawRoundSlotPlan(canvas, s, cases);
    for (const std::string& t : mur5::round_slot::RoundSlotPlanLabels(s))
      probe.Text(t, "round slot plan");
    probe.Drawing(canvas, "round slot plan");
  });
  probe.Call("round slot report", [&] {
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ProjectState printed = s;
    ShowError(probe, mur5::round_slot::DrawRoundSlotReport(page, printed), "round slot report");
    probe.Drawing(canvas, "round slot report");
  });
}

// RO-5 nozzles of the third size, 6 in a row 1.5 m apart, 3 m up, 150 l/s each; on ducts of
// the fourteenth size 5 m from the end walls.
ProjectState NozzleDesign(int mode) {
  ProjectState s = Room();
  const bool heating = mode == 1 || mode == 4;
  s.Supply_TemperatureK = heating ? 30 + 273.0f : 16 + 273.0f;
  s.Nozzle_Type = 1;
  s.Nozzle_SizeIndex = 2;
  s.Nozzle_Mode = mode;
  s.Nozzle_Mounting = mode >= 3 ? 1 : 0;
  s.Nozzle_JetAngle = mode == mur5::nozzle::kNozzleCeiling ? 20.0f : 0.0f;
  s.Nozzle_nb = 6;
  s.Nozzle_db = 1.5f;
  s.Nozzle_X3 = s.Nozzle_X4 = 2.25f;  // 4.5 + 5 · 1.5 = 12 m
  s.Nozzle_MountHeight = 3;
  s.Nozzle_FlowPerNozzle = 150;
  s.Nozzle_DuctDiameterIndex = 13;
  s.Nozzle_X1 = mode == mur5::nozzle::kNozzleCeiling ? 15.0f : 5.0f;
  s.Nozzle_X2 = mode == mur5::nozzle::kNozzleTwoDucts  ? 5.0f
                : mode == mur5::nozzle::kNozzleCeiling ? 15.0f
                                                       : 25.0f;
  s.Nozzle_DuctGap = mode == mur5::nozzle::kNozzleTwoDucts ? 20.0f : 0.0f;
  s.Air_Flow = 150.0f * 6 * (mode == mur5::nozzle::kNozzleTwoDucts || mode == 1 ? 2 : 1);
  return s;
}

std::vector<Field> NozzleFields() {
  std::vector<Field> f = CommonFields();
  for (float ProjectState::*m :
       {&ProjectState::Nozzle_JetAngle, &ProjectState::Nozzle_X1, &ProjectState::Nozzle_X2,
        &ProjectState::Nozzle_X3, &ProjectState::Nozzle_X4, &ProjectState::Nozzle_DuctGap,
        &ProjectState::Nozzle_db, &ProjectState::Nozzle_MountHeight,
        &ProjectState::Nozzle_InstallAngle, &ProjectState::Nozzle_FlowPerNozzle}) {
    f.push_back({m, nullptr});
  }
  for (int ProjectState::*m :
       {&ProjectState::Nozzle_Type, &ProjectState::Nozzle_SizeIndex, &ProjectState::Nozzle_nb,
        &ProjectState::Nozzle_Mounting, &ProjectState::Nozzle_DuctDiameterIndex}) {
    f.push_back({nullptr, m});
  }
  return f;
}

// What the nozzle tab sets when it shows, from the stored type, size and duct.
void ShowNozzleTab(ProjectState& s) {
  mur5::nozzle::StoreNozzleOutlet(s);
  s.Nozzle_DuctDiameter = mur5::nozzle::DuctDiameterOf(s.Nozzle_DuctDiameterIndex);
}

void RunNozzlePlan(ProjectState& s, SweepProbe& probe) {
  probe.Call("nozzle plan", [&] {
    const auto made = probe.NewCanvas(kPlanWidth, kPlanHeight);
    platform::RecordingCanvas& canvas = *made;
    (void)mur5::nozzle::DrawNozzlePlacement(canvas, s);
    if (auto texts = mur5::nozzle::NozzlePlacementTextsOf(s)) {
      for (const std::string& t : texts->labels) probe.Text(t, "nozzle plan");
    }
    probe.Drawing(canvas, "nozzle plan");
  });
}

std::optional<platform::FailedCheck> CheckNozzles(ProjectState& s) {
  if (auto failed = mur5::nozzle::NozzleResultsCheck(s)) return failed;
  return mur5::duct_nozzle::OppositeDuctsCheck(s);
}

void RunWallNozzles(ProjectState& s, SweepProbe& probe) {
  ShowMessage(probe, mur5::nozzle::ParallelJetsNotice(s), "nozzle notice");
  if (mur5::nozzle::NozzleResultsOf(s.Nozzle_Mode) != mur5::nozzle::NozzleResults::Walls) return;
  mur5::nozzle::NozzleJetCases cases;
  probe.Call("wall nozzle picture", [&] {
    const auto made = probe.NewCanvas(kSectionWidth, kSectionHeight);
    platform::RecordingCanvas& canvas = *made;
    ShowMessage(probe, mur5::wall_nozzle::DrawWallNozzlePicture(canvas, s, cases),
                "wall nozzle picture");
    probe.Drawing(canvas, "wall nozzle picture");
  });
  probe.Call("wall nozzle results", [&] {
    auto text = mur5::wall_nozzle::WallNozzleResultText(s);
    ShowError(probe, text, "wall nozzle results");
    if (text) probe.Text(*text, "wall nozzle results");
  });
  probe.Call("wall nozzle report", [&] {
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ShowError(probe, mur5::wall_nozzle::DrawWallNozzleReport(page, s, cases), "wall nozzle report");
    probe.Drawing(canvas, "wall nozzle report");
  });
  RunNozzlePlan(s, probe);
}

void RunCeilingNozzles(ProjectState& s, SweepProbe& probe) {
  ShowMessage(probe, mur5::nozzle::ParallelJetsNotice(s), "nozzle notice");
  if (mur5::nozzle::NozzleResultsOf(s.Nozzle_Mode) != mur5::nozzle::NozzleResults::Ceiling) return;
  mur5::nozzle::NozzleJetCases cases;
  probe.Call("ceiling nozzle picture", [&] {
    const auto made = probe.NewCanvas(kSectionWidth, kSectionHeight);
    platform::RecordingCanvas& canvas = *made;
    ShowMessage(probe, mur5::ceiling_nozzle::DrawCeilingNozzlePicture(canvas, s, cases),
                "ceiling nozzle picture");
    probe.Drawing(canvas, "ceiling nozzle picture");
  });
  probe.Call("ceiling nozzle results", [&] {
    auto text = mur5::ceiling_nozzle::CeilingNozzleResultText(s, cases);
    ShowError(probe, text, "ceiling nozzle results");
    if (text) probe.Text(*text, "ceiling nozzle results");
  });
  probe.Call("ceiling nozzle report", [&] {
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ShowError(probe, mur5::ceiling_nozzle::DrawCeilingNozzleReport(page, s, cases),
              "ceiling nozzle report");
    probe.Drawing(canvas, "ceiling nozzle report");
  });
  RunNozzlePlan(s, probe);
}

void RunDuctNozzles(ProjectState& s, SweepProbe& probe) {
  ShowMessage(probe, mur5::nozzle::ParallelJetsNotice(s), "nozzle notice");
  if (mur5::nozzle::NozzleResultsOf(s.Nozzle_Mode) != mur5::nozzle::NozzleResults::Ducts) return;
  mur5::duct_nozzle::StoreDuctVelocityClass(s);
  mur5::nozzle::NozzleJetCases cases;
  probe.Call("duct nozzle picture", [&] {
    const auto made = probe.NewCanvas(kSectionWidth, kSectionHeight);
    platform::RecordingCanvas& canvas = *made;
    ShowMessage(probe, mur5::duct_nozzle::DrawDuctNozzlePicture(canvas, s, cases),
                "duct nozzle picture");
    probe.Drawing(canvas, "duct nozzle picture");
  });
  probe.Call("duct nozzle results", [&] {
    auto text = mur5::duct_nozzle::DuctNozzleResultText(s);
    ShowError(probe, text, "duct nozzle results");
    if (text) probe.Text(*text, "duct nozzle results");
  });
  probe.Call("duct nozzle report", [&] {
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ShowError(probe, mur5::duct_nozzle::DrawDuctNozzleReport(page, s, cases), "duct nozzle report");
    probe.Drawing(canvas, "duct nozzle report");
  });
  RunNozzlePlan(s, probe);
}

ProjectState WallNozzleDesign(int mode) { return NozzleDesign(mode); }
ProjectState CeilingNozzleDesign(int) { return NozzleDesign(mur5::nozzle::kNozzleCeiling); }
ProjectState DuctNozzleDesign(int mode) { return NozzleDesign(3 + mode); }

// Four grilles of the catalogue's first type, size 7, on the 12 m wall 3 m up, 150 l/s each,
// blowing 15° up when cooling (16 °C) and 15° down when heating (30 °C); mode bit 0 the supply
// from opposite walls, bit 1 heating.
ProjectState GrilleDesign(int mode) {
  ProjectState s = Room();
  const bool heating = (mode & 2) != 0;
  s.Supply_TemperatureK = heating ? 30 + 273.0f : 16 + 273.0f;
  s.Grille_Type = 0;
  s.Grille_SizeIndex = 6;
  mur5::grille::Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H,
                                s.Grille_A0);
  s.Grille_SupplyMode = mode & 1;
  s.Grille_JetAngle = heating ? -15.0f : 15.0f;
  s.Grille_nb = 4;
  s.Grille_db = 2;
  s.Grille_X3 = s.Grille_X4 = static_cast<float>((12 - 4 * double{s.Grille_B} - 3 * 2.0) / 2);
  s.Grille_MountHeight = 3;
  s.Grille_FlowPerGrille = 150;
  s.Grille_Regulator = 1;
  s.Grille_Opening = 100;
  s.Air_Flow = static_cast<float>(s.Grille_nb * (s.Grille_SupplyMode + 1) * 150);
  return s;
}

std::vector<Field> GrilleFields() {
  std::vector<Field> f = CommonFields();
  for (float ProjectState::*m :
       {&ProjectState::Grille_JetAngle, &ProjectState::Grille_X3, &ProjectState::Grille_X4,
        &ProjectState::Grille_db, &ProjectState::Grille_MountHeight,
        &ProjectState::Grille_FlowPerGrille, &ProjectState::Grille_Opening}) {
    f.push_back({m, nullptr});
  }
  for (int ProjectState::*m : {&ProjectState::Grille_Type, &ProjectState::Grille_SizeIndex,
                               &ProjectState::Grille_nb, &ProjectState::Grille_Regulator}) {
    f.push_back({nullptr, m});
  }
  return f;
}

// The tab sets the size's dimensions from the stored type and size when it shows.
void ShowGrilleTab(ProjectState& s) {
  mur5::grille::Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H,
                                s.Grille_A0);
}

std::optional<platform::FailedCheck> CheckGrille(ProjectState& s) {
  return mur5::grille::GrilleResultsCheck(s);
}

void RunGrille(ProjectState& s, SweepProbe& probe) {
  mur5::grille::GrilleJetCases cases;
  probe.Call("grille section", [&] {
    const auto made = probe.NewCanvas(kSectionWidth, kSectionHeight);
    platform::RecordingCanvas& canvas = *made;
    ShowMessage(probe, mur5::grille::DrawGrilleJetPicture(canvas, s, cases), "grille section");
    probe.Drawing(canvas, "grille section");
    ShowMessage(probe, mur5::grille::SeparationMessage(s, cases), "grille separation");
  });
  probe.Call("grille results", [&] {
    auto text = mur5::grille::GrilleResultText(s);
    ShowError(probe, text, "grille results");
    if (text) probe.Text(*text, "grille results");
    if (mur5::grille::LowOutletVelocity(s)) probe.Text("low velocity", "grille results");
  });
  probe.Call("grille view", [&] {
    const auto made = probe.NewCanvas(kPlanWidth, kPlanHeight);
    platform::RecordingCanvas& canvas = *made;
    (void)mur5::grille::DrawGrillePlanView(canvas, s);
    for (const std::string& t : mur5::grille::GrillePlanLabels(s)) probe.Text(t, "grille view");
    probe.Drawing(canvas, "grille view");
  });
  probe.Call("grille report", [&] {
    if (mur5::grille::JetInputCheck(s)) return;  // the window prints no such design
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ShowError(probe,
              mur5::grille::DrawGrilleReport(page, s, mur5::grille::ComputeGrilleJetResult(s)),
              "grille report");
    probe.Drawing(canvas, "grille report");
  });
}

// ---- ceiling and swirl diffusers -------------------------------------------------------------

// 5 × 2 diffusers 6 m apart, 3 m from every wall, 100 l/s each, the supply at 14 °C.
ProjectState DiffuserDesign(int type, int sizeIndex) {
  ProjectState s = Room();
  s.Supply_TemperatureK = 14 + 273.0f;
  s.Diffuser_Type = type;
  s.Diffuser_SizeIndex = sizeIndex;
  s.Diffuser_FlowPerDiffuser = 100;
  s.Diffuser_nl = 5;
  s.Diffuser_nb = 2;
  s.Diffuser_dl = s.Diffuser_db = 6;  // 2 · 3 + 4 · 6 = 30 m, 2 · 3 + 6 = 12 m
  s.Diffuser_X1 = s.Diffuser_X2 = s.Diffuser_X3 = s.Diffuser_X4 = 3;
  s.Diffuser_Opening = 100;
  s.Air_Flow = 1000;
  return s;
}

std::vector<Field> DiffuserFields() {
  std::vector<Field> f = CommonFields();
  for (float ProjectState::*m :
       {&ProjectState::Diffuser_FlowPerDiffuser, &ProjectState::Diffuser_dl,
        &ProjectState::Diffuser_db, &ProjectState::Diffuser_X1, &ProjectState::Diffuser_X2,
        &ProjectState::Diffuser_X3, &ProjectState::Diffuser_X4, &ProjectState::Diffuser_Opening}) {
    f.push_back({m, nullptr});
  }
  for (int ProjectState::*m :
       {&ProjectState::Diffuser_Type, &ProjectState::Diffuser_SizeIndex, &ProjectState::Diffuser_nl,
        &ProjectState::Diffuser_nb, &ProjectState::Diffuser_Register,
        &ProjectState::Diffuser_ConnectionBox}) {
    f.push_back({nullptr, m});
  }
  return f;
}

// Every placement edit of the tab holds text: the stored values are what is judged.
constexpr mur5::terminal::DiffuserPlacementEdits kAllGiven{true, true, true, true,
                                                           true, true, true, true};

std::optional<platform::FailedCheck> CheckDiffusers(ProjectState& s) {
  return mur5::terminal::DiffuserResultsCheck(s, kAllGiven,
                                              mur5::terminal::DiffuserCommand::Results);
}

void RunDiffuserPlan(ProjectState& s, SweepProbe& probe) {
  probe.Call("diffuser plan", [&] {
    const auto made = probe.NewCanvas(kPlanWidth, kPlanHeight);
    platform::RecordingCanvas& canvas = *made;
    (void)mur5::terminal::DrawDiffuserPlan(canvas, s);
    for (const std::string& t : mur5::terminal::DiffuserPlanLabels(s))
      probe.Text(t, "diffuser plan");
    probe.Drawing(canvas, "diffuser plan");
  });
}

// RA-5, RE-1 and DA-1 of their first size.
ProjectState CeilingDesign(int mode) {
  const int types[] = {mur5::terminal::kDiffuserRA5, mur5::terminal::kDiffuserRE1,
                       mur5::terminal::kDiffuserDA1};
  return DiffuserDesign(types[mode], 0);
}

void RunCeiling(ProjectState& s, SweepProbe& probe) {
  using mur5::ceiling::CeilingSeries;
  CeilingSeries series = CeilingSeries::RA5;
  switch (mur5::terminal::DiffuserResultsOf(s.Diffuser_Type)) {
    case mur5::terminal::DiffuserResults::RA5:
      break;
    case mur5::terminal::DiffuserResults::RE1:
      series = CeilingSeries::RE1;
      break;
    case mur5::terminal::DiffuserResults::DA1:
      series = CeilingSeries::DA1;
      break;
    default:
      return;  // the swirl window opens: another family
  }
  probe.Call("ceiling picture", [&] {
    if (!mur5::ceiling::IsCeilingCoolingDesign(s)) return;
    const auto made = probe.NewCanvas(kSectionWidth, kSectionHeight);
    platform::RecordingCanvas& canvas = *made;
    mur5::section::SectionTarget target = mur5::ceiling::ScreenCeilingTarget(canvas);
    mur5::ceiling::CeilingCases cases{series};
    ShowMessage(probe, mur5::ceiling::Calculate_CoolingCeiling(target, s, cases),
                "ceiling picture");
    probe.Drawing(canvas, "ceiling picture");
  });
  probe.Call("ceiling results", [&] {
    auto text = mur5::ceiling::CeilingResultText(s, series);
    ShowError(probe, text, "ceiling results");
    if (text) probe.Text(*text, "ceiling results");
    ShowMessage(probe, mur5::ceiling::CeilingSeparationMessage(s, series), "ceiling separation");
  });
  probe.Call("ceiling report", [&] {
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ShowError(probe, mur5::ceiling::DrawCeilingReport(page, s, series), "ceiling report");
    probe.Drawing(canvas, "ceiling report");
  });
  RunDiffuserPlan(s, probe);
}

// RU-4, VA-7, ZA-8 and ZU-9 of their sixth size.
ProjectState SwirlDesign(int mode) {
  const int types[] = {0, 2, 3, 4};
  return DiffuserDesign(types[mode], 5);
}

void RunSwirl(ProjectState& s, SweepProbe& probe) {
  if (mur5::terminal::DiffuserResultsOf(s.Diffuser_Type) != mur5::terminal::DiffuserResults::Swirl)
    return;
  probe.Call("swirl results", [&] {
    auto size = mur5::swirl::ResultsWindowSize(s);
    ShowError(probe, size, "swirl size");
    if (!size) return;
    auto results = mur5::swirl::ComputeSwirlResults(s, *size);
    ShowError(probe, results, "swirl results");
    if (!results) return;
    probe.Text(mur5::swirl::SwirlResultText(s, *size, *results), "swirl results");
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    mur5::swirl::DrawSwirlReport(page, s, *size, *results);
    probe.Drawing(canvas, "swirl report");
  });
  RunDiffuserPlan(s, probe);
  // "Авто" of the same tab, with its own check.
  if (mur5::terminal::DiffuserResultsCheck(s, kAllGiven,
                                           mur5::terminal::DiffuserCommand::AutoSelect))
    return;
  probe.Call("swirl selection", [&] {
    auto accepted = mur5::swirl::SelectSwirlDiffusers(s);
    ShowError(probe, accepted, "swirl selection");
    if (!accepted) return;
    const mur5::swirl::AutoSelectList list = mur5::swirl::MakeAutoSelectList(*accepted);
    for (const std::string& t : mur5::swirl::CandidateEntryTexts(list)) {
      probe.Text(t, "swirl selection");
    }
    if (!list.OnShow) return;
    auto text = mur5::swirl::CandidateResultText(s, *list.OnShow);
    ShowError(probe, text, "swirl candidate");
    if (text) probe.Text(*text, "swirl candidate");
  });
}

// ---- variable diffusers ----------------------------------------------------------------------

// 5 × 2 DE-11 or ZA-11VA 315, or VA-8 425, 6 m apart, 3.8 m up, 150 l/s each, the
// supply at 14 °C.
ProjectState VariableDesign(int mode) {
  const int types[] = {mur5::variable::kVarDe11, mur5::variable::kVarZa11va,
                       mur5::variable::kVarVa8};
  ProjectState s = Room();
  s.Supply_TemperatureK = 14 + 273.0f;
  s.VarDiffuser_Type = types[mode];
  s.VarDiffuser_SizeIndex = s.VarDiffuser_Type == mur5::variable::kVarVa8 ? 0 : 4;
  s.VarDiffuser_FlowPerDiffuser = 150;
  s.VarDiffuser_MountHeight = 3.8f;
  s.VarDiffuser_InitialAngle = 30;
  s.VarDiffuser_nl = 5;
  s.VarDiffuser_nb = 2;
  s.VarDiffuser_dl = s.VarDiffuser_db = 6;
  s.VarDiffuser_X1 = s.VarDiffuser_X2 = s.VarDiffuser_X3 = s.VarDiffuser_X4 = 3;
  s.Air_Flow = 1500;
  return s;
}

std::vector<Field> VariableFields() {
  std::vector<Field> f = CommonFields();
  for (float ProjectState::*m :
       {&ProjectState::VarDiffuser_FlowPerDiffuser, &ProjectState::VarDiffuser_MountHeight,
        &ProjectState::VarDiffuser_InitialAngle, &ProjectState::VarDiffuser_BladeAngle,
        &ProjectState::VarDiffuser_dl, &ProjectState::VarDiffuser_db, &ProjectState::VarDiffuser_X1,
        &ProjectState::VarDiffuser_X2, &ProjectState::VarDiffuser_X3,
        &ProjectState::VarDiffuser_X4}) {
    f.push_back({m, nullptr});
  }
  for (int ProjectState::*m :
       {&ProjectState::VarDiffuser_Type, &ProjectState::VarDiffuser_SizeIndex,
        &ProjectState::VarDiffuser_WasherCount, &ProjectState::VarDiffuser_nl,
        &ProjectState::VarDiffuser_nb, &ProjectState::VarDiffuser_AutoHeatAngle,
        &ProjectState::VarDiffuser_FixedAngle, &ProjectState::VarDiffuser_AttachedJet}) {
    f.push_back({nullptr, m});
  }
  return f;
}

std::optional<platform::FailedCheck> CheckVariable(ProjectState& s) {
  return mur5::variable::VarDiffuserResultsCheck(s).failed;
}

void RunVariable(ProjectState& s, SweepProbe& probe) {
  const mur5::variable::VarDiffuserResults window =
      mur5::variable::VarDiffuserResultsOf(s.VarDiffuser_Type);
  if (window == mur5::variable::VarDiffuserResults::None) return;
  // The results and the report write their limits back: each works on its own copy, as each
  // window opening reads the project again.
  probe.Call("variable results", [&] {
    ProjectState shown = s;
    if (window == mur5::variable::VarDiffuserResults::De11) {
      auto page = mur5::variable::De11ResultsPageOf(shown);
      ShowError(probe, page, "variable results");
      if (!page) return;
      probe.Text(page->text, "variable results");
      for (const platform::MessageRequest& m : page->messages)
        probe.Text(m.text, "variable message");
    } else {
      auto results = mur5::variable::va8::Va8ResultText(shown);
      ShowError(probe, results, "variable results");
      if (!results) return;
      probe.Text(results->text, "variable results");
      for (const auto& m : results->messages) probe.Text(m.text, "variable message");
    }
  });
  probe.Call("variable report", [&] {
    const auto made = probe.NewCanvas(kPageWidth, kPageHeight, 600);
    platform::RecordingCanvas& canvas = *made;
    mur5::report::ReportPage page(canvas, kPageWidth, kPageHeight);
    ProjectState printed = s;
    ShowError(probe,
              window == mur5::variable::VarDiffuserResults::De11
                  ? mur5::variable::DrawDe11Report(page, printed)
                  : mur5::variable::va8::DrawVa8Report(page, printed),
              "variable report");
    probe.Drawing(canvas, "variable report");
  });
  probe.Call("variable plan", [&] {
    const auto made = probe.NewCanvas(kPlanWidth, kPlanHeight);
    platform::RecordingCanvas& canvas = *made;
    (void)mur5::variable::DrawVariablePlan(canvas, s);
    for (const std::string& t : mur5::variable::VariablePlanLabels(s)) {
      probe.Text(t, "variable plan");
    }
    probe.Drawing(canvas, "variable plan");
  });
}

}  // namespace

const std::vector<SweepFamily>& SweepFamilies() {
  static const std::vector<SweepFamily> families = {
      {"slot", 9, SlotDesign, SlotFields(), nullptr, CheckSlot, RunSlot},
      {"round_slot", 5, RoundSlotDesign, RoundSlotFields(), nullptr, CheckRoundSlot, RunRoundSlot},
      {"wall_nozzle", 2, WallNozzleDesign, NozzleFields(), ShowNozzleTab, CheckNozzles,
       RunWallNozzles},
      {"ceiling_nozzle", 1, CeilingNozzleDesign, NozzleFields(), ShowNozzleTab, CheckNozzles,
       RunCeilingNozzles},
      {"duct_nozzle", 2, DuctNozzleDesign, NozzleFields(), ShowNozzleTab, CheckNozzles,
       RunDuctNozzles},
      {"grille", 4, GrilleDesign, GrilleFields(), ShowGrilleTab, CheckGrille, RunGrille},
      {"ceiling", 3, CeilingDesign, DiffuserFields(), nullptr, CheckDiffusers, RunCeiling},
      {"swirl", 4, SwirlDesign, DiffuserFields(), nullptr, CheckDiffusers, RunSwirl},
      {"variable", 3, VariableDesign, VariableFields(), nullptr, CheckVariable, RunVariable},
  };
  return families;
}

void UseSweepData() {
  static const bool once = [] {
    const char* folder = std::getenv("AIR_SWEEP_DATA");
    platform::SetProgramFolder(folder != nullptr ? folder : AIR_SWEEP_DATA_FOLDER);
    return true;
  }();
  (void)once;
}

void RunSweepDesign(const SweepFamily& family, mur5::ProjectState& s, SweepProbe& probe) {
  if (family.show != nullptr) family.show(s);
  if (const auto refused = family.check(s)) {
    probe.Refused(refused->text);
    return;
  }
  family.run(s, probe);
}

void RunSweepDesignPastTheChecks(const SweepFamily& family, mur5::ProjectState& s,
                                 SweepProbe& probe) {
  if (family.show != nullptr) family.show(s);
  family.run(s, probe);
}

SweepDesign SweepDesignOf(const uint8_t* data, size_t size, std::optional<size_t> family) {
  const std::vector<SweepFamily>& families = SweepFamilies();
  FuzzInput in(data, size);
  const size_t picked = in.Byte();
  SweepDesign d;
  d.family = family.value_or(picked) % families.size();
  const SweepFamily& f = families[d.family];
  d.state = f.design(in.Byte() % f.modes);
  while (!in.Empty()) {
    const Field& field = f.fields[in.Byte() % f.fields.size()];
    if (field.real != nullptr) {
      d.state.*field.real = in.Float();
    } else {
      d.state.*field.whole = static_cast<int>(in.Word());
    }
  }
  return d;
}

}  // namespace air_fuzz
