#pragma once
// The nozzle jet cases: process-wide flags, 0 or 1, not saved, 0 at program start. The section
// drawings of the wall, ceiling and duct nozzle windows clear their own flags before they set
// the case they found, and leave the others as they were; a drawing that stops at its
// outlet-velocity check touches none. The printed reports draw the case the flags name.

namespace mur5 {

struct NozzleJetCases {
  int Nozzle_WallJetCase1 = 0;
  int Nozzle_WallJetCase2 = 0;
  int Nozzle_WallJetCase3 = 0;
  int Nozzle_WallJetCase4 = 0;
  int Nozzle_WallJetCase5 = 0;
  int Nozzle_WallJetCase6 = 0;
  int Nozzle_WallJetCase7 = 0;
  int Nozzle_WallJetCase8 = 0;
  int Nozzle_CeilingJetCase1 = 0;
  int Nozzle_CeilingJetCase2 = 0;
  int Nozzle_DuctJetCase1 = 0;
  int Nozzle_DuctJetCase2 = 0;
  int Nozzle_DuctJetCase3 = 0;
  int Nozzle_DuctJetCase4 = 0;
  int Nozzle_DuctJetCase5 = 0;
  int Nozzle_DuctJetCase6 = 0;
  int Nozzle_DuctJetCase7 = 0;
  int Nozzle_DuctJetCase8 = 0;
};

// The process-wide flags. Only forms reach them; the drawings take the flags as a parameter.
NozzleJetCases& NozzleCases();

}  // namespace mur5
