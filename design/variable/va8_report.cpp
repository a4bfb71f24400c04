/*
 * Draws the one-page VA-8 report: plan, sketch and symbol list above, the room, placement,
 * criteria and results blocks below. The sign of the temperature difference chooses between
 * heating and cooling, and that choice shapes both the criteria and the results column. The
 * results column has fixed rows given as fractions of the page height, so a value that cannot be
 * computed gives its place to a line with the reason and moves nothing else. Only a table that
 * cannot be read stops the drawing, and its error goes back to the caller.
 */
#include "design/variable/va8_report.h"

#include <array>
#include <iterator>
#include <string>

#include "design/project/shown_number.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/report/velocity_text.h"
#include "design/sound/octave_bands.h"
#include "design/sound/sound_text.h"
#include "design/variable/de11_throw.h"
#include "design/variable/va8_heating.h"
#include "design/variable/va8_result_text.h"
#include "design/variable/va8_sound.h"
#include "design/variable/va8_tables.h"
#include "design/variable/va8_velocity.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/variable_plan.h"
#include "design/variable/variable_report_drawings.h"
#include "design/variable/variable_status.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::variable::va8 {
namespace {

using platform::Format;

using platform::D;

constexpr double kLineFont = 0.014;
constexpr double kLegendFont = 0.012;
// The line step of the text blocks as a fraction of H. The results column doesn't use it: its rows
// are written out as numbers with the same 0.011 between lines, so a change here has to be
// repeated there.
constexpr double kStep = 0.011;
// Also the right limit given to the criteria block, so the two columns meet here.
constexpr double kResultsX = 0.57;

// One maroon pen of width 3 for the plan's outline and grid; the sketch's own labels, with
// the measuring points of vH1 and vL.
const ReportPlanPens kPlanPens{{platform::colors::Maroon, 3, platform::PenStyle::Solid},
                               {platform::colors::Maroon, 3, platform::PenStyle::Solid}};
const ReportSketchLabels kSketchLabels{
    .attachedCaptionX = 0.4,
    .freeLabelFont = 0.015,
    .ceilingDistance = "На расстоянии более 300 мм от потолка или при его отсутствии",
    .ceilingDistanceX = 0.05,
    .ceilingDistanceY = 0.03,
    .measuringPoints = true};

// The placement with the square faces of the VA-8.
terminal::DiffuserLayout PlanLayout(const ProjectState& s) {
  // The shared layout supplies the positions; the face size and the square shape are then set over
  // whatever it held.
  terminal::DiffuserLayout layout = VarDiffuserLayout(s);
  layout.outlineSize = VarDiffuserFaceSize(kVarVa8, s.VarDiffuser_SizeIndex);
  layout.square = true;
  return layout;
}

void SymbolList(report::ReportPage& page) {
  // The count must match the rows. With fewer rows than 21 the rest would be filled with a null
  // text at y = 0 and still be drawn; with more the array doesn't compile. The step from 0.61 to
  // 0.63 leaves a gap before the placement part.
  static constexpr std::array<std::pair<double, const char*>, 21> kRows = {{
      {0.50, "Vol   [ м3/час ] :   Расход воздуха через диффузор"},
      {0.51, "dl,db   [ м ] :   Расстояние между диффузорами"},
      {0.52, "X1,X2,X3,X4   [ м ] :   Расстояние между диффузором и стеной"},
      {0.53, "H   [ м ] :   Высота установки диффузора"},
      {0.54, "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до уровня установки"},
      {0.55, "h1   [ м ] :   Выброс диффузора"},
      {0.56, "vH1 [ м/с ] :   Скорость воздуха между диффузорами на расстоянии H1"},
      {0.57, "vL   [ м/с ] :   Скорость воздуха у стены на расстоянии L"},
      {0.58, "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности"},
      {0.59, "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении"},
      {0.60, "dpt   [ Пa ] :   Потери давления в диффузоре"},
      {0.61, "Угол   [ ° ] :   Угол поворота лопаток ( Угол=0° - закрыто )"},
      {0.63, "Размещение :"},
      {0.64, "dl   [ м ] :   Расстояние вдоль длинной стены помещения"},
      {0.65, "db   [ м ] :   Расстояние между решетками по ширине помещения"},
      {0.66, "X1   [ м ] :   Расстояние от левой стены"},
      {0.67, "X2   [ м ] :   Расстояние от правой стены"},
      {0.68, "X3   [ м ] :   Расстояние от нижней границы плана"},
      {0.69, "X4   [ м ] :   Расстояние от верхней границы плана"},
      {0.70, "nl   [  ] :   Количество диффузоров вдоль длинной стены"},
      {0.71, "nb   [  ] :   Количество диффузоров вдоль короткой стены"},
  }};
  page.SetFontHeight(kLegendFont);
  for (const auto& [y, text] : kRows) page.Text(page.KeptX(0.59), page.KeptY(y), text);
}

// `right`: where the next column begins, fraction of W.
report::ReportBlockPlace Place(double x, double headingY, double firstLineY, double right = 1) {
  report::ReportBlockPlace place;
  place.right = right;
  place.x = x;
  place.headingY = headingY;
  place.firstLineY = firstLineY;
  place.lineFont = kLineFont;
  place.step = kStep;
  return place;
}

// A line of the results column at the fraction `y` of H, its place held as 32-bit floats.
void ResultLine(report::ReportPage& page, double y, const std::string& text) {
  page.Text(page.KeptX(kResultsX), page.KeptY(y), text);
}

std::string ReportVelocity(const char* head, float v) { return report::VelocityText(head, v); }

// Fills the results column from 0.75 H to 0.826 H. A status other than kVarFound still returns
// success, so that the pressure drop and the sound are drawn after it; an error is returned only
// when a table cannot be read.
platform::Result<void> Results(report::ReportPage& page, const ProjectState& s, bool heating,
                               const lookup::TableSource& tables) {
  const bool searched = s.VarDiffuser_AutoHeatAngle != 0;
  // An unknown size has no label to look up, so the type stays empty and the status of the
  // routines gives the reason further down.
  const std::string type =
      IsVa8Size(s.VarDiffuser_SizeIndex) ? Va8TypeLabel(s.VarDiffuser_SizeIndex) : std::string();
  // l/s · 3600 · 0.001 gives m³/h: 400 l/s is shown as 1440.0. The product is brought to 32 bits
  // before it is formatted.
  const std::string flow = ShownPairLine(
      "Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )",
      D(s.VarDiffuser_FlowPerDiffuser),
      static_cast<double>(static_cast<float>(D(s.VarDiffuser_FlowPerDiffuser) * 3600 * 0.001)));
  // ResultLine sets no font, so the line font is set here, after the heading, for the rows that
  // follow.
  auto heading = [&](const std::string& text) {
    ReportHeading(page, kResultsX, 0.75, text);
    page.SetFontHeight(kLineFont);
  };
  if (heating) {
    // Starts as the set blade angle, which is what gets printed without a search; the search
    // replaces it when it finds a fit.
    float angle = s.VarDiffuser_BladeAngle, h1 = 0;
    auto status =
        searched ? Diffuser_Heating_Auto(s, angle, h1, tables) : Diffuser_Heating(s, h1, tables);
    if (!status) return std::unexpected(status.error());
    heading(report::ReportResultsHeading(true));
    ResultLine(page, 0.771, Format("Тип воздухораспределителя :   %s", type.c_str()));
    ResultLine(page, 0.782, flow);
    // The reason takes the row of the angle, and the rows of the throw and the height stay empty.
    if (*status != kVarFound) {
      ResultLine(page, 0.793, Va8HeatingLeftOut(*status));
      return {};
    }
    ResultLine(page, 0.793, ShownLine("Угол поворота лопаток : Угол = %1.0f°", D(angle)));
    ResultLine(
        page, 0.804,
        ShownLine(searched ? "Выброс диффузора : h1 = %1.1fм" : "Выброс диффузора : H1 = %1.1fм",
                  D(h1)));
    // With the search the mounting height is given and the angle was fitted to it. At a set angle
    // the height is the result: a throw of 2.0 m over an occupied zone of 1.2 m needs H = 3.2 m.
    const double mount =
        searched ? D(s.VarDiffuser_MountHeight) : D(h1) + D(s.Room_OccupiedZoneHeight);
    ResultLine(page, 0.815, ShownLine("Высота установки диффузора : H = %1.1fм", mount));
    return {};
  }
  // The attached jet counts only together with the searched angle, the same condition as in
  // Va8ResultText.
  const bool attached = searched && s.VarDiffuser_AttachedJet != 0;
  heading(attached ? std::string("Вычисление результатов для охлаждения : эффект настилания")
                   : report::ReportResultsHeading(false));
  ResultLine(page, 0.771, Format("Тип воздухораспределителя : %s", type.c_str()));
  ResultLine(page, 0.782, flow);
  ResultLine(page, 0.793, "Угол поворота лопаток : Угол = 30°");
  ResultLine(page, 0.804,
             ShownLine("Высота установки диффузора : H = %1.1fм", D(s.VarDiffuser_MountHeight)));
  // Equal to kAttachedJetFactor of the results text; if one changes alone, the page and the window
  // show different velocities.
  const double factor = attached ? 1.417 : 1.0;
  float vH1 = 0, vL = 0;
  auto statusH1 = Diffuser_Cooling_vH1(s, vH1, tables);
  if (!statusH1) return std::unexpected(statusH1.error());
  auto statusL = Diffuser_Cooling_vL(s, vL, tables);
  if (!statusL) return std::unexpected(statusL.error());
  if (*statusH1 == kVarFound) {
    // Scaled before formatting, because the lower limit of 0.10 m/s applies to the printed value:
    // 0.08 from the table is "< 0.10" for a free jet, but 0.08 · 1.417 = 0.11 for an attached one.
    ResultLine(page, 0.815,
               ReportVelocity("Скорость воздуха между диффузорами : vH1",
                              static_cast<float>(vH1 * factor)));
  }
  if (*statusL == kVarFound) {
    ResultLine(page, 0.826,
               ReportVelocity("Скорость воздуха в струе у стены на расстоянии L : vL",
                              static_cast<float>(vL * factor)));
  }
  // The lines of the values left out take the places the values would have had.
  double y = *statusH1 == kVarFound ? 0.826 : 0.815;
  // If only vL is missing, its reason goes to 0.826. If only vH1 is missing, its reason goes to
  // 0.815 and vL keeps 0.826. If both are missing, one shared line stands at 0.815, or two
  // different ones fill both rows.
  for (const std::string& line : Va8VelocityLeftOut(*statusH1, *statusL)) {
    ResultLine(page, y, line);
    y += 0.011;
  }
  return {};
}

// Shared by heating and cooling. The two parts are independent: a pressure drop that cannot be
// found leaves its reason at 0.837 and the sound is still worked out.
platform::Result<void> PressureDropAndSound(report::ReportPage& page, const ProjectState& s,
                                            const lookup::TableSource& tables) {
  page.SetFontHeight(kLineFont);
  float dpt = 0;
  auto status = Diffuser_dpt(s, dpt, tables);
  if (!status) return std::unexpected(status.error());
  if (*status == kVarFound) {
    ResultLine(page, 0.837,
               ShownLine("Потери давления в воздухораспределителе : dpt = %1.1fПa", D(dpt)));
  } else {
    ResultLine(page, 0.837, Va8PressureDropLeftOut(*status));
  }
  InstallationLevels level;
  status = DesignSound(s, level, tables);
  if (!status) return std::unexpected(status.error());
  // A listener at the source is let through, since the sound power is still known then; only the
  // room levels are replaced by a line, at 0.914.
  if (*status != kVarFound && *status != kVarListenerAtSource) {
    ResultLine(page, 0.859, Va8SoundLeftOut(*status));
    return {};
  }
  // The shared sound blocks, each line at its own place: the bands all shown or none.
  constexpr double kPowerY[] = {0.870, 0.881, 0.892};
  constexpr double kLevelY[] = {0.914, 0.925, 0.936, 0.947};
  ResultLine(page, 0.859, "Уровень звуковой мощности, создаваемый диффузором :");
  const report::ReportLines power = report::ReportSoundPowerLines(level.lw, level.lwa);
  // Stops at the shorter of the two lists, so a line without a place of its own is dropped instead
  // of running into the next block.
  for (size_t i = 0; i < power.size() && i < std::size(kPowerY); ++i) {
    ResultLine(page, kPowerY[i], power[i].text);
  }
  if (*status == kVarListenerAtSource) {
    ResultLine(page, 0.914, std::string(sound::kListenerAtSourceLine));
    return {};
  }
  const report::ReportLines room =
      report::ReportSoundLevelLines(s.Room_OccupiedZoneHeight, level.lp, level.lpa, level.nr);
  for (size_t i = 0; i < room.size() && i < std::size(kLevelY); ++i) {
    ResultLine(page, kLevelY[i], room[i].text);
  }
  return {};
}

}  // namespace

platform::Result<void> DrawVa8Report(report::ReportPage& page, const ProjectState& s,
                                     const lookup::TableSource& tables) {
  const float dtz = report::ReportTemperatureDifference(s.Room_Temperature, s.Supply_TemperatureK);
  // A difference of exactly 0 counts as cooling.
  const bool heating = dtz > 0;
  DrawReportPlan(page, PlanLayout(s), kPlanPens);
  DrawReportSketch(page, s.VarDiffuser_AttachedJet != 0, s.Room_OccupiedZoneHeight, kSketchLabels);
  SymbolList(page);
  const float length = s.Room_Length, width = s.Room_Width, height = s.Room_Height;
  // Area and volume come from the stored dimensions, not from the printed ones: 5.04 m by 4.04 m
  // is shown as 5.0 and 4.0, with an area of 20.4.
  ReportTextBlock(page, Place(0.09, 0.75, 0.77, 0.24), "Помещение :",
                  {ShownLine("высота = %1.1fм", D(height)), ShownLine("длина = %1.1fм", D(length)),
                   ShownLine("ширина = %1.1fм", D(width)),
                   ShownLine("площадь пола = %1.1fм2", D(length) * D(width)),
                   ShownLine("объем = %1.1fм3", D(height) * D(length) * D(width))});
  ReportPlacementBlock(
      page, Place(0.09, 0.84, 0.86, 0.24),
      {ShownLine("dl = %1.2fм", D(s.VarDiffuser_dl)), ShownLine("db = %1.2fм", D(s.VarDiffuser_db)),
       ShownLine("X1 = %1.2fм", D(s.VarDiffuser_X1)), ShownLine("X2 = %1.2fм", D(s.VarDiffuser_X2)),
       ShownLine("X3 = %1.2fм", D(s.VarDiffuser_X3)), ShownLine("X4 = %1.2fм", D(s.VarDiffuser_X4)),
       Format("nl = %d", s.VarDiffuser_nl), Format("nb = %d", s.VarDiffuser_nb)});
  report::ReportLines criteria = report::ReportCriteriaLines(report::ReportCriteriaOf(s));
  if (heating) {
    criteria.emplace_back("Длина выброса струи при отоплении определяется");
    criteria.emplace_back("при скорости 0.20м/с на оси струи !");
  }
  // The block is drawn after the heating note has been added, so the note forms its last two
  // lines.
  ReportTextBlock(page, Place(0.24, 0.75, 0.771, 0.57), "Критерии для расчета :", criteria);
  if (auto done = Results(page, s, heating, tables); !done) return done;
  return PressureDropAndSound(page, s, tables);
}

bool PrintVa8Report(const ProjectState& s) {
  // The lambda holds `s` by reference and therefore has to run before this call returns. An error
  // while drawing aborts the job and brings up an error box, but the result is still true; false
  // stands for a cancelled dialog.
  return report::PrintReport(s, report::ReportFrame{report::kResultReportTitle},
                             [&s](report::ReportPage& page) { return DrawVa8Report(page, s); });
}

}  // namespace mur5::variable::va8
