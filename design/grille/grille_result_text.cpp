/*
 * Runs the supply grille's jet, pressure-drop and sound routines on a project state and renders
 * their outcome as Russian text. ComputeGrilleResults gathers values and routine statuses in a
 * GrilleResults; GrilleResultText computes one and formats it, taking the velocity and pressure
 * lines from two helpers that read the same struct. A failed table read travels up as an error and
 * stops the text, whereas a nonzero status just drops the lines concerned. LowOutletVelocity and
 * GrilleLegendText stand apart and need no computed results.
 */
#include "design/grille/grille_result_text.h"

#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_pressure_drop.h"
#include "design/grille/grille_product_status.h"
#include "design/grille/grille_room_sound.h"
#include "design/grille/grille_sound_power.h"
#include "design/project/shown_number.h"
#include "design/report/legend_text.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::grille {
namespace {

using platform::Format;

using platform::D;

}  // namespace

platform::Result<GrilleResults> ComputeGrilleResults(const ProjectState& s,
                                                     const lookup::TableSource& tables) {
  return ComputeGrilleResults(s, ComputeGrilleJetResult(s), tables);
}

// Fills the result in steps and returns at the first routine that reports an error, so a caller
// gets either a complete struct or no struct. The jet must come from the same state, since its
// velocities are copied here unchecked.
platform::Result<GrilleResults> ComputeGrilleResults(const ProjectState& s,
                                                     const GrilleJetResult& jet,
                                                     const lookup::TableSource& tables) {
  GrilleResults r;
  // The factor 0.001 turns l/s into m³/s: 100 l/s through 0.05 m² gives 2 m/s. A zero area yields
  // 0 instead of a division by zero.
  r.veff = s.Grille_A0 > 0 ? static_cast<float>(0.001 * s.Grille_FlowPerGrille / s.Grille_A0) : 0;
  r.velocityStatus = jet.velocityStatus;
  r.vH1 = jet.vH1;
  r.vH2 = jet.vH2;
  const bool f = s.Grille_Regulator == 0 || s.Grille_Regulator == 1;
  const bool e = s.Grille_Regulator == 2;
  // For another regulator value both calls are skipped, so dptStatus and powerStatus keep their
  // initial -1 and the text omits those blocks. The room level below is still computed.
  if (f || e) {
    auto status = f ? SupplyGrilleF_dpt(s.Grille_Opening, r.veff, r.dpt, tables)
                    : SupplyGrilleE_dpt(s, s.Grille_Opening, r.veff, r.dpt, tables);
    // Two kinds of failure are kept apart: a missing value in the Result ends the computation,
    // while a status other than 0 is stored and the remaining routines still run.
    if (!status) return std::unexpected(status.error());
    r.dptStatus = *status;
    auto power =
        f ? SupplyGrilleF_Lw(s, s.Grille_Opening, s.Grille_A0, r.veff, r.lw, r.lwa, tables)
          : SupplyGrilleE_Lw(s, s.Grille_Opening, s.Grille_A0, r.veff, r.lw, r.lwa, tables);
    if (!power) return std::unexpected(power.error());
    r.powerStatus = *power;
  }
  auto level = LpaSupply(s, 0, static_cast<float>(s.Room_Width * 0.5), s.Room_OccupiedZoneHeight,
                         s.Grille_A0, r.lp, r.lpa, r.nr, tables);
  if (!level) return std::unexpected(level.error());
  r.levelStatus = *level;
  return r;
}

// The ceiling status is tested first because it has its own explanatory line; without that test it
// would fall into the empty return below.
std::vector<std::string> JetVelocityLines(const GrilleResults& r) {
  if (r.velocityStatus == kJetVelocitiesCeiling) return {kCeilingJetsLine};
  if (r.velocityStatus != kJetVelocitiesFound) return {};
  // The limit is tested on the unrounded value, so 0.097 appears as "< 0.10" rather than being
  // rounded up to "= 0.10".
  return {
      r.vH1 >= 0.1
          ? ShownLine("Скорость воздуха в струе на границе обслуживаемой зоны : vH1 = %1.2fм/с",
                      D(r.vH1))
          : "Скорость воздуха в струе на границе обслуживаемой зоны : vH1 < 0.10м/с",
      r.vH2 >= 0.1 ? ShownLine("Скорость воздуха в струе на уровне пола : vH2 = %1.2fм/с", D(r.vH2))
                   : "Скорость воздуха в струе на уровне пола : vH2 < 0.10м/с",
  };
}

std::optional<std::string> PressureDropLine(const ProjectState& s, const GrilleResults& r) {
  if (r.dptStatus != 0) return std::nullopt;
  // Chosen before rounding: 24.96 prints as 25.0, while exactly 25 prints as 25.
  const bool decimal = r.dpt < 25;
  if (s.Grille_Regulator == 0 || s.Grille_Regulator == 1) {
    return ShownLine(
        decimal ? "Потери давления : dpt = %1.1fПa" : "Потери давления : dpt = %1.0fПa", D(r.dpt));
  }
  static const int kDuct[] = {4, 6, 8};
  // Must stay ahead of the kDuct lookup, since Grille_DuctVelocity is an index into its three
  // entries, not a speed in m/s.
  if (s.Grille_Regulator != 2 || s.Grille_DuctVelocity < 0 || s.Grille_DuctVelocity > 2) {
    return std::nullopt;
  }
  // Built in two passes: Format fills in the duct velocity, then the still unfilled specifier for
  // the drop is appended and the whole string serves as ShownLine's format. Index 1 with 24.96 Pa
  // first gives "vk = 6м/с" followed by %1.1f, then 25.0Пa.
  const std::string line =
      Format("Потери давления ( vk = %dм/с ) : dpt = ", kDuct[s.Grille_DuctVelocity]) +
      (decimal ? "%1.1fПa" : "%1.0fПa");
  return ShownLine(line.c_str(), D(r.dpt));
}

platform::Result<std::string> GrilleResultText(const ProjectState& s,
                                               const lookup::TableSource& tables) {
  return GrilleResultText(s, ComputeGrilleJetResult(s), tables);
}

// Computes everything before composing, so an error returns without a partial text. Optional lines
// bring their own leading line break, which keeps omitted ones from leaving gaps.
platform::Result<std::string> GrilleResultText(const ProjectState& s, const GrilleJetResult& jet,
                                               const lookup::TableSource& tables) {
  auto computed = ComputeGrilleResults(s, jet, tables);
  if (!computed) return std::unexpected(computed.error());
  const GrilleResults& r = *computed;
  // The room temperature is in °C and the supply temperature in K. The same offset of 273 is used
  // here and where the supply temperature is printed, so the printed difference agrees with the
  // two printed temperatures: 22 °C and 300 K give 295 K and a difference of 5.0.
  const float Tr = static_cast<float>(D(s.Room_Temperature) + 273);
  const float dtz = static_cast<float>(D(s.Supply_TemperatureK) - Tr);
  std::string text = Format("Типоразмер приточной решетки : %s",
                            std::string(GrilleTypeName(s.Grille_Type)).c_str());
  // No line break here or in the height below: type, width and height share the first line.
  text += ShownLine("     Ширина : %1.3fм", D(s.Grille_B));
  text += ShownLine("     Высота : %1.3fм", D(s.Grille_H));
  // A mode other than 0 or 1 matches neither test and adds no line.
  if (s.Grille_SupplyMode == 0) text += "\nПриток воздуха : Одна стена";
  if (s.Grille_SupplyMode == 1) text += "\nПриток воздуха : Противоположные стены";
  text += ShownLine("\nУгол раскрытия струи : %1.0f°", D(s.Grille_JetAngle));
  text += "\n";
  text += ShownLine("\nДопустимая подвижность воздуха в обслуживаемой зоне : %1.2fм/с",
                    D(s.Room_AllowedVelocity));
  text += ShownLine("\nОптимальная температура воздуха : %1.1f°C", D(s.Room_Temperature));
  text += ShownLine("\nТемпература приточного воздуха : %1.1f°C", D(s.Supply_TemperatureK) - 273);
  text += ShownLine("\nРабочая разность температур : %1.1f°C", D(dtz));
  text += "\n";
  text += ShownLine("\nРасход приточного воздуха через решетку : Vol = %1.0fл/с",
                    D(s.Grille_FlowPerGrille));
  text += ShownLine("\nПлощадь живого сечения : Aeff = %1.3fм2", D(s.Grille_A0));
  text += ShownLine("\nСкорость воздуха в живом сечении : veff = %1.2fм/с", D(r.veff));
  for (const std::string& line : JetVelocityLines(r)) text += "\n" + line;
  static const char* const kRegulators[] = {"T", "F", "E"};
  // Guards the array index; an unknown regulator loses its type line, but the position line after
  // it is still printed.
  if (s.Grille_Regulator >= 0 && s.Grille_Regulator <= 2) {
    text += Format("\nТип регулятора расхода : %s", kRegulators[s.Grille_Regulator]);
  }
  text += ShownLine("\nПоложение регулятора расхода : reg = %1.0f%%", D(s.Grille_Opening));
  if (auto line = PressureDropLine(s, r)) text += "\n" + *line;
  // Added whether or not the criteria lines are present, so with both criteria at zero two empty
  // lines precede the sound power heading.
  text += "\n";
  text += sound::SoundCriteriaLines(s.Criteria_SoundIncrease, s.Criteria_ReverberationTime);
  if (r.powerStatus == 0) {
    text += "\n\nУровень звуковой мощности шума, излучаемого решеткой :";
    text += sound::PowerBandLines(r.lw, r.lwa);
  }
  if (r.levelStatus == 0) {
    text += ShownLine("\n\nУровень звукового давления в помещении на расстоянии %1.1fм :",
                      D(s.Room_OccupiedZoneHeight));
    text += sound::PressureBandLines(r.lp, r.lpa, r.nr);
  } else if (r.levelStatus == kGrilleListenerAtSource) {
    text += "\n\n";
    text += sound::kListenerAtSourceLine;
  }
  return text;
}

// Repeats the veff formula of ComputeGrilleResults, so a change to one belongs in the other. The
// cast to float matters at the limit: 50 l/s through 0.05 m² held as a float comes out just under
// 1.0 in double, and rounding to float brings it to exactly 1.0, which does not count as low.
bool LowOutletVelocity(const ProjectState& s) {
  const float veff = static_cast<float>(0.001 * s.Grille_FlowPerGrille / s.Grille_A0);
  return !(veff >= 1.0);
}

// Vol, vH1, vH2 and dpt are spelled as the result text prints them, so renaming a symbol there
// means renaming it here too.
std::string GrilleLegendText() {
  return report::LegendText({
      "dtz   [ K ] :   Рабочая разность температур",
      "Vol   [ л/с ] :   Расход приточного воздуха через решетку",
      "H   [ м ] :   Высота установки решетки",
      "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
      "H2   [ м ] :   Расстояние от потолка до пола (высота помещения)",
      "vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
      "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
      "LW   [ дБ ] :   Уровень звуковой мощности, излучаемой решеткой",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности, излучаемой решеткой",
      "Lp   [ дБ ] :   Уровень звукового давления в помещении",
      "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Общие потери давления в решетке",
      "",
      "Размещение :",
      "X3   [ м ] :   Расстояние от нижней границы стены",
      "X4   [ м ] :   Расстояние от верхней границы стены",
      "nb   [  ] :   Количество решеток по ширине помещения",
      "db   [ м ] :   Расстояние между решетками",
  });
}

}  // namespace mur5::grille
