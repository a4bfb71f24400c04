#pragma once
// What a project file brings that no list holds: a type, a size or a mode index of a terminal
// page outside its list (a damaged or hand-edited file). Plain C++: the checks are the
// families' own, the main window shows the one message this gives when a project is opened.

#include <optional>
#include <string>

#include "design/project/project_state.h"

namespace mur5 {

// One line per terminal page whose choices a list does not hold, in the order of the pages,
// each the page's caption and its check's message, as "Решетки: Выберите размер решетки !";
// nothing when every choice is in its list.
std::optional<std::string> DamagedChoicesMessage(const ProjectState& s);

}  // namespace mur5
