#include "design/duct/duct_report.h"

#include <array>
#include <string>
#include <vector>

#include "design/duct/duct_pressure_drop.h"
#include "design/duct/duct_report_drawings.h"
#include "design/duct/duct_sound.h"
#include "design/duct/duct_status.h"
#include "design/duct/duct_types.h"
#include "design/duct/duct_velocity.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "platform/core/text.h"

namespace mur5::duct {
namespace {

using platform::Format;

double D(float v) { return static_cast<double>(v); }

constexpr double kLineFont = 0.014;
constexpr float kPagePi = 3.141593f;  // the page's π for the duct velocity

const std::vector<std::string> kLegendSymbols = {
    "Vol   [ л/с м ] :   Расход воздуха через воздухораспределитель на 1 м длины",
    "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
    "H2   [ м ] :   Расстояние от потолка до пола ( высота помещения )",
    "H   [ м ] :   Высота установки диффузора",
    "h1   [ м ] :   Расстояние проникания струи при отоплении",
    "h1макс   [ м ] :   Максимальное расстояние проникания струи при отоплении",
    "vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
    "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
    "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
    "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
    "dpt   [ Пa ] :   Потери давления в диффузоре",
};
const std::vector<std::string> kLegendPlacementSymbols = {
    "X1   [ м ] :   Расстояние от левой стены",
    "X2   [ м ] :   Расстояние от правой стены",
    "X3   [ м ] :   Расстояние от нижней границы плана",
    "X4   [ м ] :   Расстояние от верхней границы плана",
    "nl   [  ] :   Количество воздуховодов по длине помещения",
    "nb   [  ] :   Количество диффузоров вдоль короткой стены",
    "dl   [ м ] :   Расстояние вдоль длинной стены помещения",
    "db   [ м ] :   Расстояние между решетками по ширине помещения",
};

const std::array<const char*, 5> kModeLines = {
    "Приток : Охлаждение - с одной стороны влево",
    "Приток : Охлаждение - с одной стороны вправо",
    "Приток : Охлаждение - с двух сторон",
    "Приток : Охлаждение - в противоположные стороны",
    "Приток : Отопление - Вертикально",
};

// A block of the page: 0.014 W lines 0.011 H apart, ending where the next column begins.
ReportBlockPlace Place(double x, double headingY, double firstLineY, ReportLineSpacing spacing,
                       double right) {
  return {.x = x,
          .headingY = headingY,
          .firstLineY = firstLineY,
          .lineFont = kLineFont,
          .spacing = spacing,
          .right = right};
}

ReportLines PlacementLines(const ProjectState& s) {
  if (!IsDuctMode(s.DuctDiffuser_Mode)) return {};
  return {
      Format("X1 = %1.2fм", D(s.DuctDiffuser_X1)), Format("X2 = %1.2fм", D(s.DuctDiffuser_X2)),
      Format("X3 = %1.2fм", D(s.DuctDiffuser_X3)), Format("X4 = %1.2fм", D(s.DuctDiffuser_X4)),
      Format("nl = %d", s.DuctDiffuser_nl),         Format("nb = %d", s.DuctDiffuser_nb),
      Format("dl = %1.2fм", D(s.DuctDiffuser_dl)), Format("db = %1.2fм", D(s.DuctDiffuser_db)),
      Format("H = %1.1fм", D(s.DuctDiffuser_MountHeight)),
  };
}

// The mode line (none for a mode outside the five, its place left empty), the length, the
// diameter and the rotation angle.
void DrawDiffuserBlock(ReportPage& page, const ProjectState& s) {
  ReportLines lines = {
      Format("длина = %1.1fм", D(s.DuctDiffuser_Length)),
      Format("диаметр = %1.1fм", D(s.DuctDiffuser_Diameter)),
      Format("угол поворота = %1.0f°", D(s.DuctDiffuser_Angle)),
  };
  double firstLineY = 0.932;
  if (IsDuctMode(s.DuctDiffuser_Mode)) {
    lines.insert(lines.begin(), kModeLines[static_cast<size_t>(s.DuctDiffuser_Mode)]);
    firstLineY = 0.921;
  }
  ReportTextBlock(page, Place(0.24, 0.9, firstLineY, ReportLineSpacing::Fixed, 0.56),
                  "Диффузор :", lines);
}

// "RTB-13/1" … "RTB-13/14"; empty for another series or a size outside the list.
std::string SizeName(const ProjectState& s) {
  if (s.DuctDiffuser_Series != 0 || !IsDuctSize(s.DuctDiffuser_SizeIndex)) return {};
  return DuctSizeLabels()[static_cast<size_t>(s.DuctDiffuser_SizeIndex)];
}

// The results as the page prints them, each with the status of its routine.
struct Results {
  int jetStatus = kDuctNoData;  // no routine for the mode: no jet lines
  int jetPairs = 0;             // 1: one plain pair, 2: the two sides of modes 2 and 3
  bool betweenDucts = false;    // the second pair is the space between two ducts
  std::array<float, 4> v{};     // vH1, vH2 of the first side, then of the second
  bool heatingThrow = false;
  float h1 = 0, h1max = 0;
  int dptStatus = kDuctNoData;
  float dpt = 0;
  int soundStatus = kDuctNoData;
  sound::BandValues lw{}, lp{};
  float lwa = 0, lpa = 0;
  int nr = 0;
};

void ComputeJets(const ProjectState& s, bool heating, Results& r) {
  const int mode = s.DuctDiffuser_Mode, nl = s.DuctDiffuser_nl;
  std::array<float, 4>& v = r.v;
  if (heating) {
    if (mode == kDuctHeatingMode) {
      r.heatingThrow = true;
      r.jetStatus = Diffuser_HeatingVertical_h1(s, r.h1, r.h1max);
    }
    return;
  }
  if (mode == 0 || mode == 1) {
    r.jetPairs = 1;
    r.jetStatus = mode == 0 ? Diffuser_CoolingOneLeft_vel(s, v[0], v[1])
                            : Diffuser_CoolingOneRight_vel(s, v[0], v[1]);
  } else if ((mode == kDuctTwoSidedMode || mode == 3) && nl >= 1) {
    r.jetPairs = 2;
    r.betweenDucts = nl > 1;
    if (mode == kDuctTwoSidedMode) {
      r.jetStatus = nl == 1 ? Diffuser_CoolingTwo_vel(s, v[0], v[1], v[2], v[3])
                            : Diffuser_CoolingTwoInt_vel(s, v[0], v[1], v[2], v[3]);
    } else {
      r.jetStatus = nl == 1 ? Diffuser_CoolingAlternate_vel(s, v[0], v[1], v[2], v[3])
                            : Diffuser_CoolingAlternateInt_vel(s, v[0], v[1], v[2], v[3]);
    }
  }
}

platform::Result<Results> ComputeResults(const ProjectState& s, bool heating,
                                         const lookup::TableSource& tables) {
  Results r;
  ComputeJets(s, heating, r);
  auto dpt = Diffuser_dpt(s, r.dpt, tables);
  if (!dpt) return std::unexpected(dpt.error());
  r.dptStatus = *dpt;
  r.soundStatus = Diffuser_Lp(s, r.lw, r.lwa, r.lp, r.lpa, r.nr, s.DuctDiffuser_X1,
                              s.DuctDiffuser_X3, s.Room_OccupiedZoneHeight);
  return r;
}

// A velocity of at least 0.1 m/s with its value, a slower one (or none at all) as "< 0.10м/с".
std::string VelocityLine(const char* indent, const char* where, const char* symbol, float v) {
  if (D(v) >= 0.1) return Format("%s%s : %s = %1.2fм/с", indent, where, symbol, D(v));
  return Format("%s%s : %s < 0.10м/с", indent, where, symbol);
}

void AddJetPair(ReportLines& lines, const char* indent, float vH1, float vH2) {
  lines.emplace_back(VelocityLine(indent, "Скорость воздуха в струе на границе обслуживаемой зоны",
                                  "vH1", vH1));
  lines.emplace_back(VelocityLine(indent, "Скорость воздуха в струе на уровне пола", "vH2", vH2));
}

void AddJetLines(ReportLines& lines, const Results& r) {
  if (r.jetStatus != kDuctFound) return;
  if (r.heatingThrow) {
    lines.emplace_back(
        Format("Вертикальный выброс струи воздухораспределителя : h1 = %1.1fм", D(r.h1)));
    lines.emplace_back(
        Format("Максимальный выброс воздухораспределителя : h1max = %1.1fм", D(r.h1max)));
    return;
  }
  if (r.jetPairs == 1) {
    AddJetPair(lines, "", r.v[0], r.v[1]);
    return;
  }
  if (r.jetPairs != 2) return;
  lines.emplace_back("Левая стена :");
  AddJetPair(lines, "   ", r.v[0], r.v[1]);
  lines.emplace_back(r.betweenDucts ? "Пространство, обслуживаемое воздухораспределителем :"
                                    : "Правая стена :");
  AddJetPair(lines, "   ", r.v[2], r.v[3]);
}

ReportLines ResultLines(const ProjectState& s, const Results& r) {
  const double q = s.DuctDiffuser_FlowPerMetre;
  ReportLines lines = {
      Format("Тип воздухораспределителя : %s", SizeName(s).c_str()),
      Format("Расход воздуха через диффузор : Vol = %1.1fл/с м   ( %1.1fм3/час м )", q,
             D(platform::ToStoredFloat(q * 3600 * 0.001))),
  };
  AddJetLines(lines, r);
  if (r.dptStatus == kDuctFound) {
    const float vd = platform::ToStoredFloat(D(s.Air_Flow) / s.DuctDiffuser_nl * 4 * 0.001 /
                                             D(kPagePi) / D(s.DuctDiffuser_Diameter) /
                                             D(s.DuctDiffuser_Diameter));
    lines.emplace_back(Format("Скорость воздуха в воздуховоде : vd = %1.1fм/с", D(vd)));
    lines.emplace_back(
        Format("Потери давления в воздухораспределителе : dpt = %1.1fПa", D(r.dpt)));
  }
  if (r.soundStatus != kDuctFound) return lines;
  if (s.Criteria_SoundIncrease > 0) {
    lines.emplace_back(
        Format("Уровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ",
               D(s.Criteria_SoundIncrease)));
  }
  lines.emplace_back("Уровень звуковой мощности, создаваемый диффузором :");
  for (ReportLine& line : ReportSoundPowerLines(r.lw, r.lwa)) lines.push_back(std::move(line));
  for (ReportLine& line : ReportSoundLevelLines(s.Room_OccupiedZoneHeight, r.lp, r.lpa, r.nr)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

platform::Result<void> DrawDuctReport(ReportPage& page, ProjectState& s,
                                      const lookup::TableSource& tables) {
  const bool heating = ReportTemperatureDifference(s.Room_Temperature, s.Supply_TemperatureK) > 0;
  // The results first: a table that cannot be read leaves the page undrawn.
  const auto results = ComputeResults(s, heating, tables);
  if (!results) return std::unexpected(results.error());

  ReportHeading(page, 0.09, 0.16, kReportSectionHeading);
  DrawPrintedDuctSection(page, s);
  DrawPrintedDuctPlan(page, s);
  ReportLegendBlock(page, {.x = 0.61, .headingY = 0.47, .firstLineY = 0.49}, kLegendSymbols,
                    kLegendPlacementSymbols);
  ReportRoomBlock(page, Place(0.09, 0.73, 0.751, ReportLineSpacing::Fixed, 0.24),
                  ReportRoomOf(s));
  ReportPlacementBlock(page, Place(0.09, 0.84, 0.86, ReportLineSpacing::Fixed, 0.24),
                       PlacementLines(s));
  ReportCriteriaBlock(page, Place(0.24, 0.73, 0.751, ReportLineSpacing::Running, 0.56),
                      ReportCriteriaOf(s));
  DrawDiffuserBlock(page, s);
  ReportResultsBlock(page, Place(0.56, 0.73, 0.751, ReportLineSpacing::Running, 1),
                     ReportResultsHeading(heating), ResultLines(s, *results));
  return {};
}

bool PrintDuctReport(ProjectState& s) {
  return PrintReport(s,
                     ReportFrame{.title = kResultReportTitle,
                                 .layout = ReportLayout::Result,
                                 .logoRequired = true},
                     [&s](ReportPage& page) { return DrawDuctReport(page, s); });
}

}  // namespace mur5::duct
