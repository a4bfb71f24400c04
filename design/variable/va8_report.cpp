#include "design/variable/va8_report.h"

#include <array>
#include <cmath>
#include <string>

#include "design/plan/dimension_lines.h"
#include "design/plan/plan_view_frame.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/sound/octave_bands.h"
#include "design/variable/de11_throw.h"
#include "design/variable/va8_heating.h"
#include "design/variable/va8_sound.h"
#include "design/variable/va8_tables.h"
#include "design/variable/va8_velocity.h"
#include "design/variable/variable_status.h"
#include "platform/core/text.h"

namespace mur5::variable::va8 {
namespace {

using platform::Format;

double D(float v) { return static_cast<double>(v); }

constexpr double kLineFont = 0.014;
constexpr double kLabelFont = 0.017;
constexpr double kLegendFont = 0.012;
constexpr double kStep = 0.011;
constexpr double kResultsX = 0.57;
constexpr platform::Color kMaroon{128, 0, 0};
// Side of the square face in the plan, m, by size index.
constexpr std::array<double, 4> kFaceSide = {0.431, 0.606, 0.781, 1.056};

void Plan(ReportPage& page, const ProjectState& s) {
  platform::Canvas& c = page.Canvas();
  ReportHeading(page, 0.09, 0.17, "Размещение диффузоров :");
  const double W = page.Width(), H = page.Height();
  const float length = s.Room_Length, width = s.Room_Width;
  if (!(length > 0 && width > 0) || !std::isfinite(length) || !std::isfinite(width)) return;
  const auto x0 = static_cast<float>(0.09 * W), y0 = static_cast<float>(0.2 * H);
  float pw = 0, ph = 0;
  if (0.33 * W >= 0.88 * W * width / length) {
    pw = static_cast<float>(0.88 * W);
    ph = static_cast<float>(0.88 * W * width / length);
  } else {
    ph = static_cast<float>(0.33 * W);
    pw = static_cast<float>(0.33 * W * length / width);
  }
  c.brush = {platform::colors::White, platform::BrushStyle::Solid};
  c.FillRect({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0 + pw),
              static_cast<int>(y0 + ph)});
  // One maroon pen for the outline and the grid.
  c.pen = {kMaroon, 3, platform::PenStyle::Solid};
  c.MoveTo(D(x0), D(y0));
  c.LineTo(D(x0) + pw, D(y0));
  c.LineTo(D(x0) + pw, D(y0) + ph);
  c.LineTo(D(x0), D(y0) + ph);
  c.LineTo(D(x0), D(y0));
  const double stepL = PlanGridStep(length, PlanAxis::Across);
  const double stepB = PlanGridStep(width, PlanAxis::Up);
  // A room of more grid lines than the page has pixels gets the outline alone.
  if (length / stepL > W || width / stepB > H) return;
  for (int k = 1; k <= static_cast<int>(std::floor(length / stepL)); ++k) {
    const double x = x0 + k * stepL * pw / length;
    c.MoveTo(x, D(y0));
    c.LineTo(x, D(y0) + ph);
  }
  for (int k = 1; k <= static_cast<int>(std::floor(width / stepB)); ++k) {
    const double y = y0 + ph - k * stepB * ph / width;
    c.MoveTo(D(x0), y);
    c.LineTo(D(x0) + pw, y);
  }
  page.SetFontHeight(kLabelFont);
  c.TextOut(x0 - 0.025 * W, y0 + ph - 0.01 * W, "0");
  const int numberB = PlanNumberStep(width, PlanAxis::Up);
  for (int m = numberB; m <= static_cast<int>(std::floor(width)); m += numberB) {
    c.TextOut(x0 - 0.025 * W, y0 + ph - m * D(ph) / width - 0.01 * H, Format("%d", m));
  }
  c.TextOut(x0 - 0.005 * W, y0 + ph + 0.005 * H, "0");
  const int numberL = PlanNumberStep(length, PlanAxis::Across);
  for (int m = numberL; m <= static_cast<int>(std::floor(length)); m += numberL) {
    c.TextOut(x0 + m * D(pw) / length - 0.005 * W, y0 + ph + 0.005 * H, Format("%d", m));
  }
  // The faces, then the dotted centre lines of the rows and the columns.
  const double half =
      IsVa8Size(s.VarDiffuser_SizeIndex)
          ? pw * kFaceSide[static_cast<size_t>(s.VarDiffuser_SizeIndex)] * 0.5 / length
          : 0;
  auto cx = [&](int i) { return x0 + (D(s.VarDiffuser_X1) + i * D(s.VarDiffuser_dl)) * pw / length; };
  auto cy = [&](int j) { return y0 + (D(s.VarDiffuser_X4) + j * D(s.VarDiffuser_db)) * ph / width; };
  c.pen = {platform::colors::Black, 3, platform::PenStyle::Solid};
  c.brush = {platform::colors::White, platform::BrushStyle::Solid};
  for (int i = 0; i < s.VarDiffuser_nl; ++i) {
    for (int j = 0; j < s.VarDiffuser_nb; ++j) {
      c.Rectangle(cx(i) - half, cy(j) - half, cx(i) + half, cy(j) + half);
    }
  }
  c.pen = {platform::colors::Black, 1, platform::PenStyle::Dot};
  for (int j = 0; j < s.VarDiffuser_nb; ++j) {
    c.MoveTo(D(x0), cy(j));
    c.LineTo(D(x0) + pw, cy(j));
  }
  for (int i = 0; i < s.VarDiffuser_nl; ++i) {
    c.MoveTo(cx(i), D(y0));
    c.LineTo(cx(i), D(y0) + ph);
  }
}

// The symbol sketch in its box: (fx, fy) is (X0 + fx · BW, Y0 + fy · BH).
class Sketch {
 public:
  explicit Sketch(ReportPage& page)
      : m_page(page), m_c(page.Canvas()), m_x0(0.09 * page.Width()), m_y0(0.5 * page.Height()),
        m_bw(0.45 * page.Width()), m_bh(0.23 * page.Height()) {}
  double X(double fx) const { return m_x0 + fx * m_bw; }
  double Y(double fy) const { return m_y0 + fy * m_bh; }
  void Line(double fx1, double fy1, double fx2, double fy2) {
    m_c.MoveTo(X(fx1), Y(fy1));
    m_c.LineTo(X(fx2), Y(fy2));
  }
  void Text(double fx, double fy, const std::string& text) { m_c.TextOut(X(fx), Y(fy), text); }
  void Dimension(double fx, double fyLow, double fyHigh) {
    VerticalDimension(m_c, X(fx), Y(fyLow), Y(fyHigh), 0.008 * m_page.Width());
  }
  void Draw(const ProjectState& s);

 private:
  ReportPage& m_page;
  platform::Canvas& m_c;
  double m_x0, m_y0, m_bw, m_bh;
};

void Sketch::Draw(const ProjectState& s) {
  const bool attached = s.VarDiffuser_AttachedJet != 0;
  const double W = m_page.Width();
  const double e = 0.005 * W;
  const double yo = attached ? 0.01 : 0.21;
  ReportHeading(m_page, 0.09, 0.47, "Обозначения :");
  m_c.pen = {platform::colors::Black, 2, platform::PenStyle::Solid};
  m_c.brush = {platform::colors::White, platform::BrushStyle::Solid};
  // The ceiling, inner and e above it, open over the diffusers of the attached variant.
  const double eh = e / m_bh;
  for (double fy : {0.0, -eh}) {
    if (attached) {
      Line(0, fy, 0.3, fy);
      Line(0.4, fy, 0.7, fy);
      Line(0.8, fy, 1, fy);
    } else {
      Line(0, fy, 1, fy);
    }
  }
  Line(1, 0, 1, 1);
  Line(1, 1, 0, 1);
  m_c.MoveTo(X(0), Y(0));
  m_c.LineTo(X(0), Y(0) - e);
  m_c.MoveTo(X(1) + e, Y(0) - e);
  m_c.LineTo(X(1) + e, Y(1) + e);
  m_c.LineTo(X(0), Y(1) + e);
  m_c.LineTo(X(0), Y(1));
  if (attached) {
    ReportHeading(m_page, 0.4, 0.71, "Эффект настилания");
  } else {
    ReportHeading(m_page, 0.32, 0.71, "Без эффекта настилания");
  }
  m_c.pen = {platform::colors::Black, 2, platform::PenStyle::Solid};
  for (double c : {0.35, 0.75}) {
    Line(c - 0.08, yo, c + 0.08, yo);
    m_c.Rectangle(X(c - 0.05), Y(yo - 0.06), X(c + 0.05), Y(yo));
  }
  m_c.pen = {platform::colors::Black, 1, platform::PenStyle::Dot};
  for (double c : {0.35, 0.75}) Line(c, yo - 0.13, c, yo + 0.08);
  m_c.pen = {platform::colors::Black, 2, platform::PenStyle::Solid};
  Line(0.35, yo, 0.15, yo + 0.04);
  auto jet = [&](double c, double fx1, double fx2) {
    m_c.MoveTo(X(c), Y(yo));
    m_c.LineTo(X(fx1), Y(yo + 0.04));
    m_c.LineTo(X(fx2), Y(yo + 0.34));
  };
  jet(0.35, 0.53, 0.5);
  jet(0.75, 0.57, 0.6);
  jet(0.75, 0.97, 0.94);
  Line(0.08, yo + 0.39, 1, yo + 0.39);
  const double labelFont = attached ? kLabelFont : 0.015;
  m_page.SetFontHeight(labelFont);
  const std::string zone = Format("%1.1f", D(s.Room_OccupiedZoneHeight));
  if (attached) {
    Dimension(0.03, 1, 0);
    Text(0.04, 0.5, "H");
    Dimension(0.1, 1, 0.4);
    Text(0.11, 0.68, zone);
    Dimension(0.1, 0.4, 0);
    Text(0.11, 0.19, "H1");
  } else {
    Line(0, 0.21, 0.25, 0.21);
    Dimension(0.03, 0.21, 0);
    Text(0.05, 0.03, "На расстоянии более 300 мм от потолка или при его отсутствии");
    Dimension(0.03, 1, 0.21);
    Text(0.04, 0.5, "H");
    Dimension(0.1, 1, 0.6);
    Text(0.11, 0.77, zone);
    Dimension(0.1, 0.6, 0.21);
    Text(0.11, 0.35, "H1");
  }
  // The measuring points on the top of the occupied zone.
  m_c.pen = {platform::colors::Black, 2, platform::PenStyle::Solid};
  auto mark = [&](double fx, const char* label, double labelX) {
    const double x = X(fx), y = Y(yo + 0.39);
    m_c.MoveTo(x - e, y - e);
    m_c.LineTo(x + e, y + e);
    m_c.MoveTo(x + e, y - e);
    m_c.LineTo(x - e, y + e);
    Text(labelX, yo + 0.44, label);
  };
  mark(0.55, "vH1", 0.54);
  mark(0.97, "vL", 0.95);
}

void SymbolList(ReportPage& page) {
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

ReportBlockPlace Place(double x, double headingY, double firstLineY) {
  ReportBlockPlace place;
  place.x = x;
  place.headingY = headingY;
  place.firstLineY = firstLineY;
  place.lineFont = kLineFont;
  place.step = kStep;
  return place;
}

// A line of the results column at the fraction `y` of H, its place held as 32-bit floats.
void ResultLine(ReportPage& page, double y, const std::string& text) {
  page.Text(page.KeptX(kResultsX), page.KeptY(y), text);
}

std::string ReportVelocity(const char* head, float v) {
  return v < 0.1 ? Format("%s < 0.10м/с", head) : Format("%s = %1.2fм/с", head, D(v));
}

platform::Result<void> Results(ReportPage& page, ProjectState& s, bool heating,
                               const lookup::TableSource& tables) {
  const bool searched = s.VarDiffuser_AutoHeatAngle != 0;
  const std::string type =
      IsVa8Size(s.VarDiffuser_SizeIndex) ? Va8TypeLabel(s.VarDiffuser_SizeIndex) : std::string();
  const std::string flow =
      Format("Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )",
             D(s.VarDiffuser_FlowPerDiffuser),
             static_cast<double>(static_cast<float>(D(s.VarDiffuser_FlowPerDiffuser) * 3600 * 0.001)));
  auto heading = [&](const std::string& text) {
    ReportHeading(page, kResultsX, 0.75, text);
    page.SetFontHeight(kLineFont);
  };
  if (heating) {
    float angle = s.VarDiffuser_BladeAngle, h1 = 0;
    auto status = searched ? Diffuser_Heating_Auto(s, angle, h1, tables)
                           : Diffuser_Heating(s, h1, tables);
    if (!status) return std::unexpected(status.error());
    if (*status != kVarFound) return {};
    heading(ReportResultsHeading(true));
    ResultLine(page, 0.771, Format("Тип воздухораспределителя :   %s", type.c_str()));
    ResultLine(page, 0.782, flow);
    ResultLine(page, 0.793, Format("Угол поворота лопаток : Угол = %1.0f°", D(angle)));
    ResultLine(page, 0.804, Format(searched ? "Выброс диффузора : h1 = %1.1fм"
                                            : "Выброс диффузора : H1 = %1.1fм",
                                   D(h1)));
    const double mount = searched ? D(s.VarDiffuser_MountHeight)
                                  : D(h1) + D(s.Room_OccupiedZoneHeight);
    ResultLine(page, 0.815, Format("Высота установки диффузора : H = %1.1fм", mount));
    return {};
  }
  const bool attached = searched && s.VarDiffuser_AttachedJet != 0;
  heading(attached ? std::string("Вычисление результатов для охлаждения : эффект настилания")
                   : ReportResultsHeading(false));
  ResultLine(page, 0.771, Format("Тип воздухораспределителя : %s", type.c_str()));
  ResultLine(page, 0.782, flow);
  ResultLine(page, 0.793, "Угол поворота лопаток : Угол = 30°");
  ResultLine(page, 0.804,
             Format("Высота установки диффузора : H = %1.1fм", D(s.VarDiffuser_MountHeight)));
  const double factor = attached ? 1.417 : 1.0;
  float v = 0;
  auto status = Diffuser_Cooling_vH1(s, v, tables);
  if (!status) return std::unexpected(status.error());
  if (*status == kVarFound) {
    ResultLine(page, 0.815, ReportVelocity("Скорость воздуха между диффузорами : vH1",
                                           static_cast<float>(v * factor)));
  }
  status = Diffuser_Cooling_vL(s, v, tables);
  if (!status) return std::unexpected(status.error());
  if (*status == kVarFound) {
    ResultLine(page, 0.826, ReportVelocity("Скорость воздуха в струе у стены на расстоянии L : vL",
                                           static_cast<float>(v * factor)));
  }
  return {};
}

platform::Result<void> PressureDropAndSound(ReportPage& page, const ProjectState& s,
                                            const lookup::TableSource& tables) {
  page.SetFontHeight(kLineFont);
  float dpt = 0;
  auto status = Diffuser_dpt(s, dpt, tables);
  if (!status) return std::unexpected(status.error());
  if (*status == kVarFound) {
    ResultLine(page, 0.837,
               Format("Потери давления в воздухораспределителе : dpt = %1.1fПa", D(dpt)));
  }
  InstallationLevels level;
  status = DesignSound(s, level, tables);
  if (!status) return std::unexpected(status.error());
  if (*status != kVarFound) return {};
  const sound::BandValues& lw = level.lw;
  const sound::BandValues& lp = level.lp;
  auto b = [](const sound::BandValues& v, int i) { return D(v[static_cast<size_t>(i)]); };
  ResultLine(page, 0.859, "Уровень звуковой мощности, создаваемый диффузором :");
  ResultLine(page, 0.870, Format("LW63 = %1.0fдБ   LW125 = %1.0fдБ   LW250 = %1.0fдБ", b(lw, 0),
                                 b(lw, 1), b(lw, 2)));
  ResultLine(page, 0.881, Format("LW500 = %1.0fдБ   LW1000 = %1.0fдБ   LW2000 = %1.0fдБ",
                                 b(lw, 3), b(lw, 4), b(lw, 5)));
  ResultLine(page, 0.892, Format("LW4000 = %1.0fдБ   LW8000 = %1.0fдБ   LWA = %1.1fдБ(A)",
                                 b(lw, 6), b(lw, 7), D(level.lwa)));
  ResultLine(page, 0.914, Format("Уровень звукового давления в помещении на расстоянии %1.1fм :",
                                 D(s.Room_OccupiedZoneHeight)));
  ResultLine(page, 0.925, Format("Lp63 = %1.0fдБ   Lp125 = %1.0fдБ   Lp250 = %1.0fдБ", b(lp, 0),
                                 b(lp, 1), b(lp, 2)));
  ResultLine(page, 0.936, Format("Lp500 = %1.0fдБ   Lp1000 = %1.0fдБ   Lp2000 = %1.0fдБ",
                                 b(lp, 3), b(lp, 4), b(lp, 5)));
  ResultLine(page, 0.947,
             Format("Lp4000 = %1.0fдБ   Lp8000 = %1.0fдБ   LpA = %1.1fдБ(A)   NR = %d", b(lp, 6),
                    b(lp, 7), D(level.lpa), level.nr));
  return {};
}

}  // namespace

platform::Result<void> DrawVa8Report(ReportPage& page, ProjectState& s,
                                     const lookup::TableSource& tables) {
  const float dtz = ReportTemperatureDifference(s.Room_Temperature, s.Supply_TemperatureK);
  const bool heating = dtz > 0;
  Plan(page, s);
  Sketch(page).Draw(s);
  SymbolList(page);
  const float length = s.Room_Length, width = s.Room_Width, height = s.Room_Height;
  ReportTextBlock(page, Place(0.09, 0.75, 0.77), "Помещение :",
                  {Format("высота = %1.1fм", D(height)), Format("длина = %1.1fм", D(length)),
                   Format("ширина = %1.1fм", D(width)),
                   Format("площадь пола = %1.1fм2", D(length) * D(width)),
                   Format("объем = %1.1fм3", D(height) * D(length) * D(width))});
  ReportPlacementBlock(page, Place(0.09, 0.84, 0.86),
                       {Format("dl = %1.2fм", D(s.VarDiffuser_dl)),
                        Format("db = %1.2fм", D(s.VarDiffuser_db)),
                        Format("X1 = %1.2fм", D(s.VarDiffuser_X1)),
                        Format("X2 = %1.2fм", D(s.VarDiffuser_X2)),
                        Format("X3 = %1.2fм", D(s.VarDiffuser_X3)),
                        Format("X4 = %1.2fм", D(s.VarDiffuser_X4)),
                        Format("nl = %d", s.VarDiffuser_nl), Format("nb = %d", s.VarDiffuser_nb)});
  ReportLines criteria = ReportCriteriaLines(ReportCriteriaOf(s));
  if (heating) {
    criteria.emplace_back("Длина выброса струи при отоплении определяется");
    criteria.emplace_back("при скорости 0.20м/с на оси струи !");
  }
  ReportTextBlock(page, Place(0.24, 0.75, 0.771), "Критерии для расчета :", criteria);
  if (auto done = Results(page, s, heating, tables); !done) return done;
  return PressureDropAndSound(page, s, tables);
}

bool PrintVa8Report(ProjectState& s) {
  return PrintReport(s, ReportFrame{kResultReportTitle}, [&s](ReportPage& page) {
    return DrawVa8Report(page, s);
  });
}

}  // namespace mur5::variable::va8
