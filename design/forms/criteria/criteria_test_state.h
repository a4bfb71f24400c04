#pragma once
// The criteria form's tests start from a project whose every category is B, so that showing a
// page computes nothing unless the test asks for it.

#include "design/project/project_state.h"

namespace mur5 {

inline void ResetToCategoriesB() {
  State() = ProjectState{};
  State().Criteria_ComfortCategory = 1;
  State().Criteria_DraughtCategory = 1;
  State().Criteria_QualityCategory = 1;
  State().Criteria_CO2Category = 1;
  State().Criteria_AcousticCategory = 1;
}

}  // namespace mur5
