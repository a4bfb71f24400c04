/*
 * Composes the Russian results text of the nozzle windows and the legend of its symbols.
 * NozzleResultText appends the size, supply, criteria, outlet and velocity pieces in reading order
 * and ends with NozzleDataLines, which looks up the product data once and writes each value or the
 * reason it is missing. The pieces after the size line bring their own leading line breaks, so
 * moving or dropping one needs no repair of its neighbours. A failed lookup is returned as an
 * error in place of the text.
 */
#include "design/nozzle/nozzle_results_text.h"

#include <string_view>
#include <vector>

#include "design/nozzle/nozzle_data_values.h"
#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_sound_power.h"
#include "design/nozzle/nozzle_types.h"
#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/report/velocity_text.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

using platform::Format;

using platform::D;

// Why a value of a key on a product grid is missing: the key outside the grid, or no data. A key
// no design gives (a damaged file) is named without its value ("veff вне данных изделия …").
std::string MissingReason(const char* what, const char* keyFormat, std::optional<float> key,
                          std::optional<NozzleKeyRange> range, const char* rangeFormat) {
  std::string line = std::string(what) + " : ";
  // Both limits belong to the range: with 7 to 30, a key of 30 is not reported as outside, while
  // 31.5 is. A missing key or a missing range falls through to the line about absent product data.
  if (key && range && (D(*key) < range->low || D(*key) > range->high)) {
    const std::string_view name(keyFormat);
    // The name is cut from the format at " =", so "veff = %1.2fм/с" gives "veff"; a key format
    // without that mark would be shown whole, with its conversion unfilled.
    const std::string shown = IsShownNumber(*key) ? Format(keyFormat, D(*key))
                                                  : std::string(name.substr(0, name.find(" =")));
    return line + shown + " вне данных изделия " +
           ShownPairLine(rangeFormat, range->low, range->high);
  }
  return line + "нет данных изделия для этого сопла";
}

}  // namespace

std::optional<std::string> NozzleDptMissingLine(const ProjectState& s,
                                                const NozzleDataValues& data) {
  // A status of found also silences the line, even when no value is held, because there would be
  // no reason to give.
  if (data.dpt || data.dptStatus == kNozzleValueFound) return std::nullopt;
  // Only the perpendicular mounting passes a velocity range. For the axial one the range is empty,
  // so the reason is that there are no data for the nozzle, whatever its velocity.
  return MissingReason("Потери давления не вычисляются", "veff = %1.2fм/с", OutletVelocity(s),
                       data.perpendicular ? std::optional(BranchDptVelocityRange()) : std::nullopt,
                       "( %1.0f - %1.0fм/с )");
}

std::optional<std::string> NozzleSoundMissingLine(const ProjectState& s,
                                                  const NozzleDataValues& data) {
  if (data.power || data.powerStatus == kNozzleValueFound) return std::nullopt;
  const char* what = "Уровни звука не вычисляются";
  // The key depends on the mounting: outlet velocity in m/s for the perpendicular one, flow per
  // nozzle in l/s for the axial one. The range is asked for with the same flag, so key, range and
  // units must be changed together.
  const std::optional<NozzleKeyRange> range = NozzleLwKeyRange(s, data.perpendicular);
  if (data.perpendicular) {
    return MissingReason(what, "veff = %1.2fм/с", OutletVelocity(s), range, "( %1.1f - %1.1fм/с )");
  }
  return MissingReason(what, "Vol = %1.1fл/с", s.Nozzle_FlowPerNozzle, range,
                       "( %1.0f - %1.0fл/с )");
}

double SupplyDifference(const ProjectState& s) {
  // The rounding makes equal temperatures cancel exactly. For a room at 20.1 °C the sum becomes
  // the 32-bit 293.1, and a supply stored as 32-bit 293.1 K gives 0, which is cooling; the
  // unrounded sum would leave about 0.000006 K and turn the design to heating.
  const float room = static_cast<float>(D(s.Room_Temperature) + 273.0);
  return D(s.Supply_TemperatureK) - D(room);
}

bool IsHeatingSupply(const ProjectState& s) { return SupplyDifference(s) > 0; }

std::string NozzleSizeLine(const ProjectState& s) {
  // The index is checked before the name and label are looked up, so neither lookup sees a type or
  // size outside the tables.
  if (!IsNozzleSize(s.Nozzle_Type, s.Nozzle_SizeIndex)) return kNozzleSizeUnknownLine;
  return Format("Типоразмер сопла : %s", std::string(NozzleTypeName(s.Nozzle_Type)).c_str()) +
         Format("     Размер : %s", NozzleSizeLabel(s).c_str());
}

std::string JetAngleLine(const ProjectState& s) {
  return ShownLine("\nУгол раскрытия струи : %1.0f°", D(s.Nozzle_JetAngle));
}

std::string SupplyCriteriaLines(const ProjectState& s) {
  std::string text = "\n";
  text += ShownLine("\nДопустимая подвижность воздуха в обслуживаемой зоне : %1.2fм/с",
                    D(s.Room_AllowedVelocity));
  text += ShownLine("\nОптимальная температура воздуха : %1.1f°C", D(s.Room_Temperature));
  // The offset of 273 is the one SupplyDifference uses, which keeps the printed lines consistent:
  // a supply of 291 K and a room at 20 °C print 18.0 and a difference of -2.0. Cooling therefore
  // shows a negative difference.
  text += ShownLine("\nТемпература приточного воздуха : %1.1f°C", D(s.Supply_TemperatureK) - 273.0);
  text += ShownLine("\nРабочая разность температур : %1.1f°C", SupplyDifference(s));
  text += "\n";
  return text;
}

std::string OutletLines(const ProjectState& s) {
  std::string text =
      ShownLine("\nРасход воздуха через сопло : Vol = %1.1fл/с", D(s.Nozzle_FlowPerNozzle));
  text += ShownLine("\nПлощадь живого сечения сопла : Aeff = %1.3fм2", D(s.Nozzle_OutletArea));
  // OutletVelocity yields nothing without an outlet area, and the line is then left out.
  if (auto veff = OutletVelocity(s)) {
    text += ShownLine("\nСкорость воздуха в живом сечении сопла : veff = %1.2fм/с", D(*veff));
  }
  return text;
}

std::string JetVelocityLines(float vH1, float vH2) {
  return "\n" +
         report::VelocityText("Скорость воздуха в струе на границе обслуживаемой зоны : vH1", vH1) +
         "\n" + report::VelocityText("Скорость воздуха в струе на уровне пола : vH2", vH2);
}

platform::Result<std::string> NozzleResultText(NozzleWindow window, const ProjectState& s,
                                               const NozzleTextParts& parts,
                                               const lookup::TableSource& tables) {
  std::string text = NozzleSizeLine(s) + parts.supplyLine;
  text += JetAngleLine(s);
  text += SupplyCriteriaLines(s);
  text += OutletLines(s);
  // Any status other than 0 drops both velocity lines, while afterVelocities is appended
  // regardless; a caller with nothing to add there leaves it empty.
  if (parts.velocityStatus == 0) text += JetVelocityLines(parts.vH1, parts.vH2);
  text += parts.afterVelocities;
  auto data = NozzleDataLines(window, s, parts.listenerX, tables);
  // The text gathered so far is discarded on an error, so a window never receives half a result.
  if (!data) return std::unexpected(data.error());
  return text + *data;
}

platform::Result<std::string> NozzleDataLines(NozzleWindow window, const ProjectState& s,
                                              float listenerX, const lookup::TableSource& tables) {
  const auto values = NozzleDataOf(window, s, listenerX, tables);
  if (!values) return std::unexpected(values.error());
  const char* mounting = NozzleMountingWords(values->perpendicular);
  std::string text;
  if (values->dpt) {
    const double dpt = D(*values->dpt);
    if (!IsShownNumber(dpt)) {
      text += Format("\nПотери давления ( %s ) ", mounting) + kNotComputed;
    } else {
      // The limit is tested on the unrounded value: 24.96 Pa takes one decimal and prints as 25.0,
      // while 25 Pa prints as 25.
      text += Format(dpt < 25 ? "\nПотери давления ( %s ) : dpt = %1.1fПа"
                              : "\nПотери давления ( %s ) : dpt = %1.0fПа",
                     mounting, dpt);
    }
  }
  // This never doubles the line above, since the missing line is empty whenever a pressure drop is
  // held.
  if (auto missing = NozzleDptMissingLine(s, *values)) text += "\n" + *missing;
  text += "\n";
  text += sound::SoundCriteriaLines(s.Criteria_SoundIncrease, s.Criteria_ReverberationTime);
  // The reason follows the criteria, where the sound power block would otherwise begin, and the
  // two cannot appear together.
  if (auto missing = NozzleSoundMissingLine(s, *values)) text += "\n\n" + *missing;
  if (values->power) {
    text += "\n";
    text += Format("\nУровень звуковой мощности сопла ( %s ) :", mounting);
    text += sound::PowerBandLines(values->power->lw, values->power->lwa);
  }
  // The room level is tested apart from the power, so a listener standing at a source still gets
  // the power bands, followed by a line that explains the absent level.
  if (values->room) {
    text += "\n";
    text += ShownLine("\nУровень звукового давления в помещении на расстоянии %1.1fм :",
                      D(s.Room_OccupiedZoneHeight));
    text += sound::PressureBandLines(values->room->lp, values->room->lpa, values->room->nr);
  } else if (values->listenerAtSource) {
    text += "\n\n";
    text += sound::kListenerAtSourceLine;
  }
  return text;
}

std::string NozzleLegendText(NozzleWindow window) {
  const bool duct = window == NozzleWindow::Duct;
  // The list holds views, not copies. String literals live for the whole program; a line built at
  // run time would have to outlive the LegendText call at the end.
  std::vector<std::string_view> lines = {
      "dtz   [ K ] :   Разность температур воздуха в помещении и приточного воздуха",
      "Vol   [ л/с ] :   Расход приточного воздуха через сопло",
  };
  if (duct) {
    lines.push_back("H   [ m ] :   Высота установки сопла / воздуховода");
    lines.push_back("A   [ ° ] :   Угол установки сопла");
  } else {
    lines.push_back("H   [ м ] :   Высота установки сопла");
  }
  for (std::string_view line : {
           "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
           "H2   [ m ] :   Расстояние между потолком и уровнем пола",
           "vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
           "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
           "LW   [ дБ ] :   Уровень звуковой мощности, излучаемой соплом",
           "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности, излучаемой соплом",
           "Lp   [ дБ ] :   Уровень звукового давления в помещении",
           "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
           "dpt   [ Пa ] :   Общие потери давления в сопле",
           "",
           "Размещение :",
       }) {
    lines.push_back(line);
  }
  // X1 and X2 must come right after the placement heading that closes the shared block, ahead of
  // X3, to keep the symbols in order.
  if (duct) {
    lines.push_back("X1   [ м ] :   Расстояние от левой стены");
    lines.push_back("X2   [ м ] :   Расстояние от правой стены");
  }
  for (std::string_view line : {
           "X3   [ м ] :   Расстояние от нижней границы стены",
           "X4   [ м ] :   Расстояние от верхней границы стены",
           "nb   [  ] :   Количество сопел по ширине помещения",
           "db   [ м ] :   Расстояние между соплами",
       }) {
    lines.push_back(line);
  }
  return report::LegendText(lines);
}

}  // namespace mur5::nozzle
