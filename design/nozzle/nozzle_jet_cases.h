#pragma once
// The nozzle jet cases: flags, 0 or 1, not saved. The section drawing of each nozzle window
// decides the case of its jet, clears the flags of that drawing and sets its case; the window
// keeps the flags its picture set (each window its own record, all 0 when it opens) and its
// printed report draws that case. A drawing clears its flags before its checks, so that one
// that stops at its outlet-velocity check leaves no case for the text or the print to show. The
// velocity routines decide the case again and read no flag.

#include <initializer_list>

namespace mur5::nozzle {

// What the duct nozzles' section drawing did with the design (their Calculate_Cooling and the
// others of design/nozzle/duct), kept beside their flags.
enum class DuctJetOutcome {
  Refused,  // the frame or the outlet-velocity check refused: the drawing's message says why
  NoJet,    // nothing to trace: no flag set, no jet drawn
  Ceiling,  // a cold jet cannot attach to the ceiling: the message, no jet drawn
  Floor,    // a warm jet cannot attach to the floor: the message; opposite ducts may still draw
            // their ceiling case
  Drawn,    // the case of the flags drawn (none drawn for a combination no case names)
};

struct NozzleJetCases {
  // Wall nozzles (TForm37): one wall and opposite walls, cooling and heating.
  int Nozzle_WallJetCase1 = 0;
  int Nozzle_WallJetCase2 = 0;
  int Nozzle_WallJetCase3 = 0;
  int Nozzle_WallJetCase4 = 0;
  int Nozzle_WallJetCase5 = 0;
  int Nozzle_WallJetCase6 = 0;
  int Nozzle_WallJetCase7 = 0;
  int Nozzle_WallJetCase8 = 0;
  // Ceiling nozzles (TForm39): the cooling and the heating drawing.
  int Nozzle_CeilingJetCase1 = 0;
  int Nozzle_CeilingJetCase2 = 0;
  // Duct nozzles (TForm40): one duct and opposite ducts, cooling and heating.
  int Nozzle_DuctJetCase1 = 0;
  int Nozzle_DuctJetCase2 = 0;
  int Nozzle_DuctJetCase3 = 0;
  int Nozzle_DuctJetCase4 = 0;
  int Nozzle_DuctJetCase5 = 0;
  int Nozzle_DuctJetCase6 = 0;
  int Nozzle_DuctJetCase7 = 0;
  int Nozzle_DuctJetCase8 = 0;
  DuctJetOutcome ductOutcome = DuctJetOutcome::Drawn;  // of the last duct nozzle drawing
};

// Nozzle_WallJetCase`n`, n = 1 … 8.
int& WallJetCase(NozzleJetCases& cases, int n);
// Sets the wall flags `numbers` to 0 and then flag `set` (0: none) to 1.
void SetWallJetCase(NozzleJetCases& cases, std::initializer_list<int> numbers, int set);
// The first of the wall flags `numbers` that is set, 0 when none is.
int WallJetCaseSet(NozzleJetCases cases, std::initializer_list<int> numbers);

}  // namespace mur5::nozzle
