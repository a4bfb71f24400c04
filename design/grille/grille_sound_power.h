#pragma once
// Sound power of a supply grille per octave band, from the grille tables PNlw.sqlite (eight
// columns, the bands 63 … 8000 Hz), corrected for the grille's free area and for the fan and
// duct noise Criteria_SoundIncrease, and its A-weighted value LWA.
//
// Inputs: u, the regulator opening, % (25 … 100); a0, the free area, m²; veff, the free-area
// velocity, m/s. Outputs lw (dB per band, none below 0) and lwa (dB(A)), written only with
// status 0 (grille_product_status.h): 1 for a velocity or pressure drop outside the tables or
// an opening outside 25 … 100 %, 2 for a missing row or an empty cell. A missing database or
// table is the error.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::grille {

// Regulators T and F: "pn_100%_supply" (1 … 10 m/s), "pn_50%_supply" (1 … 6 m/s) and
// "pn_25%_supply" (1 … 4 m/s), interpolated between the openings.
platform::Result<int> SupplyGrilleF_Lw(const ProjectState& s, float u, float a0, float veff,
                                       sound::BandValues& lw, float& lwa,
                                       const lookup::TableSource& tables = lookup::KeptTables());

// Regulator E: "pn_E_supply" by the grille's pressure drop (SupplyGrilleE_dpt, 12 … 80 Pa).
platform::Result<int> SupplyGrilleE_Lw(const ProjectState& s, float u, float a0, float veff,
                                       sound::BandValues& lw, float& lwa,
                                       const lookup::TableSource& tables = lookup::KeptTables());

// The free-area correction ΔL(a0), dB: linear between −13 dB at 0.005 m² and +6 dB at 0.4 m²
// through the data-sheet points, constant outside them.
float FreeAreaCorrection(float a0);

}  // namespace mur5::grille
