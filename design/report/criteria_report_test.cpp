// The design criteria report on a recording job of 4800 x 6800 device pixels. The places are
// the running position's: a heading, its first line 0.021 H below, further lines 0.011 H apart
// (the draught lines 0.022 H below the comfort lines), 0.05 H to the next heading; the pixels
// below were worked out by hand from those steps, each advance rounded to a 32-bit float.
#include "design/report/criteria_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/report/report_test_fixture.h"
#include "platform/testing/reference_check.h"

namespace mur5::report {
namespace criteria_report_test {
namespace {

using platform::RecordingPrintJob;

constexpr int kW = kReportTestWidth;
constexpr int kH = kReportTestHeight;

class CriteriaReportTest : public report::ReportTest {
 protected:
  RecordingPrintJob& Print() {
    RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
    PrintCriteriaReport(m_state);
    EXPECT_TRUE(job.Ended());
    EXPECT_TRUE(m_services->ErrorBoxes().empty());
    return job;
  }

  // The y of the text, -1 when it was not drawn.
  static int YOf(const RecordingPrintJob& job, const std::string& text) {
    const platform::RecordedCall* call = job.Page().FindText(text);
    return call != nullptr ? call->points[0].y : -1;
  }

  // Every criteria field set, each section's result greater than 0.
  void FillEverySection() {
    ResetToNew(m_state);
    m_state.Project_Name = "Офис 12";
    m_state.Criteria_Clothing = 0.5f;
    m_state.Criteria_Metabolism = 1.2f;
    m_state.Criteria_ExternalWork = 0;
    m_state.Criteria_RelativeVelocity = 0.1f;
    m_state.Criteria_Humidity = 50;
    m_state.Criteria_ComfortCategory = 0;
    m_state.Room_Temperature = 24.5f;
    m_state.Criteria_TemperatureBand = 1.0f;
    m_state.Criteria_LocalTemperature = 23.0f;
    m_state.Criteria_Turbulence = 40;
    m_state.Criteria_DraughtCategory = 2;
    m_state.Room_AllowedVelocity = 0.18f;
    m_state.Criteria_Occupancy = 0.07f;
    m_state.Criteria_PeopleOlf = 0.07f;
    m_state.Criteria_BuildingOlf = 0.1f;
    m_state.Criteria_TotalOlf = 0.17f;
    m_state.Criteria_RatePerOlf = 10.0f;
    m_state.Criteria_DesiredQuality = 1.4f;
    m_state.Criteria_OutdoorQuality = 0.1f;
    m_state.Criteria_QualityEffectiveness = 1.0f;
    m_state.Criteria_QualityCategory = 1;
    m_state.Air_RateQuality = 1.7f;
    m_state.Criteria_CO2Occupancy = 0.07f;
    m_state.Criteria_CO2PerPerson = 19;
    m_state.Criteria_CO2Limit = 800;
    m_state.Criteria_CO2Outdoor = 350;
    m_state.Criteria_CO2Effectiveness = 1.0f;
    m_state.Criteria_CO2Category = 2;
    m_state.Air_RateCO2 = 0.8f;
    m_state.Criteria_HeatGains = 40;
    m_state.Criteria_HeatSupplyTemperature = 16;
    m_state.Criteria_HeatRoomTemperature = 26;  // not printed: the heat lines show 24.5
    m_state.Air_RateHeat = 5.5f;
    m_state.Criteria_AcousticCategory = 0;
    m_state.Room_AllowedSoundLevel = 30;
    m_state.Criteria_SoundIncrease = 3;
    m_state.Criteria_ReverberationTime = 0.8f;
  }
};

constexpr const char* kComfortHeading =
    "Условия теплового комфорта ( CEN CR 1752 - 11. ноябрь 1998 ) :";
constexpr const char* kQualityHeading =
    "Ощутимое качество воздуха ( CEN CR 1752 - 11. ноябрь 1998 ) :";
constexpr const char* kCo2Heading = "Качество воздуха - CO2 ( CEN CR 1752 - 11. ноябрь 1998 ) :";
constexpr const char* kHeatHeading =
    "Расчет на удаление избыточной теплоты ( CEN CR 1752 - 11. ноябрь 1998 ) :";
constexpr const char* kAcousticsHeading =
    "Акустические требования ( CEN CR 1752 - 11. ноябрь 1998 ) :";
constexpr const char* kNote =
    "Время отражения звука определено согласно практического руководства VDI 2081 "
    "(Генерирование и снижение шума в системах кондиционирования воздуха).";

TEST_F(CriteriaReportTest, BeforeAnyProjectOnlyTheFrameIsPrinted) {
  RecordingPrintJob& job = Print();
  EXPECT_EQ(job.Page().Texts(),
            (std::vector<std::string>{kCriteriaReportTitle, kProgramTitle,
                                      "Данные о проекте :", "Проект : ", "Пользователь : ",
                                      "Объект : ", "Проектировщик : ", "Информация : "}));
}

// After New: the comfort section (22.0 °C, 0.20 m/s, both categories B) and the acoustics
// section (B, 35 dB(A), 1.0 s) with the note; the acoustics heading takes the place the air
// quality heading has on a full page.
TEST_F(CriteriaReportTest, AfterNewComfortAndAcousticsArePrinted) {
  ResetToNew(m_state);
  RecordingPrintJob& job = Print();
  EXPECT_EQ(YOf(job, kComfortHeading), 1462);
  EXPECT_EQ(YOf(job, kAcousticsHeading), 2842);
  EXPECT_EQ(YOf(job, kQualityHeading), -1);
  EXPECT_EQ(YOf(job, "Oптимальная температура воздуха = 22.0°C"), 2053);
  EXPECT_EQ(YOf(job, "Максимальная скорость воздуха в струе = 0.20м/с"), 2502);
  EXPECT_EQ(YOf(job, "Категория в соответствии с CEN CR 1752 : Категория B ( PD < 10% )"), 1978);
  EXPECT_EQ(YOf(job, "Категория в соответствии с CEN CR 1752 : Категория B ( PD < 20% )"), 2427);
  EXPECT_EQ(YOf(job, "Категория в соответствии с CEN CR 1752 : Категория B"), 2985);
  EXPECT_EQ(YOf(job, "Средневзвешенный уровень звукового давления = 35дБ(A)"), 3060);
  EXPECT_EQ(YOf(job, "Время отражения звука = 1.0с"), 3209);
  EXPECT_EQ(YOf(job, kNote), 6460);
  EXPECT_TRUE(air_testing::MatchesReference(job.Page().Dump(),
                                            "design/report/testdata/criteria_report_new.ref"));
}

TEST_F(CriteriaReportTest, EverySectionInItsPlace) {
  FillEverySection();
  RecordingPrintJob& job = Print();
  struct Place {
    int line;
    std::string text;
    int y, height;
  } places[] = {
      {__LINE__, kComfortHeading, 1462, 96},
      {__LINE__, "Одежда = 0.50clo", 1604, 72},
      {__LINE__, "Относительная влажность воздуха = 50%", 1904, 72},
      {__LINE__, "Категория в соответствии с CEN CR 1752 : Категория A ( PD < 6% )", 1978, 72},
      {__LINE__, "Oптимальная температура воздуха = 24.5°C", 2053, 72},
      {__LINE__, "Локальная температура воздуха = 23.0°C", 2278, 72},
      {__LINE__, "Локальная интенсивность турбулентности = 40%", 2352, 72},
      {__LINE__, "Категория в соответствии с CEN CR 1752 : Категория C ( PD < 25% )", 2427, 72},
      {__LINE__, kQualityHeading, 2842, 96},
      {__LINE__, "Удельный воздухообмен для комфорта = 1.7л/с м2 пола", 3658, 72},
      {__LINE__, kCo2Heading, 3998, 96},
      {__LINE__, "Концентрация  CO2 в приточном воздухе = 350ppm", 4365, 72},
      {__LINE__, "Категория в соответствии с CEN CR 1752 : Категория C ( PD < 30% )", 4515, 72},
      {__LINE__, "Удельный воздухообмен по качеству воздуха = 0.8l/s m2 пола", 4590, 72},
      {__LINE__, kHeatHeading, 4930, 96},
      {__LINE__, "Удельный воздухообмен из условия теплового комфорта = 5.5л/с м2 пола", 5297, 72},
      {__LINE__, kAcousticsHeading, 5637, 96},
      {__LINE__, "Время отражения звука = 0.8с", 6004, 72},
      {__LINE__, kNote, 6460, 59},  // set smaller to end at the printable width
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.line);
    const platform::RecordedCall* call = job.Page().FindText(p.text);
    ASSERT_NE(call, nullptr) << p.text;
    EXPECT_EQ(call->points[0], (platform::Point{432, p.y}));
    EXPECT_EQ(call->fontHeight, p.height);
  }
  // The heat section prints the optimal room temperature, not the heat page's own.
  EXPECT_EQ(job.Page().FindText("Oптимальная температура воздуха = 26.0°C"), nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(job.Page().Dump(),
                                            "design/report/testdata/criteria_report_full.ref"));
}

TEST_F(CriteriaReportTest, SectionsArePrintedOnlyWhenTheirResultIsPositive) {
  struct Case {
    int line;
    float temperature, quality, co2, heat, sound;
    std::vector<std::string> headings;
  } cases[] = {
      {__LINE__, 0, 0, 0, 0, 40, {kAcousticsHeading}},
      // A heat removal rate that came out negative leaves its section out.
      {__LINE__, 22, 0, 0, -3.2f, 0, {kComfortHeading}},
      {__LINE__, -1, 1.5f, 0.5f, 2, 0, {kQualityHeading, kCo2Heading, kHeatHeading}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Room_Temperature = c.temperature;
    m_state.Air_RateQuality = c.quality;
    m_state.Air_RateCO2 = c.co2;
    m_state.Air_RateHeat = c.heat;
    m_state.Room_AllowedSoundLevel = c.sound;
    std::vector<std::string> headings;
    for (const CriteriaReportSection& s : CriteriaReportSections(m_state)) {
      headings.push_back(s.heading);
    }
    EXPECT_EQ(headings, c.headings);
  }
  // Only the acoustics: its heading right under the project block, its first line 0.021 H on.
  m_state = ProjectState{};
  m_state.Room_AllowedSoundLevel = 40;
  RecordingPrintJob& acoustics = Print();
  EXPECT_EQ(YOf(acoustics, kAcousticsHeading), 1462);
  EXPECT_EQ(YOf(acoustics, "Категория в соответствии с CEN CR 1752 : Категория A"), 1604);
  EXPECT_EQ(YOf(acoustics, kNote), 6460);
}

// A category outside A..C (a project file the program did not write) names no category.
TEST_F(CriteriaReportTest, UnknownCategoryPrintsTheLeadOnly) {
  m_state.Room_AllowedSoundLevel = 35;
  m_state.Criteria_AcousticCategory = 7;
  const auto sections = CriteriaReportSections(m_state);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].lines[0].text, "Категория в соответствии с CEN CR 1752 : ");
}

TEST_F(CriteriaReportTest, CancelPrintsNothing) {
  ResetToNew(m_state);
  m_services->QueuePrintCancel();
  PrintCriteriaReport(m_state);
  EXPECT_EQ(m_services->PrintDialogs(), 1);
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

}  // namespace
}  // namespace criteria_report_test
}  // namespace mur5::report
