/*
 * Turns the stored slot placement into rectangles in metres and draws them on a plan-view frame,
 * for the ceiling and for a wall. Both views look up the body by type and slot count; an unknown
 * one gives an empty list, which leaves the frame without diffusers. The drawing functions pass
 * the canvas size in pixels as the limit on the counts, which bounds the work and memory for a
 * huge stored count. The label functions read the same stored fields.
 */
#include "design/slot/slot_plan.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "design/project/shown_number.h"
#include "design/slot/slot_bodies.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/core/text.h"

namespace mur5::slot {

namespace {

std::optional<SlotBody> BodyOf(const ProjectState& s) {
  return SlotBodyOf(s.SlotDiffuser_Type, SlotsOfIndex(s.SlotDiffuser_SlotCountIndex));
}

}  // namespace

void StoreSlotFaceSizes(ProjectState& s) {
  // The fallback body overwrites the sizes of an earlier type, so they can't linger after a change
  // to an unknown one.
  const SlotBody body = BodyOf(s).value_or(SlotBody{});
  s.SlotDiffuser_FaceWidth = body.faceWidth;
  s.SlotDiffuser_FaceHeight = body.faceHeight;
}

std::vector<plan::PlanTerminal> SlotCeilingTerminals(const ProjectState& s, int maxColumns,
                                                     int maxRows) {
  const std::optional<SlotBody> body = BodyOf(s);
  if (!body) return {};
  // A negative count becomes 0, which also keeps the size_t casts below valid. The limits
  // themselves must not be negative, as std::clamp needs ordered bounds.
  const int columns = std::clamp(s.SlotDiffuser_nl, 0, maxColumns);
  const int rows = std::clamp(s.SlotDiffuser_nb, 0, maxRows);
  const double half = static_cast<double>(body->faceWidth) / 2.0;
  const double x1 = s.SlotDiffuser_X1, x4 = s.SlotDiffuser_X4, dl = s.SlotDiffuser_dl,
               db = s.SlotDiffuser_db, length = s.SlotDiffuser_Length;
  std::vector<plan::PlanTerminal> diffusers;
  diffusers.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int i = 0; i < columns; ++i) {
    // X1 and dl run to row centres, so the face reaches half its width to each side: X1 = 1, dl =
    // 2 and a 0.2 m face put the second row at 2.9 to 3.1 m.
    const double centre = x1 + i * dl;
    for (int j = 0; j < rows; ++j) {
      // Across the width, db is a gap between ends: with X4 = 0.5, length 1 and db = 0.2 the
      // second diffuser spans 1.7 to 2.7 m.
      diffusers.push_back(plan::PlanTerminal{centre - half, x4 + j * (length + db), centre + half,
                                             x4 + (j + 1) * length + j * db});
    }
  }
  return diffusers;
}

plan::PlanFrame DrawSlotCeilingPlan(platform::Canvas& canvas, const ProjectState& s) {
  const plan::PlanFrame frame =
      PlanViewFrame(canvas, plan::PlanExtent{s.Room_Length, s.Room_Width}, plan::PlanMargins{});
  DrawPlanTerminals(canvas, frame, SlotCeilingTerminals(s, canvas.Width(), canvas.Height()));
  return frame;
}

std::array<std::string, 8> SlotCeilingPlanLabels(const ProjectState& s) {
  terminal::DiffuserLayout layout;
  layout.x1 = s.SlotDiffuser_X1;
  layout.x2 = s.SlotDiffuser_X2;
  layout.x3 = s.SlotDiffuser_X3;
  layout.x4 = s.SlotDiffuser_X4;
  // The counts go in unclamped, so they can exceed what the plan draws.
  layout.nl = s.SlotDiffuser_nl;
  layout.nb = s.SlotDiffuser_nb;
  layout.dl = s.SlotDiffuser_dl;
  layout.db = s.SlotDiffuser_db;
  return terminal::DiffuserPlanLabels(layout);
}

std::vector<plan::PlanTerminal> SlotWallTerminals(const ProjectState& s, double start,
                                                  int maxCount) {
  const std::optional<SlotBody> body = BodyOf(s);
  if (!body) return {};
  const int count = std::clamp(s.SlotDiffuser_nb, 0, maxCount);
  const double length = s.SlotDiffuser_Length, db = s.SlotDiffuser_db;
  // The mounting height is measured from the floor but the view from the top: 2.5 m up in a 3 m
  // room gives a depth of 0.5 m.
  const double depth = static_cast<double>(s.Room_Height) - s.SlotDiffuser_MountHeight;
  const double half = static_cast<double>(body->faceWidth) / 2.0;
  std::vector<plan::PlanTerminal> diffusers;
  diffusers.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    diffusers.push_back(plan::PlanTerminal{start + i * (length + db), depth - half,
                                           start + (i + 1) * length + i * db, depth + half});
  }
  return diffusers;
}

plan::PlanFrame DrawSlotWallView(platform::Canvas& canvas, const ProjectState& s) {
  const plan::PlanFrame frame =
      PlanViewFrame(canvas, plan::PlanExtent{s.Room_Width, s.Room_Height}, plan::PlanMargins{});
  const int side = s.SlotDiffuser_WallSide;
  if (side != 0 && side != 1) return frame;
  // Facing the opposite wall swaps left and right, so the margin at the viewer's left is X3 on one
  // wall and X4 on the other.
  const double start = side == 0 ? s.SlotDiffuser_X3 : s.SlotDiffuser_X4;
  DrawPlanTerminals(canvas, frame, SlotWallTerminals(s, start, canvas.Width()));
  return frame;
}

// Test the result before building a std::string from it, which must not be given null.
const char* SlotWallViewHint(int wallSide) {
  switch (wallSide) {
    case 0:
      return "Размещение на левой стене ( если смотреть из центра помещения )";
    case 1:
      return "Размещение на правой стене, если смотреть из центра помещения";
    default:
      return nullptr;
  }
}

std::array<std::string, 5> SlotWallViewLabels(const ProjectState& s) {
  return {ShownLine("X3=%1.2fм", static_cast<double>(s.SlotDiffuser_X3)),
          ShownLine("X4=%1.2fм", static_cast<double>(s.SlotDiffuser_X4)),
          platform::Format("nb=%d", s.SlotDiffuser_nb),
          ShownLine("db=%1.2fм", static_cast<double>(s.SlotDiffuser_db)),
          ShownLine("высота установки=%1.2fм", static_cast<double>(s.SlotDiffuser_MountHeight))};
}

}  // namespace mur5::slot
