#pragma once
// Test fixtures of the swirl product tables: one kind's table for every table stem, each with
// its own ramp so that a value tells which table it came from.

#include <functional>
#include <string>
#include <string_view>

#include "design/swirl/swirl_catalogue.h"

namespace mur5::swirl_testing {

// 1 … 28: the stem's place among the distinct stems in catalogue order.
int StemNumber(std::string_view stem);

// Writes `folder` + SwirlDatabase(kind) + ".sqlite" with the kind's table of every stem:
// cell (r, c) = StemNumber · stemStep + r · rowStep + c · fieldStep, `rows(size)` rows of
// `fields` cells (the size is the stem's first in the catalogue).
void WriteEveryStem(const std::string& folder, int kind,
                    const std::function<int(const SwirlSize&)>& rows, int fields,
                    double stemStep, double rowStep, double fieldStep);

}  // namespace mur5::swirl_testing
