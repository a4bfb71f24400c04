#pragma once
// Total pressure drop of a RA-5, RE-1 or DA-1 ceiling diffuser, from the curve fits of each
// series.

#include "design/ceiling/ceiling_series.h"
#include "design/project/project_state.h"

namespace mur5::ceiling {

// dpt, Pa, written only with status 0 (ceiling_status.h).
// RA-5, with its connection box (Diffuser_ConnectionBox 0 V, any other S): f · (A · exp(q / t)
// − C) for q = Diffuser_FlowPerDiffuser (l/s) from the minimum flow of size and box on (no
// upper limit; kCeilingOutOfRange below it); f runs linearly from f0 at 0 % through f50 at 50 %
// to 1 at 100 % of Diffuser_Opening, and is 1 outside 0 … 100 %.
// RE-1 and DA-1, with their register: the curves A · exp(v_out / t) − C (none below 0) of
// 25, 50 and 100 % opening of the register's set, linear in the opening between them.
// kCeilingUnknownProduct for a register the series lacks or an opening outside 25 … 100 %.
// kCeilingUnknownProduct also for a size the series lacks.
int Diffuser_dpt(const ProjectState& s, CeilingSeries series, float& dpt);

}  // namespace mur5::ceiling
