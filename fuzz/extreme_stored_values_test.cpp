// Every family's windows fed with a design from a damaged or hand-edited file: each stored value
// the sweep overwrites, in turn, NaN, ±∞, ±3·10^38 or 10^30, in every mode, straight past the
// tab's check (what the tab sets when it shows still runs). Every results text, message, label
// and text drawn in the section, the plan and the report then shows no "nan", no "inf" and no
// run of 13 digits, and every entry point ends within its CPU time. The criteria report, which
// prints the criteria as stored, is held to the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/report/criteria_report.h"
#include "fuzz/design_sweep.h"
#include "platform/testing/cpu_clock.h"
#include "platform/testing/extreme_values.h"

namespace air_fuzz {
namespace extreme_stored_values_test {
namespace {

// Keeps the texts of a drawing and nothing else: a report draws tens of thousands of lines.
class TextCanvas : public platform::RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  const std::vector<std::string>& Drawn() const { return m_texts; }

 protected:
  void DoLine(platform::Point, platform::Point) override {}
  void DoPolyline(const std::vector<platform::Point>&) override {}
  void DoRectangle(const platform::Rect&) override {}
  void DoEllipse(const platform::Rect&) override {}
  void DoFillRect(const platform::Rect&) override {}
  void DoArc(const platform::Rect&, platform::Point, platform::Point) override {}
  void DoTextOut(int, int, const std::string& utf8) override { m_texts.push_back(utf8); }
  void DoStretchDraw(const platform::Rect&, const platform::Bitmap&) override {}

 private:
  std::vector<std::string> m_texts;
};

// Collects every text that shows an absurd number, and every entry point slower than a bound.
class ShownTextsProbe : public SweepProbe {
 public:
  explicit ShownTextsProbe(std::string design) : m_design(std::move(design)) {}

  std::unique_ptr<platform::RecordingCanvas> NewCanvas(int width, int height,
                                                       int pixelsPerInch) override {
    return std::make_unique<TextCanvas>(width, height, pixelsPerInch);
  }
  void Call(const char* what, const std::function<void()>& call) override {
    const auto start = air_testing::ThreadCpuClock::now();
    call();
    if (air_testing::ThreadCpuClock::now() - start > std::chrono::seconds(5)) {
      m_faults.push_back(m_design + ": " + what + " took more than 5 s");
    }
  }
  void Text(const std::string& text, const char* where) override { Check(text, where); }
  void Drawing(const platform::RecordingCanvas& canvas, const char* where) override {
    for (const std::string& t : static_cast<const TextCanvas&>(canvas).Drawn()) Check(t, where);
  }
  void Refused(const std::string&) override {}

  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  // Each line of `text` that shows an absurd number.
  void Check(const std::string& text, const char* where) {
    for (size_t from = 0; from <= text.size();) {
      const size_t end = std::min(text.find('\n', from), text.size());
      const std::string line = text.substr(from, end - from);
      if (air_testing::ShowsAbsurdNumber(line)) {
        m_faults.push_back(m_design + ": " + where + ": " + line);
      }
      from = end + 1;
    }
  }

  std::string m_design;
  std::vector<std::string> m_faults;
};

TEST(ExtremeStoredValues, NoTextShowsANumberNoDesignGives) {
  air_testing::QuietFloatingPoint quiet;
  UseSweepData();
  const float values[] = {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 1e30f};
  std::vector<std::string> faults;
  for (const SweepFamily& family : SweepFamilies()) {
    for (int mode = 0; mode < family.modes; ++mode) {
      for (size_t field = 0; field < family.fields.size(); ++field) {
        if (family.fields[field].real == nullptr) continue;
        for (const float value : values) {
          char design[96];
          std::snprintf(design, sizeof design, "%s mode %d, field %zu = %g", family.name, mode,
                        field, static_cast<double>(value));
          mur5::ProjectState s = family.design(mode);
          s.*family.fields[field].real = value;
          ShownTextsProbe probe(design);
          RunSweepDesignPastTheChecks(family, s, probe);
          faults.insert(faults.end(), probe.Faults().begin(), probe.Faults().end());
        }
      }
    }
  }
  for (size_t i = 0; i < faults.size() && i < 40; ++i) ADD_FAILURE() << faults[i];
  EXPECT_EQ(faults.size(), 0u);
}

TEST(ExtremeStoredValues, TheCriteriaReportShowsNoNumberNoDesignGives) {
  air_testing::QuietFloatingPoint quiet;
  using mur5::ProjectState;
  float ProjectState::*const printed[] = {
      &ProjectState::Criteria_Clothing,
      &ProjectState::Criteria_Metabolism,
      &ProjectState::Criteria_ExternalWork,
      &ProjectState::Criteria_RelativeVelocity,
      &ProjectState::Criteria_Humidity,
      &ProjectState::Criteria_TemperatureBand,
      &ProjectState::Criteria_LocalTemperature,
      &ProjectState::Criteria_Turbulence,
      &ProjectState::Room_AllowedVelocity,
      &ProjectState::Criteria_Occupancy,
      &ProjectState::Criteria_PeopleOlf,
      &ProjectState::Criteria_BuildingOlf,
      &ProjectState::Criteria_TotalOlf,
      &ProjectState::Criteria_RatePerOlf,
      &ProjectState::Criteria_DesiredQuality,
      &ProjectState::Criteria_OutdoorQuality,
      &ProjectState::Criteria_QualityEffectiveness,
      &ProjectState::Criteria_CO2Occupancy,
      &ProjectState::Criteria_CO2PerPerson,
      &ProjectState::Criteria_CO2Limit,
      &ProjectState::Criteria_CO2Outdoor,
      &ProjectState::Criteria_CO2Effectiveness,
      &ProjectState::Criteria_HeatGains,
      &ProjectState::Criteria_HeatSupplyTemperature,
      &ProjectState::Criteria_SoundIncrease,
      &ProjectState::Criteria_ReverberationTime,
  };
  // The values that decide whether a section is printed: 1 (every section), or absurd as well.
  float ProjectState::*const results[] = {
      &ProjectState::Room_Temperature, &ProjectState::Air_RateQuality, &ProjectState::Air_RateCO2,
      &ProjectState::Air_RateHeat, &ProjectState::Room_AllowedSoundLevel};
  for (const float value : {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 1e30f}) {
    for (const bool absurdResults : {false, true}) {
      SCOPED_TRACE(::testing::Message() << value << (absurdResults ? ", results too" : ""));
      ProjectState s;
      for (float ProjectState::*field : printed) s.*field = value;
      for (float ProjectState::*field : results) s.*field = absurdResults ? value : 1;
      for (const auto& section : mur5::report::CriteriaReportSections(s)) {
        for (const auto& line : section.lines) {
          EXPECT_FALSE(air_testing::ShowsAbsurdNumber(line.text)) << line.text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace extreme_stored_values_test
}  // namespace air_fuzz
