#include "design/nozzle/nozzle_jet_cases.h"

namespace mur5::nozzle {

int& WallJetCase(NozzleJetCases& c, int n) {
  int* const flags[] = {&c.Nozzle_WallJetCase1, &c.Nozzle_WallJetCase2, &c.Nozzle_WallJetCase3,
                        &c.Nozzle_WallJetCase4, &c.Nozzle_WallJetCase5, &c.Nozzle_WallJetCase6,
                        &c.Nozzle_WallJetCase7, &c.Nozzle_WallJetCase8};
  return *flags[n - 1];
}

void SetWallJetCase(NozzleJetCases& cases, std::initializer_list<int> numbers, int set) {
  for (const int n : numbers) WallJetCase(cases, n) = n == set ? 1 : 0;
}

int WallJetCaseSet(NozzleJetCases cases, std::initializer_list<int> numbers) {
  for (const int n : numbers) {
    if (WallJetCase(cases, n) != 0) return n;
  }
  return 0;
}

}  // namespace mur5::nozzle
