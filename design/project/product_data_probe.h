#pragma once
// The design program's one look at the product data during start-up (the splash wait and the
// logo rule are platform/core/splash_rules.h).

namespace mur5 {

// Opens and closes the nozzle pressure-drop table once; a missing database or table is shown in
// the error box and start-up goes on.
void ProbeProductData();

}  // namespace mur5
