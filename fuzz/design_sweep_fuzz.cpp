// A sweep over designs of the terminal families that draw jets: the slot diffusers, the round
// slot diffusers on ducts and the nozzles on walls, in the ceiling and on ducts. The bytes pick
// a family and its mode and then overwrite stored values of a working design of that family
// (any float, infinities and NaNs included, any int); the design then goes as the program takes
// it: the tab's checks of "Вычислить" first, and when they pass every results, drawing, view
// and report entry point of the family's windows, on the sample product data.
//
// A finding is a call that runs longer than its CPU time (AIR_SWEEP_CPU_SECONDS, default 10),
// a sanitizer report, a text (results, messages, labels, anything drawn) that shows a
// non-finite value or a number of 13 digits or more, or a drawing call the canvas refuses for
// its coordinates (a line that would go missing).
//
// Input: byte 0 the family, byte 1 the mode, then any number of (field byte, 4 value bytes).
// AIR_SWEEP_FAMILY=<n> sweeps family n alone (0 slot, 1 round slot, 2 wall, 3 ceiling, 4 duct
// nozzles), so that each family can be run for its own count of designs.
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "design/round_slot/round_slot_checks.h"
#include "design/round_slot/round_slot_plan.h"
#include "design/round_slot/round_slot_report.h"
#include "design/round_slot/round_slot_result_text.h"
#include "design/round_slot/round_slot_section.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/nozzle/ceiling/ceiling_nozzle_picture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_report.h"
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"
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
#include "design/section/section_target.h"
#include "design/slot/slot_checks.h"
#include "design/slot/slot_plan.h"
#include "design/slot/slot_report.h"
#include "design/slot/slot_results.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_types.h"
#include "fuzz/fuzz_support.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"

namespace {

using air_fuzz::Check;
using air_fuzz::Finding;
using mur5::ProjectState;

constexpr int kSectionWidth = 890, kSectionHeight = 506;  // the results windows' pictures
constexpr int kPlanWidth = 900, kPlanHeight = 543;        // "Вид размещения"
constexpr int kPageWidth = 4800, kPageHeight = 6800;      // a printed page

// ---- the time limit of one call ---------------------------------------------------------

const char* g_running = "";

void OnCpuLimit(int) {
  // Only async-signal-safe calls here.
  const char head[] = "design sweep: over the CPU time limit in ";
  (void)!write(2, head, sizeof head - 1);
  (void)!write(2, g_running, std::strlen(g_running));
  (void)!write(2, "\n", 1);
  std::abort();
}

double CpuLimitSeconds() {
  static const double seconds = [] {
    const char* text = std::getenv("AIR_SWEEP_CPU_SECONDS");
    const double value = text != nullptr ? std::atof(text) : 0;
    return value > 0 ? value : 10.0;
  }();
  return seconds;
}

// Runs `call` under a CPU-time alarm named `what`.
void Timed(const char* what, const std::function<void()>& call) {
  g_running = what;
  itimerval limit{};
  const double seconds = CpuLimitSeconds();
  limit.it_value.tv_sec = static_cast<time_t>(seconds);
  const double whole = static_cast<double>(limit.it_value.tv_sec);
  limit.it_value.tv_usec = static_cast<suseconds_t>((seconds - whole) * 1e6);
  setitimer(ITIMER_PROF, &limit, nullptr);
  call();
  itimerval off{};
  setitimer(ITIMER_PROF, &off, nullptr);
}

// ---- what a text may show ---------------------------------------------------------------

// A finding when `text` shows "inf" or "nan" as a number, or 13 digits in a row.
void CheckText(const std::string& text, const char* where) {
  int digits = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    digits = c >= '0' && c <= '9' ? digits + 1 : 0;
    if (digits >= 13) {
      std::fprintf(stderr, "%s: %s\n", where, text.c_str());
      Finding("a text shows a number of 13 digits or more");
    }
    const bool wordStart = i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]));
    if (wordStart && (text.compare(i, 3, "inf") == 0 || text.compare(i, 3, "nan") == 0 ||
                      text.compare(i, 3, "INF") == 0 || text.compare(i, 3, "NAN") == 0)) {
      std::fprintf(stderr, "%s: %s\n", where, text.c_str());
      Finding("a text shows a non-finite number");
    }
  }
}

void CheckCanvas(const platform::RecordingCanvas& canvas, const char* where) {
  if (canvas.RefusedCalls() > 0) {
    std::fprintf(stderr, "%s: %d calls refused\n", where, canvas.RefusedCalls());
    Finding("the canvas refused a drawing call for its coordinates");
  }
  for (const std::string& text : canvas.Texts()) CheckText(text, where);
}

template <typename T>
void CheckResult(const platform::Result<T>& r, const char* where) {
  if (!r) CheckText(platform::DescribeError(r.error()), where);
}

// With AIR_SWEEP_VERBOSE set, says which check refused the design (for writing seeds).
bool Refused(const std::optional<platform::FailedCheck>& failed) {
  if (failed && std::getenv("AIR_SWEEP_VERBOSE") != nullptr) {
    std::fprintf(stderr, "refused: %s\n", failed->text.c_str());
  }
  return failed.has_value();
}

void CheckMessage(const std::optional<platform::FailedCheck>& m, const char* where) {
  if (m) CheckText(m->text, where);
}

void CheckMessage(const std::optional<std::string>& m, const char* where) {
  if (m) CheckText(*m, where);
}

// ---- designs ------------------------------------------------------------------------------

// A stored value the input may overwrite: a float or an int of the state.
struct Field {
  float ProjectState::*real = nullptr;
  int ProjectState::*whole = nullptr;
};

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

struct Family {
  const char* name;
  int modes;
  ProjectState (*design)(int mode);
  std::vector<Field> fields;
  void (*run)(ProjectState& s);
};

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

void RunSlot(ProjectState& s) {
  if (Refused(mur5::slot::SlotResultsCheck(s))) return;
  s.SlotDiffuser_JetAngle = 0;  // as "Вычислить" opens the window
  Timed("slot section", [&] {
    platform::RecordingCanvas canvas(kSectionWidth, kSectionHeight);
    ProjectState drawn = s;
    mur5::section::SectionTarget target{
        canvas, mur5::slot::ScreenSlotSectionStyle(canvas.Width(), canvas.Height()),
        mur5::section::PensOfWidth(1)};
    CheckResult(mur5::slot::DrawSlotSection(target, drawn), "slot section");
    CheckCanvas(canvas, "slot section");
  });
  Timed("slot results", [&] {
    ProjectState shown = s;
    auto results = mur5::slot::ComputeSlotResults(shown);
    CheckResult(results, "slot results");
    if (results) CheckText(mur5::slot::SlotResultText(shown, *results), "slot results");
    CheckMessage(mur5::slot::SlotSeparationMessage(shown), "slot separation");
    CheckMessage(mur5::slot::SlotPenetrationMessage(shown), "slot penetration");
  });
  Timed("slot view", [&] {
    platform::RecordingCanvas canvas(kPlanWidth, kPlanHeight);
    ProjectState shown = s;
    mur5::slot::StoreSlotFaceSizes(shown);
    if (mur5::slot::IsSlotWallMode(shown.SlotDiffuser_Mode)) {
      (void)mur5::slot::DrawSlotWallView(canvas, shown);
      for (const std::string& t : mur5::slot::SlotWallViewLabels(shown)) CheckText(t, "slot view");
    } else {
      (void)mur5::slot::DrawSlotCeilingPlan(canvas, shown);
      for (const std::string& t : mur5::slot::SlotCeilingPlanLabels(shown))
        CheckText(t, "slot plan");
    }
    CheckCanvas(canvas, "slot view");
  });
  Timed("slot report", [&] {
    platform::RecordingCanvas canvas(kPageWidth, kPageHeight, 600);
    mur5::ReportPage page(canvas, kPageWidth, kPageHeight);
    ProjectState printed = s;
    CheckResult(mur5::slot::DrawSlotReport(page, printed), "slot report");
    CheckCanvas(canvas, "slot report");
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

void RunRoundSlot(ProjectState& s) {
  if (Refused(mur5::round_slot::DuctResultsCheck(s))) return;
  s.DuctDiffuser_Angle = 0;  // as "Вычислить" opens the window
  Timed("round slot section", [&] {
    const auto drawing = mur5::round_slot::DuctSectionOf(s);
    if (!drawing) return;
    platform::RecordingCanvas canvas(kSectionWidth, kSectionHeight);
    ProjectState drawn = s;
    mur5::section::SectionTarget target{
        canvas, mur5::round_slot::ScreenDuctSectionStyle(canvas.Width(), canvas.Height()), {}};
    CheckMessage(mur5::round_slot::DrawDuctSection(target, drawn, *drawing), "round slot section");
    CheckCanvas(canvas, "round slot section");
  });
  Timed("round slot results", [&] {
    auto page = mur5::round_slot::DuctResultsPageOf(s);
    CheckResult(page, "round slot results");
    if (page) CheckText(page->text, "round slot results");
    CheckMessage(mur5::round_slot::DuctHeatingThrowMessage(s), "round slot throw");
  });
  Timed("round slot plan", [&] {
    platform::RecordingCanvas canvas(kPlanWidth, kPlanHeight);
    ProjectState shown = s;
    (void)mur5::round_slot::DrawDuctPlan(canvas, shown);
    for (const std::string& t : mur5::round_slot::DuctPlanLabels(shown))
      CheckText(t, "round slot plan");
    CheckCanvas(canvas, "round slot plan");
  });
  Timed("round slot report", [&] {
    platform::RecordingCanvas canvas(kPageWidth, kPageHeight, 600);
    mur5::ReportPage page(canvas, kPageWidth, kPageHeight);
    ProjectState printed = s;
    CheckResult(mur5::round_slot::DrawDuctReport(page, printed), "round slot report");
    CheckCanvas(canvas, "round slot report");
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

void RunNozzlePlan(ProjectState& s) {
  Timed("nozzle plan", [&] {
    platform::RecordingCanvas canvas(kPlanWidth, kPlanHeight);
    (void)mur5::nozzle::DrawNozzlePlacement(canvas, s);
    if (auto texts = mur5::nozzle::NozzlePlacementTextsOf(s)) {
      for (const std::string& t : texts->labels) CheckText(t, "nozzle plan");
    }
    CheckCanvas(canvas, "nozzle plan");
  });
}

void RunNozzleChecks(ProjectState& s, bool& passed) {
  ShowNozzleTab(s);
  passed = !Refused(mur5::nozzle::NozzleResultsCheck(s));
  if (passed) CheckMessage(mur5::nozzle::ParallelJetsNotice(s), "nozzle notice");
}

void RunWallNozzles(ProjectState& s) {
  bool passed = false;
  RunNozzleChecks(s, passed);
  if (!passed || mur5::nozzle::NozzleResultsOf(s.Nozzle_Mode) != mur5::nozzle::NozzleResults::Walls)
    return;
  mur5::nozzle::NozzleJetCases cases;
  Timed("wall nozzle picture", [&] {
    platform::RecordingCanvas canvas(kSectionWidth, kSectionHeight);
    CheckMessage(mur5::wall_nozzle::DrawWallNozzlePicture(canvas, s, cases), "wall nozzle picture");
    CheckCanvas(canvas, "wall nozzle picture");
  });
  Timed("wall nozzle results", [&] {
    auto text = mur5::wall_nozzle::WallNozzleResultText(s);
    CheckResult(text, "wall nozzle results");
    if (text) CheckText(*text, "wall nozzle results");
  });
  Timed("wall nozzle report", [&] {
    platform::RecordingCanvas canvas(kPageWidth, kPageHeight, 600);
    mur5::ReportPage page(canvas, kPageWidth, kPageHeight);
    CheckResult(mur5::wall_nozzle::DrawWallNozzleReport(page, s, cases), "wall nozzle report");
    CheckCanvas(canvas, "wall nozzle report");
  });
  RunNozzlePlan(s);
}

void RunCeilingNozzles(ProjectState& s) {
  bool passed = false;
  RunNozzleChecks(s, passed);
  if (!passed ||
      mur5::nozzle::NozzleResultsOf(s.Nozzle_Mode) != mur5::nozzle::NozzleResults::Ceiling)
    return;
  mur5::nozzle::NozzleJetCases cases;
  Timed("ceiling nozzle picture", [&] {
    platform::RecordingCanvas canvas(kSectionWidth, kSectionHeight);
    CheckMessage(mur5::ceiling_nozzle::DrawCeilingNozzlePicture(canvas, s, cases),
                 "ceiling nozzle picture");
    CheckCanvas(canvas, "ceiling nozzle picture");
  });
  Timed("ceiling nozzle results", [&] {
    auto text = mur5::ceiling_nozzle::CeilingNozzleResultText(s, cases);
    CheckResult(text, "ceiling nozzle results");
    if (text) CheckText(*text, "ceiling nozzle results");
  });
  Timed("ceiling nozzle report", [&] {
    platform::RecordingCanvas canvas(kPageWidth, kPageHeight, 600);
    mur5::ReportPage page(canvas, kPageWidth, kPageHeight);
    CheckResult(mur5::ceiling_nozzle::DrawCeilingNozzleReport(page, s, cases),
                "ceiling nozzle report");
    CheckCanvas(canvas, "ceiling nozzle report");
  });
  RunNozzlePlan(s);
}

void RunDuctNozzles(ProjectState& s) {
  bool passed = false;
  RunNozzleChecks(s, passed);
  if (!passed || mur5::nozzle::NozzleResultsOf(s.Nozzle_Mode) != mur5::nozzle::NozzleResults::Ducts)
    return;
  mur5::nozzle::RefreshDuctVelocityClass(s);
  mur5::nozzle::NozzleJetCases cases;
  Timed("duct nozzle picture", [&] {
    platform::RecordingCanvas canvas(kSectionWidth, kSectionHeight);
    CheckMessage(mur5::DrawDuctNozzlePicture(canvas, s, cases), "duct nozzle picture");
    CheckCanvas(canvas, "duct nozzle picture");
  });
  Timed("duct nozzle results", [&] {
    auto text = mur5::nozzle::DuctNozzleResultText(s);
    CheckResult(text, "duct nozzle results");
    if (text) CheckText(*text, "duct nozzle results");
  });
  Timed("duct nozzle report", [&] {
    platform::RecordingCanvas canvas(kPageWidth, kPageHeight, 600);
    mur5::ReportPage page(canvas, kPageWidth, kPageHeight);
    CheckResult(mur5::duct_nozzle::DrawDuctNozzleReport(page, s, cases), "duct nozzle report");
    CheckCanvas(canvas, "duct nozzle report");
  });
  RunNozzlePlan(s);
}

ProjectState WallNozzleDesign(int mode) { return NozzleDesign(mode); }
ProjectState CeilingNozzleDesign(int) { return NozzleDesign(mur5::nozzle::kNozzleCeiling); }
ProjectState DuctNozzleDesign(int mode) { return NozzleDesign(3 + mode); }

const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"slot", 9, SlotDesign, SlotFields(), RunSlot},
      {"round slot", 5, RoundSlotDesign, RoundSlotFields(), RunRoundSlot},
      {"wall nozzles", 2, WallNozzleDesign, NozzleFields(), RunWallNozzles},
      {"ceiling nozzles", 1, CeilingNozzleDesign, NozzleFields(), RunCeilingNozzles},
      {"duct nozzles", 2, DuctNozzleDesign, NozzleFields(), RunDuctNozzles},
  };
  return families;
}

void UseSampleData() {
  static const bool once = [] {
    const char* folder = std::getenv("AIR_SWEEP_DATA");
    platform::SetProgramFolder(folder != nullptr ? folder : AIR_SWEEP_DATA_FOLDER);
    std::signal(SIGPROF, OnCpuLimit);
    return true;
  }();
  (void)once;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseSampleData();
  air_fuzz::FuzzInput in(data, size);
  static const char* only = std::getenv("AIR_SWEEP_FAMILY");  // empty: not set
  const size_t picked = in.Byte();
  const bool forced = only != nullptr && *only != '\0';
  const Family& family =
      Families()[(forced ? static_cast<size_t>(std::atoi(only)) : picked) % Families().size()];
  ProjectState s = family.design(in.Byte() % family.modes);
  while (!in.Empty()) {
    const Field& field = family.fields[in.Byte() % family.fields.size()];
    if (field.real != nullptr) {
      s.*field.real = in.Float();
    } else {
      s.*field.whole = static_cast<int>(in.Word());
    }
  }
  family.run(s);
  return 0;
}
