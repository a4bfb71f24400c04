/*
 * Draws the frame first, since it supplies the outlet jet and the mapping both sides are sketched
 * with, then runs the left and right sides through one loop. Each side turns its share into a
 * ceiling jet, the jet into a corner, and the corner's end path into the temperature ratio the
 * sketch needs.
 */
#include "design/slot/slot_unequal_drawing.h"

#include "design/slot/slot_corner_jet.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_tables.h"

namespace mur5::slot {
namespace {

constexpr double kAxis = 3.5;           // Ku of the ceiling jets
constexpr double kStraight = 0.52;      // of the straight run
constexpr double kLeftShare = 0.66666;  // as the product data were fitted
constexpr double kRightShare = 0.33333;

}  // namespace

std::optional<platform::FailedCheck> Calculate_CoolingUnis(section::SectionTarget& target,
                                                           const ProjectState& s,
                                                           SlotCases& cases) {
  const auto drawn = SlotPictureFrame(target, s, SlotDrawing::CoolingUnis, cases);
  if (!drawn) return drawn.error();
  const float va = s.Room_AllowedVelocity;
  // Written as a negation so that a NaN velocity also stops here, with the frame already drawn.
  if (!drawn->jet || !(va > 0) || s.SlotDiffuser_nl < 1) return std::nullopt;
  target.canvas.pen = target.pens.cold;
  section::WalkBudget walks(drawn->frame);
  JetSketch sketch{target.canvas, drawn->frame, walks};
  const SlotDrawingOptions& options = cases.options;
  const CeilingSteps& steps = options.unequalCentimetreSteps ? kCentimetresFromFive : kEveryStep;
  // Distance of the last diffuser from the left wall: X1 = 3, three diffusers and dl = 1.5 give 6;
  // a single diffuser gives X1 itself.
  const double last =
      static_cast<float>(static_cast<double>(s.SlotDiffuser_X1) +
                         (s.SlotDiffuser_nl - 1) * static_cast<double>(s.SlotDiffuser_dl));
  struct Side {
    double share;
    float wall;  // the free run to it
    double slot;
    bool right;
  };
  const Side sides[] = {{kLeftShare, s.SlotDiffuser_X1, s.SlotDiffuser_X1, false},
                        {kRightShare, s.SlotDiffuser_X2, last, true}};
  for (const Side& side : sides) {
    if (!(side.wall > 0)) continue;
    const CeilingJet jet(*drawn->jet, va, kAxis * side.share);
    const Corner corner = CornerOf({s.Room_Length, side.right}, kStraight, jet.b, side.wall);
    // Tested before the table is read, so a side without a jet cannot fail on it.
    if (!(corner.d >= steps.first)) continue;
    float tq = 0;
    auto read = Diffuser_TQ(s, tq, corner.EndPath(), *cases.tables);
    // An error on the right side leaves the left jet already on the canvas.
    if (!read) return platform::ErrorAsFailedCheck(read.error());
    CornerJet(sketch, jet, side.slot, corner, SlowEnd::CloseBack, tq, steps);
  }
  return std::nullopt;
}

}  // namespace mur5::slot
