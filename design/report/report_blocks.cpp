/*
 * Turns stored project values and computed results into lines of text and draws them, with the
 * room section and the plan view, on a report page. Data flows in two stages: functions that build
 * ReportLines format numbers and replace what cannot be shown, and drawing functions place those
 * lines by page fractions. The headed text blocks all end in ReportTextBlock, which draws through
 * BlockLines. The drawing functions share the page's canvas font, pen and running position, so
 * each sets what it needs before it draws.
 */
#include "design/report/report_blocks.h"

#include <algorithm>
#include <cmath>

#include "design/plan/plan_view_frame.h"
#include "design/project/shown_number.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::report {
namespace {

using platform::Format;

using platform::D;

void SetBlack(ReportPage& page) { page.Canvas().font.color = platform::colors::Black; }

// The lines of a block at `place`, without its heading.
void BlockLines(ReportPage& page, const ReportBlockPlace& place, const ReportLines& lines) {
  // The font is set here, after the heading, because both draw with the page's one font and the
  // heading's size would otherwise carry over.
  page.SetFontHeight(place.lineFont);
  const float x = page.KeptX(place.x);
  double fraction = place.firstLineY;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A line's own step counts only when above 0. The first line's step is never used: in both
    // modes it stands at firstLineY.
    const double step = lines[i].step > 0 ? lines[i].step : place.step;
    if (place.spacing == ReportLineSpacing::Running) {
      if (i == 0) {
        // Page.Line moves on from the running position, so the first line has to set that position
        // before the others can follow it.
        page.SetPosition(page.KeptY(place.firstLineY));
        page.Text(x, page.Position(), lines[i].text);
      } else {
        page.Line(x, step, lines[i].text);
      }
    } else {
      // Rounding after each addition keeps the error of the sum from growing down the block. With
      // firstLineY 0.74 and step 0.011 the lines stand at 0.74, 0.751 and 0.762.
      if (i > 0) fraction = ReportFraction(fraction + step);
      page.Text(x, page.OfHeight(fraction), lines[i].text);
    }
  }
}

}  // namespace

// Rounds to nine decimals, so a sum that comes out a hair below its decimal value becomes the same
// double as the literal. Otherwise truncation to a whole page unit could put the line one unit
// higher.
double ReportFraction(double fraction) { return std::round(fraction * 1e9) / 1e9; }

// Fonts and step keep the defaults of ReportBlockPlace, so a caller that needs others changes them
// on the returned value.
ReportBlockPlace ReportRunningPlace(double x, double headingY, double firstLineY, double right) {
  return {.x = x,
          .headingY = headingY,
          .firstLineY = firstLineY,
          .spacing = ReportLineSpacing::Running,
          .right = right};
}

void ReportHeading(ReportPage& page, double x, double y, std::string_view text, double font) {
  SetBlack(page);
  page.SetFontHeight(font);
  page.Text(page.KeptX(x), page.KeptY(y), std::string(text));
}

void ReportTextBlock(ReportPage& page, const ReportBlockPlace& place, std::string_view heading,
                     const ReportLines& lines) {
  // The column is a named local so that it lasts through the heading and all the lines, which are
  // both set within its width.
  const ReportColumn column(page, place.right);
  ReportHeading(page, place.x, place.headingY, heading, place.headingFont);
  BlockLines(page, place, lines);
}

ReportRoom ReportRoomOf(const ProjectState& s) {
  return {.length = s.Room_Length, .width = s.Room_Width, .height = s.Room_Height};
}

// Each line is checked by itself, so one unusable dimension spoils only the lines computed from
// it: with a bad height the width and floor area still print. D on the first factor makes the
// whole product a double, which keeps large float dimensions from overflowing on the way. A room
// of 5 by 4 by 3 m gives 20.0 m2 and 60.0 m3.
ReportLines ReportRoomLines(const ReportRoom& r) {
  return {
      ShownLine("длина = %1.1fм", D(r.length)),
      ShownLine("ширина = %1.1fм", D(r.width)),
      ShownLine("высота = %1.1fм", D(r.height)),
      ShownLine("площадь пола = %1.1fм2", D(r.length) * r.width),
      ShownLine("объем = %1.1fм3", D(r.height) * r.length * r.width),
  };
}

void ReportRoomBlock(ReportPage& page, const ReportBlockPlace& place, const ReportRoom& room) {
  ReportTextBlock(page, place, "Помещение :", ReportRoomLines(room));
}

ReportCriteria ReportCriteriaOf(const ProjectState& s) {
  return {.roomTemperature = s.Room_Temperature,
          .supplyTemperatureK = s.Supply_TemperatureK,
          .allowedVelocity = s.Room_AllowedVelocity,
          .ratePerArea = s.Air_RatePerArea,
          .flow = s.Air_Flow,
          .changeRate = s.Air_ChangeRate,
          .allowedSoundLevel = s.Room_AllowedSoundLevel,
          .soundIncrease = s.Criteria_SoundIncrease,
          .reverberationTime = s.Criteria_ReverberationTime,
          .zoneHeight = s.Room_OccupiedZoneHeight};
}

float ReportTemperatureDifference(float roomTemperature, float supplyTemperatureK) {
  // A room at 24 °C gives 297 K, and supply air at 287 K then gives -10. Both steps round to
  // float, so a caller that repeats the sum in double may get a slightly different value.
  const float Tr = platform::ToStoredFloat(D(roomTemperature) + 273.0);
  return platform::ToStoredFloat(D(supplyTemperatureK) - Tr);
}

// The order and number of lines are fixed, since a value that cannot be shown changes its line's
// text and does not drop the line. The fourth entry has no value: it is the first half of a
// sentence that the fifth, indented line completes.
ReportLines ReportCriteriaLines(const ReportCriteria& c) {
  return {
      ShownLine("Оптимальная температура помещения : %1.1f°C", D(c.roomTemperature)),
      ShownLine("Температура приточного воздуха : %1.1f°C", D(c.supplyTemperatureK) - 273.0),
      ShownLine("Рабочая разность температур : %1.1f°C",
                D(ReportTemperatureDifference(c.roomTemperature, c.supplyTemperatureK))),
      "Допустимая скорость воздуха в",
      ShownLine("   обслуживаемой зоне : %1.2fм/с", D(c.allowedVelocity)),
      ShownLine("Требуемый воздухообмен : %1.1fл/с м2 пола", D(c.ratePerArea)),
      ShownLine("Требуемый воздухообмен в помещении : %1.0fл/с", D(c.flow)),
      ShownLine("Кратность воздухообмена : %1.1f/час", D(c.changeRate)),
      ShownLine("Уровень звукового давления : %1.0fдБ(A)", D(c.allowedSoundLevel)),
      ShownLine("Увеличение звуковой мощности : %1.0fдБ", D(c.soundIncrease)),
      ShownLine("Время отражения звука : %1.1fс", D(c.reverberationTime)),
      ShownLine("Высота обслуживаемой зоны : %1.1fм", D(c.zoneHeight)),
  };
}

void ReportCriteriaBlock(ReportPage& page, const ReportBlockPlace& place, const ReportCriteria& c) {
  ReportTextBlock(page, place, "Критерии для расчета :", ReportCriteriaLines(c));
}

void ReportPlacementBlock(ReportPage& page, const ReportBlockPlace& place,
                          const ReportLines& lines) {
  ReportTextBlock(page, place, "Размещение :", lines);
}

std::string ReportResultsHeading(bool heating) {
  return heating ? "Результаты расчета  для отопления :" : "Результаты расчета для охлаждения :";
}

void ReportResultsBlock(ReportPage& page, const ReportBlockPlace& place, std::string_view heading,
                        const ReportLines& lines) {
  ReportTextBlock(page, place, heading, lines);
}

ReportLines ReportSoundPowerLines(const sound::BandValues& lw, float lwa) {
  // The bands and the sum are tested together before any plain Format call, which has no check of
  // its own. One bad band or a bad sum therefore replaces all three lines with a single one.
  if (!sound::ShownBands(lw, lwa)) return {std::string("LW ") + kNotComputed};
  return {
      Format("LW63 = %1.0fдБ   LW125 = %1.0fдБ   LW250 = %1.0fдБ", D(lw[0]), D(lw[1]), D(lw[2])),
      Format("LW500 = %1.0fдБ   LW1000 = %1.0fдБ   LW2000 = %1.0fдБ", D(lw[3]), D(lw[4]), D(lw[5])),
      Format("LW4000 = %1.0fдБ   LW8000 = %1.0fдБ   LWA = %1.1fдБ(A)", D(lw[6]), D(lw[7]), D(lwa)),
  };
}

ReportLines ReportSoundLevelLines(float listenerHeight, const sound::BandValues& lp, float lpa,
                                  int nr) {
  // The distance line is kept even when the levels cannot be shown, so the result has two lines in
  // that case and four otherwise. The distance is checked separately from the levels.
  if (!sound::ShownBands(lp, lpa)) {
    return {ShownLine("Уровень звукового давления в помещении на расстоянии %1.1fм :",
                      D(listenerHeight)),
            std::string("Lp ") + kNotComputed};
  }
  return {
      ShownLine("Уровень звукового давления в помещении на расстоянии %1.1fм :", D(listenerHeight)),
      Format("Lp63 = %1.0fдБ   Lp125 = %1.0fдБ   Lp250 = %1.0fдБ", D(lp[0]), D(lp[1]), D(lp[2])),
      Format("Lp500 = %1.0fдБ   Lp1000 = %1.0fдБ   Lp2000 = %1.0fдБ", D(lp[3]), D(lp[4]), D(lp[5])),
      Format("Lp4000 = %1.0fдБ   Lp8000 = %1.0fдБ   LpA = %1.1fдБ(A)   NR = %d", D(lp[6]), D(lp[7]),
             D(lpa), nr),
  };
}

ReportLines ReportTwoLineSoundPower(const sound::BandValues& lw, float lwa) {
  return ReportLinesOfText(sound::PowerBandLines(lw, lwa));
}

ReportLines ReportTwoLineSoundLevel(float listenerHeight, const sound::BandValues& lp, float lpa,
                                    int nr) {
  ReportLines lines = {ShownLine("Уровень звукового давления в помещении на расстоянии %1.1fм :",
                                 D(listenerHeight))};
  // The lines own their text, so they outlive the string they were cut from, and the temporary
  // vector lives for the whole loop, which makes moving out of it valid.
  for (ReportLine& line : ReportLinesOfText(sound::PressureBandLines(lp, lpa, nr))) {
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<ReportLine> ReportSoundIncreaseLine(float soundIncrease) {
  // Written as a negated comparison so that NaN gives no line, just as zero and negative values
  // do. Infinity passes and prints as not computed.
  if (!(soundIncrease > 0)) return std::nullopt;
  return ReportLine(ShownLine(
      "Уровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ", D(soundIncrease)));
}

// Cuts the text at each line break and skips empty pieces. For "\nA\n\nB" the first piece is
// empty, A is kept, the blank line is skipped and B is taken up to the end of the text.
ReportLines ReportLinesOfText(std::string_view text) {
  ReportLines lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    if (end > 0) lines.emplace_back(std::string(text.substr(0, end)));
    // The last line may have no break after it, so end + 1 can exceed what is left, and
    // remove_prefix must not be given more than the size.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

void ReportLegendBlock(ReportPage& page, const ReportLegendPlace& place,
                       const std::vector<std::string>& symbols,
                       const std::vector<std::string>& placementSymbols) {
  const ReportColumn column(page, place.right);
  if (place.withHeading) {
    ReportHeading(page, place.x, place.headingY, "Обозначения :", place.headingFont);
  }
  // Set again because the heading, which also sets the colour, may have been left out.
  SetBlack(page);
  // Fixed places apply only to a list without placement symbols. With them the legend runs on the
  // running position even when Fixed was asked for.
  if (place.spacing == ReportLineSpacing::Fixed && placementSymbols.empty()) {
    BlockLines(page,
               {.x = place.x,
                .firstLineY = place.firstLineY,
                .lineFont = place.lineFont,
                .step = place.step,
                .spacing = ReportLineSpacing::Fixed},
               ReportLines(symbols.begin(), symbols.end()));
    return;
  }
  page.SetFontHeight(place.lineFont);
  const float x = page.KeptX(place.x);
  page.SetPosition(page.KeptY(place.firstLineY));
  bool first = true;
  // Whatever is written first stands at firstLineY and ignores its step. With no symbols that is
  // the placement heading, so no gap is left above it.
  auto write = [&](const std::string& text, double step) {
    if (first) {
      page.Text(x, page.Position(), text);
      first = false;
    } else {
      page.Line(x, step, text);
    }
  };
  for (const std::string& text : symbols) write(text, place.step);
  if (placementSymbols.empty()) return;
  write("Размещение :", place.placementStep);
  for (const std::string& text : placementSymbols) write(text, place.step);
}

// Offsets and sizes here are already multiplied by the page's width or height, unlike those of
// PrintedPlanStyle, which stay fractions.
section::SectionFrameStyle PrintedSectionStyle(const ReportPage& page) {
  const double W = page.Width(), H = page.Height();
  section::SectionFrameStyle s;
  s.fillCanvas = false;
  s.left = 0.09 * W;
  s.top = 0.2 * H;
  s.nominalWidth = 0.83 * W;
  s.heightCap = 0.32 * W;
  s.airColor = platform::colors::White;
  s.zoneFill.reset();
  s.outlinePen = {platform::colors::Gray, 4, platform::PenStyle::Solid};
  s.gridPen = {platform::colors::Gray, 3, platform::PenStyle::Solid};
  s.zonePen = {platform::colors::Maroon, 3, platform::PenStyle::Solid};
  s.numberColor = platform::colors::Black;
  s.heightNumbersX = static_cast<float>(s.left) - 0.025 * W;
  s.heightZeroDy = -0.01 * W;
  s.heightNumbersDy = -0.01 * W;
  s.lengthZeroDx = -0.005 * W;
  s.lengthNumbersDx = -0.005 * W;
  s.lengthNumbersDy = 0.005 * H;
  s.labelsDx = 0.005 * W;
  s.zoneLabelDy = -0.015 * W;
  s.mountLabelDy = -0.015 * W;
  s.mountLabelMargin = 0.2;
  s.flowLabelDy = -0.015 * H;
  // 0.5 m up to 5 m, 1 m up to 19.9 m, 2 m up to 49.9 m and 10 m beyond, grid
  // and numbers.
  s.grid = section::GridBands::TwoWalls;
  // Has to come after top and lengthNumbersDy are set, because the cap is computed from both.
  s.heightCap = PrintedSectionHeightCap(page, s, 0.32);
  return s;
}

// On a page 2000 wide and 3000 high about 731 units are free above the plan heading, so the cap of
// 0.32 W, 640, holds. On one 3000 by 2000 only about 459 are free and they replace 960. The lower
// bound of 1 keeps the cap positive when no room is left.
double PrintedSectionHeightCap(const ReportPage& page, const section::SectionFrameStyle& style,
                               double capOfWidth) {
  const double above = page.OfHeight(kReportPlanHeadingY - 0.01) - style.top -
                       style.lengthNumbersDy - page.OfWidth(kReportNumberFont);
  return std::min(capOfWidth * page.Width(), std::max(above, 1.0));
}

section::DrawnSection PrintedSectionFrame(ReportPage& page, const section::SectionInputs& in,
                                          const section::SectionFrameStyle& style) {
  SetBlack(page);
  page.SetFontHeight(kReportNumberFont);
  return section::RoomSectionFrame(page.Canvas(), in, style);
}

section::DrawnSection PrintedSectionFrame(ReportPage& page, const section::SectionInputs& in) {
  return PrintedSectionFrame(page, in, PrintedSectionStyle(page));
}

plan::PlanFrameStyle PrintedPlanStyle(const ReportPlanNumbers& numbers) {
  plan::PlanFrameStyle s;
  s.whitePicture = false;
  s.width = 0.45;
  s.heightCap = 0.27;
  s.areaColor = platform::colors::White;
  s.outlinePen = {platform::colors::Gray, 4, platform::PenStyle::Solid};
  s.gridPen = {platform::colors::Gray, 3, platform::PenStyle::Solid};
  s.numberColor = platform::colors::Black;
  s.numberFont = kReportNumberFont;
  // The caller gives a distance to the left as a positive number, while the style takes an offset,
  // hence the sign.
  s.upNumbersDx = -numbers.upNumbersDx;
  s.upZeroDy = -0.01;
  s.upNumberLift = 0.01;
  s.upWideNumberLift = numbers.liftByStep ? 0.02 : 0.01;
  s.acrossNumbersDy = 0.01;
  s.acrossNumbersDx = -0.005;
  s.storedOrigin = true;
  s.capStoredHeight = true;
  s.cappedWidthFromCap = true;
  s.areaWithoutGrid = true;
  return s;
}

plan::PlanFrame ReportPlacementView(ReportPage& page, std::string_view heading,
                                    plan::PlanExtent extent, const plan::PlanFrameStyle& style,
                                    const ReportPlanPlace& place) {
  // Drawn before the frame, so the heading appears even when the extent cannot be drawn.
  ReportHeading(page, 0.09, place.headingY, heading);
  const plan::PlanFrame f =
      PlanViewFrame(page.Canvas(), extent, {.left = 0.09, .top = place.top}, style);
  // Set after the frame so that the pen is the same for what follows, however much of the frame
  // was drawn.
  page.Canvas().pen = style.gridPen;
  return f;
}

plan::PlanFrame ReportPlacementView(ReportPage& page, std::string_view heading,
                                    plan::PlanExtent extent, const ReportPlanNumbers& numbers) {
  return ReportPlacementView(page, heading, extent, PrintedPlanStyle(numbers));
}

}  // namespace mur5::report
