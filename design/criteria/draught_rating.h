#pragma once
// Draught rating of the occupied zone: the rating (percentage of people dissatisfied by
// draught) of one mean air velocity, and the search of the highest velocity 0.40, 0.39, ...,
// 0.05 m/s whose rating lies below the limit of the draught category.
//
// Inputs, limit, each velocity of the search and each rating are 32-bit floats; each formula is
// evaluated in double and stored as float. No function here reads or writes the project record.

namespace mur5::criteria {

// Statuses of this family; 0 always means found.
inline constexpr int kDraughtFound = 0;
// Draught_Rating: a velocity below 0.05 m/s (outside the rating's formula), an input that is
// not finite, or a rating beyond the float range.
inline constexpr int kDraughtOutOfDomain = 1;
// Search: no velocity of the search rates below the limit.
inline constexpr int kDraughtNoAdmissible = 2;
// Category index outside 0 (A) to 2 (C).
inline constexpr int kDraughtBadCategory = 3;

// The searched velocities: 36 steps 0.40 − 0.01 · i m/s, i = 0 ... 35.
inline constexpr int kDraughtSearchSteps = 36;

// Inputs of the draught rating, as the criteria form reads them from its edits.
struct DraughtInputs {
  float localTemperature = 0;  // °C, local air temperature
  float turbulence = 0;        // %, local turbulence intensity
};

// Outcome of a search.
struct DraughtResult {
  float velocity = 0;  // m/s, the highest velocity that rates below the limit
  float rating = 0;    // %, its rating
};

// The draught-rating limit (%) of a draught category: 0 (A) 15, 1 (B) 20, 2 (C) 25.
// Returns kDraughtFound, or kDraughtBadCategory for any other index (a project file may hold
// one), leaving limit unchanged.
int DraughtCategoryLimit(int category, float& limit);

// The draught rating (%) of the mean air velocity v (m/s) at the local air temperature ta (°C)
// and the turbulence intensity tu (%): (34 − ta) · (v − 0.05)^0.62 · (0.37 · v · tu + 3.14).
// Returns kDraughtFound with rating set, or kDraughtOutOfDomain (rating unchanged).
// The float nearest to 0.05 lies just above 0.05, so its rating is tiny and positive.
int Draught_Rating(float v, float ta, float tu, float& rating);

// The computation of the draught panel: the first velocity, counted from 0.40 m/s down, whose
// rating is below limit (%). A velocity whose rating fails counts as not admissible.
// Returns kDraughtFound with result set, or kDraughtNoAdmissible (result unchanged): the caller
// then keeps the stored velocity and shows no result.
int FindDraughtVelocity(const DraughtInputs& inputs, float limit, DraughtResult& result);

}  // namespace mur5::criteria
