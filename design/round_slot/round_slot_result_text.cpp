/*
 * Turns round slot diffuser results into the Russian wording of the results window.
 * RoundSlotResultsPageOf computes the results once, and both the text and the loudness flag are
 * taken from them. RoundSlotResultText appends its blocks in a fixed order, with a block whose
 * value is absent adding nothing. The helpers it calls begin their lines with a line break and end
 * without one, so blocks can be dropped or added without leaving gaps. The heating throw message
 * takes a separate path: it derives the outlet from the project and needs no computed results.
 */
#include "design/round_slot/round_slot_result_text.h"

#include <cmath>

#include "design/round_slot/round_slot_outlet.h"
#include "design/round_slot/round_slot_status.h"
#include "design/round_slot/round_slot_types.h"
#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/report/velocity_text.h"
#include "design/section/heating_throw_message.h"
#include "design/section/plane_jet.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::round_slot {
namespace {

using platform::Format;

using platform::D;

// The break goes before each line because RoundSlotJetVelocityTexts returns lines without one, and
// the text so far ends without one too.
std::string JetLines(const char* indent, const RoundSlotJetVelocities& v, bool betweenDucts) {
  std::string text;
  for (const std::string& line : RoundSlotJetVelocityTexts(indent, v, betweenDucts)) {
    text += "\n" + line;
  }
  return text;
}

// A single jet is printed without heading or indent. With two jets each gets a heading, and
// `between` does two jobs: it picks the second heading and makes a failed second jet blame the
// duct spacing instead of the wall.
std::string CoolingLines(const RoundSlotCoolingJets& jets) {
  if (!jets.second) return JetLines("", jets.first, false);
  constexpr const char* kIndent = "     ";
  const bool between = jets.secondAgainst == RoundSlotSecondJet::ServedSpace;
  return "\nЛевая стена :" + JetLines(kIndent, jets.first, false) +
         (between ? "\nПространство, обслуживаемое воздухораспределителем :" : "\nПравая стена :") +
         JetLines(kIndent, *jets.second, between);
}

std::string SoundLines(const ProjectState& s, const RoundSlotSoundLevels& level) {
  // When the criteria lines are empty, the breaks around them remain, so two empty lines stand
  // before the sound power heading. The closing break leaves one empty line before whatever
  // follows.
  const std::string power =
      "\n" + sound::SoundCriteriaLines(s.Criteria_SoundIncrease, s.Criteria_ReverberationTime) +
      "\n" + "\nУровень звуковой мощности шума,  излучаемого воздухораспределителем :" +
      sound::PowerBandLines(level.lw, level.lwa) + "\n";
  // With the listener at the source, one line replaces the room level block, so lp, lpa and nr are
  // not read here.
  if (level.listenerAtSource) return power + "\n" + std::string(sound::kListenerAtSourceLine);
  // The distance in this heading is the occupied zone height, so 1.8 in the project prints as
  // 1.8м.
  return power + "\n" +
         ShownLine("Уровень звукового давления в помещении на расстоянии %1.1fм :",
                   D(s.Room_OccupiedZoneHeight)) +
         sound::PressureBandLines(level.lp, level.lpa, level.nr);
}

}  // namespace

std::string RoundSlotJetMissingText(int status, bool betweenDucts) {
  // This reason stands for any status without its own case below. A found jet would get it too, so
  // callers must rule that status out first.
  const char* why = "нет данных изделия";
  switch (status) {
    case kRoundSlotNoJet:
      why = "струя не образуется";
      break;
    case kRoundSlotNoCase:
      why = "струя не достигает стены и пола и не затухает";
      break;
    // The wall, or the middle to the next duct, lies before the first point of the march.
    case kRoundSlotNoWallPoint:
      why = betweenDucts ? "воздуховоды стоят слишком близко друг к другу"
                         : "воздуховод стоит слишком близко к стене";
      break;
    default:
      break;
  }
  return std::string("vH1, vH2 не вычисляются : ") + why;
}

std::vector<std::string> RoundSlotJetVelocityTexts(const char* indent,
                                                   const RoundSlotJetVelocities& v,
                                                   bool betweenDucts) {
  // Without a floor velocity the wall jet still gives vH1; vH2 is its 0.
  if (v.status != kRoundSlotFound && v.status != kRoundSlotNoFloorVelocity) {
    return {std::string(indent) + RoundSlotJetMissingText(v.status, betweenDucts)};
  }
  return {report::VelocityText(
              std::string(indent) + "Скорость воздуха в струе на границе обслуживаемой зоны : vH1",
              v.vH1),
          report::VelocityText(
              std::string(indent) + "Скорость воздуха в струе на уровне пола : vH2", v.vH2)};
}

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be local to this file.
const char* const kRoundSlotLoudnessWarning =
    "Уровень звукового давления в помещении превышает допустимый уровень звукового давления !";

std::string RoundSlotSizeName(const ProjectState& s) {
  // The range check must come before the cast below, since -1 as size_t would index far outside
  // the labels. Index 1 gives "RTB-13/2".
  if (s.DuctDiffuser_Series != 0 || !IsRoundSlotSize(s.DuctDiffuser_SizeIndex)) return {};
  return RoundSlotSizeLabels()[static_cast<size_t>(s.DuctDiffuser_SizeIndex)];
}

std::string RoundSlotResultText(const ProjectState& s, const RoundSlotResults& r) {
  // dtz from the room temperature in kelvin held as a 32-bit float, as the design tab tests it.
  const auto room = static_cast<float>(D(s.Room_Temperature) + 273);
  std::string text = Format("Тип воздухораспределителя :   %s", RoundSlotSizeName(s).c_str());
  text += "\n";
  text +=
      "\n" + ShownLine("Оптимальная температура помещения : to = %1.1f°C", D(s.Room_Temperature));
  // The supply temperature is stored in kelvin and converted with the same 273 as the room. So 289
  // K prints as 16.0, and against a room at 22 °C (295 K) dtz prints as -6.0; cooling gives a
  // negative difference.
  text += "\n" + ShownLine("Температура приточного воздуха : tz = %1.1f°C",
                           D(s.Supply_TemperatureK) - 273);
  text += "\n" + ShownLine("Рабочая разность температур : dtz = %1.1f°C",
                           D(static_cast<float>(D(s.Supply_TemperatureK) - room)));
  text += "\n";
  text += "\n" + ShownLine("Расход воздуха через воздухораспределитель на 1 м : Vol = %1.1fл/с м",
                           D(s.DuctDiffuser_FlowPerMetre));
  // The mode is not checked here: which jet lines appear depends solely on which values the
  // results hold.
  if (r.cooling) text += CoolingLines(*r.cooling);
  if (r.heating) {
    text += "\n" + ShownLine("Вертикальный выброс струи воздухораспределителя : h1 = %1.1fм",
                             D(r.heating->h1));
    text += "\n" + ShownLine("Максимальный выброс воздухораспределителя : h1max = %1.1fм",
                             D(r.heating->h1max));
  }
  // vd and dpt are printed as a pair; if either is absent, neither line appears.
  if (r.dpt && r.vd) {
    text += "\n" + ShownLine("Средняя скорость воздуха в воздуховоде : vd = %1.1fм/с", D(*r.vd));
    text += "\n" + ShownLine("Потери давления в диффузоре : dpt = %1.1fПa", D(*r.dpt));
  }
  if (r.sound) text += SoundLines(s, *r.sound);
  return text;
}

bool RoundSlotTooLoud(const ProjectState& s, const RoundSlotResults& r) {
  // The comparison is strict: with 35 allowed, 35 gives no warning and 35.1 does. Without a sound
  // result there is nothing to compare and the answer is false.
  return r.sound && r.sound->lpa > s.Room_AllowedSoundLevel;
}

platform::Result<RoundSlotResultsPage> RoundSlotResultsPageOf(const ProjectState& s,
                                                              const lookup::TableSource& tables) {
  auto results = ComputeRoundSlotResults(s, tables);
  // A failed computation, such as a loss table that cannot be read, is passed on unchanged, and no
  // partial page is built.
  if (!results) return std::unexpected(results.error());
  return RoundSlotResultsPage{RoundSlotResultText(s, *results), RoundSlotTooLoud(s, *results)};
}

// The entries are joined by line breaks, and the empty one becomes the blank line before the
// placement symbols.
std::string RoundSlotLegendText() {
  return report::LegendText({
      "dtz   [ K ] :   Рабочая разность температур",
      "Vol   [ л/с м ] :   Расход воздуха на 1 м длины воздухораспределителя",
      "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
      "H2   [ м ] :   Расстояние от потолка до пола (высота помещения)",
      "h   [ м ] :   Высота установки воздухораспределителя",
      "h1   [ м ] :   Вертикальный выброс струи при отоплении",
      "h1max   [ м ] :   Максимальный выброс воздухораспределителя при отоплении",
      "vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
      "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
      "LpA   [ dB(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Потери давления в диффузоре",
      "",
      "Размещение :",
      "X1   [ м ] :   Расстояние от левой стены",
      "X2   [ м ] :   Расстояние от правой стены",
      "X3   [ м ] :   Расстояние от нижней границы стены",
      "X4   [ м ] :   Расстояние от верхней границы стены",
      "nl   [  ] :   Количество воздуховодов по длине помещения",
      "nb   [  ] :   Количество диффузоров по ширине помещения",
      "dl   [ м ] :   Расстояние между воздуховодами",
      "db   [ м ] :   Расстояние между диффузорами",
  });
}

std::optional<std::string> RoundSlotHeatingThrowMessage(const ProjectState& s) {
  if (s.DuctDiffuser_Mode != kRoundSlotHeatingMode) return std::nullopt;
  RoundSlotOutlet o;
  // The outlet is used only after this status is found, because the rest depth below is computed
  // from its b and Ar.
  if (RoundSlotOutletOf(s, RoundSlotDischarge::Heating, o) != kRoundSlotFound) return std::nullopt;
  double rest = 0;
  // Both checks are needed: the routine may report that there is no depth, and a depth it does
  // report must still be finite before it is worded as a distance.
  if (!section::WarmJetRestDepth(o.b, o.Ar, rest) || !std::isfinite(rest)) return std::nullopt;
  return section::HeatingThrowMessageText(static_cast<float>(rest));
}

}  // namespace mur5::round_slot
