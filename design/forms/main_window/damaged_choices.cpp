#include "design/forms/main_window/damaged_choices.h"

#include "design/grille/grille_validation.h"
#include "design/nozzle/nozzle_checks.h"
#include "design/round_slot/round_slot_checks.h"
#include "design/slot/slot_checks.h"
#include "design/terminal/diffuser_validation.h"
#include "design/variable/var_diffuser_checks.h"

namespace mur5 {

std::optional<std::string> DamagedChoicesMessage(const ProjectState& s) {
  using Check = std::optional<platform::FailedCheck> (*)(const ProjectState&);
  struct Page {
    const char* caption;
    Check check;
    Check range = nullptr;  // the tab's ranges, where they judge no value that is not given
  };
  const Page pages[] = {
      {"Решетки", grille::GrilleChoiceCheck},
      {"Диффузоры", terminal::DiffuserChoiceCheck, terminal::DiffuserRangeCheck},
      {"Переменные диффузоры", variable::VarDiffuserChoiceCheck, variable::VarDiffuserRangeCheck},
      {"Щелевые диффузоры", slot::SlotChoiceCheck},
      {"Круглые щелевые диффузоры", round_slot::RoundSlotChoiceCheck},
      {"Сопла", nozzle::NozzleChoiceCheck},
  };
  std::string lines;
  for (const Page& page : pages) {
    std::optional<platform::FailedCheck> failed = page.check(s);
    if (!failed && page.range != nullptr) failed = page.range(s);
    if (failed) {
      if (!lines.empty()) lines += '\n';
      lines += std::string(page.caption) + ": " + failed->text;
    }
  }
  if (lines.empty()) return std::nullopt;
  return lines;
}

}  // namespace mur5
