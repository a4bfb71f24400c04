#include "design/report/criteria_report.h"

#include "design/report/report_page_frame.h"
#include "design/project/shown_number.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::report {
namespace {

using platform::D;

constexpr double kLeft = 0.09;
constexpr double kHeadingFont = 0.02;
constexpr double kLineFont = 0.015;
constexpr double kNoteFont = 0.013;
constexpr double kNoteY = 0.95;
constexpr double kFirstStep = 0.021;    // heading to its first line
constexpr double kStep = 0.011;         // line to line
constexpr double kDraughtStep = 0.022;  // the draught lines stand apart from the comfort lines
constexpr double kSectionStep = 0.05;   // a section's last line to the next heading

constexpr const char* kCategoryLead = "Категория в соответствии с CEN CR 1752 : ";

enum class CategoryKind { Comfort, Draught, AirQuality, Acoustics };

// The category line of a section. A stored category outside A..C (a file the program did not
// write) names no category: the line keeps its lead only.
std::string CategoryText(CategoryKind kind, int category) {
  static constexpr const char* kLetters[3] = {"A", "B", "C"};
  static constexpr const char* kComfortPd[3] = {"6", "10", "15"};
  static constexpr const char* kDraughtPd[3] = {"15", "20", "25"};
  static constexpr const char* kQualityPd[3] = {"15", "20", "30"};
  if (category < 0 || category > 2) return kCategoryLead;
  std::string text = std::string(kCategoryLead) + "Категория " + kLetters[category];
  const char* pd = nullptr;
  switch (kind) {
    case CategoryKind::Comfort:
      pd = kComfortPd[category];
      break;
    case CategoryKind::Draught:
      pd = kDraughtPd[category];
      break;
    case CategoryKind::AirQuality:
      pd = kQualityPd[category];
      break;
    case CategoryKind::Acoustics:
      return text;
  }
  return text + " ( PD < " + pd + "% )";
}

CriteriaReportSection ComfortSection(const ProjectState& s) {
  return {
      "Условия теплового комфорта ( CEN CR 1752 - 11. ноябрь 1998 ) :",
      {
          {kFirstStep, ShownLine("Одежда = %1.2fclo", D(s.Criteria_Clothing))},
          {kStep, ShownLine("Физическая активность = %1.1fmet", D(s.Criteria_Metabolism))},
          {kStep, ShownLine("Внешняя работа = %1.1fmet", D(s.Criteria_ExternalWork))},
          {kStep, ShownLine("Подвижность воздуха = %1.1fм/с", D(s.Criteria_RelativeVelocity))},
          {kStep, ShownLine("Относительная влажность воздуха = %1.0f%%", D(s.Criteria_Humidity))},
          {kStep, CategoryText(CategoryKind::Comfort, s.Criteria_ComfortCategory)},
          // The "O" of "Oптимальная" is Latin, as the program has always printed it.
          {kStep, ShownLine("Oптимальная температура воздуха = %1.1f°C", D(s.Room_Temperature))},
          {kStep,
           ShownLine("Допустимая разность температур = %1.1f°C", D(s.Criteria_TemperatureBand))},
          {kDraughtStep,
           ShownLine("Локальная температура воздуха = %1.1f°C", D(s.Criteria_LocalTemperature))},
          {kStep,
           ShownLine("Локальная интенсивность турбулентности = %1.0f%%", D(s.Criteria_Turbulence))},
          {kStep, CategoryText(CategoryKind::Draught, s.Criteria_DraughtCategory)},
          {kStep, ShownLine("Максимальная скорость воздуха в струе = %1.2fм/с",
                            D(s.Room_AllowedVelocity))},
      }};
}

CriteriaReportSection AirQualitySection(const ProjectState& s) {
  return {
      "Ощутимое качество воздуха ( CEN CR 1752 - 11. ноябрь 1998 ) :",
      {
          {kFirstStep,
           ShownLine("Плотность заполнения = %1.2fчел/м2 пола", D(s.Criteria_Occupancy))},
          {kStep, ShownLine("Удельная интенсивность запахов от людей = %1.2folf/м2 пола",
                            D(s.Criteria_PeopleOlf))},
          {kStep, ShownLine("Удельная интенсивность запахов от здания = %1.2folf/м2 пола",
                            D(s.Criteria_BuildingOlf))},
          {kStep,
           ShownLine("Удельная интенсивность запахов = %1.2folf/м2 пола", D(s.Criteria_TotalOlf))},
          {kStep, ShownLine("Удельный расход воздуха = %1.1fл/с olf", D(s.Criteria_RatePerOlf))},
          {kStep,
           ShownLine("Требуемое качество воздуха = %1.1fdecipol", D(s.Criteria_DesiredQuality))},
          {kStep,
           ShownLine("качество приточного воздуха = %1.1fdecipol", D(s.Criteria_OutdoorQuality))},
          {kStep,
           ShownLine("Эффективность вентиляции = %1.1f", D(s.Criteria_QualityEffectiveness))},
          {kStep, CategoryText(CategoryKind::AirQuality, s.Criteria_QualityCategory)},
          {kStep, ShownLine("Удельный воздухообмен для комфорта = %1.1fл/с м2 пола",
                            D(s.Air_RateQuality))},
      }};
}

CriteriaReportSection Co2Section(const ProjectState& s) {
  return {
      "Качество воздуха - CO2 ( CEN CR 1752 - 11. ноябрь 1998 ) :",
      {
          {kFirstStep,
           ShownLine("Плотность заполнения = %1.2fчел/м2 пола", D(s.Criteria_CO2Occupancy))},
          {kStep,
           ShownLine("Выделение CO2 одним человеком = %1.0fл/час чел", D(s.Criteria_CO2PerPerson))},
          {kStep,
           ShownLine("Предельно допустимое значение CO2 = %1.0fppm", D(s.Criteria_CO2Limit))},
          {kStep,
           ShownLine("Концентрация  CO2 в приточном воздухе = %1.0fppm", D(s.Criteria_CO2Outdoor))},
          {kStep, ShownLine("Эффективность вентиляции = %1.1f", D(s.Criteria_CO2Effectiveness))},
          // The CO2 section names its category as the air quality section does.
          {kStep, CategoryText(CategoryKind::AirQuality, s.Criteria_CO2Category)},
          {kStep, ShownLine("Удельный воздухообмен по качеству воздуха = %1.1fl/s m2 пола",
                            D(s.Air_RateCO2))},
      }};
}

CriteriaReportSection HeatSection(const ProjectState& s) {
  return {
      "Расчет на удаление избыточной теплоты ( CEN CR 1752 - 11. ноябрь 1998 ) :",
      {
          {kFirstStep,
           ShownLine("Удельные теплоизбытки = %1.0fВт/м2 пола", D(s.Criteria_HeatGains))},
          {kStep, ShownLine("Температура приточного воздуха = %1.1f°C",
                            D(s.Criteria_HeatSupplyTemperature))},
          // The optimal room temperature, not the one the heat page computed with.
          {kStep, ShownLine("Oптимальная температура воздуха = %1.1f°C", D(s.Room_Temperature))},
          {kStep,
           ShownLine("Удельный воздухообмен из условия теплового комфорта = %1.1fл/с м2 пола",
                     D(s.Air_RateHeat))},
      }};
}

CriteriaReportSection AcousticsSection(const ProjectState& s) {
  return {
      "Акустические требования ( CEN CR 1752 - 11. ноябрь 1998 ) :",
      {
          {kFirstStep, CategoryText(CategoryKind::Acoustics, s.Criteria_AcousticCategory)},
          {kStep, ShownLine("Средневзвешенный уровень звукового давления = %1.0fдБ(A)",
                            D(s.Room_AllowedSoundLevel))},
          {kStep, ShownLine("Увеличение звуковой мощности = %1.0fдБ", D(s.Criteria_SoundIncrease))},
          {kStep, ShownLine("Время отражения звука = %1.1fс", D(s.Criteria_ReverberationTime))},
      }};
}

constexpr const char* kAcousticsNote =
    "Время отражения звука определено согласно практического руководства VDI 2081 "
    "(Генерирование и снижение шума в системах кондиционирования воздуха).";

}  // namespace

std::vector<CriteriaReportSection> CriteriaReportSections(const ProjectState& s) {
  std::vector<CriteriaReportSection> sections;
  if (s.Room_Temperature > 0) sections.push_back(ComfortSection(s));
  if (s.Air_RateQuality > 0) sections.push_back(AirQualitySection(s));
  if (s.Air_RateCO2 > 0) sections.push_back(Co2Section(s));
  if (s.Air_RateHeat > 0) sections.push_back(HeatSection(s));
  if (s.Room_AllowedSoundLevel > 0) sections.push_back(AcousticsSection(s));
  return sections;
}

void DrawCriteriaReport(ReportPage& page, const ProjectState& state) {
  const float x = page.KeptX(kLeft);
  for (const CriteriaReportSection& section : CriteriaReportSections(state)) {
    page.SetFontHeight(kHeadingFont);
    page.Text(x, page.Position(), section.heading);
    page.SetFontHeight(kLineFont);
    for (const CriteriaReportLine& line : section.lines) page.Line(x, line.step, line.text);
    page.Advance(kSectionStep);
  }
  if (state.Room_AllowedSoundLevel > 0) {
    page.SetFontHeight(kNoteFont);
    page.Text(x, page.OfHeight(kNoteY), kAcousticsNote);
  }
}

void PrintCriteriaReport(const ProjectState& state) {
  PrintReport(state, ReportFrame{.title = kCriteriaReportTitle, .layout = ReportLayout::Criteria},
              [&state](ReportPage& page) -> platform::Result<void> {
                DrawCriteriaReport(page, state);
                return {};
              });
}

}  // namespace mur5::report
