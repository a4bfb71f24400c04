/*
 * Adapts the printed slot section to round slot diffusers by overriding selected fields; whatever
 * is not set here keeps the slot style's value.
 */
#include "design/round_slot/round_slot_printed_styles.h"

#include "design/report/report_blocks.h"
#include "design/slot/slot_printed_styles.h"

namespace mur5::round_slot {

section::SectionFrameStyle PrintedRoundSlotSectionStyle(const report::ReportPage& page,
                                                        bool metreGrid) {
  const double W = page.Width(), H = page.Height();
  section::SectionFrameStyle s = slot::PrintedSlotSectionStyle(page);
  s.nominalWidth = 0.83 * W;
  s.zoneLabel = true;
  if (metreGrid) {
    s.zoneFill = platform::colors::White;
    s.heightNumbersDy = -0.01 * W;
    s.lengthZeroDx = 0;
    s.lengthNumbersDy = 0.01 * H;
    // The note of a frame that shows only the first two ducts.
    s.flowLabelDy = -0.025 * W;
    s.grid = section::GridBands::Ceiling;
  }
  // Comes last because the cap is worked out from the style itself, after the width, label and
  // grid settings are in place.
  s.heightCap = report::PrintedSectionHeightCap(page, s, 0.32);
  return s;
}

}  // namespace mur5::round_slot
