/*
 * Holds the program's single state record, constructed when State() is first called.
 */
#include "silencer/core/silencer_state.h"

namespace rq {

SilencerState& State() {
  static SilencerState state;
  return state;
}

}  // namespace rq
