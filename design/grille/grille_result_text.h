#pragma once
// The texts of the grille results window: the result text of the tab "Результаты" with the
// grille, the design conditions and every computed result, and the legend of "Спецификация".
// Both are rebuilt from the project each time their tab is shown.

#include <string>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5 {

// The result text. A routine whose status is not 0 leaves its lines out; a product database
// or table that cannot be read is the error (naming the file and the table), and no text is
// made.
platform::Result<std::string> GrilleResultText(const ProjectState& s,
                                               const lookup::TableSource& tables = lookup::KeptTables());

// Is the free-area velocity below 1.0 m/s? Then the tab shows kLowVelocityWarning after the
// text, with the caption "Предупреждение", the warning icon and OK. Needs A0 > 0.
bool LowOutletVelocity(const ProjectState& s);
inline constexpr const char* kLowVelocityWarning =
    "Скорость воздуха в живом сечении решетки ниже предельного значения 1.0м/с !";

// The legend of the symbols.
std::string GrilleLegendText();

}  // namespace mur5
