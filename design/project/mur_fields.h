#pragma once
// The 161 numbers of the project file, line by line, with their print format and their value
// after "Новый проект". One table serves writing, reading and New, so the three cannot drift.

#include <span>

#include "design/project/project_state.h"

namespace mur5 {

struct MurField {
  int line;  // file line 6..18
  float ProjectState::*real = nullptr;
  int ProjectState::*integer = nullptr;
  int decimals = 2;  // floats: "%-1.2f" or "%-1.1f"
  double afterNew = 0;
  bool keptByNew = false;
};

std::span<const MurField> MurFields();

}  // namespace mur5
