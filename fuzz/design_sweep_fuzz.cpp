// A sweep over designs of the terminal families: the slot diffusers, the round slot diffusers on
// ducts, the nozzles on walls, in the ceiling and on ducts, the grilles, and the ceiling, swirl
// and variable diffusers. The bytes pick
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
// nozzles, 5 grilles, 6 ceiling, 7 swirl, 8 variable diffusers), so that each family can be run
// for its own count of designs. The families and their entry points live in design_sweep.cpp,
// shared with design_digest.
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "fuzz/design_sweep.h"
#include "fuzz/fuzz_support.h"
#include "platform/core/recording_canvas.h"

namespace {

using air_fuzz::Finding;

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

// Runs each entry point under the CPU-time limit and checks what it shows.
class CheckingProbe : public air_fuzz::SweepProbe {
 public:
  void Call(const char* what, const std::function<void()>& call) override { Timed(what, call); }
  void Text(const std::string& text, const char* where) override { CheckText(text, where); }
  void Drawing(const platform::RecordingCanvas& canvas, const char* where) override {
    CheckCanvas(canvas, where);
  }
  // With AIR_SWEEP_VERBOSE set, says which check refused the design (for writing seeds).
  void Refused(const std::string& message) override {
    if (std::getenv("AIR_SWEEP_VERBOSE") != nullptr) {
      std::fprintf(stderr, "refused: %s\n", message.c_str());
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    air_fuzz::UseSweepData();
    std::signal(SIGPROF, OnCpuLimit);
    return true;
  }();
  (void)once;
  static const char* only = std::getenv("AIR_SWEEP_FAMILY");  // empty: not set
  std::optional<size_t> family;
  if (only != nullptr && *only != '\0') family = static_cast<size_t>(std::atoi(only));
  air_fuzz::SweepDesign design = air_fuzz::SweepDesignOf(data, size, family);
  CheckingProbe probe;
  air_fuzz::RunSweepDesign(air_fuzz::SweepFamilies()[design.family], design.state, probe);
  return 0;
}
