#include "design/slot/slot_heating_drawing.h"

#include <algorithm>
#include <cmath>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "design/section/plane_jet.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_edge_pass.h"
#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

constexpr double kVerticalStep = 0.025;  // m of depth
constexpr double kVerticalWidth = 0.1;   // half-width constant of the vertical jet
constexpr double kInverse0937 = 1.0672358591248665;

// The frame of a heating drawing and the start of its jets, or why there are none.
struct Heating {
  section::SectionFrame frame;
  SlotJetStart jet;
  float va = 0;
};

std::expected<std::optional<Heating>, platform::FailedCheck> FrameOf(section::SectionTarget& t,
                                                                     const ProjectState& s,
                                                                     SlotDrawing drawing,
                                                                     SlotCases& cases) {
  const auto drawn = SlotPictureFrame(t, s, drawing, cases);
  if (!drawn) return std::unexpected(drawn.error());
  const float va = s.Room_AllowedVelocity;
  if (!drawn->jet || !(va > 0) || !(drawn->jet->v0 > 0)) return std::optional<Heating>{};
  t.canvas.pen = t.pens.warm;
  return std::optional<Heating>{Heating{drawn->frame, *drawn->jet, va}};
}

// At most one diffuser per pixel across, as the frame draws their bodies.
int DiffuserCount(const section::SectionTarget& t, const ProjectState& s) {
  return std::clamp(s.SlotDiffuser_nl, 0, t.canvas.Width());
}

double Outlet(const ProjectState& s, int i) {
  return static_cast<float>(static_cast<double>(s.SlotDiffuser_X1) +
                            i * static_cast<double>(s.SlotDiffuser_dl));
}

// One envelope of modes 5, 6 and 7: the upper pass, then the lower, closed; `start` moves the
// pen to the outlet for the side (+1 upper, −1 lower).
template <class Start>
void Envelope(platform::Canvas& canvas, section::WalkBudget& walks, const InclinedJet& jet,
              const JetPlace& place, Start&& start) {
  start(+1);
  const EdgePass upper = jet.Pass(canvas, walks, place, +1);
  CloseUpper(canvas, place, upper);
  start(-1);
  const EdgePass lower = jet.Pass(canvas, walks, place, -1);
  CloseLower(canvas, place, upper, lower);
}

// Modes 5 and 6: the leftward jet of the first diffuser to the left wall, the rightward jets
// to the midlines, the leftward jets to the midlines, the rightward jet of the last diffuser to
// the right wall.
std::optional<platform::FailedCheck> CeilingPairs(section::SectionTarget& t, const ProjectState& s,
                                                  SlotDrawing drawing, double c, SlotCases& cases) {
  auto made = FrameOf(t, s, drawing, cases);
  if (!made) return made.error();
  const int count = DiffuserCount(t, s);
  if (!*made || count < 1) return std::nullopt;
  const Heating& h = **made;
  const InclinedJet jet(h.jet, h.va, -60, 0.025, c);
  const double half = s.SlotDiffuser_dl / 2.0;
  section::WalkBudget walks(h.frame);
  auto one = [&](int i, int direction, double bound) {
    JetPlace place{h.frame, Outlet(s, i), direction, h.frame.height, bound, 0};
    Envelope(t.canvas, walks, jet, place, [&](int) { t.canvas.MoveTo(place.Px(0), h.frame.top); });
  };
  one(0, -1, s.SlotDiffuser_X1);
  for (int i = 0; i + 1 < count; ++i) one(i, +1, half);
  for (int i = 1; i < count; ++i) one(i, -1, half);
  one(count - 1, +1, s.Room_Length - Outlet(s, count - 1));
  return std::nullopt;
}

}  // namespace

std::optional<platform::FailedCheck> Calculate_HeatingVertical(section::SectionTarget& t,
                                                               const ProjectState& s,
                                                               SlotCases& cases) {
  auto made = FrameOf(t, s, SlotDrawing::HeatingVertical, cases);
  if (!made) return made.error();
  if (!*made) return std::nullopt;
  const SlotDrawingOptions& options = cases.options;
  const Heating& h = **made;
  const section::SectionFrame& f = h.frame;
  double rest = 0;
  if (section::WarmJetRestDepth(h.jet.b, h.jet.Ar, rest) && f.height - rest >= 0) {
    double x = f.Right() + t.style.labelsDx;
    const double y = f.Depth(rest) + t.style.mountLabelDy;
    const std::string label = ShownLine("hmax=%1.1f", f.height - rest);
    // Where the gap right of the room cannot hold the label and a blank before the next block
    // (a page), it stands inside the room against its right wall, in its own font, rather than
    // set smaller than the page's other texts.
    const int width = t.canvas.TextWidth(label);
    if (options.labelsRight > 0 && x + width + t.canvas.TextWidth(" ") > options.labelsRight) {
      x = f.Right() - t.style.labelsDx - width;
    }
    t.canvas.TextOut(x, y, label);
  }
  t.canvas.pen = t.pens.warm;
  const float core = section::WarmJetCoreLength(h.jet.b);
  const auto k0 = static_cast<long long>(std::ceil(40.0 * core));
  auto step = [&](long long k) {
    EdgeStep out;
    const double depth = static_cast<double>(k) * kVerticalStep;
    out.v = static_cast<float>(section::WarmJetVelocity(h.jet.v0, h.jet.Ar, core, depth));
    out.axis = {0, static_cast<float>(-depth)};
    double e = 0;
    if (section::PlaneJetHalfWidth(kVerticalWidth, depth, kInverse0937, out.v, h.va, e)) {
      out.edge = JetPoint{static_cast<float>(e), static_cast<float>(-depth)};
    }
    return out;
  };
  const int count = DiffuserCount(t, s);
  if (count < 1) return std::nullopt;
  // Every half of every diffuser is the same edge, unbounded, mirrored and moved along the row:
  // it is traced once and drawn for each.
  section::WalkBudget walks(f);
  std::vector<JetPoint> edge;
  const EdgePass half =
      TraceEdge([&](const JetPoint& e) { edge.push_back(e); }, walks, JetPlace{f, 0, +1, f.height},
                k0, kVerticalStep, h.jet.v0, h.va, step);
  for (int i = 0; i < count; ++i) {
    for (int direction : {+1, -1}) {
      const JetPlace place{f, Outlet(s, i), direction, f.height};
      t.canvas.MoveTo(place.Px(0), f.top);
      for (const JetPoint& e : edge) t.canvas.LineTo(place.Px(e.x), place.Py(e.y));
      if (half.drawn) t.canvas.LineTo(place.Px(0), place.Py(half.drawn->y));
    }
  }
  return std::nullopt;
}

std::optional<platform::FailedCheck> Calculate_Heating2Sided(section::SectionTarget& t,
                                                             const ProjectState& s,
                                                             SlotCases& cases) {
  return CeilingPairs(t, s, SlotDrawing::Heating2Sided, 0.7071, cases);
}

std::optional<platform::FailedCheck> Calculate_HeatingInclined(section::SectionTarget& t,
                                                               const ProjectState& s,
                                                               SlotCases& cases) {
  return CeilingPairs(t, s, SlotDrawing::HeatingInclined, 0.5, cases);
}

std::optional<platform::FailedCheck> Calculate_HeatingWallJet(section::SectionTarget& t,
                                                              const ProjectState& s,
                                                              SlotCases& cases) {
  auto made = FrameOf(t, s, SlotDrawing::HeatingWallJet, cases);
  if (!made) return made.error();
  if (!*made) return std::nullopt;
  const Heating& h = **made;
  const InclinedJet jet(h.jet, h.va, s.SlotDiffuser_JetAngle, 0.05, 1);
  if (!jet.Valid()) return std::nullopt;
  const bool right = s.SlotDiffuser_WallSide == 1;
  const double mount = s.SlotDiffuser_MountHeight;
  const JetPlace place{h.frame,        right ? h.frame.length : 0.0, right ? -1 : +1, mount,
                       h.frame.length, h.frame.height - mount};
  section::WalkBudget walks(h.frame);
  Envelope(t.canvas, walks, jet, place, [&](int side) {
    t.canvas.MoveTo(place.Px(0), place.Py(0));
    t.canvas.LineTo(place.Px(0), place.Py(side * (h.jet.b / 2.0)));
  });
  return std::nullopt;
}

}  // namespace mur5::slot
