#pragma once
// The designs of the terminal families and the entry points of their windows, as the design
// sweep runs them: bytes become a design of a family (a working design of the family with
// stored values overwritten), the design goes through the tab's check of "Вычислить", and when
// it passes through every results, drawing, view and report entry point of the family's
// windows, on the sample product data. What the entry points produce goes to a probe: the sweep
// harness checks it, design_digest hashes it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"
#include "platform/core/recording_canvas.h"

namespace air_fuzz {

// Sees every entry point a family's windows run and what each produces.
class SweepProbe {
 public:
  virtual ~SweepProbe() = default;
  // The canvas an entry point draws on: a recording canvas of `width` × `height` pixels at
  // `pixelsPerInch`, or one that measures texts the same way and does something else with the
  // calls.
  virtual std::unique_ptr<platform::RecordingCanvas> NewCanvas(int width, int height,
                                                               int pixelsPerInch = 96) {
    return std::make_unique<platform::RecordingCanvas>(width, height, pixelsPerInch);
  }
  // Runs `call`, the entry point named `what`.
  virtual void Call(const char* what, const std::function<void()>& call) = 0;
  // A text an entry point produced (results, a message, a label, an error) outside a drawing.
  virtual void Text(const std::string& text, const char* where) = 0;
  // The drawing an entry point made, its texts included.
  virtual void Drawing(const platform::RecordingCanvas& canvas, const char* where) = 0;
  // The tab's check refused the design with `message`; nothing else runs then.
  virtual void Refused(const std::string& message) = 0;
};

// A stored value the input may overwrite: a float or an int of the state.
struct SweepField {
  float mur5::ProjectState::*real = nullptr;
  int mur5::ProjectState::*whole = nullptr;
};

struct SweepFamily {
  const char* name;  // as design_digest takes it: "slot", "round_slot", "wall_nozzle", ...
  int modes;
  mur5::ProjectState (*design)(int mode);  // a working design of the mode
  std::vector<SweepField> fields;
  // What the tab sets when it shows (nothing: null), the tab's check of "Вычислить", and every
  // entry point of the windows it opens.
  void (*show)(mur5::ProjectState& s);
  std::optional<platform::FailedCheck> (*check)(mur5::ProjectState& s);
  void (*run)(mur5::ProjectState& s, SweepProbe& probe);
};

// What the family's tab sets when it shows, the family's check of `s`, then when it passes every
// entry point.
void RunSweepDesign(const SweepFamily& family, mur5::ProjectState& s, SweepProbe& probe);

// The same without the check: every entry point as a damaged or hand-edited file reaches it
// (the entry points must still end, and show no number the checks would have refused).
void RunSweepDesignPastTheChecks(const SweepFamily& family, mur5::ProjectState& s,
                                 SweepProbe& probe);

// Every family, in the order of the input's family byte.
const std::vector<SweepFamily>& SweepFamilies();

// Makes the sample product data the program folder (AIR_SWEEP_DATA overrides it).
void UseSweepData();

struct SweepDesign {
  size_t family = 0;
  mur5::ProjectState state;
};

// The design of an input: byte 0 the family (ignored when `family` is given), byte 1 the mode,
// then any number of (field byte, 4 value bytes) overwriting stored values of the mode's
// working design (a float by its bit pattern, an int little-endian).
SweepDesign SweepDesignOf(const uint8_t* data, size_t size, std::optional<size_t> family);

}  // namespace air_fuzz
