#pragma once
// Thermal comfort of the room: the comfort index PMV of one air temperature (mean radiant
// temperature equal to the air temperature), the scan of the room temperatures 10.0, 10.1, ...,
// 30.0 °C for the first unbroken run whose |PMV| stays below the limit of the comfort category,
// and the optimal room temperature of that run with its permissible band.
//
// Every quantity is held as a 32-bit float: inputs, limit, scanned temperature, each named
// intermediate quantity of the model, the PMV and the results. Each formula is evaluated in
// double and stored as float, so a shown last digit follows the float arithmetic (a run of
// 18.4 ... 24.7 °C gives the band 3.15000057, shown as 3.2, where doubles would show 3.1).
//
// No function here reads or writes the project record; the criteria form passes the inputs
// and stores the results.

#include <functional>

namespace mur5::criteria {

// Statuses of this family; 0 always means found.
inline constexpr int kComfortFound = 0;
// Comfort_Pmv: the clothing-temperature iteration did not settle within 150 passes.
inline constexpr int kComfortNotSettled = 1;
// Comfort_Pmv: the inputs lead the model to a zero divisor, the root of a negative velocity,
// a value that is not finite or a value beyond the float range.
inline constexpr int kComfortOutOfDomain = 2;
// Scan: no temperature of the range is admissible (or every evaluation failed).
inline constexpr int kComfortNoAdmissible = 3;
// Category index outside 0 (A) to 2 (C).
inline constexpr int kComfortBadCategory = 4;

// The scanned range: 201 temperatures 10.0 + 0.1 · i °C, i = 0 ... 200.
inline constexpr int kComfortScanSteps = 201;

// Inputs of the comfort index, as the criteria form reads them from its edits.
struct ComfortInputs {
  float clothing = 0;          // clo
  float metabolism = 0;        // met
  float externalWork = 0;      // met
  float relativeVelocity = 0;  // m/s, relative air velocity
  float humidity = 0;          // %, relative humidity
};

// Outcome of a complete scan.
struct ComfortResult {
  float optimum = 0;  // °C, the run's temperature with the smallest |PMV| (the lower one on a tie)
  float band = 0;     // °C, permissible deviation (±): |upper − lower| / 2 of the float limits
  float lower = 0;    // °C, first temperature of the run
  float upper = 0;    // °C, last temperature of the run (30.0 when the run is still open there)
};

// The PMV limit of a comfort category: 0 (A) 0.2, 1 (B) 0.5, 2 (C) 0.7.
// Returns kComfortFound, or kComfortBadCategory for any other index (a project file may hold
// one), leaving pmvLimit unchanged.
int ComfortCategoryLimit(int category, float& pmvLimit);

// The PMV at the air temperature ta (°C) with tr = ta for the given inputs.
// Returns kComfortFound with pmv set; kComfortNotSettled when the iteration of the clothing
// surface temperature has not met its tolerance after 150 passes (the 151st pass is a failure
// even when it meets it); kComfortOutOfDomain when the inputs make the model fail (see the
// status). On failure pmv is unchanged.
int Comfort_Pmv(float ta, const ComfortInputs& inputs, float& pmv);

// One evaluation of the scan: the PMV at ta (°C), status 0 when found.
using ComfortPmvAt = std::function<int(float ta, float& pmv)>;

// The scan of the 201 temperatures with the evaluator pmvAt and the limit pmvLimit.
// A step is admissible when its evaluation succeeds and |PMV| < pmvLimit. A failed evaluation
// skips its step: it neither opens nor closes the run. Only the first unbroken run counts.
// Returns kComfortFound with result set, or kComfortNoAdmissible (result unchanged).
int ScanComfortTemperatures(const ComfortPmvAt& pmvAt, float pmvLimit, ComfortResult& result);

// The computation of the comfort page: the scan with Comfort_Pmv over the given inputs.
// Returns kComfortFound with result set, or kComfortNoAdmissible (result unchanged): the caller
// then keeps the stored optimum and band and shows no result.
int ComputeComfort(const ComfortInputs& inputs, float pmvLimit, ComfortResult& result);

}  // namespace mur5::criteria
