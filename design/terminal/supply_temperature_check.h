#pragma once
// The supply temperature check that every terminal tab makes before its results. The supply
// temperature is kept in kelvin (°C + 273), so a design whose supply temperature was never
// entered holds 0 K; its results would stand at −273 °C.

#include <optional>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::terminal {

// "Определите температуру приточного воздуха !" with the focus on `focus` (the tab's supply
// temperature edit, or "" for none) when Supply_TemperatureK is 0; nullopt otherwise.
std::optional<platform::FailedCheck> SupplyTemperatureMissing(const ProjectState& s,
                                                              const char* focus);

}  // namespace mur5::terminal
