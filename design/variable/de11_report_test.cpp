// The DE-11 / ZA-11VA report on a recording job of 4800 x 6800 device pixels, on the tables of
// de11_test_tables.h. The places were worked out by hand from the fractions of the page: fixed
// lines at trunc(fraction · H), running lines on the 32-bit float position 0.011 H apart.
#include "design/variable/de11_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/report/report_test_fixture.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/de11_test_tables.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace mur5::variable {
namespace de11_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingPrintJob;
using Texts = std::vector<std::string>;

class De11ReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteDe11Tables(m_folder.Path());
    m_state = De11Design();
    m_state.Project_Name = "Офис";
  }

  RecordingPrintJob& Print() {
    RecordingPrintJob& job =
        m_services->QueuePrintJob(report::kReportTestWidth, report::kReportTestHeight);
    PrintDe11Report(m_state);
    return job;
  }

  // The texts in the results column (x 0.58 W, from 0.75 H down).
  static Texts ResultTexts(const RecordingPrintJob& job) {
    Texts texts;
    for (const RecordedCall& c : job.Page().CallsOf(CallKind::Text)) {
      if (c.points[0].x == 2784 && c.points[0].y >= 5100) texts.push_back(c.text);
    }
    return texts;
  }
  static std::optional<RecordedCall> TextAt(const RecordingPrintJob& job, const std::string& text,
                                            int x) {
    for (const RecordedCall& c : job.Page().CallsOf(CallKind::Text)) {
      if (c.text == text && c.points[0].x == x) return c;
    }
    return std::nullopt;
  }
};

TEST_F(De11ReportTest, EveryBlockAtItsPlace) {
  RecordingPrintJob& job = Print();
  ASSERT_TRUE(job.Ended());
  EXPECT_EQ(job.Title(), report::kResultReportTitle);
  EXPECT_TRUE(m_services->Messages().empty());
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
  const std::vector<RecordedCall> texts = job.Page().CallsOf(CallKind::Text);
  struct At {
    std::string text;
    int x, y, height;
  };
  for (const At& at : std::vector<At>{
           {"Расчет воздухораспределения", 432, 136, 187},
           {"Проект : Офис", 432, 612, 72},
           {"Размещение диффузоров :", 432, 1156, 96},
           // The plan 2640 x 1584 at (432, 1360): numbers 0.025 W left and 0.005 H below.
           {"0", 312, 2896, 81},
           {"1", 312, 2612, 81},
           {"6", 312, 1292, 81},
           {"0", 408, 2978, 81},
           {"10", 3048, 2978, 81},
           {"Обозначения :", 432, 3196, 96},
           {"Без эффекта настилания", 1536, 4828, 93},  // fitted inside the wall
           {"минимум 300мм", 518, 3525, 81},
           {"Vol   [ м3/час ] :   Расход воздуха через диффузор", 2832, 3400, 57},
           {"Угол   [ ° ] :   Угол поворота лопаток ( Угол=0° - закрыто )", 2832, 4012, 57},
           {"Размещение :", 2832, 4148, 57},
           {"db   [ м ] :   Расстояние между решетками по ширине помещения", 2832, 4692, 57},
           {"Помещение :", 432, 5100, 96},
           {"длина = 10.0м", 432, 5242, 67},
           {"объем = 240.0м3", 432, 5542, 67},
           {"Размещение :", 432, 5712, 96},
           {"X1 = 2.50м", 432, 5848, 67},
           {"db = 0.00м", 432, 6371, 67},
           {"Критерии для расчета :", 1152, 5100, 96},
           {"Высота обслуживаемой зоны : 1.8м", 1152, 6065, 67},
           {"Результаты расчета для охлаждения :", 2784, 5100, 96},
           {"Тип воздухораспределителя : DE-11 315", 2784, 5242, 67},
       }) {
    SCOPED_TRACE(at.text);
    // Of several texts alike at one x ("0" on both axes), the one at the place.
    const RecordedCall* call = nullptr;
    for (const RecordedCall& c : texts) {
      if (c.text == at.text && c.points[0].x == at.x &&
          (call == nullptr || c.points[0].y == at.y)) {
        call = &c;
      }
    }
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->points[0], (platform::Point{at.x, at.y}));
    EXPECT_EQ(call->fontHeight, at.height);
  }
  // Two diffusers 0.48 m across at 264 px/m, centres (1092, 2152) and (2412, 2152), pen 3.
  std::vector<platform::Rect> circles;
  for (const RecordedCall& c : job.Page().CallsOf(CallKind::Ellipse)) {
    EXPECT_EQ(c.pen.width, 3);
    circles.push_back(c.rect);
  }
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0], (platform::Rect{1028, 2088, 1155, 2215}));
  EXPECT_EQ(circles[1], (platform::Rect{2348, 2088, 2475, 2215}));
  // The results run 0.011 H apart, the sound block 0.022 H below the pressure drop.
  const std::optional<RecordedCall> dpt =
      TextAt(job, "Потери давления в воздухораспределителе : dpt = 12.3Пa", 2784);
  ASSERT_TRUE(dpt.has_value());
  EXPECT_EQ(dpt->points[0].y, 5766);  // 5242.8 + 7 · 74.8
  const std::optional<RecordedCall> power =
      TextAt(job, "Уровень звуковой мощности, создаваемый диффузором :", 2784);
  ASSERT_TRUE(power.has_value());
  EXPECT_EQ(power->points[0].y, 5915);  // the float position just under 5916
  EXPECT_TRUE(air_testing::MatchesReference(job.Page().Dump(),
                                            "design/variable/testdata/report_cooling.ref"));
}

// The lines of each variant under its heading, with the pressure drop and the sound after them.
TEST_F(De11ReportTest, ResultLinesOfEachVariant) {
  const std::string kVol = "Расход воздуха через диффузор : Vol = 195.0л/с   ( 702.0м3/час )";
  const std::string kA = "Площадь живого сечения диффузора : Aeff = 0.078м2";
  const std::string kV = "Скорость воздуха в живом сечении : veff = 2.50м/с";
  const std::string kHm = "Высота установки диффузора : H = 3.2м";
  const std::string kHr = "Высота установки диффузора : H = 4.0м";
  const std::string kDe = "Тип воздухораспределителя : DE-11 315";
  const std::string kZa = "Тип воздухораспределителя : ZA-11VA 315";
  const auto angle = [](int a) {
    return "Угол поворота лопаток : Угол = " + std::to_string(a) + "°";
  };
  struct Case {
    int line;
    int type;
    float dtz;
    std::function<void(ProjectState&)> set;
    Texts texts;  // heading and lines, without the pressure drop and the sound
  };
  const auto none = [](ProjectState&) {};
  const auto attached = [](ProjectState& s) { s.VarDiffuser_AttachedJet = 1; };
  const auto fixed = [](ProjectState& s) { s.VarDiffuser_FixedAngle = 1; };
  const Case cases[] = {
      {__LINE__,
       0,
       -6,
       attached,
       {"Результаты для охлаждения : Эффект настилания", kDe, kVol, kA, kV, kHr, angle(40),
        "Выброс диффузора : h1 = 1.4м"}},
      {__LINE__,
       0,
       6,
       none,
       {"Результаты расчета  для отопления :", kDe, kVol, kA, kV, kHm, angle(49),
        "Выброс диффузора : h1 = 1.4м"}},
      // No angle down to 45° within H1: the routine's 45° is not printed.
      {__LINE__,
       0,
       6,
       [](ProjectState& s) { s.VarDiffuser_MountHeight = 2.5f; },
       {"Результаты расчета  для отопления :", kDe, kVol, kA, kV,
        "Высота установки диффузора : H = 2.5м"}},
      {__LINE__,
       0,
       -6,
       none,
       {"Результаты расчета для охлаждения :", kDe, kVol, kA, kV, kHm, angle(38),
        "Выброс диффузора : h1 = 1.4м"}},
      {__LINE__,
       0,
       6,
       [](ProjectState& s) {
         s.VarDiffuser_FixedAngle = 1;
         s.VarDiffuser_BladeAngle = 60;
       },
       {"Результаты расчета  для отопления :", kDe, kVol, kA, kV, kHm, angle(60),
        "Выброс диффузора : h1 = 2.0м"}},
      {__LINE__,
       0,
       -6,
       fixed,
       {"Результаты расчета для охлаждения :", kDe, kVol, kA, kV, kHm, angle(40),
        "Выброс диффузора : h1 = 1.5м"}},
      {__LINE__,
       1,
       -6,
       attached,
       {"Результаты для охлаждения : Эффект настилания", kZa, "Начальный угол : 30°",
        "Количество металлических шайб : 0", kVol, kA, kV, kHr, angle(40),
        "Выброс диффузора : h1 = 1.4м"}},
      {__LINE__,
       1,
       6,
       [](ProjectState& s) {
         s.VarDiffuser_FixedWashers = 1;
         s.VarDiffuser_WasherCount = 2;
         s.VarDiffuser_BladeAngle = 70;
       },
       {"Результаты расчета для отопления :", kZa, kVol, kA, kV, kHm,
        "Количество металлических шайб : mr = 2", angle(70), "Выброс диффузора : h1 = 2.5м"}},
      {__LINE__,
       1,
       6,
       [](ProjectState& s) { s.VarDiffuser_MountHeight = 4.5f; },
       {"Результаты расчета для отопления :", kZa, kVol, kA, kV,
        "Высота установки диффузора : H = 4.5м", "Количество металлических шайб : mr = 3",
        angle(75), "Выброс диффузора : h1 = 2.6м"}},
      // The washer search fails: the lines up to H and why nothing follows.
      {__LINE__,
       1,
       6,
       none,
       {"Результаты расчета для отопления :", kZa, kVol, kA, kV, kHm,
        "Не найдено решение для заданных условий."}},
      {__LINE__,
       1,
       -6,
       [](ProjectState& s) {
         s.VarDiffuser_FixedInitialAngle = 1;
         s.VarDiffuser_InitialAngle = 35;
         s.VarDiffuser_BladeAngle = 44;
       },
       {"Результаты расчета для охлаждения :", kZa, kVol, kA, kV, kHm, "Начальный угол : 35°",
        angle(44), "Выброс диффузора : h1 = 1.7м"}},
      {__LINE__,
       1,
       -6,
       none,
       {"Результаты расчета для охлаждения :", kZa, kVol, kA, kV, kHm, "Начальный угол : 38°",
        angle(38), "Выброс диффузора : h1 = 1.4м"}},
      // 30° already throws into the occupied zone: no start angle to print.
      {__LINE__,
       1,
       -6,
       [](ProjectState& s) { s.VarDiffuser_MountHeight = 2.5f; },
       {"Результаты расчета для охлаждения :", kZa, kVol, kA, kV,
        "Высота установки диффузора : H = 2.5м"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state = De11Design(c.type, c.dtz);
    c.set(m_state);
    const ProjectState before = m_state;
    RecordingPrintJob& job = Print();
    ASSERT_TRUE(job.Ended());
    Texts texts = ResultTexts(job);
    ASSERT_GE(texts.size(), 9u);
    EXPECT_EQ(texts[texts.size() - 9], "Потери давления в воздухораспределителе : dpt = 12.3Пa");
    texts.resize(texts.size() - 9);
    EXPECT_EQ(texts, c.texts);
    // The report writes nothing back, whatever it found.
    EXPECT_EQ(m_state.VarDiffuser_BladeAngle, before.VarDiffuser_BladeAngle);
    EXPECT_EQ(m_state.VarDiffuser_WasherCount, before.VarDiffuser_WasherCount);
    EXPECT_TRUE(m_services->Messages().empty());
  }
}

// Heating: the note under the criteria. With the jet attached there are no results, and the
// pressure drop and the sound stand where they would be instead of running off the page.
TEST_F(De11ReportTest, AttachedJetWhileHeatingKeepsTheAcousticsOnThePage) {
  m_state = De11Design(0, 6);
  m_state.VarDiffuser_AttachedJet = 1;
  RecordingPrintJob& job = Print();
  ASSERT_TRUE(job.Ended());
  const std::optional<RecordedCall> note =
      TextAt(job, "Длина выброса струи при отоплении определяется", 1152);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->points[0].y, 6215);  // 0.892 H + 0.022 H
  EXPECT_TRUE(TextAt(job, "при скорости 0.20м/с на оси струи !", 1152).has_value());
  const Texts texts = ResultTexts(job);
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0], "Потери давления в воздухораспределителе : dpt = 12.3Пa");
  EXPECT_EQ(job.Page().FindText("Результаты расчета  для отопления :"), nullptr);
  const std::optional<RecordedCall> dpt = TextAt(job, texts[0], 2784);
  ASSERT_TRUE(dpt.has_value());
  EXPECT_EQ(dpt->points[0].y, 5242);
  const std::optional<RecordedCall> last = TextAt(job, texts[8], 2784);
  ASSERT_TRUE(last.has_value());
  EXPECT_LT(last->points[0].y, static_cast<int>(0.98 * report::kReportTestHeight));
  // The sketch of the attached jet.
  EXPECT_TRUE(TextAt(job, "Эффект настилания", 1680).has_value());
  EXPECT_EQ(job.Page().FindText("минимум 300мм"), nullptr);
  // Cooling prints no note.
  m_state = De11Design(0, 0);
  RecordingPrintJob& cool = Print();
  EXPECT_EQ(cool.Page().FindText("при скорости 0.20м/с на оси струи !"), nullptr);
  EXPECT_NE(cool.Page().FindText("Результаты расчета для охлаждения :"), nullptr);
}

// Every text on the page and a blank clear of the others: DE-11 and ZA-11VA, cooling and
// heating, free and attached. The room block of the 100 × 100 m room ("площадь пола =
// 10000.0м2") used to end on the criteria column's first letter.
TEST_F(De11ReportTest, LongestTextsStayOnThePageApart) {
  for (int type : {mur5::variable::kVarDe11, mur5::variable::kVarZa11va}) {
    for (float dtz : {-6.0f, 6.0f}) {
      for (int attached : {0, 1}) {
        SCOPED_TRACE(testing::Message() << type << " " << dtz << " " << attached);
        m_state = De11Design(type, dtz);
        report::UseLongestTexts(m_state);
        m_state.VarDiffuser_AttachedJet = attached;
        report::ExpectTextsInsideAndApart(Print().Page());
      }
    }
  }
}

// A thermostat that turns the blades below the heating angles: no washer count gives the throw,
// and the page says so instead of ending at the heading lines.
TEST_F(De11ReportTest, AThermostatBelowTheHeatingAnglesSaysNoCountFits) {
  air_testing::WriteProductDatabase(m_folder.Path(), "UB11nx",
                                    {air_testing::ConstantTable("UB11nx", 21, 5, 40)});
  m_state = De11Design(1, 6);
  const Texts texts = ResultTexts(Print());
  ASSERT_GE(texts.size(), 7u);
  EXPECT_EQ(texts[6], "Не найдено решение для заданных условий.");
}

// The pressure drop and the sound belong to the angle the page prints: a searched angle gives
// the same acoustics as that angle set by hand. Pressure drop 10 Pa + 1 Pa per angle field,
// sound 40 dB + 2 dB per field, so that each angle reads its own values.
TEST_F(De11ReportTest, AcousticsAtThePrintedAngle) {
  air_testing::WriteProductDatabase(m_folder.Path(), "UB11dpt",
                                    {air_testing::RampTable("UB11315_7", 12, 7, 10, 0, 1)});
  air_testing::WriteProductDatabase(m_folder.Path(), "UB11lp",
                                    {air_testing::RampTable("UB11315_8", 12, 7, 40, 0, 2),
                                     air_testing::ConstantTable("UB11315_9", 5, 8, 0)});
  struct Case {
    int line;
    int type;
    float dtz;
    std::function<void(ProjectState&)> searched;
    std::function<void(ProjectState&)> set;  // the same design with the found values set
    const char* dpt;
  };
  const Case cases[] = {
      {__LINE__, 0, -6, [](ProjectState&) {},
       [](ProjectState& s) {
         s.VarDiffuser_FixedAngle = 1;
         s.VarDiffuser_BladeAngle = 38;
       },
       "11.6"},
      {__LINE__, 0, 6, [](ProjectState&) {},
       [](ProjectState& s) {
         s.VarDiffuser_FixedAngle = 1;
         s.VarDiffuser_BladeAngle = 49;
       },
       "13.8"},
      {__LINE__, 1, -6, [](ProjectState&) {},
       [](ProjectState& s) {
         s.VarDiffuser_FixedInitialAngle = 1;
         s.VarDiffuser_InitialAngle = 38;
         s.VarDiffuser_BladeAngle = 38;
       },
       "11.6"},
      {__LINE__, 1, 6, [](ProjectState& s) { s.VarDiffuser_MountHeight = 4.5f; },
       [](ProjectState& s) {
         s.VarDiffuser_MountHeight = 4.5f;
         s.VarDiffuser_FixedWashers = 1;
         s.VarDiffuser_WasherCount = 3;
         s.VarDiffuser_BladeAngle = 75;
       },
       "15.5"},
  };
  const auto acoustics = [](const Texts& texts) {
    EXPECT_GE(texts.size(), 9u);
    return texts.size() < 9 ? Texts{} : Texts(texts.end() - 9, texts.end());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state = De11Design(c.type, c.dtz);  // stored angle 40°: 12.0 Pa
    c.searched(m_state);
    const Texts searched = acoustics(ResultTexts(Print()));
    m_state = De11Design(c.type, c.dtz);
    c.set(m_state);
    const Texts set = acoustics(ResultTexts(Print()));
    ASSERT_FALSE(searched.empty());
    EXPECT_EQ(searched[0],
              std::string("Потери давления в воздухораспределителе : dpt = ") + c.dpt + "Пa");
    EXPECT_EQ(searched, set);
  }
}

// The symbol sketch: its caption and labels cross none of its lines, with the jet attached or
// free.
TEST_F(De11ReportTest, SketchTextsCrossNoLine) {
  for (int attached : {0, 1}) {
    SCOPED_TRACE(attached);
    m_state.VarDiffuser_AttachedJet = attached;
    report::ExpectTextsClearOfLines(Print().Page(), {400, 3370, 2625, 4995});
  }
}

TEST_F(De11ReportTest, CancelComputesAndPrintsNothing) {
  std::filesystem::remove(m_folder.File("UB11c.sqlite"));
  m_services->QueuePrintCancel();
  PrintDe11Report(m_state);
  EXPECT_EQ(m_services->PrintDialogs(), 1);
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

TEST_F(De11ReportTest, AMissingDatabaseAbortsTheJobAndIsReported) {
  for (const char* base : {"UB11c", "UB11lp"}) {
    SCOPED_TRACE(base);
    WriteDe11Tables(m_folder.Path());
    std::filesystem::remove(m_folder.File(std::string(base) + ".sqlite"));
    RecordingPrintJob& job = Print();
    EXPECT_TRUE(job.Aborted());
    ASSERT_FALSE(m_services->ErrorBoxes().empty());
    EXPECT_NE(m_services->ErrorBoxes().back().find(base), std::string::npos)
        << m_services->ErrorBoxes().back();
  }
}

}  // namespace
}  // namespace de11_report_test
}  // namespace mur5::variable
