#include "design/terminal/supply_temperature_check.h"

namespace mur5::terminal {

std::optional<platform::FailedCheck> SupplyTemperatureMissing(const ProjectState& s,
                                                              const char* focus) {
  if (s.Supply_TemperatureK != 0) return std::nullopt;
  return platform::InputCheckFailed("Определите температуру приточного воздуха !", focus);
}

}  // namespace mur5::terminal
