#pragma once
// Air rates per square metre of floor of the criteria form's air pages: the outdoor air rate
// for perceived air quality, the outdoor air rate for the CO2 limit and the supply air rate for
// heat removal, with the category presets of the first two.
//
// Inputs and results are 32-bit floats; each formula is evaluated in double from the float
// inputs and stored as float. A zero divisor or a result beyond the float range stores nothing:
// the caller keeps the stored rate and says why. No function here reads or writes the project
// record.

#include <optional>

#include "platform/core/failed_check.h"

namespace mur5::criteria {

// Statuses of this family; 0 always means found.
inline constexpr int kRateFound = 0;
// Category index outside 0 (A) to 2 (C).
inline constexpr int kRateBadCategory = 1;
// A ventilation effectiveness of 0.
inline constexpr int kRateZeroEffectiveness = 2;
// A zero difference: desired quality equal to the outdoor quality, CO2 limit equal to the
// outdoor CO2, or room temperature equal to the supply temperature.
inline constexpr int kRateZeroDifference = 3;
// An input that is not finite, or a result beyond the float range.
inline constexpr int kRateOutOfRange = 4;

// Presets of a perceived-air-quality category (CEN CR 1752).
struct QualityPresets {
  float ratePerOlf = 0;      // l/s per olf: A 10, B 7, C 4
  float desiredQuality = 0;  // decipol: A 1.0, B 1.4, C 2.5
  float outdoorQuality = 0;  // decipol: 0 in every category
};

// Presets of a CO2 category (CEN CR 1752).
struct CO2Presets {
  float limit = 0;    // ppm: A 810, B 1010, C 1540
  float outdoor = 0;  // ppm: 350 in every category
};

// The presets of `category`; kRateBadCategory (presets unchanged) for an index outside 0 to 2.
int QualityCategoryPresets(int category, QualityPresets& presets);
int CO2CategoryPresets(int category, CO2Presets& presets);

// The sensory load of the people (olf per m² of floor): occupancy (persons per m²) × the load
// of one person (olf). Returns kRateFound, or kRateOutOfRange (load unchanged).
int PeopleOlf(float occupancy, float olfPerPerson, float& load);
// The total sensory load (olf per m²): people's load + the building's load. Returns kRateFound,
// or kRateOutOfRange (total unchanged).
int TotalOlf(float peopleOlf, float buildingOlf, float& total);

// Outdoor air rate for perceived air quality (l/s per m² of floor):
// 10 × totalOlf / (desired − outdoor) / effectiveness, the qualities in decipol.
// Returns kRateFound with rate set; kRateZeroDifference, kRateZeroEffectiveness or
// kRateOutOfRange with rate unchanged.
int Air_RateQuality(float totalOlf, float desiredQuality, float outdoorQuality, float effectiveness,
                    float& rate);

// Outdoor air rate for CO2 (l/s per m² of floor):
// perPerson (l/h) × occupancy (persons per m²) × 1000 / 3.6 / (limit − outdoor) / effectiveness,
// the concentrations in ppm. Statuses as Air_RateQuality.
int Air_RateCO2(float perPerson, float occupancy, float limit, float outdoor, float effectiveness,
                float& rate);

// Supply air rate for heat removal (l/s per m² of floor):
// 0.8333... × gains (W per m²) / (room − supply), the temperatures in °C; the factor is 1/1.2,
// the reciprocal of the volumetric heat capacity of air in kJ/(m³·K). A supply warmer than the
// room gives a negative rate. Statuses: kRateFound, kRateZeroDifference, kRateOutOfRange.
int Air_RateHeat(float gains, float roomTemperature, float supplyTemperature, float& rate);

// Why a rate or load of the air pages was not computed, as the page shows it: the message and
// the edit that gets the focus (the divisor's edit; none for a result beyond the float range).
// Nothing for kRateFound. The pages name their edits: quality Edit24 (desired quality) and
// Edit26 (effectiveness), CO2 Edit33 (limit) and Edit35 (effectiveness), heat Edit27 (supply
// temperature: the room temperature's edit computes when it is left, so the focus goes where
// either temperature can be changed).
std::optional<platform::FailedCheck> QualityRateFailure(int status);
std::optional<platform::FailedCheck> CO2RateFailure(int status);
std::optional<platform::FailedCheck> HeatRateFailure(int status);

}  // namespace mur5::criteria
