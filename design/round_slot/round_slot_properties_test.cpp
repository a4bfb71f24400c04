// The two properties of every jet family's results (design/project/jet_properties.h) over round
// slot designs the tab's check lets through, drawn over what a user can type: every size and
// cold mode, one to four ducts and rows, ducts 0.15 to 0.9 m, flows within the sound data,
// zones up to 2.6 m so that the lowest mounting the tab takes (2 m) lies below the zone's edge
// too, on the product data the build ships. Both jets of the modes blowing to two sides count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>
#include <string>

#include "design/project/jet_properties.h"
#include "design/project/random_designs.h"
#include "design/round_slot/round_slot_checks.h"
#include "design/round_slot/round_slot_outlet.h"
#include "design/round_slot/round_slot_result_text.h"
#include "design/round_slot/round_slot_results.h"
#include "design/round_slot/round_slot_types.h"

namespace mur5::round_slot {
namespace round_slot_properties_test {
namespace {

class Designs : random_designs::Draws {
 public:
  ProjectState Next(int mode) {
    ProjectState s;
    random_designs::DrawRoom(*this, s, {.maxSide = 100, .minHeight = 2.2, .maxHeight = 10});
    s.Room_OccupiedZoneHeight = Uniform(1, 2.6);
    s.DuctDiffuser_Mode = mode;
    random_designs::DrawSupply(*this, s, false);
    int size = Pick(0, 13);
    if (mode == 2 && size % 2 == 0) ++size;  // the tab's odd sizes
    s.DuctDiffuser_SizeIndex = size;
    // 5 l/s per metre up to 400 per metre and slot row, as many below 45 as above, within the
    // tab's 2000.
    const double most = std::min(2000.0, 400.0 * (size + 1));
    s.DuctDiffuser_FlowPerMetre = static_cast<float>(5 * std::pow(most / 5, Uniform(0, 1)));
    s.DuctDiffuser_Diameter = Uniform(0.15, 0.9);
    s.DuctDiffuser_Length = Uniform(1, 5);
    s.DuctDiffuser_MountHeight =
        Uniform(2, std::max(2.0, s.Room_Height - 0.5 * s.DuctDiffuser_Diameter));
    s.DuctDiffuser_nl = mode <= 1 ? 1 : Pick(1, 4);
    s.DuctDiffuser_dl = Uniform(s.DuctDiffuser_Diameter + 1.0, 10);
    s.DuctDiffuser_X1 = Uniform(0.3, s.Room_Length / 2);
    s.DuctDiffuser_X2 = static_cast<float>(s.Room_Length - s.DuctDiffuser_X1 -
                                           (s.DuctDiffuser_nl - 1.0) * s.DuctDiffuser_dl);
    s.DuctDiffuser_nb = Pick(1, 2);
    s.DuctDiffuser_db = Uniform(0.3, 3);
    const double row = s.DuctDiffuser_nb * static_cast<double>(s.DuctDiffuser_Length) +
                       (s.DuctDiffuser_nb - 1) * static_cast<double>(s.DuctDiffuser_db);
    s.DuctDiffuser_X3 = Uniform(0.1, std::max(0.1, s.Room_Width - row));
    s.DuctDiffuser_X4 = static_cast<float>(s.Room_Width - s.DuctDiffuser_X3 - row);
    return s;
  }
};

RoundSlotDischarge DischargeOf(int mode) {
  switch (mode) {
    case 2:
      return RoundSlotDischarge::TwoSides;
    case 3:
      return RoundSlotDischarge::Opposite;
    default:
      return RoundSlotDischarge::OneSide;
  }
}

jet_properties::Shown ShownOf(const ProjectState& s) {
  jet_properties::Shown shown;
  if (RoundSlotResultsCheck(s)) return shown;
  RoundSlotOutlet o;
  if (RoundSlotOutletOf(s, DischargeOf(s.DuctDiffuser_Mode), o) != kRoundSlotFound) return shown;
  const auto jets = RoundSlotCoolingJetsOf(s);
  if (!jets) return shown;
  shown.found = true;
  shown.outlet = o.v0;
  for (const auto& jet : {std::optional(jets->first), jets->second}) {
    if (!jet || jet->status != kRoundSlotFound) continue;
    shown.zone.push_back(jet->vH1);
    shown.shown.push_back(jet->vH1);
    shown.shown.push_back(jet->vH2);
  }
  return shown;
}

std::string TextOf(const ProjectState& s) {
  const auto r = ComputeRoundSlotResults(s);
  return r ? RoundSlotResultText(s, *r) : std::string();
}

class RoundSlotProperties : public jet_properties::ShippedDataTest {};

// Each cold mode: the flow raised by 2 %, and the mounting height swept from 2 m (or 0.25 m
// below the zone's edge) to 0.45 m above the edge. `held` is false for a mode whose second jet
// or wall layer still breaks a property; its failures are then shown as a note, not as a
// failed test (set it to true once that mode's velocities are mended).
TEST_F(RoundSlotProperties, ZoneVelocityIsContinuousInHeightAndFlow) {
  struct Mode {
    int mode;
    bool held;
  };
  const Mode modes[] = {{0, true}, {1, true}, {2, true}, {3, true}};
  Designs designs;
  for (const Mode& m : modes) {
    SCOPED_TRACE(testing::Message() << "mode " << m.mode);
    const int count = jet_properties::DrawCount(30);
    const int broken = jet_properties::CheckDrawnDesigns(
        count,
        {[&] { return designs.Next(m.mode); },
         [](const ProjectState& s) {
           return testing::PrintToString(
               std::tuple(s.DuctDiffuser_SizeIndex, s.DuctDiffuser_FlowPerMetre,
                          s.DuctDiffuser_Diameter, s.DuctDiffuser_nl, s.DuctDiffuser_MountHeight));
         },
         &ProjectState::DuctDiffuser_FlowPerMetre, &ProjectState::DuctDiffuser_MountHeight,
         [](ProjectState& s) {
           const double edge = s.Room_OccupiedZoneHeight;
           const double top = s.Room_Height - 0.5 * s.DuctDiffuser_Diameter;
           return jet_properties::HeightRange{std::max(2.0, edge - 0.25),
                                              std::min(top, edge + 0.45)};
         },
         ShownOf, TextOf},
        m.held);
    if (!m.held && broken > 0) {
      std::printf("round slot mode %d, not yet held: %d of %d designs break a property\n", m.mode,
                  broken, count);
    }
  }
}

// Designs of the tab that break a property, entered as a user would; `held` as above. The room
// (length, width, height, zone, °C, K, va), the diffuser (size, mode, l/s per metre, length,
// D, nl, nb, dl, db), its place (X1, X2, X3, X4) and the mounting height.
struct EnteredDesign {
  int line;
  bool held;
  random_designs::EnteredRoom room;
  int size, mode;
  float flow, length, D;
  int nl, nb;
  float dl, db, X1, X2, X3, X4, mount;
};

ProjectState StateOf(const EnteredDesign& d) {
  ProjectState s;
  random_designs::StoreRoom(d.room, s);
  s.DuctDiffuser_SizeIndex = d.size;
  s.DuctDiffuser_Mode = d.mode;
  s.DuctDiffuser_FlowPerMetre = d.flow;
  s.DuctDiffuser_Length = d.length;
  s.DuctDiffuser_Diameter = d.D;
  s.DuctDiffuser_nl = d.nl;
  s.DuctDiffuser_nb = d.nb;
  s.DuctDiffuser_dl = d.dl;
  s.DuctDiffuser_db = d.db;
  s.DuctDiffuser_X1 = d.X1;
  s.DuctDiffuser_X2 = d.X2;
  s.DuctDiffuser_X3 = d.X3;
  s.DuctDiffuser_X4 = d.X4;
  s.DuctDiffuser_MountHeight = d.mount;
  return s;
}

TEST_F(RoundSlotProperties, EnteredDesignsKeepBothProperties) {
  const EnteredDesign designs[] = {
      // Mode 3, the wall layer: vH1 25.98 m/s up to 0.2422 m above the zone's edge, 8.13 m/s
      // (the held layer) from 0.2423 m, with the same text.
      {__LINE__,
       true,
       {10.712f, 23.063f, 4.099f, 1.859f, 19.22f, 291.14f, 0.333f},
       0,
       3,
       264.211f,
       2.979f,
       0.475f,
       4,
       1,
       2.038f,
       0.969f,
       0.256f,
       4.342f,
       7.747f,
       12.337f,
       2.1012f},
      // Mode 2, the second jet read from a pass that has stopped: vH1 0.402 m/s (va), 0.176 at
      // +2 % flow.
      {__LINE__,
       true,
       {24.986f, 56.390f, 7.467f, 1.289f, 25.27f, 294.74f, 0.403f},
       5,
       2,
       62.962f,
       5.123f,
       0.349f,
       4,
       2,
       6.264f,
       2.912f,
       2.424f,
       3.770f,
       21.852f,
       21.380f,
       6.090f},
  };
  for (const EnteredDesign& d : designs) {
    SCOPED_TRACE(d.line);
    const ProjectState s = StateOf(d);
    ASSERT_TRUE(ShownOf(s).found);
    const auto fall =
        jet_properties::FlowFall(s, &ProjectState::DuctDiffuser_FlowPerMetre, ShownOf, TextOf);
    const auto step =
        jet_properties::ZoneEdgeStep(s, &ProjectState::DuctDiffuser_MountHeight, d.mount - 0.005,
                                     d.mount + 0.005, ShownOf, TextOf);
    if (!d.held) {
      if (fall || step) std::printf("round slot design of line %d, not yet held\n", d.line);
      continue;
    }
    EXPECT_FALSE(fall) << "velocity " << fall->index << ": " << fall->before << " -> "
                       << fall->after;
    EXPECT_FALSE(step) << "jet " << step->jet << ": vH1 " << step->before << " at " << step->low
                       << " m, " << step->after << " at " << step->high << " m";
  }
}

}  // namespace
}  // namespace round_slot_properties_test
}  // namespace mur5::round_slot
