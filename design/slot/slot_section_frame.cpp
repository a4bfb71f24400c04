#include "design/slot/slot_section_frame.h"

#include <algorithm>
#include <cmath>

#include "design/slot/slot_bodies.h"
#include "design/slot/slot_types.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

using section::SectionFrame;

double D(float v) { return static_cast<double>(v); }

// Slot width and outlet velocity by the drawing: the ceiling drawings spread the flow of n
// slots as √n, the others as n; the free jets and the heating drawings merge the n slots into
// one of width b·√n.
std::optional<SlotJetStart> JetStartOf(const ProjectState& s, SlotDrawing drawing, int n) {
  const int type = s.SlotDiffuser_Type;
  const double single = SingleSlotWidth(type);
  const double k = SlotAreaFactor(type);
  const double flow = s.SlotDiffuser_FlowPerMetre;
  const double rootN = std::sqrt(static_cast<double>(n));
  double b = single * rootN;
  double v0 = flow / n * 0.001 * k;
  switch (drawing) {
    case SlotDrawing::CoolingCeiling:
    case SlotDrawing::CoolingUnis:
      b = single;
      v0 = flow / rootN * 0.001 * k;
      if (drawing == SlotDrawing::CoolingCeiling && s.SlotDiffuser_Mode == 1) {
        v0 = static_cast<float>(v0) / std::sqrt(2.0);
      }
      break;
    case SlotDrawing::CoolingWallCoanda:
      b = single;
      break;
    case SlotDrawing::Heating2Sided:
      if (type == kSlotSeriesVE15 || (n != 2 && n != 4)) return std::nullopt;
      break;
    default:
      break;
  }
  SlotJetStart j;
  j.b = static_cast<float>(b);
  j.v0 = static_cast<float>(v0);
  const float Tr = static_cast<float>(D(s.Room_Temperature) + 273);
  if (!(j.v0 > 0) || !(Tr > 0)) return std::nullopt;
  j.Ar = static_cast<float>((D(s.Supply_TemperatureK) - Tr) * kSlotGravity * j.b / Tr / j.v0 /
                            j.v0);
  return j;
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
