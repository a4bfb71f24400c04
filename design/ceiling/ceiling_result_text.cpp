/*
 * Turns a ceiling diffuser design and its computed results into the Russian text blocks for one
 * product series. The main result text runs the series calculation once, stops on its error, and
 * then appends line after line, testing the optional results so that a value that was not computed
 * leaves no gap. The line builders for velocity, ratio and pressure drop are separate functions so
 * that other output can word the same values alike. The type name, free area, legend and
 * separation texts work straight from the project or the series data, without running the full
 * calculation or reading sound tables. Nothing is cached between calls.
 */
#include "design/ceiling/ceiling_result_text.h"

#include <array>
#include <string_view>
#include <vector>

#include "design/ceiling/ceiling_fits.h"
#include "design/ceiling/ceiling_results.h"
#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/report/velocity_text.h"
#include "design/section/separation_point.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::ceiling {
namespace {

using platform::Format;

using platform::D;

// Register names by Diffuser_Register, 0 E1 … 4 J2.
constexpr std::array<const char*, 5> kRegisters = {"E1", "E2", "F1", "J1", "J2"};

// dtz = Ts − (Tr + 273), the sum held as a 32-bit float first.
float WorkingDifference(const ProjectState& s) {
  // Near 295 K a 32-bit float steps by about 0.00003, so dropping this cast could change the last
  // digits of the difference. With a room at 22 °C and supply at 289 K, the sum is 295 and the
  // result is -6.
  const float room = static_cast<float>(D(s.Room_Temperature) + 273.0);
  return static_cast<float>(D(s.Supply_TemperatureK) - room);
}

void AddSound(std::string& text, const ProjectState& s, const DiffuserSound& level) {
  text += "\n";
  const std::string heading =
      "Уровень звуковой мощности шума,  излучаемого воздухораспределителем (" +
      ShownLine("степень открытия=%1.0f%%", D(s.Diffuser_Opening)) + ") :";
  // With the listener at the source only the power levels are passed on; the room levels and the
  // zone height are used in the other branch alone.
  text += level.listenerAtSource
              ? sound::SoundPowerAtSourceLines(heading, level.lw, level.lwa)
              : sound::SoundLevelLines(heading, level.lw, level.lwa, s.Room_OccupiedZoneHeight,
                                       level.room.lp, level.room.lpa, level.room.nr);
}

}  // namespace

std::optional<std::string> CeilingTypeText(const ProjectState& s, CeilingSeries series) {
  // This check has to come first: the index is cast to size_t and used on the size names below,
  // where a negative value would become a huge one.
  if (!IsSizeOf(series, s.Diffuser_SizeIndex)) return std::nullopt;
  const CeilingSeriesData& data = CeilingSeriesDataOf(series);
  const auto size = static_cast<size_t>(s.Diffuser_SizeIndex);
  if (data.connectionBox) return Format("%s %s", data.name, data.sizeNames[size]);
  // This call is the sole guard on the register before it indexes kRegisters, so it must refuse
  // anything outside 0 to 4. Series with a connection box have returned already and never look at
  // the register. For the RE-1, register 4 and size index 2 give "RE-1/J2/3", the size being
  // printed from 1.
  if (!RegisterCurvesOf(series, s.Diffuser_Register)) return std::nullopt;
  return Format("%s/%s/%d", data.name, kRegisters[static_cast<size_t>(s.Diffuser_Register)],
                s.Diffuser_SizeIndex + 1);
}

float CeilingFreeArea(CeilingSeries series, int sizeIndex) {
  // Zero doubles as the "no such size" mark, so callers test for a positive area before they
  // divide by it.
  if (!IsSizeOf(series, sizeIndex)) return 0;
  return CeilingSeriesDataOf(series).freeAreas[static_cast<size_t>(sizeIndex)];
}

std::string CeilingVelocityLine(const char* lead, const char* length, float path,
                                const char* symbol, float v) {
  // `length` is itself a printf format and must hold exactly one floating-point conversion, which
  // receives `path`.
  return report::VelocityText(
      std::string(lead) + " ( " + ShownLine(length, D(path)) + " ) : " + symbol, v);
}

std::string CeilingDecayOutsideLine(const char* lead, float path, CeilingSeries series, float w,
                                    bool brief) {
  const std::string head = std::string(lead) + " ( " + ShownLine("H1=%1.1fм", D(path)) + " ) : ";
  if (brief) return head + "vH1 вне данных изделия";
  const DecayLevels levels = RegisterDecayLevels(series);
  return head + ShownLine("vH1 не вычисляется : w = %1.2fм/с", D(w)) +
         Format(" вне данных изделия ( %1.1f - %1.1fм/с )", levels.low, levels.high);
}

std::string CeilingRatioLine(const char* lead, const CeilingRatio& q, float dtz) {
  // The sign of dtz carries through: a ratio of 0.25 with dtz = -6 K prints dtL = -1.50K.
  const float dtL = static_cast<float>(D(q.ratio) * dtz);
  return std::string(lead) + q.path + " ( " + ShownLine("L=%1.1fм", D(q.x)) +
         " ) : " + ShownLine("dtL/dtz = %1.3f", D(q.ratio)) + "   " +
         ShownLine("dtL = %1.2fK", D(dtL));
}

std::string CeilingDropLine(const char* lead, float opening, float dpt) {
  return std::string(lead) + " ( " + ShownLine("Рег=%1.0f%%", D(opening)) +
         " ) : " + ShownLine("dpt = %1.1fПa", D(dpt));
}

platform::Result<std::string> CeilingResultText(const ProjectState& s, CeilingSeries series,
                                                const lookup::TableSource& tables) {
  auto results = ComputeCeilingResults(s, series, tables);
  if (!results) return std::unexpected(results.error());
  const CeilingResults& r = *results;
  const float aeff = CeilingFreeArea(series, s.Diffuser_SizeIndex);

  // The temporary string made by value_or lives until this whole expression ends, so its c_str()
  // is valid inside Format but must not be kept in a variable.
  std::string text =
      Format("Тип воздухораспределителя : %s", CeilingTypeText(s, series).value_or("").c_str());
  text += "\n";
  text += "\n" + ShownLine("Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = %1.2fм/с",
                           D(s.Room_AllowedVelocity));
  text +=
      "\n" + ShownLine("Оптимальная температура помещения : to = %1.1f°C", D(s.Room_Temperature));
  // The stored supply temperature is in kelvin and is converted for display only: 289 prints as
  // 16.0°C.
  text += "\n" + ShownLine("Температура приточного воздуха : tz = %1.1f°C",
                           D(s.Supply_TemperatureK) - 273);
  text += "\n" + ShownLine("Рабочая разность температур : dtz = %1.1f°C", D(r.dtz));
  text += "\n" + ShownLine("Расход воздуха через воздухораспределитель : Vol = %1.1fл/с",
                           D(s.Diffuser_FlowPerDiffuser));
  if (aeff > 0) {
    // The factor 0.001 turns l/s into m³/s. For 60 l/s through 0.0129 m² this gives about 4.65
    // m/s.
    const float veff = static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser / aeff);
    text += ShownLine("\nПлощадь живого сечения диффузора : Aeff = %1.4fм2", D(aeff));
    text +=
        "\n" + ShownLine("Скорость воздуха в живом сечении диффузора : veff = %1.2fм/с", D(veff));
  }
  if (r.vH1) {
    // The line break is part of the lead text here and in the optional lines below, so a skipped
    // result leaves no empty line behind.
    text += CeilingVelocityLine("\nСкорость воздуха между воздухораспределителями на расстоянии H1",
                                "H1=%1.1fм", r.h1, "vH1", *r.vH1);
  }
  if (r.vH1OutsideW) {
    text +=
        CeilingDecayOutsideLine("\nСкорость воздуха между воздухораспределителями на расстоянии H1",
                                r.h1, series, *r.vH1OutsideW);
  }
  if (r.vLZone) {
    text += CeilingVelocityLine("\nСкорость воздуха у стены на границе обслуживаемой зоны",
                                "L=%1.1fм", r.zonePath, "vL", *r.vLZone);
  }
  if (r.vLFloor) {
    text += CeilingVelocityLine("\nСкорость воздуха у стены на уровне пола", "L=%1.1fм",
                                r.floorPath, "vL", *r.vLFloor);
  }
  // Each ratio brings its own path name and distance, so this prints as many lines as were
  // computed, and none for an empty list.
  for (const CeilingRatio& q : r.ratios) {
    text += CeilingRatioLine("\nОтносительный перепад температур на расстоянии ", q, r.dtz);
  }
  if (r.dpt) {
    text +=
        CeilingDropLine("\nПотери давления в воздухораспределителе", s.Diffuser_Opening, *r.dpt);
  }
  text += "\n";
  // The sound criteria come from the project, so they are printed even when no sound level could
  // be computed.
  text += sound::SoundCriteriaLines(s.Criteria_SoundIncrease, s.Criteria_ReverberationTime);
  if (r.sound) AddSound(text, s, *r.sound);
  if (r.soundOutside) text += "\n\n" + *r.soundOutside;
  return text;
}

std::string CeilingLegendText(CeilingSeries series) {
  std::vector<std::string_view> lines = {
      "Vol   [ л/с ] :   Расход  воздуха через диффузор",
      "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
      "vH1   [ м/с ] :   Скорость воздуха на высоте H1 между двумя диффузорами",
      "vL   [ м/с ] :   Средняя скорость воздуха у стены на расстоянии L",
      "dtz   [ K ] :   Разность температур воздуха в помещении и приточного воздуха",
      "dtL/dtz   [  ] :   Относительный перепад температур на расстоянии L",
      "dtL   [ K ] :   Разность температур воздуха в помещении и на оси струи на расстоянии L",
      "LW   [ дБ ] :   Уровень звуковой мощности от диффузора",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности от диффузора",
      "Lp   [ дБ ] :   Уровень звукового давления в помещении",
      "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Потери давления в воздухораспределителе",
      "",
      "Размещение :",
  };
  const std::string_view walls[] = {
      "X1   [ м ] :   Расстояние от левой стены",
      "X2   [ м ] :   Расстояние от правой стены",
      "X3   [ м ] :   Расстояние от нижней границы стены",
      "X4   [ м ] :   Расстояние от верхней границы стены",
  };
  const std::string_view spacings[] = {
      "dl   [ м ] :  Расстояние между воздуховодами",
      "db   [ м ] :  Расстояние между решетками на воздуховоде",
  };
  // The DA-1 lists its spacings before the wall distances.
  if (CeilingSeriesDataOf(series).spacingsFirst) {
    // Both groups go in at the end of the list, so this must happen after the placement heading is
    // in place and before the diffuser counts are added, which close the legend for every series.
    lines.insert(lines.end(), std::begin(spacings), std::end(spacings));
    lines.insert(lines.end(), std::begin(walls), std::end(walls));
  } else {
    lines.insert(lines.end(), std::begin(walls), std::end(walls));
    lines.insert(lines.end(), std::begin(spacings), std::end(spacings));
  }
  lines.push_back("nl   [  ] :   Количество диффузоров вдоль длинной стены");
  lines.push_back("nb   [  ] :   Количество диффузоров вдоль короткой стены");
  return report::LegendText(lines);
}

std::optional<float> CeilingSeparationDistance(const ProjectState& s, CeilingSeries series) {
  const float aeff = CeilingFreeArea(series, s.Diffuser_SizeIndex);
  // Leaving here keeps the division below from running with a zero area.
  if (!(aeff > 0)) return std::nullopt;
  const float veff = static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser / aeff);
  const float dtz = WorkingDifference(s);
  // Written as a negation so that a NaN temperature also ends here, as does supply air at exactly
  // room temperature, where dtz is 0.
  if (!(dtz < 0)) return std::nullopt;
  return section::SeparationDistance(CeilingSeriesDataOf(series).separationK, veff, aeff, dtz);
}

std::optional<std::string> CeilingSeparationMessage(const ProjectState& s, CeilingSeries series) {
  const auto xs = CeilingSeparationDistance(s, series);
  // An unknown size and a supply that is not colder both arrive here as an empty value, so the
  // caller cannot tell the two reasons apart.
  if (!xs) return std::nullopt;
  return section::SeparationMessageText(*xs);
}

}  // namespace mur5::ceiling
