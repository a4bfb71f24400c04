#include "design/nozzle/nozzle_jet_cases.h"

namespace mur5 {

NozzleJetCases& NozzleCases() {
  static NozzleJetCases cases;
  return cases;
}

}  // namespace mur5
