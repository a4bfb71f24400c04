// The VA-8 report on a recording job of 4800 x 6800 device pixels, over the tables and the
// design of va8_test_tables.h. Places worked out by hand: a fixed line at trunc(fraction · H).
#include "design/variable/va8_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "design/report/report_test_fixture.h"
#include "design/variable/va8_test_tables.h"
#include "platform/core/recording_print_job.h"
#include "platform/testing/reference_check.h"

namespace mur5::variable::va8 {
namespace va8_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingPrintJob;

class Va8ReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteVa8TestTables(m_folder.Path());
    UseVa8TestDesign(m_state);
    m_state.Project_Name = "Зал";
  }

  RecordingPrintJob& Print() {
    RecordingPrintJob& job =
        m_services->QueuePrintJob(report::kReportTestWidth, report::kReportTestHeight);
    EXPECT_TRUE(PrintVa8Report(m_state));
    EXPECT_TRUE(job.Ended());
    EXPECT_TRUE(m_services->Messages().empty());
    EXPECT_TRUE(m_services->ErrorBoxes().empty());
    return job;
  }

  // The text at (x, y) in device pixels, or a failure.
  static void ExpectAt(const RecordingPrintJob& job, const std::string& text, int x, int y) {
    SCOPED_TRACE(text);
    for (const RecordedCall& c : job.Page().CallsOf(CallKind::Text)) {
      if (c.text == text && c.points[0] == platform::Point{x, y}) return;
    }
    ADD_FAILURE() << "not at " << x << ", " << y;
  }
  static bool Has(const RecordingPrintJob& job, const std::string& text) {
    return job.Page().FindText(text) != nullptr;
  }
};

// Cooling with the searched angle and a free jet: every block at its place.
TEST_F(Va8ReportTest, CoolingEveryBlockAtItsPlace) {
  RecordingPrintJob& job = Print();
  EXPECT_EQ(job.Title(), report::kResultReportTitle);
  ExpectAt(job, "Проект : Зал", 432, 612);
  ExpectAt(job, "Размещение диффузоров :", 432, 1156);
  ExpectAt(job, "Обозначения :", 432, 3196);
  ExpectAt(job, "Без эффекта настилания", 1536, 4828);
  ExpectAt(job, "vH1", 1598, 4416);
  ExpectAt(job, "Vol   [ м3/час ] :   Расход воздуха через диффузор", 2832, 3400);
  ExpectAt(job, "nb   [  ] :   Количество диффузоров вдоль короткой стены", 2832, 4828);
  ExpectAt(job, "Помещение :", 432, 5100);
  ExpectAt(job, "высота = 3.8м", 432, 5236);
  ExpectAt(job, "объем = 228.0м3", 432, 5535);
  ExpectAt(job, "dl = 4.00м", 432, 5848);
  ExpectAt(job, "nb = 2", 432, 6371);
  ExpectAt(job, "Критерии для расчета :", 1152, 5100);
  ExpectAt(job, "Высота обслуживаемой зоны : 1.8м", 1152, 6065);
  ExpectAt(job, "Результаты расчета для охлаждения :", 2736, 5100);
  ExpectAt(job, "Тип воздухораспределителя : VA-8 425", 2736, 5242);
  ExpectAt(job, "Расход воздуха через диффузор : Vol = 400.0л/с   ( 1440.0м3/час )", 2736, 5317);
  ExpectAt(job, "Угол поворота лопаток : Угол = 30°", 2736, 5392);
  ExpectAt(job, "Высота установки диффузора : H = 3.8м", 2736, 5467);
  ExpectAt(job, "Скорость воздуха между диффузорами : vH1 = 0.26м/с", 2736, 5542);
  ExpectAt(job, "Скорость воздуха в струе у стены на расстоянии L : vL = 0.36м/с", 2736, 5616);
  ExpectAt(job, "Потери давления в воздухораспределителе : dpt = 30.0Пa", 2736, 5691);
  ExpectAt(job, "Уровень звуковой мощности, создаваемый диффузором :", 2736, 5841);
  ExpectAt(job, "LW63 = 25дБ   LW125 = 26дБ   LW250 = 27дБ", 2736, 5916);
  ExpectAt(job, "Уровень звукового давления в помещении на расстоянии 1.8м :", 2736, 6215);
  EXPECT_FALSE(Has(job, "Длина выброса струи при отоплении определяется"));

  // The plan: 0.33 W high, so 1584 x 2640 px; the maroon outline and grid (4 + 10 + 6 lines);
  // four squares of 0.431 m, 113 px, on a black pen of width 3.
  int maroon = 0, squares = 0;
  for (const RecordedCall& c : job.Page().Calls()) {
    if (c.kind == CallKind::Line && c.pen.color == platform::Color{128, 0, 0}) {
      EXPECT_EQ(c.pen.width, 3);
      ++maroon;
    }
    if (c.kind == CallKind::Rectangle && c.pen.width == 3) {
      ++squares;
      EXPECT_EQ(c.rect.right - c.rect.left, 113);
      EXPECT_EQ(c.rect.bottom - c.rect.top, 113);
    }
  }
  EXPECT_EQ(maroon, 20);
  EXPECT_EQ(squares, 4);
  EXPECT_TRUE(air_testing::MatchesReference(job.Page().Dump(),
                                            "design/variable/testdata/va8_report_cooling.ref"));
}

// One row 9 m apart: no vH1, its row left empty, vL on its own row all the same.
// Every text on the page and clear of the others: the attached jet's long heading and sketch.
TEST_F(Va8ReportTest, LongestTextsStayOnThePageApart) {
  for (int attached : {0, 1}) {
    SCOPED_TRACE(attached);
    UseVa8TestDesign(m_state);
    report::UseLongestTexts(m_state);
    m_state.VarDiffuser_AttachedJet = attached;
    report::ExpectTextsInsideAndApart(Print().Page());
  }
}

// The symbol sketch (its box 0.45 W × 0.23 H from (0.09 W, 0.5 H), the walls 0.005 W outside):
// its caption and labels cross none of its lines, with the jet attached or free.
TEST_F(Va8ReportTest, SketchTextsCrossNoLine) {
  for (int attached : {0, 1}) {
    SCOPED_TRACE(attached);
    m_state.VarDiffuser_AttachedJet = attached;
    report::ExpectTextsClearOfLines(Print().Page(), {400, 3370, 2625, 4995});
  }
}

TEST_F(Va8ReportTest, FailingVelocitySaysWhyInItsRow) {
  m_state.VarDiffuser_nb = 1;
  m_state.VarDiffuser_dl = 9;
  RecordingPrintJob& job = Print();
  for (const RecordedCall& c : job.Page().CallsOf(CallKind::Text)) {
    EXPECT_FALSE(c.text.starts_with("Скорость воздуха между диффузорами")) << c.text;
  }
  ExpectAt(job, "vH1 не вычисляется : расстояние между диффузорами вне пределов 2 - 8м", 2736,
           5542);
  // The spacing of 9 m is read as 5 m: u 4.25 (position 6.25), row position 3.
  ExpectAt(job, "Скорость воздуха в струе у стены на расстоянии L : vL = 0.56м/с", 2736, 5616);
  // The page prints the stored spacing across (the results text stores the one along in its
  // place, which the window applies) and writes nothing.
  ExpectAt(job, "db = 3.00м", 432, 5922);
  EXPECT_EQ(m_state.VarDiffuser_db, 3);
}

// A flow beyond the size's tables: one line for both velocities and one for the sound, in
// their places; the pressure drop stays.
TEST_F(Va8ReportTest, FlowBeyondTheTablesSaysWhy) {
  m_state.VarDiffuser_SizeIndex = 3;
  m_state.VarDiffuser_FlowPerDiffuser = 2050;
  RecordingPrintJob& job = Print();
  ExpectAt(job,
           "vH1, vL не вычисляются : расход воздуха через диффузор вне пределов таблиц типоразмера",
           2736, 5542);
  ExpectAt(job,
           "Уровень звука не вычисляется : расход воздуха через диффузор вне пределов таблиц "
           "типоразмера",
           2736, 5841);
  EXPECT_TRUE(Has(job, "Потери давления в воздухораспределителе : dpt = 35.5Пa"));
}

// The 0.1 m/s limit applies to the printed value: 0.08 m/s from the table is "< 0.10м/с" for
// the free jet and 0.11 m/s for the attached one.
TEST_F(Va8ReportTest, SlowVelocityAgainstTheLimit) {
  air_testing::WriteProductDatabase(m_folder.Path(), "HM8vh1",
                                    {air_testing::RampTable("HM8425_10", 6, 9, 0.5, 0.5, 0.25),
                                     air_testing::ConstantTable("HM8425_11", 5, 9, 0.08)});
  ExpectAt(Print(), "Скорость воздуха между диффузорами : vH1 < 0.10м/с", 2736, 5542);
  m_state.VarDiffuser_AttachedJet = 1;
  ExpectAt(Print(), "Скорость воздуха между диффузорами : vH1 = 0.11м/с", 2736, 5542);
}

// The attached jet: its heading, the scaled velocities and the sketch of the ceiling outlets.
TEST_F(Va8ReportTest, AttachedJetScalesTheVelocities) {
  m_state.VarDiffuser_AttachedJet = 1;
  RecordingPrintJob& job = Print();
  ExpectAt(job, "Вычисление результатов для охлаждения : эффект настилания", 2736, 5100);
  ExpectAt(job, "Скорость воздуха между диффузорами : vH1 = 0.37м/с", 2736, 5542);
  ExpectAt(job, "Скорость воздуха в струе у стены на расстоянии L : vL = 0.51м/с", 2736, 5616);
  ExpectAt(job, "Эффект настилания", 1920, 4828);
  // The marks at fy 0.4: the label 0.05 lower, at yo + 0.44 = 0.45.
  ExpectAt(job, "vL", 432 + 2052, 3400 + 703);
}

// Heating at the set angle: the throw, the height it needs and the note under the criteria;
// a failing throw leaves its values out and says why in the place of the angle; the pressure
// drop and the sound stay.
TEST_F(Va8ReportTest, HeatingAtTheSetAngle) {
  m_state.VarDiffuser_AutoHeatAngle = 0;
  m_state.Supply_TemperatureK = 300;
  m_state.VarDiffuser_BladeAngle = 60;
  m_state.Room_OccupiedZoneHeight = 1.2f;
  RecordingPrintJob& job = Print();
  ExpectAt(job, "Результаты расчета  для отопления :", 2736, 5100);
  ExpectAt(job, "Тип воздухораспределителя :   VA-8 425", 2736, 5242);
  ExpectAt(job, "Угол поворота лопаток : Угол = 60°", 2736, 5392);
  ExpectAt(job, "Выброс диффузора : H1 = 2.0м", 2736, 5467);
  ExpectAt(job, "Высота установки диффузора : H = 3.2м", 2736, 5542);
  ExpectAt(job, "Длина выброса струи при отоплении определяется", 1152, 6140);
  ExpectAt(job, "при скорости 0.20м/с на оси струи !", 1152, 6215);

  m_state.VarDiffuser_BladeAngle = 44;
  RecordingPrintJob& failed = Print();
  ExpectAt(failed, "Тип воздухораспределителя :   VA-8 425", 2736, 5242);
  ExpectAt(failed, "Выброс диффузора не вычисляется : угол поворота лопаток вне пределов 45 - 90°",
           2736, 5392);
  EXPECT_FALSE(Has(failed, "Угол поворота лопаток : Угол = 44°"));
  ExpectAt(failed, "Потери давления в воздухораспределителе : dpt = 30.0Пa", 2736, 5691);
  ExpectAt(failed, "Уровень звуковой мощности, создаваемый диффузором :", 2736, 5841);
  ExpectAt(failed, "при скорости 0.20м/с на оси струи !", 1152, 6215);
}

// The searched angle: its angle and throw with the stored mounting height; nothing is written.
TEST_F(Va8ReportTest, HeatingWithTheSearchedAngle) {
  m_state.Supply_TemperatureK = 300;
  RecordingPrintJob& job = Print();
  ExpectAt(job, "Угол поворота лопаток : Угол = 60°", 2736, 5392);
  ExpectAt(job, "Выброс диффузора : h1 = 2.0м", 2736, 5467);
  ExpectAt(job, "Высота установки диффузора : H = 3.8м", 2736, 5542);
  EXPECT_EQ(m_state.VarDiffuser_BladeAngle, 30);
}

// Cancel computes nothing (the tables are gone and no error shows); a table that goes missing
// in the page aborts the job with the error naming the file.
TEST_F(Va8ReportTest, CancelAndMissingDatabase) {
  std::filesystem::remove(m_folder.File("HM8lp.sqlite"));
  m_services->QueuePrintCancel();
  EXPECT_FALSE(PrintVa8Report(m_state));
  EXPECT_TRUE(m_services->ErrorBoxes().empty());

  RecordingPrintJob& job =
      m_services->QueuePrintJob(report::kReportTestWidth, report::kReportTestHeight);
  EXPECT_TRUE(PrintVa8Report(m_state));
  EXPECT_TRUE(job.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("HM8lp.sqlite"), std::string::npos);
}

}  // namespace
}  // namespace va8_report_test
}  // namespace mur5::variable::va8
