/*
 * Draws the room section with the diffuser bodies and finds the values the jets start from.
 * SlotSectionFrame draws the room first, then looks up jet and body and adds the bodies and labels
 * for a wall or a ceiling drawing. SlotPictureFrame wraps it and records the sizes found in
 * SlotCases; the project stays const there, and only StoreSlotDrawingSizes writes sizes into it.
 * Pixel rows grow downwards, so heights in metres are scaled by the frame and subtracted.
 */
#include "design/slot/slot_section_frame.h"

#include <algorithm>

#include "design/slot/slot_bodies.h"
#include "design/slot/slot_outlet.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_types.h"
#include "design/project/shown_number.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

using section::SectionFrame;

using platform::D;

// The outlet rule of each drawing: the ceiling drawings spread the flow of n slots as √n, the
// others as n; the free jets and the heating drawings merge the n slots into one of width b·√n.
OutletRule OutletRuleOf(SlotDrawing drawing) {
  switch (drawing) {
    case SlotDrawing::CoolingCeiling:
    case SlotDrawing::CoolingUnis:
      return OutletRule::Ceiling;
    case SlotDrawing::CoolingWallCoanda:
      return OutletRule::AttachedWall;
    default:
      return OutletRule::FreeWall;
  }
}

// Gives the jet's starting values, or nothing when the outlet lookup fails. Two-sided heating has
// a jet only with 2 or 4 slots and not for VE-15, which is settled before the lookup.
std::optional<SlotJetStart> JetStartOf(const ProjectState& s, SlotDrawing drawing, int n) {
  if (drawing == SlotDrawing::Heating2Sided &&
      (s.SlotDiffuser_Type == kSlotSeriesVE15 || (n != 2 && n != 4))) {
    return std::nullopt;
  }
  SlotOutlet o;
  if (SlotOutletOf(s, OutletRuleOf(drawing), o) != kSlotFound) return std::nullopt;
  // Only the ceiling drawing in the two-sided mode halves its outlet; the other drawings keep the
  // values as looked up.
  if (drawing == SlotDrawing::CoolingCeiling && s.SlotDiffuser_Mode == kSlotCoolTwoSides) {
    HalveForTwoSides(o);
  }
  return SlotJetStart{o.b, o.veff, o.ar};
}

void DrawWallBody(section::SectionTarget& t, const SectionFrame& f, const ProjectState& s,
                  const std::optional<SlotBody>& body, bool mountLabel) {
  platform::Canvas& canvas = t.canvas;
  const float h = s.SlotDiffuser_MountHeight;
  const bool right = s.SlotDiffuser_WallSide == 1;
  if (mountLabel) {
    // The label keeps the font colour the frame left: red after the occupied zone.
    const std::string label = ShownLine("h=%1.1f", D(h));
    // On the right wall the label is placed at 0.95 of the mount height, so for h = 2.0 it starts
    // from the row of 1.9 m; on the left it starts from the row of h itself.
    double labelY = (right ? f.Floor() - 0.95 * h * f.h / f.height : f.Y(h)) + t.style.mountLabelDy;
    // A diffuser mounted near the zone's top would write its label over "occ=" beside it: the
    // label then stands a blank above that one (below it for a diffuser lower than the zone).
    const float zone = s.Room_OccupiedZoneHeight;
    if (t.style.zoneLabel && zone > 0) {
      const double zoneLabelY = f.Y(zone) + t.style.zoneLabelDy;
      const double apart = canvas.TextHeight(label) + 1;
      // With a text height of 12 the labels must stand 13 rows apart. If "occ=" is at row 200 and
      // this label at 205, it moves to 187 for a diffuser at or above the zone and to 213 for one
      // below it.
      if (labelY < zoneLabelY + apart && labelY > zoneLabelY - apart) {
        labelY = h >= zone ? zoneLabelY - apart : zoneLabelY + apart;
      }
    }
    canvas.TextOut(f.Right() + t.style.labelsDx, labelY, label);
  }
  // Tested after the label, so the mount height is written even when there is no body to draw.
  if (!body) return;
  canvas.pen = t.pens.body;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  // The body lies on its side at the wall: its face height runs horizontally and uses the length
  // scale, its face width runs vertically, centred on h. The rectangle stands outside the room,
  // touching the wall line.
  const double depth = body->faceHeight * f.w / f.length;
  const double x1 = right ? f.Right() : f.left - depth;
  canvas.Rectangle(x1, f.Y(h + body->faceWidth / 2.0), x1 + depth, f.Y(h - body->faceWidth / 2.0));
}

// The pixel row `m` metres above the ceiling.
double Above(const SectionFrame& f, double m) { return f.top - m * f.h / f.height; }

void DrawCeilingBodies(section::SectionTarget& t, const SectionFrame& f, const ProjectState& s,
                       const SlotBody& body, bool connectionBoxes) {
  platform::Canvas& canvas = t.canvas;
  canvas.pen = t.pens.body;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const double fh = body.faceHeight, ph = body.plenumHeight, pw = body.plenumWidth;
  const double faceTop = Above(f, fh);
  const double plenumTop = Above(f, fh + ph);
  // At most one diffuser per pixel across: a count from an edited file cannot stall the picture.
  const int count = std::clamp(s.SlotDiffuser_nl, 0, canvas.Width());
  // A count of zero or less is clamped to 0 and draws nothing.
  for (int i = 0; i < count; ++i) {
    // Centres follow from the first distance and the spacing: X1 = 1 and dl = 2 give 1, 3 and 5 m.
    const double xc = static_cast<float>(D(s.SlotDiffuser_X1) + i * D(s.SlotDiffuser_dl));
    canvas.Rectangle(f.X(xc - body.faceWidth / 2.0), faceTop, f.X(xc + body.faceWidth / 2.0),
                     static_cast<double>(f.top));
    canvas.Rectangle(f.X(xc - pw / 2), plenumTop, f.X(xc + pw / 2), faceTop);
    if (connectionBoxes) {
      // The box adjoins the plenum's right side, from 0.5 to 0.9 of its width off the centre and
      // from 0.2 to 0.8 of its height.
      canvas.Rectangle(f.X(xc + pw / 2), Above(f, fh + 0.8 * ph), f.X(xc + 0.9 * pw),
                       Above(f, fh + 0.2 * ph));
    }
  }
}

// The distances of the row along the ceiling, in red above it, where they are long enough.
void DrawDistanceLabels(section::SectionTarget& t, const SectionFrame& f, const ProjectState& s,
                        const SlotDrawingOptions& o) {
  platform::Canvas& canvas = t.canvas;
  canvas.font.color = platform::colors::Red;
  // Pixels per metre along the room; the widths below are compared in pixels, so a label depends
  // on the picture's size as well as on the distance.
  const double scale = D(f.w) / f.length;
  const double y = f.top - o.labelsRise;
  const double x1 = s.SlotDiffuser_X1, dl = s.SlotDiffuser_dl, x2 = s.SlotDiffuser_X2;
  auto label = [&](const char* format, double value, double middle) {
    canvas.TextOut(f.left + middle * scale - o.labelShift, y, platform::Format(format, value));
  };
  if (x1 * scale > o.labelMinWidth) label("X1=%1.1f", x1, x1 / 2);
  if (dl * scale > o.labelMinWidth) {
    const int count = std::clamp(s.SlotDiffuser_nl, 0, canvas.Width());
    // One label per gap, hence one fewer than the diffusers. With X1 = 1 and dl = 2 the first
    // stands at 2 m, the middle of the gap from 1 to 3 m.
    for (int j = 0; j + 1 < count; ++j) label("dl=%1.1f", dl, x1 + j * dl + dl / 2);
  }
  if (x2 * scale > o.labelMinWidth) label("X2=%1.1f", x2, D(f.length) - x2 / 2);
}

}  // namespace

bool IsSlotWallDrawing(SlotDrawing drawing) {
  return drawing == SlotDrawing::CoolingWallCoanda || drawing == SlotDrawing::CoolingWallJet ||
         drawing == SlotDrawing::HeatingWallJet;
}

// Starts from the common screen style and overrides what the slot pictures need; the sizes are
// shares of the canvas, so they scale with the window.
section::SectionFrameStyle ScreenSlotSectionStyle(int canvasWidth, int canvasHeight) {
  const double W = canvasWidth, Hi = canvasHeight;
  section::SectionFrameStyle s =
      section::ScreenSectionStyle(canvasWidth, canvasHeight, section::GridBands::Ceiling);
  s.top = 0.09 * Hi;
  s.heightCap = 0.49 * W;
  s.lengthNumbersDy = 0.01 * Hi;
  s.mountLabel = false;  // the wall drawings write "h=" themselves
  s.flowPerMetre = true;
  return s;
}

// Applies the same condition as SlotSectionFrame, where a jet without a body is dropped, so a
// width is returned only when that drawing has a jet too.
std::optional<float> SlotDrawingSlotWidth(const ProjectState& s, SlotDrawing drawing) {
  const int n = s.SlotDiffuser_SlotCountIndex + 1;
  const std::optional<SlotJetStart> jet = JetStartOf(s, drawing, n);
  if (!jet || !SlotBodyOf(s.SlotDiffuser_Type, n)) return std::nullopt;
  return jet->b;
}

std::expected<SlotSection, platform::FailedCheck> SlotSectionFrame(
    section::SectionTarget& target, const ProjectState& s, SlotDrawing drawing,
    const SlotDrawingOptions& options) {
  const int n = SlotsOfIndex(s.SlotDiffuser_SlotCountIndex);
  section::SectionInputs in{s.Room_Length, s.Room_Height, s.Room_OccupiedZoneHeight,
                            s.SlotDiffuser_MountHeight, s.SlotDiffuser_FlowPerMetre};
  section::SectionFrameStyle style = target.style;
  // Switched off in a copy of the style, because the label is drawn at the end, once the body and
  // so the label's place are known. The last test reads target.style, which still holds the
  // caller's setting.
  style.flowLabel = false;
  const section::DrawnSection drawn = section::RoomSectionFrame(target, in, style);
  if (!drawn) return std::unexpected(drawn.error());
  SlotSection out{*drawn, JetStartOf(s, drawing, n), std::nullopt};
  // A body is looked up without a jet only if the options ask for it.
  out.body =
      out.jet || options.bodiesWithoutJet ? SlotBodyOf(s.SlotDiffuser_Type, n) : std::nullopt;
  const std::optional<SlotBody>& body = out.body;
  // From here on a jet implies a body, which callers can rely on.
  if (!body) out.jet.reset();
  if (IsSlotWallDrawing(drawing)) {
    DrawWallBody(target, out.frame, s, body, options.mountLabel);
    return out;
  }
  if (body) DrawCeilingBodies(target, out.frame, s, *body, options.distanceLabels);
  if (options.distanceLabels) {
    DrawDistanceLabels(target, out.frame, s, options);
    return out;
  }
  // Puts the flow label one plenum width to the right of the first diffuser's centre, clear of the
  // plenum's edge at half that width; without a body it stands at the centre.
  in.flowLabelX =
      body ? static_cast<float>(D(s.SlotDiffuser_X1) + body->plenumWidth) : s.SlotDiffuser_X1;
  if (target.style.flowLabel) section::DrawFlowLabel(target.canvas, out.frame, in, target.style);
  return out;
}

std::expected<SlotSection, platform::FailedCheck> SlotPictureFrame(section::SectionTarget& target,
                                                                   const ProjectState& s,
                                                                   SlotDrawing drawing,
                                                                   SlotCases& cases) {
  // Reset before drawing, so a failed frame leaves no sizes from an earlier call.
  cases.sizes = {};
  auto drawn = SlotSectionFrame(target, s, drawing, cases.options);
  if (!drawn) return drawn;
  if (drawn->jet) cases.sizes.slotWidth = drawn->jet->b;
  cases.sizes.body = drawn->body;
  // Wall drawings show no plenum, so its sizes are marked as not to be stored.
  cases.sizes.plenum = drawn->body && !IsSlotWallDrawing(drawing);
  return drawn;
}

// Overwrites only what the drawing found; a missing width, body or plenum leaves the project's
// former values in place.
void StoreSlotDrawingSizes(ProjectState& s, const SlotDrawingSizes& sizes) {
  if (sizes.slotWidth) s.SlotDiffuser_SlotWidth = *sizes.slotWidth;
  if (!sizes.body) return;
  s.SlotDiffuser_FaceWidth = sizes.body->faceWidth;
  s.SlotDiffuser_FaceHeight = sizes.body->faceHeight;
  if (!sizes.plenum) return;
  s.SlotDiffuser_PlenumWidth = sizes.body->plenumWidth;
  s.SlotDiffuser_PlenumHeight = sizes.body->plenumHeight;
}

}  // namespace mur5::slot
