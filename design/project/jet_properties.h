#pragma once
// Two properties every jet family's results keep, for the property tests (tests only):
//   - vH1 is continuous in the mounting height across the occupied zone's edge: no step above
//     half the outlet velocity within 1 mm of height, unless the results text names another
//     case on the two sides;
//   - no velocity the text shows (0.1 m/s or more) falls by more than half when the flow rises
//     by 2 %, unless the text names another case.
// A family gives what its results show for a design (Shown) and its results text; the case a
// text names is the text without its numbers (NamedCase). Each check returns what it found, for
// the test to report with the design.

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/project/project_state.h"

namespace mur5::jet_properties {

// `n` draws, times AIR_PROPERTY_SCALE from the environment (a whole number, 1 without it): the
// long run of the property tests (ctest -L properties_long) sets it.
inline int DrawCount(int n) {
  const char* scale = std::getenv("AIR_PROPERTY_SCALE");
  const int k = scale != nullptr ? std::atoi(scale) : 1;
  return k > 1 ? n * k : n;
}

// What a family's results show for one design.
struct Shown {
  bool found = false;        // the velocities were found (the design passes the tab's check)
  std::vector<float> zone;   // the velocity of each jet at the zone's edge (vH1), m/s
  std::vector<float> shown;  // every velocity the results show, m/s
  float outlet = 0;          // the fastest the air leaves the outlet, m/s
};
using ShowOf = std::function<Shown(const ProjectState&)>;
using TextOf = std::function<std::string(const ProjectState&)>;

// The text without its numbers and the signs that go with them ("< 0.10", "= 3.76", "-5°"):
// what stays names the case and the quantities.
inline std::string NamedCase(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '<' || c == '=' || c == '>' ||
        c == '-' || c == '+' || c == ' ')
      continue;
    out += c;
  }
  return out;
}

// A step of vH1 between two mounting heights at most 1 mm apart with one named case.
struct Step {
  double low = 0, high = 0;  // the mounting heights, m
  float before = 0, after = 0;
  size_t jet = 0;
};

// Sweeps `mount` from `from` to `to` (m) in 10 mm steps; an interval where a jet's vH1 changes by
// more than half the outlet velocity is halved, keeping the half with the larger change, down
// to 1 mm or less; it is a step when the change stays above half the outlet velocity and both
// texts name the same case. Heights whose results have no velocities, or another count of
// jets, end an interval unexamined.
inline std::optional<Step> ZoneEdgeStep(ProjectState s, float ProjectState::*mount, double from,
                                        double to, const ShowOf& show, const TextOf& text) {
  const auto at = [&](double h) {
    s.*mount = static_cast<float>(h);
    return show(s);
  };
  const auto comparable = [](const Shown& a, const Shown& b) {
    return a.found && b.found && a.zone.size() == b.zone.size();
  };
  const auto jump = [](const Shown& a, const Shown& b, size_t& jet) {
    float most = 0;
    for (size_t i = 0; i < a.zone.size(); ++i) {
      const float d = std::fabs(a.zone[i] - b.zone[i]);
      if (d > most) {
        most = d;
        jet = i;
      }
    }
    return most;
  };
  const auto tooLarge = [](float change, const Shown& a, const Shown& b) {
    return change > 0.5f * std::fmax(a.outlet, b.outlet);
  };
  constexpr double kStep = 0.01;
  Shown previous = at(from);
  for (double h = from + kStep; h <= to + 1e-9; h += kStep) {
    const Shown next = at(h);
    size_t jet = 0;
    if (comparable(previous, next) && tooLarge(jump(previous, next, jet), previous, next)) {
      double lo = h - kStep, hi = h;
      Shown a = previous, b = next;
      bool examined = true;
      while (hi - lo > 0.001 + 1e-9) {
        const double mid = 0.5 * (lo + hi);
        const Shown m = at(mid);
        if (!comparable(a, m) || !comparable(m, b)) {
          examined = false;
          break;
        }
        size_t j1 = 0, j2 = 0;
        if (jump(a, m, j1) >= jump(m, b, j2)) {
          hi = mid;
          b = m;
        } else {
          lo = mid;
          a = m;
        }
      }
      const float change = jump(a, b, jet);
      if (examined && tooLarge(change, a, b)) {
        s.*mount = static_cast<float>(lo);
        const std::string below = NamedCase(text(s));
        s.*mount = static_cast<float>(hi);
        if (below == NamedCase(text(s))) return Step{lo, hi, a.zone[jet], b.zone[jet], jet};
      }
    }
    previous = next;
  }
  return std::nullopt;
}

// A velocity that falls by more than half when the flow rises by 2 %.
struct Fall {
  size_t index = 0;  // in Shown::shown
  float before = 0, after = 0;
};

// The flow `flow` of `s` raised by 2 %: the first velocity the results show (0.1 m/s or more)
// that falls below half, both texts naming the same case; nothing where either design has no
// velocities or another count of them.
inline std::optional<Fall> FlowFall(ProjectState s, float ProjectState::*flow, const ShowOf& show,
                                    const TextOf& text) {
  const ProjectState first = s;
  const Shown a = show(s);
  s.*flow = static_cast<float>(1.02 * s.*flow);
  const Shown b = show(s);
  if (!a.found || !b.found || a.shown.size() != b.shown.size()) return std::nullopt;
  for (size_t i = 0; i < a.shown.size(); ++i) {
    if (a.shown[i] >= 0.1f && b.shown[i] < 0.5f * a.shown[i]) {
      if (NamedCase(text(first)) == NamedCase(text(s))) return Fall{i, a.shown[i], b.shown[i]};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace mur5::jet_properties
