#pragma once
// Total pressure drop of a supply grille with its flow regulator, from the grille tables
// PNdpt.sqlite (rows: free-area velocity 1 … 10 m/s; columns: openings 25, 50, 100 %).
// T and F read "dpt_supply_F", E reads "dpt_supply_E" with its duct velocity class.
//
// Inputs: u, the regulator opening, % (25 … 100; T always 50); veff, the free-area velocity,
// m/s. Output dpt, Pa, written only with status 0 (grille_product_status.h): 1 for a velocity
// outside the table or beyond the limit of the opening, or an opening outside 25 … 100 %; 2
// for a missing row or an empty cell. A missing database or table is the error.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::grille {

// Regulators T (Grille_Regulator 0) and F (1).
platform::Result<int> SupplyGrilleF_dpt(float u, float veff, float& dpt,
                                        const lookup::TableSource& tables = lookup::KeptTables());

// Regulator E (2), at the duct velocity class Grille_DuctVelocity (0 = 4, 1 = 6, 2 = 8 m/s;
// another class gives status 1).
platform::Result<int> SupplyGrilleE_dpt(const ProjectState& s, float u, float veff, float& dpt,
                                        const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::grille
