/*
 * Resolves the size with ResultsWindowSize first and calls the routine under test only when that
 * succeeds, so a diffuser outside the catalogue fails before a table is opened. Output references
 * go straight through, which lets a test preset them and see whether the routine wrote them.
 */
#pragma once
// Test helpers: the swirl routines that take a size, run on the results window's diffuser
// (Diffuser_Type, Diffuser_SizeIndex), so that a case needs only its project state.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_temperature_ratio.h"
#include "design/swirl/swirl_throw_velocity.h"
#include "design/swirl/swirl_wall_velocity.h"
#include "platform/core/error.h"

namespace mur5::swirl {

inline platform::Result<int> WindowThrowVelocity(
    const ProjectState& s, float& vH1, const lookup::TableSource& tables = lookup::KeptTables()) {
  auto size = ResultsWindowSize(s);
  if (!size) return std::unexpected(size.error());
  return SwirlThrowVelocity(s, *size, vH1, tables);
}

// `tables` can be replaced to observe the reads: the wall velocity tests pass a RecordingTables
// and compare the names it opened.
inline platform::Result<int> WindowWallVelocity(
    const ProjectState& s, float& vL, float& pathLength,
    const lookup::TableSource& tables = lookup::KeptTables()) {
  auto size = ResultsWindowSize(s);
  // Rewrapped because the size's result holds a different value type from the int status; the
  // error itself is passed on unchanged.
  if (!size) return std::unexpected(size.error());
  return SwirlWallVelocity(s, *size, vL, pathLength, tables);
}

inline platform::Result<int> WindowMidpointRatio(
    const ProjectState& s, float& ratio, const lookup::TableSource& tables = lookup::KeptTables()) {
  auto size = ResultsWindowSize(s);
  if (!size) return std::unexpected(size.error());
  return MidpointTemperatureRatio(s, *size, ratio, tables);
}

inline platform::Result<int> WindowWallRatio(
    const ProjectState& s, float& ratio, const lookup::TableSource& tables = lookup::KeptTables()) {
  auto size = ResultsWindowSize(s);
  if (!size) return std::unexpected(size.error());
  return WallTemperatureRatio(s, *size, ratio, tables);
}

}  // namespace mur5::swirl
