#include "silencer/core/input_check_block.h"

#include <cmath>
#include <limits>

#include "platform/core/text.h"
#include "silencer/core/input_rules.h"
#include "silencer/core/product_tables.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

constexpr float kDefaultPressureDropLimit = 50;  // Pa, when no limit is given
constexpr float kPerforatedSheetVelocity = 15;   // m/s: faster air needs the perforated sheet

enum Edit { kD, kB, kH, kL, kN, kS, kV, kVsmax, kDpmax, kLwa, kDe250 };

const char* EditName(int edit) {
  static const char* const names[] = {"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5", "Edit6",
                                      "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"};
  return names[edit];
}

// One run of the block: the steps in their order; a failed one records itself and stops the
// run (Stopped()), and the steps that run after a failure say so themselves.
class CheckRun {
 public:
  CheckRun(SilencerState& state, const SilencerControls& controls, const std::string& folder)
      : m_state(state), m_in(state.Input), m_controls(controls), m_folder(folder) {}

  bool Stopped() const { return m_outcome.failed.has_value(); }
  InputCheckOutcome Finish() {
    m_outcome.passed = !Stopped();
    return std::move(m_outcome);
  }

  void Options() {
    m_in.Option_PerforatedSheet = m_controls.perforatedSheet ? 1 : 0;
    m_in.Option_Foil = m_in.Option_Screen = m_controls.foil ? 1 : 0;
    m_in.Option_GuideRails = m_controls.guideRails ? 1 : 0;
  }

  void Thickness() {
    if (Stopped()) return;
    if (!Required(kD, m_in.Splitter_Thickness, EnterThicknessMessage())) return;
    Refuse(kD, ThicknessRefusal(m_in.Splitter_Thickness));
  }

  // B and H: an empty edit reads 0, which the range refuses.
  void Width() {
    if (Stopped()) return;
    m_in.Silencer_Width = Value(kB);
    Refuse(kB, WidthRefusal(d(), m_in.Silencer_Width));
  }
  void Height() {
    if (Stopped()) return;
    m_in.Silencer_Height = Value(kH);
    Refuse(kH, HeightRefusal(d(), m_in.Silencer_Height));
  }
  void Length() {
    if (Stopped()) return;
    if (!Required(kL, m_in.Silencer_Length, EnterLengthMessage())) return;
    Refuse(kL, LengthRefusal(m_in.Silencer_Length));
  }
  // The search's B, H and L: an empty edit sets 0 without a message, a filled one is checked.
  void OptionalWidth() {
    OptionalDimension(kB, m_in.Silencer_Width, [this] { Width(); });
  }
  void OptionalHeight() {
    OptionalDimension(kH, m_in.Silencer_Height, [this] { Height(); });
  }
  void OptionalLength() {
    OptionalDimension(kL, m_in.Silencer_Length, [this] { Length(); });
  }

  void Distance() {
    if (Stopped()) return;
    if (!Required(kS, m_in.Splitter_Distance, EnterDistanceMessage(d()))) return;
    Refuse(kS, DistanceRefusal(d(), m_in.Splitter_Distance));
  }

  void Count() {
    if (Stopped()) return;
    m_in.Splitter_Count = platform::ReadInt(Text(kN));
  }

  // The search takes neither s nor n: both edits must be empty.
  void OpenGapAndCount() {
    if (Stopped()) return;
    if (!Blank(kN) || !Blank(kS)) {
      m_outcome.failed = InformationMessage(GeometryDefinedMessage());
      m_outcome.offerGeometryReset = true;
      return;
    }
    m_in.Splitter_Distance = 0;
    m_in.Splitter_Count = 0;
  }

  void AirFlow() {
    if (Stopped()) return;
    if (!Required(kV, m_in.Silencer_AirFlow, EnterAirFlowMessage(d()))) return;
    Refuse(kV, AirFlowRefusal(d(), m_in.Silencer_AirFlow));
  }

  // Velocity limit: given when Edit8 holds text. `emptyReadsZero`: an empty edit sets 0;
  // otherwise the stored value stays.
  void VelocityLimit(bool emptyReadsZero) {
    if (Stopped()) return;
    m_outcome.velocityLimitGiven = !Blank(kVsmax);
    if (m_outcome.velocityLimitGiven) {
      m_in.Silencer_MaxVelocity = Value(kVsmax);
      Refuse(kVsmax, FiniteRefusal(m_in.Silencer_MaxVelocity, kMaxVelocityName));
    } else if (emptyReadsZero) {
      m_in.Silencer_MaxVelocity = 0;
    }
  }

  // Pressure-drop limit: given when Edit9 holds text. `defaultWhenEmpty`: an empty edit takes
  // 50 Pa and shows it, without counting as a limit in this run.
  void PressureDropLimit(bool defaultWhenEmpty) {
    if (Stopped()) return;
    m_outcome.pressureDropLimitGiven = !Blank(kDpmax);
    if (m_outcome.pressureDropLimitGiven) {
      m_in.Silencer_MaxPressureDrop = Value(kDpmax);
      Refuse(kDpmax, FiniteRefusal(m_in.Silencer_MaxPressureDrop, kMaxPressureDropName));
    } else if (defaultWhenEmpty) {
      m_in.Silencer_MaxPressureDrop = kDefaultPressureDropLimit;
      m_outcome.pressureDropText = platform::Format("%1.2f", kDefaultPressureDropLimit);
    }
  }

  // n·(d + s) against B, both as whole millimetres.
  void Discordance() {
    if (Stopped()) return;
    const double splitters = m_in.Splitter_Count * (double(d()) + m_in.Splitter_Distance);
    const double fromSplitters = platform::ReadNumber(platform::Format("%1.0f", splitters));
    const double width = platform::ReadNumber(platform::Format("%1.0f", m_in.Silencer_Width));
    if (fromSplitters != width)
      m_outcome.failed = platform::InputCheckFailed(DiscordanceMessage(), "");
  }

  // Runs after a failed check too; its own failure counts only when nothing failed before.
  void Tables() {
    auto read = ReadProductTables(m_state.Tables, d(), m_in.Silencer_Series, m_folder);
    if (!read && !Stopped()) m_outcome.failed = ErrorMessage(read.error());
  }

  void RequiredDe250() {
    if (Stopped()) return;
    m_in.Silencer_RequiredAttenuation[2] = Value(kDe250);
    Refuse(kDe250, FiniteRefusal(m_in.Silencer_RequiredAttenuation[2], kDe250Name));
  }

  void Velocity() {
    if (Stopped()) return;
    m_velocityRan = true;
    const double passage =
        double(m_in.Splitter_Count) * m_in.Splitter_Distance * m_in.Silencer_Height * 3.6;
    // Without a passage (no splitters) no finite velocity carries the air: out of range.
    const float v =
        passage != 0 ? platform::ToStoredFloat(m_in.Silencer_AirFlow * 1000.0 / passage) : 0.0f;
    m_state.Result.Result_Velocity = std::isfinite(v) ? v : 0.0f;
    m_velocityPassed = passage != 0 && !OutOfRange(v, kVelocityMin, kVelocityMax);
    if (!m_velocityPassed) {
      m_outcome.failed =
          platform::InputCheckFailed(VelocityRangeMessage(m_state.Result.Result_Velocity), "");
      return;
    }
    if (m_outcome.velocityLimitGiven && v > m_in.Silencer_MaxVelocity) {
      m_outcome.warning = platform::InputCheckFailed(VelocityLimitMessage(v), "");
    }
  }

  // Runs after a velocity out of range too, which turns the sheet off.
  void PerforatedSheet() {
    if (!m_velocityRan) return;
    m_in.Option_PerforatedSheet =
        m_velocityPassed && m_state.Result.Result_Velocity > kPerforatedSheetVelocity ? 1 : 0;
  }

 private:
  float d() const { return m_in.Splitter_Thickness; }
  const std::string& Text(int edit) const { return m_controls.edits[edit]; }
  bool Blank(int edit) const { return platform::IsBlank(Text(edit)); }
  float Value(int edit) const { return platform::ReadFloat(Text(edit)); }

  // An edit that must hold text: read into `field`, or the "Enter ..." message.
  bool Required(int edit, float& field, std::string blankMessage) {
    if (Blank(edit)) {
      m_outcome.failed = platform::InputCheckFailed(std::move(blankMessage), EditName(edit));
      return false;
    }
    field = Value(edit);
    return true;
  }

  void Refuse(int edit, std::optional<std::string> refusal) {
    if (!refusal) return;
    m_outcome.failed = platform::InputCheckFailed(std::move(*refusal), EditName(edit));
    m_outcome.clearFailedEdit = true;
  }

  // The search's form of a dimension: empty sets 0, a text runs the check of the edit.
  template <class Check>
  void OptionalDimension(int edit, float& field, Check check) {
    if (Stopped()) return;
    if (Blank(edit)) {
      field = 0;
      return;
    }
    check();
  }

  SilencerState& m_state;
  SilencerInput& m_in;
  const SilencerControls& m_controls;
  const std::string& m_folder;
  InputCheckOutcome m_outcome;
  bool m_velocityRan = false;
  bool m_velocityPassed = false;
};

}  // namespace

InputCheckOutcome CheckSilencerInputs(SilencerState& state, const SilencerControls& controls,
                                      CheckVariant variant, const std::string& folder) {
  CheckRun run(state, controls, folder);
  switch (variant) {
    case CheckVariant::Full:
    case CheckVariant::MinimalLength: {
      const bool full = variant == CheckVariant::Full;
      run.Options();
      run.Thickness();
      run.Width();
      run.Height();
      if (full) run.Length();
      run.Distance();
      run.Count();
      run.AirFlow();
      run.VelocityLimit(false);
      run.PressureDropLimit(full);
      run.Discordance();
      run.Tables();
      if (full) run.RequiredDe250();
      run.Velocity();
      run.PerforatedSheet();
      break;
    }
    case CheckVariant::Geometry:
      run.Thickness();
      run.Width();
      run.Height();
      run.Length();
      run.Distance();
      run.Count();
      run.Discordance();
      break;
    case CheckVariant::ListEntry:
      run.Options();
      run.Thickness();
      run.Width();
      run.Height();
      run.Length();
      run.Distance();
      run.Count();
      run.AirFlow();
      run.Discordance();
      run.VelocityLimit(true);
      run.Tables();
      run.Velocity();
      break;
    case CheckVariant::Search:
      run.Options();
      run.Thickness();
      run.OptionalWidth();
      run.OptionalHeight();
      run.OptionalLength();
      run.OpenGapAndCount();
      run.AirFlow();
      run.VelocityLimit(true);
      run.PressureDropLimit(true);
      if (!run.Stopped()) run.Tables();
      break;
  }
  return run.Finish();
}

void ClearGeometry(SilencerInput& input) {
  input.Silencer_Width = 0;
  input.Silencer_Height = 0;
  input.Silencer_Length = 0;
  input.Splitter_Distance = 0;
  input.Splitter_Count = 0;
}

}  // namespace rq
