#include "design/project/var_diffuser_tab_state.h"

namespace mur5 {

VarDiffuserTabState& VarTabState() {
  static VarDiffuserTabState state;
  return state;
}

}  // namespace mur5
