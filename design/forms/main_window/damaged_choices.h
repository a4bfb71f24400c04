#pragma once
// What a project file brings that no list holds: a type, a size or a mode index of a terminal
// page outside its list (a damaged or hand-edited file); and a value outside what any room or
// terminal can be, as the ceiling and variable diffuser tabs' range checks judge it (the room
// and criteria are told by OpenProjectCommand). The values stay stored, as a tab keeps a refused
// value; "Вычислить" refuses them with the same message, so nothing is computed from them. Plain
// C++: the checks are the families' own, the main window shows the one message this gives when a
// project is opened.

#include <optional>
#include <string>

#include "design/project/project_state.h"

namespace mur5 {

// One line per page whose choices a list does not hold or whose values a range refuses, in
// the order of the pages, each the page's caption and its first check's message, as "Решетки:
// Выберите размер решетки !" or "Диффузоры: Столько воздухораспределителей в помещении не
// поместится !"; nothing when
// every choice is in its list and every value in its range.
std::optional<std::string> DamagedChoicesMessage(const ProjectState& s);

}  // namespace mur5
