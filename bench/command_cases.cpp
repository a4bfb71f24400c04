#include "bench/command_cases.h"

#include <memory>
#include <type_traits>

#include "design/ceiling/ceiling_result_text.h"
#include "design/ceiling/ceiling_section.h"
#include "design/round_slot/round_slot_checks.h"
#include "design/round_slot/round_slot_result_text.h"
#include "design/round_slot/round_slot_section.h"
#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_jet_cases.h"
#include "design/grille/grille_jet_result.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/grille_validation.h"
#include "design/nozzle/ceiling/ceiling_nozzle_picture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"
#include "design/nozzle/duct/duct_nozzle_picture.h"
#include "design/nozzle/duct/duct_nozzle_results_text.h"
#include "design/nozzle/nozzle_checks.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall/wall_nozzle_picture.h"
#include "design/nozzle/wall/wall_nozzle_results_text.h"
#include "design/project/project_state.h"
#include "design/slot/slot_checks.h"
#include "design/slot/slot_results.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_types.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_results.h"
#include "design/swirl/swirl_selection.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/de11_result_text.h"
#include "design/variable/va8_result_text.h"
#include "design/variable/variable_plan.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "silencer/core/input_check_block.h"
#include "silencer/core/output_commands.h"
#include "silencer/core/silencer_search.h"
#include "silencer/output/data_sheet.h"
#include "silencer/output/graph_results.h"
#include "silencer/output/silencer_geometry.h"

namespace bench_support {
namespace {

using mur5::ProjectState;

// The window sizes of the pictures (their image boxes).
constexpr int kSectionWidth = 890, kSectionHeight = 506;  // the jet sections
constexpr int kPlanWidth = 900, kPlanHeight = 543;        // "Вид размещения"
constexpr int kGraphWidth = 733, kGraphHeight = 496;      // "De Graph", "Nr Graph"
constexpr int kGeometryWidth = 741, kGeometryHeight = 524;
constexpr int kPreviewWidth = 428, kPreviewHeight = 607;

// "" for a result that was found (and kept), else the error's message.
template <typename T>
std::string ErrorText(const platform::Result<T>& r) {
  if (!r) return platform::DescribeError(r.error());
  if constexpr (std::is_same_v<T, std::string>) Keep(*r);
  return std::string();
}

// The room of every design-program case: 100 × 50 m and 10 m high with 1.8 m of occupied zone,
// 22 °C, 0.2 m/s and 35 dB(A) allowed, 3 dB of duct noise and 1 s of reverberation.
ProjectState WidestRoom() {
  ProjectState s;
  s.Room_Length = 100;
  s.Room_Width = 50;
  s.Room_Height = 10;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_SoundIncrease = 3;
  s.Criteria_ReverberationTime = 1;
  return s;
}

// The longest jets: 25 PN-1 625 × 125 grilles along the 50 m wall, each at 48.9 m/s (just under
// the fastest outlet the checks take), the supply 15 K from the room (the widest difference).
// A longer room (up to the 1000 m the checks take) lets the cold jet's layer along the ceiling
// end in the room, the longest of its pictures; from opposite walls in such a room the pair
// falls to the floor before the middle, each jet marched to its end.
CommandCase Grille(const char* name, bool heating, int supplyMode, float roomLength = 100) {
  auto s = std::make_shared<ProjectState>(WidestRoom());
  s->Room_Length = roomLength;
  s->Supply_TemperatureK = heating ? 37 + 273.0f : 7 + 273.0f;
  s->Grille_Type = 0;
  s->Grille_SizeIndex = 12;
  mur5::grille::Grille_SizeData(s->Grille_Type, s->Grille_SizeIndex, s->Grille_B, s->Grille_H,
                                s->Grille_A0);
  s->Grille_JetAngle = heating ? -30 : 30;
  s->Grille_SupplyMode = supplyMode;
  s->Grille_nb = 25;
  s->Grille_X3 = s->Grille_X4 = 0.5f;
  s->Grille_db = 1.390625f;  // 1 + 25 · 0.625 + 24 · db = 50 m
  s->Grille_MountHeight = 9.5f;
  s->Grille_FlowPerGrille = 2200;
  s->Grille_Opening = 100;
  // The window computes the jet of its design once and hands it to its text and its picture.
  auto jet = std::make_shared<mur5::grille::GrilleJetResult>();
  return {name, kSectionWidth, kSectionHeight,
          [s, jet] {
            if (auto failed = mur5::grille::GrilleResultsCheck(*s)) return failed->text;
            if (auto failed = mur5::grille::JetInputCheck(*s)) return failed->text;
            *jet = mur5::grille::ComputeGrilleJetResult(*s);
            return ErrorText(mur5::grille::GrilleResultText(*s, *jet));
          },
          [s, jet](platform::Canvas& canvas) {
            mur5::grille::GrilleJetCases cases;
            mur5::grille::DrawGrilleJetPicture(canvas, *s, *jet, cases);
          }};
}

// The longest nozzle jets with the most sound sources: 86 RO-5 400 along the 50 m wall, 0.58 m
// apart (the closest the tab takes is 2.5 d = 0.575 m), 9 m up, each at 820 l/s (19.7 m/s, the
// top of the sound table), the supply 15 K from the room; opposite walls double the sources.
CommandCase WallNozzles(const char* name, bool heating, int mode) {
  auto s = std::make_shared<ProjectState>(WidestRoom());
  s->Supply_TemperatureK = heating ? 37 + 273.0f : 7 + 273.0f;
  s->Nozzle_Type = 1;
  s->Nozzle_SizeIndex = 6;
  mur5::nozzle::StoreNozzleOutlet(*s);
  s->Nozzle_Mode = mode;
  s->Nozzle_JetAngle = 0;
  s->Nozzle_nb = 86;
  s->Nozzle_db = 0.58f;
  s->Nozzle_X3 = s->Nozzle_X4 = 0.35f;  // 0.7 + 85 · 0.58 = 50 m
  s->Nozzle_MountHeight = 9;
  s->Nozzle_FlowPerNozzle = 820;
  return {name, kSectionWidth, kSectionHeight,
          [s] {
            if (auto failed = mur5::nozzle::NozzleResultsCheck(*s)) return failed->text;
            return ErrorText(mur5::wall_nozzle::WallNozzleResultText(*s));
          },
          [s](platform::Canvas& canvas) {
            mur5::nozzle::NozzleJetCases cases;
            (void)mur5::wall_nozzle::DrawWallNozzlePicture(canvas, *s, cases);
          }};
}

// The same row in the ceiling across the middle of the room, blowing 30° towards the far wall
// (the steepest angle the tab takes): the cold jet lands and spreads along the floor to the
// walls 50 m away, the warm one reaches the floor as well. The text is that of a landed jet.
CommandCase CeilingNozzles(const char* name, bool heating) {
  auto s = std::make_shared<ProjectState>(WidestRoom());
  s->Supply_TemperatureK = heating ? 37 + 273.0f : 7 + 273.0f;
  s->Nozzle_Type = 1;
  s->Nozzle_SizeIndex = 6;
  mur5::nozzle::StoreNozzleOutlet(*s);
  s->Nozzle_Mode = mur5::nozzle::kNozzleCeiling;
  s->Nozzle_JetAngle = 30;
  s->Nozzle_nb = 86;
  s->Nozzle_db = 0.58f;
  s->Nozzle_X3 = s->Nozzle_X4 = 0.35f;
  s->Nozzle_X1 = s->Nozzle_X2 = 50;
  s->Nozzle_MountHeight = 10;
  s->Nozzle_FlowPerNozzle = 820;
  return {name, kSectionWidth, kSectionHeight,
          [s] {
            if (auto failed = mur5::nozzle::NozzleResultsCheck(*s)) return failed->text;
            mur5::nozzle::NozzleJetCases landed;
            landed.Nozzle_CeilingJetCase2 = 1;
            return ErrorText(mur5::ceiling_nozzle::CeilingNozzleResultText(*s, landed));
          },
          [s](platform::Canvas& canvas) {
            mur5::nozzle::NozzleJetCases cases;
            (void)mur5::ceiling_nozzle::DrawCeilingNozzlePicture(canvas, *s, cases);
          }};
}

// 16 × 8 diffusers 6 m apart over the whole room (3 m from every wall), 100 l/s each.
ProjectState DiffuserGrid(int type, int sizeIndex) {
  ProjectState s = WidestRoom();
  s.Supply_TemperatureK = 14 + 273.0f;
  s.Diffuser_Type = type;
  s.Diffuser_SizeIndex = sizeIndex;
  s.Diffuser_FlowPerDiffuser = 100;
  s.Diffuser_nl = 16;
  s.Diffuser_nb = 8;
  s.Diffuser_dl = 6.2f;  // 2 · 3.5 + 15 · 6.2 = 100 m
  s.Diffuser_db = 6;     // 2 · 4 + 7 · 6 = 50 m
  s.Diffuser_X1 = s.Diffuser_X2 = 3.5f;
  s.Diffuser_X3 = s.Diffuser_X4 = 4;
  s.Diffuser_Opening = 100;
  s.Room_Height = 4;
  return s;
}

// ZA-8 500/24 (the swirl results show text only).
CommandCase Swirl() {
  auto s = std::make_shared<ProjectState>(DiffuserGrid(3, 5));
  return {"swirl ZA-8",
          0,
          0,
          [s] {
            auto size = mur5::swirl::ResultsWindowSize(*s);
            if (!size) return ErrorText(size);
            auto results = mur5::swirl::ComputeSwirlResults(*s, *size);
            if (!results) return ErrorText(results);
            Keep(mur5::swirl::SwirlResultText(*s, *size, *results));
            return std::string();
          },
          {}};
}

// Every size of every swirl series judged, the list made and its first entry's text.
CommandCase AutoSelection() {
  auto s = std::make_shared<ProjectState>(DiffuserGrid(3, 5));
  return {"automatic selection",
          0,
          0,
          [s] {
            auto accepted = mur5::swirl::SelectSwirlDiffusers(*s);
            if (!accepted) return ErrorText(accepted);
            const mur5::swirl::AutoSelectList list = mur5::swirl::MakeAutoSelectList(*accepted);
            if (!list.OnShow) return std::string();
            return ErrorText(mur5::swirl::CandidateResultText(*s, *list.OnShow));
          },
          {}};
}

CommandCase Ceiling(const char* name, mur5::ceiling::CeilingSeries series, int type) {
  auto s = std::make_shared<ProjectState>(DiffuserGrid(type, 0));
  return {name, kSectionWidth, kSectionHeight,
          [s, series] { return ErrorText(mur5::ceiling::CeilingResultText(*s, series)); },
          [s, series](platform::Canvas& canvas) {
            mur5::section::SectionTarget target = mur5::ceiling::ScreenCeilingTarget(canvas);
            mur5::ceiling::CeilingCases cases{series};
            (void)mur5::ceiling::Calculate_CoolingCeiling(target, *s, cases);
          }};
}

// The duct nozzles of the wall nozzles' widest row (86 RO-5 400 0.58 m apart, 820 l/s each) on
// each 1.25 m duct 9 m up, 5 m from the end walls; the supply 15 K from the room, warm and blown
// 30° down on one duct (the jet attaches to the floor), cold and level on opposite ducts (twice
// the sources; the jets sink to the floor 50 m before they would meet); the duct velocity class
// brought up to the flow as the window does when it opens.
CommandCase DuctNozzles(const char* name, int mode, float supplyDifference) {
  auto s = std::make_shared<ProjectState>(WidestRoom());
  const bool two = mode == mur5::nozzle::kNozzleTwoDucts;
  s->Supply_TemperatureK = 22 + 273.0f + supplyDifference;
  s->Nozzle_Type = 1;
  s->Nozzle_SizeIndex = 6;
  mur5::nozzle::StoreNozzleOutlet(*s);
  s->Nozzle_Mode = mode;
  s->Nozzle_Mounting = 1;
  s->Nozzle_InstallAngle = 0;
  s->Nozzle_JetAngle = supplyDifference > 0 ? -30.0f : 0.0f;
  s->Nozzle_nb = 86;
  s->Nozzle_db = 0.58f;
  s->Nozzle_X3 = s->Nozzle_X4 = 0.35f;
  s->Nozzle_MountHeight = 9;
  s->Nozzle_FlowPerNozzle = 820;
  s->Air_Flow = 820.0f * 86 * (two ? 2 : 1);
  s->Nozzle_DuctDiameterIndex = 13;
  s->Nozzle_DuctDiameter = 1.25f;
  s->Nozzle_X1 = 5;
  s->Nozzle_X2 = two ? 5 : 95;
  s->Nozzle_DuctGap = two ? 90 : 0;
  mur5::duct_nozzle::StoreDuctVelocityClass(*s);
  return {name, kSectionWidth, kSectionHeight,
          [s] {
            if (auto failed = mur5::nozzle::NozzleResultsCheck(*s)) return failed->text;
            return ErrorText(mur5::duct_nozzle::DuctNozzleResultText(*s));
          },
          [s](platform::Canvas& canvas) {
            mur5::nozzle::NozzleJetCases cases;
            (void)mur5::duct_nozzle::DrawDuctNozzlePicture(canvas, *s, cases);
          }};
}

// 16 × 8 variable diffusers of the largest size under a 4 m ceiling; the results show text,
// their placement view the plan.
ProjectState VariableGrid(int type) {
  ProjectState s = WidestRoom();
  s.Room_Height = 4;
  s.Supply_TemperatureK = 14 + 273.0f;
  s.VarDiffuser_Type = type;
  s.VarDiffuser_SizeIndex = 0;
  s.VarDiffuser_FlowPerDiffuser = 150;
  s.VarDiffuser_MountHeight = 3.8f;
  s.VarDiffuser_InitialAngle = 30;
  s.VarDiffuser_nl = 16;
  s.VarDiffuser_nb = 8;
  s.VarDiffuser_dl = 6.2f;
  s.VarDiffuser_db = 6;
  s.VarDiffuser_X1 = s.VarDiffuser_X2 = 3.5f;
  s.VarDiffuser_X3 = s.VarDiffuser_X4 = 4;
  return s;
}

CommandCase De11(const char* name, int type) {
  auto s = std::make_shared<ProjectState>(VariableGrid(type));
  return {name, kPlanWidth, kPlanHeight,
          [s] {
            ProjectState shown = *s;  // the page writes its limits back
            return ErrorText(mur5::variable::De11ResultsPageOf(shown));
          },
          [s](platform::Canvas& canvas) { mur5::variable::DrawVariablePlan(canvas, *s); }};
}

CommandCase Va8() {
  auto s = std::make_shared<ProjectState>(VariableGrid(mur5::variable::kVarVa8));
  return {"VA-8", kPlanWidth, kPlanHeight,
          [s] {
            ProjectState shown = *s;
            return ErrorText(mur5::variable::va8::Va8ResultText(shown));
          },
          [s](platform::Canvas& canvas) { mur5::variable::DrawVariablePlan(canvas, *s); }};
}

// ZU-14/4 slot diffusers 2 m long in 8 rows, 90 l/s per metre, the supply 8 K from the room; as
// many along the room as the mode takes (16, 6.2 m apart). The two-sided modes are the slowest:
// jets meeting between every pair, and in cooling the longest results text (jets between the
// diffusers and at the walls, the whole sound block).
CommandCase Slot(const char* name, int mode) {
  auto s = std::make_shared<ProjectState>(WidestRoom());
  s->Supply_TemperatureK = mur5::slot::IsSlotHeatingMode(mode) ? 30 + 273.0f : 14 + 273.0f;
  s->Air_RatePerArea = 1;
  s->SlotDiffuser_Type = 1;
  s->SlotDiffuser_SlotCountIndex = 3;
  s->SlotDiffuser_Mode = mode;
  s->SlotDiffuser_Length = 2;
  s->SlotDiffuser_FlowPerMetre = 90;
  s->SlotDiffuser_Opening = 100;
  // The most along the length that the mode takes: 1 (mode 8), 2 (mode 0), else 16.
  s->SlotDiffuser_nl = mode == 8 ? 1 : mode == 0 ? 2 : 16;
  s->SlotDiffuser_dl = s->SlotDiffuser_nl == 16 ? 6.2f : 93;  // 2 · 3.5 + 15 · 6.2 = 100 m
  s->SlotDiffuser_X1 = s->SlotDiffuser_X2 = s->SlotDiffuser_nl == 1 ? 50 : 3.5f;
  s->SlotDiffuser_nb = 8;
  s->SlotDiffuser_db = 4;  // 2 · 3 + 8 · 2 + 7 · 4 = 50 m
  s->SlotDiffuser_X3 = s->SlotDiffuser_X4 = 3;
  s->SlotDiffuser_MountHeight = 9.5f;
  return {name, kSectionWidth, kSectionHeight,
          [s] {
            if (auto failed = mur5::slot::SlotResultsCheck(*s)) return failed->text;
            ProjectState shown = *s;  // the routines write the slot width back
            auto results = mur5::slot::ComputeSlotResults(shown);
            if (!results) return ErrorText(results);
            Keep(mur5::slot::SlotResultText(shown, *results));
            return std::string();
          },
          [s](platform::Canvas& canvas) {
            mur5::section::SectionTarget target{
                canvas, mur5::slot::ScreenSlotSectionStyle(canvas.Width(), canvas.Height()),
                mur5::section::PensOfWidth(1)};
            mur5::slot::SlotCases cases;
            (void)mur5::slot::DrawSlotSection(target, *s, cases);
          }};
}

// 50 ducts of 0.9 m, 2 m apart, across the whole room, each with 14 RTB-13/14 of 2 m at
// 700 l/s·m (50 l/s·m per slot row, within the sound data), 9.5 m up: 980,000 l/s, just within
// the largest air flow a room takes; the section shows the first two ducts, the results sum the
// sound of all 700 diffusers.
CommandCase RoundSlot(const char* name, int mode) {
  auto s = std::make_shared<ProjectState>(WidestRoom());
  const bool heating = mode == 4;
  s->Supply_TemperatureK = heating ? 37 + 273.0f : 7 + 273.0f;
  s->DuctDiffuser_Mode = mode;
  s->DuctDiffuser_SizeIndex = 13;
  s->DuctDiffuser_Diameter = 0.9f;
  s->DuctDiffuser_Length = 2;
  s->DuctDiffuser_FlowPerMetre = 700;
  s->DuctDiffuser_MountHeight = 9.5f;
  s->DuctDiffuser_nl = 50;
  s->DuctDiffuser_dl = 2;
  s->DuctDiffuser_X1 = s->DuctDiffuser_X2 = 1;
  s->DuctDiffuser_nb = 14;
  s->DuctDiffuser_db = 2.5f;
  s->DuctDiffuser_X3 = s->DuctDiffuser_X4 = 8.75f;
  s->Air_Flow = 50 * 14 * 2 * 700;
  return {name, kSectionWidth, kSectionHeight,
          [s] {
            if (auto failed = mur5::round_slot::RoundSlotResultsCheck(*s)) return failed->text;
            auto page = mur5::round_slot::RoundSlotResultsPageOf(*s);
            if (!page) return ErrorText(page);
            Keep(page->text);
            return std::string();
          },
          [s](platform::Canvas& canvas) {
            const auto drawing = mur5::round_slot::RoundSlotSectionOf(*s);
            if (!drawing) return;
            mur5::section::SectionTarget target{
                canvas,
                mur5::round_slot::ScreenRoundSlotSectionStyle(canvas.Width(), canvas.Height()),
                {}};
            mur5::round_slot::RoundSlotPictureCases cases;
            (void)mur5::round_slot::DrawRoundSlotSection(target, *s, *drawing, cases);
          }};
}

// The silencer's widest geometry: d = 200 mm, 8 splitters 150 mm apart (B = 2800 mm),
// H = 1800 mm, L = 3000 mm, 30000 m³/h, RQ-3 with every option.
rq::SilencerControls WidestSilencer() {
  rq::SilencerControls c;
  c.edits = {"200", "2800", "1800", "3000", "8", "150", "30000", "", "", "", "12"};
  c.perforatedSheet = c.foil = c.guideRails = true;
  return c;
}

// "Calculate": the check block and the search from an open geometry, reaching 20 dB at 250 Hz.
CommandCase SilencerCalculate() {
  return {"silencer Calculate",
          0,
          0,
          [] {
            rq::SilencerControls c = WidestSilencer();
            for (int i = 1; i <= 5; ++i) c.edits[static_cast<size_t>(i)].clear();
            rq::SilencerState state;
            state.Input.Silencer_Series = 1;
            state.Input.Silencer_RequiredAttenuation[2] = 20;
            rq::InputCheckOutcome checked =
                rq::CheckSilencerInputs(state, c, rq::CheckVariant::Search);
            if (!checked.passed) return checked.failed->text;
            auto searched = rq::SearchSilencers(state);
            return searched ? std::string() : searched.error().message;
          },
          {}};
}

// An output window: the full check block and its results, then its picture.
CommandCase SilencerOutput(const char* name, rq::OutputResults results, int width, int height,
                           std::function<void(platform::Canvas&, const rq::SilencerState&)> draw) {
  auto state = std::make_shared<rq::SilencerState>();
  state->Input.Silencer_Series = 1;
  return {name, width, height,
          [state, results] {
            rq::InputCheckOutcome checked =
                rq::CheckSilencerInputs(*state, WidestSilencer(), rq::CheckVariant::Full);
            if (!checked.passed) return checked.failed->text;
            rq::ComputeOutputResults(*state, results);
            return std::string();
          },
          [state, draw](platform::Canvas& canvas) { draw(canvas, *state); }};
}

platform::Rect Whole(const platform::Canvas& canvas) {
  return platform::Rect{0, 0, canvas.Width(), canvas.Height()};
}

}  // namespace

std::vector<CommandCase> CommandCases() {
  using mur5::ceiling::CeilingSeries;
  return {
      Grille("grille cooling, one wall", false, 0),
      Grille("grille cooling, opposite walls", false, 1),
      Grille("grille heating, one wall", true, 0),
      Grille("grille heating, opposite walls", true, 1),
      Grille("grille cooling, one wall, 250 m room", false, 0, 250),
      Grille("grille cooling, one wall, 300 m room", false, 0, 300),
      Grille("grille cooling, one wall, 1000 m room", false, 0, 1000),
      Grille("grille cooling, opposite walls, 500 m room", false, 1, 500),
      Swirl(),
      AutoSelection(),
      Ceiling("RA-5", CeilingSeries::RA5, 1),
      Ceiling("RE-1", CeilingSeries::RE1, 5),
      Ceiling("DA-1", CeilingSeries::DA1, 6),
      De11("DE-11", mur5::variable::kVarDe11),
      De11("ZA-11VA", mur5::variable::kVarZa11va),
      Va8(),
      Slot("slot cooling, two sides", 1),
      Slot("slot heating, two sides", 5),
      RoundSlot("round slot, both sides", 2),
      RoundSlot("round slot, heating", 4),
      WallNozzles("wall nozzles cooling, one wall", false, 0),
      WallNozzles("wall nozzles cooling, opposite walls", false, 1),
      WallNozzles("wall nozzles heating, one wall", true, 0),
      WallNozzles("wall nozzles heating, opposite walls", true, 1),
      CeilingNozzles("ceiling nozzles cooling", false),
      CeilingNozzles("ceiling nozzles heating", true),
      DuctNozzles("duct nozzles, one duct", mur5::nozzle::kNozzleOneDuct, 15),
      DuctNozzles("duct nozzles, opposite ducts", mur5::nozzle::kNozzleTwoDucts, -15),
      SilencerCalculate(),
      SilencerOutput("silencer De Graph", rq::OutputResults::Attenuation, kGraphWidth, kGraphHeight,
                     [](platform::Canvas& c, const rq::SilencerState& s) {
                       rq::DrawAttenuationGraph(c, Whole(c), s);
                     }),
      SilencerOutput("silencer Nr Graph", rq::OutputResults::AllResults, kGraphWidth, kGraphHeight,
                     [](platform::Canvas& c, const rq::SilencerState& s) {
                       rq::DrawFlowNoiseGraph(c, Whole(c), s);
                     }),
      SilencerOutput(
          "silencer Geometry", rq::OutputResults::Attenuation, kGeometryWidth, kGeometryHeight,
          [](platform::Canvas& c, const rq::SilencerState& s) {
            c.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
            c.FillRect(Whole(c));
            rq::DrawSilencerGeometry(c, rq::WindowGeometryFrame(c.Width(), c.Height()), s.Input);
          }),
      SilencerOutput("silencer Print Preview", rq::OutputResults::AllResults, kPreviewWidth,
                     kPreviewHeight,
                     [](platform::Canvas& c, const rq::SilencerState& s) {
                       (void)rq::DrawDataSheet(c, s, rq::PrintSettings{0, 0},
                                               platform::ProgramFolder() + rq::kSheetLogoFile);
                     }),
  };
}

}  // namespace bench_support
