#pragma once
// The texts of the DE-11 / ZA-11VA results window: the results page with its limit messages and
// the found solution written back into the project, and the legend of "Спецификация".

#include <string>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"
#include "platform/core/services.h"

namespace mur5::variable {

struct De11ResultsPage {
  std::string text;
  // In the order the window shows them, before the text goes into its label.
  std::vector<platform::MessageRequest> messages;
  // The ZA-11VA's page caption for cooling or heating; empty: unchanged.
  std::string pageCaption;
};

// Builds the results page from `s`. A searched blade angle, start angle or washer count is
// written back into `s` at once (Project_Modified untouched), so the pressure drop and the
// sound that follow, a second showing and the report use it. A routine whose status is not 0
// leaves out the lines that depend on it; its limit message says why. A product database or
// table that cannot be read is the error: no text, what was written back stays.
platform::Result<De11ResultsPage> De11ResultsPageOf(
    ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

// The legend of the symbols.
std::string De11LegendText();

}  // namespace mur5::variable
