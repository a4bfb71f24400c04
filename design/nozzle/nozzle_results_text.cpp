#include "design/nozzle/nozzle_results_text.h"

#include <string_view>
#include <vector>

#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_sound_power.h"
#include "design/nozzle/nozzle_types.h"
#include "design/report/legend_text.h"
#include "design/sound/sound_text.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

using platform::Format;

double D(float v) { return static_cast<double>(v); }

// The mounting words of the pressure-drop line and the sound power heading ("a" Latin, as the
// texts have always had it).
const char* MountingWords(bool perpendicular) {
  return perpendicular ? "перпендикулярнaя установка" : "осевая установка";
}

bool IsPerpendicular(NozzleWindow window, const ProjectState& s) {
  return window == NozzleWindow::Duct || s.Nozzle_Mounting != 0;
}

platform::Result<int> PressureDrop(bool perpendicular, const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables) {
  if (perpendicular) return Nozzle_Branch_dpt(s, dpt, tables);
  return Nozzle_Axial_dpt(s, dpt);
}

platform::Result<int> SoundPower(bool perpendicular, const ProjectState& s, sound::BandValues& lw,
                                 float& lwa, const lookup::TableSource& tables) {
  if (perpendicular) return Nozzle_Branch_Lw(s, lw, lwa, tables);
  return Nozzle_Axial_Lw(s, lw, lwa, tables);
}

}  // namespace

double SupplyDifference(const ProjectState& s) {
  const float room = static_cast<float>(D(s.Room_Temperature) + 273.0);
  return D(s.Supply_TemperatureK) - D(room);
}

bool IsHeatingSupply(const ProjectState& s) { return SupplyDifference(s) > 0; }

std::string NozzleSizeLine(const ProjectState& s) {
  return Format("Типоразмер сопла : %s", std::string(NozzleTypeName(s.Nozzle_Type)).c_str()) +
         Format("     Размер : %s", NozzleSizeLabel(s).c_str());
}

std::string JetAngleLine(const ProjectState& s) {
  return Format("\nУгол раскрытия струи : %1.0f°", D(s.Nozzle_JetAngle));
}

std::string SupplyCriteriaLines(const ProjectState& s) {
  std::string text = "\n";
  text += Format("\nДопустимая подвижность воздуха в обслуживаемой зоне : %1.2fм/с",
                 D(s.Room_AllowedVelocity));
  text += Format("\nОптимальная температура воздуха : %1.1f°C", D(s.Room_Temperature));
  text += Format("\nТемпература приточного воздуха : %1.1f°C", D(s.Supply_TemperatureK) - 273.0);
  text += Format("\nРабочая разность температур : %1.1f°C", SupplyDifference(s));
  text += "\n";
  return text;
}

std::string OutletLines(const ProjectState& s) {
  std::string text =
      Format("\nРасход воздуха через сопло : Vol = %1.1fл/с", D(s.Nozzle_FlowPerNozzle));
  text += Format("\nПлощадь живого сечения сопла : Aeff = %1.3fм2", D(s.Nozzle_OutletArea));
  if (auto veff = OutletVelocity(s)) {
    text += Format("\nСкорость воздуха в живом сечении сопла : veff = %1.2fм/с", D(*veff));
  }
  return text;
}

std::string JetVelocityLines(float vH1, float vH2) {
  std::string text = "\nСкорость воздуха в струе на границе обслуживаемой зоны : vH1 ";
  text += D(vH1) >= 0.1 ? Format("= %1.2fм/с", D(vH1)) : std::string("< 0.10м/с");
  text += "\nСкорость воздуха в струе на уровне пола : vH2 ";
  text += D(vH2) >= 0.1 ? Format("= %1.2fм/с", D(vH2)) : std::string("< 0.10м/с");
  return text;
}

const char* NozzleMountingWords(bool perpendicular) { return MountingWords(perpendicular); }

platform::Result<NozzleDataResults> ComputeNozzleData(NozzleWindow window, const ProjectState& s,
                                                      float listenerX,
                                                      const lookup::TableSource& tables) {
  NozzleDataResults r;
  r.perpendicular = IsPerpendicular(window, s);
  float dpt = 0;
  auto dptStatus = PressureDrop(r.perpendicular, s, dpt, tables);
  if (!dptStatus) return std::unexpected(dptStatus.error());
  if (*dptStatus == 0) r.dpt = dpt;

  NozzleDataResults::Power power;
  auto lwStatus = SoundPower(r.perpendicular, s, power.lw, power.lwa, tables);
  if (!lwStatus) return std::unexpected(lwStatus.error());
  if (*lwStatus == 0) r.power = power;

  // The room level is asked for whatever the sound power gave; it forms its own.
  NozzleDataResults::Level level;
  auto lpStatus = LpaSupply(window, s, listenerX, static_cast<float>(0.5 * D(s.Room_Width)),
                            s.Room_OccupiedZoneHeight, level.lp, level.lpa, level.nr, tables);
  if (!lpStatus) return std::unexpected(lpStatus.error());
  if (*lpStatus == 0) r.level = level;
  return r;
}

platform::Result<std::string> NozzleDataLines(NozzleWindow window, const ProjectState& s,
                                              float listenerX, const lookup::TableSource& tables) {
  const auto r = ComputeNozzleData(window, s, listenerX, tables);
  if (!r) return std::unexpected(r.error());
  std::string text;
  if (r->dpt) {
    text += Format(D(*r->dpt) < 25 ? "\nПотери давления ( %s ) : dpt = %1.1fПа"
                                   : "\nПотери давления ( %s ) : dpt = %1.0fПа",
                   MountingWords(r->perpendicular), D(*r->dpt));
  }
  text += "\n";
  text += sound::SoundCriteriaLines(s.Criteria_SoundIncrease, s.Criteria_ReverberationTime);
  if (r->power) {
    text += "\n";
    text += Format("\nУровень звуковой мощности сопла ( %s ) :", MountingWords(r->perpendicular));
    text += sound::PowerBandLines(r->power->lw, r->power->lwa);
  }
  if (r->level) {
    text += "\n";
    text += Format("\nУровень звукового давления в помещении на расстоянии %1.1fм :",
                   D(s.Room_OccupiedZoneHeight));
    text += sound::PressureBandLines(r->level->lp, r->level->lpa, r->level->nr);
  }
  return text;
}

std::string NozzleLegendText(NozzleWindow window) {
  const bool duct = window == NozzleWindow::Duct;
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
  return LegendText(lines);
}

}  // namespace mur5::nozzle
