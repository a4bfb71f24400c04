// The report page frame on a recording job of 4800 x 6800 device pixels: every place and font
// height is the fraction of W or H that the frame's table gives, truncated toward zero (the
// expected pixels are worked out by hand from those fractions), and no job is left open.
#include "design/report/report_page_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/project/wording.h"
#include "design/report/report_test_fixture.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"

namespace mur5::report {
namespace report_page_frame_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingPrintJob;

[[maybe_unused]] auto* const kWording =
    ::testing::AddGlobalTestEnvironment(new air_testing::WordingEnvironment(Wording()));

constexpr int kW = kReportTestWidth;
constexpr int kH = kReportTestHeight;

class ReportFrameTest : public report::ReportTest {
 protected:
  // Prints with `frame` and a body that draws nothing on a queued job; returns the job.
  RecordingPrintJob& Print(const ReportFrame& frame) {
    RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
    EXPECT_TRUE(
        PrintReport(m_state, frame, [](ReportPage&) -> platform::Result<void> { return {}; }));
    return job;
  }

  struct TextAt {
    int line;
    std::string text;
    int x, y, height;
  };
  static void ExpectTexts(const RecordingPrintJob& job, const std::vector<TextAt>& expected) {
    for (const TextAt& t : expected) {
      SCOPED_TRACE(t.line);
      const RecordedCall* call = job.Page().FindText(t.text);
      ASSERT_NE(call, nullptr) << t.text;
      EXPECT_EQ(call->points[0], (platform::Point{t.x, t.y}));
      EXPECT_EQ(call->fontHeight, t.height);
      EXPECT_EQ(call->font.name, "Arial");
      EXPECT_EQ(call->font.charset, platform::kRussianCharset);
      EXPECT_EQ(call->font.color, platform::colors::Black);
    }
  }
};

TEST_F(ReportFrameTest, CriteriaLayoutPlacesTitleLogoFooterAndProjectBlock) {
  m_state.Project_Name = "Офис";
  m_state.Project_Designer = "Иванов";
  float bodyStart = 0;
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  ASSERT_TRUE(PrintReport(m_state,
                          {.title = kCriteriaReportTitle, .layout = ReportLayout::Criteria},
                          [&](ReportPage& page) -> platform::Result<void> {
                            bodyStart = page.Position();
                            EXPECT_EQ(page.Canvas().font.charset, platform::kRussianCharset);
                            return {};
                          }));
  EXPECT_TRUE(job.Ended());
  EXPECT_EQ(job.Title(), kCriteriaReportTitle);
  ExpectTexts(job, {
                       {__LINE__, kCriteriaReportTitle, 432, 136, 187},
                       {__LINE__, kProgramTitle, 432, 6664, 81},
                       {__LINE__, "Данные о проекте :", 432, 680, 96},
                       {__LINE__, "Проект : Офис", 432, 822, 72},
                       {__LINE__, "Пользователь : ", 432, 897, 72},
                       {__LINE__, "Объект : ", 432, 972, 72},
                       {__LINE__, "Проектировщик : Иванов", 432, 1047, 72},
                       {__LINE__, "Информация : ", 432, 1122, 72},
                   });
  EXPECT_EQ(bodyStart, 1462.0f);

  const auto logos = job.Page().CallsOf(CallKind::StretchDraw);
  ASSERT_EQ(logos.size(), 1u);
  EXPECT_EQ(logos[0].rect, (platform::Rect{3648, 136, 4608, 482}));
  EXPECT_EQ(logos[0].bitmap.path, m_folder.File(kReportLogoFile));
  EXPECT_EQ(job.Page().Calls().size(), 9u);  // seven texts, the logo, nothing else
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

TEST_F(ReportFrameTest, ResultLayoutPlacesTheProjectBlockHigher) {
  RecordingPrintJob& job = Print({.title = kResultReportTitle, .layout = ReportLayout::Result});
  EXPECT_TRUE(job.Ended());
  ExpectTexts(job, {
                       {__LINE__, kResultReportTitle, 432, 136, 187},
                       {__LINE__, kProgramTitle, 432, 6664, 81},
                       {__LINE__, "Данные о проекте :", 432, 476, 96},
                       {__LINE__, "Проект : ", 432, 612, 72},
                       {__LINE__, "Пользователь : ", 432, 686, 72},
                       {__LINE__, "Объект : ", 432, 761, 72},
                       {__LINE__, "Проектировщик : ", 432, 836, 72},
                       {__LINE__, "Информация : ", 432, 911, 72},
                   });
  const auto logos = job.Page().CallsOf(CallKind::StretchDraw);
  ASSERT_EQ(logos.size(), 1u);
  EXPECT_EQ(logos[0].rect, (platform::Rect{3648, 136, 4608, 482}));
}

TEST_F(ReportFrameTest, LogoKeepsItsProportionsInItsBand) {
  struct Case {
    int line;
    int width, height;
    double left, right;
    platform::Rect rect;
  } cases[] = {
      // 0.2 W = 960 wide, so a square logo is 960 high.
      {__LINE__, 100, 100, 0.76, 0.96, {3648, 136, 4608, 1096}},
      // The ceiling nozzle report's band.
      {__LINE__, 166, 60, 0.77, 0.97, {3696, 136, 4656, 482}},
      // 960 * 1 / 3 = 320 exactly.
      {__LINE__, 300, 100, 0.76, 0.96, {3648, 136, 4608, 456}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteLogo(c.width, c.height);
    RecordingPrintJob& job = Print({.title = kResultReportTitle,
                                    .layout = ReportLayout::Result,
                                    .logoLeft = c.left,
                                    .logoRight = c.right});
    const auto logos = job.Page().CallsOf(CallKind::StretchDraw);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0].rect, c.rect);
  }
}

// A project text of any length (a file keeps up to 255 characters) stays on its line within the
// page: set smaller down to the page's smallest font (0.01 W = 48 px), and cut there with "…".
// On the recording canvas a character is half its cell wide; the lines begin at 432 of 4800.
TEST_F(ReportFrameTest, LongProjectTextsFitTheirLine) {
  struct Case {
    int line;
    size_t length;
    int height;    // of the line drawn
    size_t shown;  // characters of the line drawn, "…" included
    bool cut;
  } cases[] = {
      {__LINE__, 100, 72, 0, false},   // 9 + 100 characters of 36 px: as it is
      {__LINE__, 150, 54, 0, false},   // 159 characters: set smaller, whole
      {__LINE__, 255, 48, 182, true},  // at 48 px 182 characters of 24 px fill the 4368 px
      {__LINE__, 1023, 48, 182, true},
  };
  std::string ProjectState::*const fields[] = {
      &ProjectState::Project_Name, &ProjectState::Project_User, &ProjectState::Project_Object,
      &ProjectState::Project_Designer, &ProjectState::Project_Info};
  const char* const heads[] = {
      "Проект : ", "Пользователь : ", "Объект : ", "Проектировщик : ", "Информация : "};
  for (const ReportLayout layout : {ReportLayout::Result, ReportLayout::Criteria}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.line);
      m_state = ProjectState{};
      m_state.Project_Name = std::string(c.length, 'x');  // the 9-character head's line
      RecordingPrintJob& job = Print({.title = kResultReportTitle, .layout = layout});
      const std::string whole = "Проект : " + m_state.Project_Name;
      const std::vector<RecordedCall> texts = job.Page().CallsOf(CallKind::Text);
      const RecordedCall* drawn = nullptr;
      for (const RecordedCall& call : texts) {
        if (call.text.starts_with("Проект : ")) drawn = &call;
      }
      ASSERT_NE(drawn, nullptr);
      EXPECT_EQ(drawn->fontHeight, c.height);
      if (!c.cut) {
        EXPECT_EQ(drawn->text, whole);
      } else {
        EXPECT_EQ(drawn->text, whole.substr(0, c.shown - 1 + 6) + "…");  // "Проект": 6 × 2 bytes
      }
      const int codePoints =
          static_cast<int>(std::count_if(drawn->text.begin(), drawn->text.end(), [](char ch) {
            return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
          }));
      EXPECT_LE(432 + codePoints * drawn->fontHeight / 2, kW);
    }
  }
  // Every one of the five texts keeps to the same rule.
  m_state = ProjectState{};
  for (std::string ProjectState::*field : fields) m_state.*field = std::string(255, 'x');
  RecordingPrintJob& job = Print({.title = kResultReportTitle});
  const std::vector<RecordedCall> texts = job.Page().CallsOf(CallKind::Text);
  for (const char* head : heads) {
    SCOPED_TRACE(head);
    const RecordedCall* drawn = nullptr;
    for (const RecordedCall& call : texts) {
      if (call.text.starts_with(head)) drawn = &call;
    }
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->fontHeight, 48);
    EXPECT_TRUE(drawn->text.ends_with("x…"));
  }
}

TEST_F(ReportFrameTest, CancelledDialogBeginsNothing) {
  m_services->QueuePrintCancel();
  bool bodyRan = false;
  EXPECT_FALSE(PrintReport(m_state, {.title = kResultReportTitle},
                           [&](ReportPage&) -> platform::Result<void> {
                             bodyRan = true;
                             return {};
                           }));
  EXPECT_FALSE(bodyRan);
  EXPECT_EQ(m_services->PrintDialogs(), 1);
  EXPECT_EQ(m_services->PendingAnswers(), 0);
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
  EXPECT_TRUE(m_services->Messages().empty());
}

// A logo that cannot be loaded: the page is printed without it, the job ends, and the error is
// shown once in the program's words. A bitmap of width 0 is refused before anything divides
// by its width (the tests run with floating-point traps on).
TEST_F(ReportFrameTest, UnloadableLogoIsLeftOutAndReportedOnce) {
  struct Case {
    int line;
    std::optional<std::string> bytes;  // nullopt: no logo file
    std::string message;               // %s: the logo's path
  } cases[] = {
      {__LINE__, std::nullopt, "Не удается открыть файл рисунка \"%s\""},
      {__LINE__, std::string("not a picture at all, only a text"),
       "Файл \"%s\" не является рисунком BMP"},
      {__LINE__, air_testing::BmpHeader(0, 60), "Файл \"%s\" не является рисунком BMP"},
  };
  const std::string path = m_folder.File(kReportLogoFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    air_testing::ScopedScriptedServices services;
    std::filesystem::remove(path);
    if (c.bytes) air_testing::WriteBytes(path, *c.bytes);
    RecordingPrintJob& job = services->QueuePrintJob(kW, kH);
    bool bodyRan = false;
    EXPECT_TRUE(PrintReport(m_state, {.title = kResultReportTitle},
                            [&](ReportPage&) -> platform::Result<void> {
                              bodyRan = true;
                              return {};
                            }));
    EXPECT_TRUE(bodyRan);
    EXPECT_TRUE(job.Ended());
    EXPECT_TRUE(job.Page().CallsOf(CallKind::StretchDraw).empty());
    EXPECT_NE(job.Page().FindText(kProgramTitle), nullptr);
    std::string expected = c.message;
    expected.replace(expected.find("%s"), 2, path);
    EXPECT_EQ(services->ErrorBoxes(), std::vector<std::string>{expected});
  }
}

TEST_F(ReportFrameTest, NoJobIsLeftOpenWhateverFails) {
  // A printer that will not begin: nothing is drawn, the error is shown once.
  {
    air_testing::ScopedScriptedServices services;
    RecordingPrintJob& job = services->QueuePrintJob(kW, kH);
    job.FailNextBegin({.code = platform::ErrorCode::PrinterNotStarted, .printer = "Laser"});
    bool bodyRan = false;
    EXPECT_TRUE(PrintReport(m_state, {.title = kResultReportTitle},
                            [&](ReportPage&) -> platform::Result<void> {
                              bodyRan = true;
                              return {};
                            }));
    EXPECT_FALSE(bodyRan);
    EXPECT_FALSE(job.Begun());
    EXPECT_EQ(services->ErrorBoxes(),
              std::vector<std::string>{"Не удается начать печать на принтере \"Laser\""});
  }
  // A body that fails with an error value: the job is aborted, the error shown once.
  {
    air_testing::ScopedScriptedServices services;
    RecordingPrintJob& job = services->QueuePrintJob(kW, kH);
    EXPECT_TRUE(PrintReport(m_state, {.title = kResultReportTitle},
                            [](ReportPage&) -> platform::Result<void> {
                              return platform::Fail(platform::Error{"Нет данных"});
                            }));
    EXPECT_TRUE(job.Aborted());
    EXPECT_EQ(services->ErrorBoxes(), std::vector<std::string>{"Нет данных"});
  }
  // A body that throws: the job is aborted and the exception goes on to the event handler,
  // which shows it; the frame shows nothing of its own.
  {
    air_testing::ScopedScriptedServices services;
    RecordingPrintJob& job = services->QueuePrintJob(kW, kH);
    EXPECT_THROW(PrintReport(m_state, {.title = kResultReportTitle},
                             [](ReportPage&) -> platform::Result<void> {
                               throw std::runtime_error("broken");
                             }),
                 std::runtime_error);
    EXPECT_TRUE(job.Aborted());
    EXPECT_TRUE(services->ErrorBoxes().empty());
  }
}

}  // namespace
}  // namespace report_page_frame_test
}  // namespace mur5::report
