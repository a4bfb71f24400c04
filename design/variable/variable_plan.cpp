/*
 * Turns a project's VarDiffuser_* placement into one layout, from which both the plan and its
 * labels are made, so the two show the same values. The face size is looked up by type and size
 * index; drawing and label text are left to the shared terminal functions.
 */
#include "design/variable/variable_plan.h"

#include <array>

#include "design/variable/var_diffuser_kinds.h"

namespace mur5::variable {
namespace {

// The position is the size index, so the order matters: index 8 draws 1.142 m across.
constexpr std::array<double, 9> kRoundFaces = {0.205, 0.25, 0.31, 0.4,  0.48,
                                               0.615, 0.79, 0.94, 1.142};
constexpr std::array<double, 4> kSquareFaces = {0.431, 0.606, 0.781, 1.056};

}  // namespace

double VarDiffuserFaceSize(int type, int sizeIndex) {
  if (sizeIndex < 0) return 0;
  const auto i = static_cast<size_t>(sizeIndex);
  // Each table sets its own upper limit: index 4 gives 0.48 here but 0 for a VA-8, whose last
  // index is 3.
  if (type == kVarDe11 || type == kVarZa11va) return i < kRoundFaces.size() ? kRoundFaces[i] : 0;
  if (type == kVarVa8) return i < kSquareFaces.size() ? kSquareFaces[i] : 0;
  return 0;
}

terminal::DiffuserLayout VarDiffuserLayout(const ProjectState& s) {
  // A size missing from the tables gives outlineSize 0: the centre lines stay, without faces.
  return {.length = s.Room_Length,
          .width = s.Room_Width,
          .x1 = s.VarDiffuser_X1,
          .x2 = s.VarDiffuser_X2,
          .x3 = s.VarDiffuser_X3,
          .x4 = s.VarDiffuser_X4,
          .nl = s.VarDiffuser_nl,
          .nb = s.VarDiffuser_nb,
          .dl = s.VarDiffuser_dl,
          .db = s.VarDiffuser_db,
          .outlineSize = VarDiffuserFaceSize(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex),
          .square = s.VarDiffuser_Type == kVarVa8};
}

plan::PlanFrame DrawVariablePlan(platform::Canvas& canvas, const ProjectState& s) {
  return terminal::DrawDiffuserPlan(canvas, VarDiffuserLayout(s));
}

std::array<std::string, 8> VariablePlanLabels(const ProjectState& s) {
  return terminal::DiffuserPlanLabels(VarDiffuserLayout(s));
}

}  // namespace mur5::variable
