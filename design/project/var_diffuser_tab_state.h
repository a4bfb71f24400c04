#pragma once
// The variable diffuser tab's state beside ProjectState: process-wide, not saved, 0 at program
// start. The tab writes it; it lives here, not in the tab, so that other windows can read it.

namespace mur5 {

struct VarDiffuserTabState {
  int VarDiffuser_TabReady = 0;          // 1 once the show has filled the tab: the option boxes act
  int VarDiffuser_AngleLocked = 0;       // 1 while the VA-8 blade angle is held at 30° in cooling
  int VarDiffuser_KeepSize = 0;          // 1 while the stored size index belongs to the DE-11 list
  int VarDiffuser_TrackBarPosition = 0;  // the blade angle as the track bar was last given it
};

// The process-wide record.
VarDiffuserTabState& VarTabState();

}  // namespace mur5
