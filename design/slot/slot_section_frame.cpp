#include "design/slot/slot_section_frame.h"

#include <algorithm>

#include "design/slot/slot_bodies.h"
#include "design/slot/slot_outlet.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_types.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

using section::SectionFrame;

double D(float v) { return static_cast<double>(v); }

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

std::optional<SlotJetStart> JetStartOf(const ProjectState& s, SlotDrawing drawing, int n) {
  if (drawing == SlotDrawing::Heating2Sided &&
      (s.SlotDiffuser_Type == kSlotSeriesVE15 || (n != 2 && n != 4))) {
    return std::nullopt;
  }
  SlotOutlet o;
  if (SlotOutletOf(s, OutletRuleOf(drawing), o) != kSlotFound) return std::nullopt;
  if (drawing == SlotDrawing::CoolingCeiling && s.SlotDiffuser_Mode == kSlotCoolTwoSides) {
    HalveForTwoSides(o);
  }
  return SlotJetStart{o.b, o.veff, o.ar};
}

void DrawWallBody(section::SectionTarget& t, const SectionFrame& f, const ProjectState& s,
                  const std::optional<SlotBody>& body) {
  platform::Canvas& canvas = t.canvas;
  const float h = s.SlotDiffuser_MountHeight;
  const bool right = s.SlotDiffuser_WallSide == 1;
  // The label keeps the font colour the frame left: red after the occupied zone.
  const double labelY = right ? f.Floor() - 0.95 * h * f.h / f.height : f.Y(h);
  canvas.TextOut(f.Right() + t.style.labelsDx, labelY + t.style.mountLabelDy,
                 platform::Format("h=%1.1f", D(h)));
  if (!body) return;
  canvas.pen = t.pens.body;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const double depth = body->faceHeight * f.w / f.length;
  const double x1 = right ? f.Right() : f.left - depth;
  canvas.Rectangle(x1, f.Y(h + body->faceWidth / 2.0), x1 + depth,
                   f.Y(h - body->faceWidth / 2.0));
}

void DrawCeilingBodies(section::SectionTarget& t, const SectionFrame& f, const ProjectState& s,
                       const SlotBody& body) {
  platform::Canvas& canvas = t.canvas;
  canvas.pen = t.pens.body;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const double faceTop = f.top - body.faceHeight * f.h / f.height;
  const double plenumTop = f.top - (D(body.faceHeight) + body.plenumHeight) * f.h / f.height;
  // At most one diffuser per pixel across: a count from an edited file cannot stall the picture.
  const int count = std::clamp(s.SlotDiffuser_nl, 0, canvas.Width());
  for (int i = 0; i < count; ++i) {
    const double xc = static_cast<float>(D(s.SlotDiffuser_X1) + i * D(s.SlotDiffuser_dl));
    canvas.Rectangle(f.X(xc - body.faceWidth / 2.0), faceTop, f.X(xc + body.faceWidth / 2.0),
                     static_cast<double>(f.top));
    canvas.Rectangle(f.X(xc - body.plenumWidth / 2.0), plenumTop, f.X(xc + body.plenumWidth / 2.0),
                     faceTop);
  }
}

}  // namespace

bool IsSlotWallDrawing(SlotDrawing drawing) {
  return drawing == SlotDrawing::CoolingWallCoanda || drawing == SlotDrawing::CoolingWallJet ||
         drawing == SlotDrawing::HeatingWallJet;
}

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

std::expected<SlotSection, platform::FailedCheck> SlotSectionFrame(section::SectionTarget& target,
                                                                   ProjectState& s,
                                                                   SlotDrawing drawing) {
  const int n = s.SlotDiffuser_SlotCountIndex + 1;
  section::SectionInputs in{s.Room_Length, s.Room_Height, s.Room_OccupiedZoneHeight,
                            s.SlotDiffuser_MountHeight, s.SlotDiffuser_FlowPerMetre};
  section::SectionFrameStyle style = target.style;
  style.flowLabel = false;
  const section::DrawnSection drawn = section::RoomSectionFrame(target.canvas, in, style);
  if (!drawn) return std::unexpected(drawn.error());
  SlotSection out{*drawn, JetStartOf(s, drawing, n)};
  const std::optional<SlotBody> body =
      out.jet ? SlotBodyOf(s.SlotDiffuser_Type, n) : std::nullopt;
  if (!body) {
    out.jet.reset();
  } else {
    s.SlotDiffuser_FaceWidth = body->faceWidth;
    s.SlotDiffuser_FaceHeight = body->faceHeight;
    s.SlotDiffuser_SlotWidth = out.jet->b;
  }
  if (IsSlotWallDrawing(drawing)) {
    DrawWallBody(target, out.frame, s, body);
    return out;
  }
  if (body) {
    s.SlotDiffuser_PlenumWidth = body->plenumWidth;
    s.SlotDiffuser_PlenumHeight = body->plenumHeight;
    DrawCeilingBodies(target, out.frame, s, *body);
    in.flowLabelX = static_cast<float>(D(s.SlotDiffuser_X1) + body->plenumWidth);
  } else {
    in.flowLabelX = s.SlotDiffuser_X1;
  }
  if (target.style.flowLabel) section::DrawFlowLabel(target.canvas, out.frame, in, target.style);
  return out;
}

}  // namespace mur5
