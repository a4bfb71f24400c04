#pragma once
// The texts of the RA-5, RE-1 and DA-1 result windows: the type line, the free area of a size,
// the result text of "Результаты", the legend of "Спецификация" and the message of
// "Точка отрыва при охлаждении". Each is rebuilt from the project when it is asked for.

#include <optional>
#include <string>

#include "design/ceiling/ceiling_results.h"
#include "design/ceiling/ceiling_series.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::ceiling {

// "RA-5 300" … "RA-5 625", "RE-1/J2/3", "DA-1A/F1/8" of the design's size and register; nothing
// for a size or register the series lacks.
std::optional<std::string> CeilingTypeText(const ProjectState& s, CeilingSeries series);

// The free area Aeff of one diffuser, m² (RA-5 625 as 600); 0 for a size the series lacks.
float CeilingFreeArea(CeilingSeries series, int sizeIndex);

// The lines the result text and the printed results share, each number shown or "не
// вычисляется" (shown_number.h). A velocity: `lead`, its path length in brackets (`length` as
// "H1=%1.1fм"), then "<symbol> = v" (report/velocity_text.h).
std::string CeilingVelocityLine(const char* lead, const char* length, float path,
                                const char* symbol, float v);
// vH1 outside the product data: `lead`, its path length in brackets, then "vH1 не вычисляется :
// w = …м/с вне данных изделия ( 0.2 - 1.2м/с )", the levels of the series; on the narrower
// page (`brief`) "vH1 вне данных изделия".
std::string CeilingDecayOutsideLine(const char* lead, float path, CeilingSeries series, float w,
                                    bool brief = false);
// A temperature ratio: `lead`, its path's name and length, dtL/dtz and dtL = dtz · ratio (the
// product held as a 32-bit float).
std::string CeilingRatioLine(const char* lead, const CeilingRatio& q, float dtz);
// The pressure drop: `lead`, the register opening in brackets, dpt.
std::string CeilingDropLine(const char* lead, float opening, float dpt);

// The result text. A routine whose status is not 0 leaves its lines out, the sound block
// included; a product without a type text prints an empty type and leaves out the free-area
// lines. A sound database or table that cannot be read is the error, and no text is made.
platform::Result<std::string> CeilingResultText(
    const ProjectState& s, CeilingSeries series,
    const lookup::TableSource& tables = lookup::KeptTables());

// The legend of the symbols; the DA-1 lists dl and db first among the placement symbols.
std::string CeilingLegendText(CeilingSeries series);

// The separation distance of the cold jet from the ceiling, m, with the series' constant (RA-5
// and RE-1 1.0, DA-1 3.3); nothing when the supply is not colder than the room or the size has
// no free area.
std::optional<float> CeilingSeparationDistance(const ProjectState& s, CeilingSeries series);

// The message of "Точка отрыва при охлаждении" for that distance; nothing when there is none.
std::optional<std::string> CeilingSeparationMessage(const ProjectState& s, CeilingSeries series);

}  // namespace mur5::ceiling
