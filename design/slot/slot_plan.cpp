#include "design/slot/slot_plan.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "design/slot/slot_bodies.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/core/text.h"

namespace mur5 {

namespace {

std::optional<SlotBody> BodyOf(const ProjectState& s) {
  return SlotBodyOf(s.SlotDiffuser_Type, s.SlotDiffuser_SlotCountIndex + 1);
}

}  // namespace

void StoreSlotFaceSizes(ProjectState& s) {
  const SlotBody body = BodyOf(s).value_or(SlotBody{});
  s.SlotDiffuser_FaceWidth = body.faceWidth;
  s.SlotDiffuser_FaceHeight = body.faceHeight;
}

PlanFrame DrawSlotCeilingPlan(platform::Canvas& canvas, const ProjectState& s) {
  const PlanFrame frame =
      PlanViewFrame(canvas, PlanExtent{s.Room_Length, s.Room_Width}, PlanMargins{});
  const std::optional<SlotBody> body = BodyOf(s);
  const bool drawn = frame.drawn && body.has_value();
  const int columns = drawn ? std::clamp(s.SlotDiffuser_nl, 0, canvas.Width()) : 0;
  const int rows = drawn ? std::clamp(s.SlotDiffuser_nb, 0, canvas.Height()) : 0;
  const double half = drawn ? static_cast<double>(body->faceWidth) / 2.0 : 0;
  const double x1 = s.SlotDiffuser_X1, x4 = s.SlotDiffuser_X4, dl = s.SlotDiffuser_dl,
               db = s.SlotDiffuser_db, length = s.SlotDiffuser_Length;
  std::vector<PlanTerminal> diffusers;
  diffusers.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int i = 0; i < columns; ++i) {
    const double centre = x1 + i * dl;
    for (int j = 0; j < rows; ++j) {
      diffusers.push_back(PlanTerminal{centre - half, x4 + j * (length + db), centre + half,
                                       x4 + (j + 1) * length + j * db});
    }
  }
  DrawPlanTerminals(canvas, frame, diffusers);
  return frame;
}

std::array<std::string, 8> SlotCeilingPlanLabels(const ProjectState& s) {
  DiffuserLayout layout;
  layout.x1 = s.SlotDiffuser_X1;
  layout.x2 = s.SlotDiffuser_X2;
  layout.x3 = s.SlotDiffuser_X3;
  layout.x4 = s.SlotDiffuser_X4;
  layout.nl = s.SlotDiffuser_nl;
  layout.nb = s.SlotDiffuser_nb;
  layout.dl = s.SlotDiffuser_dl;
  layout.db = s.SlotDiffuser_db;
  return DiffuserPlanLabels(layout);
}

PlanFrame DrawSlotWallView(platform::Canvas& canvas, const ProjectState& s) {
  const PlanFrame frame =
      PlanViewFrame(canvas, PlanExtent{s.Room_Width, s.Room_Height}, PlanMargins{});
  const std::optional<SlotBody> body = BodyOf(s);
  const bool side = s.SlotDiffuser_WallSide == 0 || s.SlotDiffuser_WallSide == 1;
  const bool drawn = frame.drawn && body.has_value() && side;
  const int count = drawn ? std::clamp(s.SlotDiffuser_nb, 0, canvas.Width()) : 0;
  const double e0 = s.SlotDiffuser_WallSide == 0 ? s.SlotDiffuser_X3 : s.SlotDiffuser_X4;
  const double length = s.SlotDiffuser_Length, db = s.SlotDiffuser_db;
  const double depth = static_cast<double>(s.Room_Height) - s.SlotDiffuser_MountHeight;
  const double half = drawn ? static_cast<double>(body->faceWidth) / 2.0 : 0;
  std::vector<PlanTerminal> diffusers;
  diffusers.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    diffusers.push_back(PlanTerminal{e0 + i * (length + db), depth - half,
                                     e0 + (i + 1) * length + i * db, depth + half});
  }
  DrawPlanTerminals(canvas, frame, diffusers);
  return frame;
}

const char* SlotWallViewHint(int wallSide) {
  switch (wallSide) {
    case 0: return "Размещение на левой стене ( если смотреть из центра помещения )";
    case 1: return "Размещение на правой стене, если смотреть из центра помещения";
    default: return nullptr;
  }
}

std::array<std::string, 5> SlotWallViewLabels(const ProjectState& s) {
  return {platform::Format("X3=%1.2fм", static_cast<double>(s.SlotDiffuser_X3)),
          platform::Format("X4=%1.2fм", static_cast<double>(s.SlotDiffuser_X4)),
          platform::Format("nb=%d", s.SlotDiffuser_nb),
          platform::Format("db=%1.2fм", static_cast<double>(s.SlotDiffuser_db)),
          platform::Format("высота установки=%1.2fм",
                           static_cast<double>(s.SlotDiffuser_MountHeight))};
}

}  // namespace mur5
