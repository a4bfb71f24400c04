// The automatic selection of a swirl diffuser over constant product tables in which a few
// stems are set so that their sizes fail one criterion each (or meet it exactly); the accepted
// list is worked out by hand from the catalogue's flow grids: at 44 l/s (158.4 m³/h) VA-7 355
// and 400, ZA-8 600/24 and larger, and ZU-9 500K and larger lie outside their grids.
#include "design/swirl/swirl_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "design/report/report_test_fixture.h"
#include "design/swirl/swirl_report.h"
#include "design/swirl/swirl_test_design.h"
#include "design/swirl/swirl_test_tables.h"
#include "platform/core/recording_print_job.h"

namespace mur5::swirl {
namespace swirl_selection_test {
namespace {

using Texts = std::vector<std::string>;

// Constant tables (vH1 0.25, vL 0.2 m/s, dpt 20 Pa, LpA about 50.5 dB(A)) except:
//   RU-4 400 … 625 (UB4400)      dpt 95 Pa: rejected;
//   VA-7 125                     vL 0.3 m/s: rejected;
//   VA-7 160                     sound power 90 dB: rejected;
//   ZA-8 400/16 … 625/16 (UB8400_16) vH1 0.3 m/s: rejected unless a single diffuser;
//   ZU-9 310K                    dpt exactly 90 Pa: accepted.
ConstantSwirlValues SelectionTables() {
  return {.tables = {{"UB4400_9", 95},
                     {"UB7125_7", 0.3},
                     {"UB7160_10", 90},
                     {"UB8400_16_2", 0.3},
                     {"UB9310K9", 90}}};
}

// The 2 × 2 ZA-8 test design allowing vH1 = vL = 0.25 m/s and 50 dB(A) (LpA up to 55).
ProjectState SelectionDesign() {
  ProjectState s = Za8Design();
  s.Room_AllowedVelocity = 0.25f;
  s.Room_AllowedSoundLevel = 50;
  return s;
}

// One diffuser in the middle of the 6 × 6 m room.
ProjectState SingleDiffuser() {
  ProjectState s = SelectionDesign();
  s.Diffuser_nl = s.Diffuser_nb = 1;
  s.Diffuser_X1 = s.Diffuser_X2 = s.Diffuser_X3 = s.Diffuser_X4 = 3;
  return s;
}

class SwirlSelectionTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteConstantSwirlTables(m_folder.Path(), SelectionTables());
  }

  static Texts Select(const ProjectState& s,
                      const lookup::TableSource& tables = lookup::KeptTables()) {
    auto accepted = SelectSwirlDiffusers(s, tables);
    EXPECT_TRUE(accepted) << (accepted ? "" : accepted.error().message);
    return accepted ? CandidateEntryTexts(MakeAutoSelectList(*accepted)) : Texts{};
  }
};

TEST_F(SwirlSelectionTest, AcceptsExactlyTheCandidatesWorkedOutByHandInCatalogueOrder) {
  const Texts expected = {"RU-4 600D", "RU-4 625D", "VA-7 100",   "VA-7 180",    "VA-7 200",
                          "VA-7 250",  "VA-7 315",  "ZA-8 300/8", "ZA-8 500/24", "ZU-9 310K",
                          "ZU-9 310R", "ZU-9 400K", "ZU-9 400R"};
  RecordingTables recording;
  EXPECT_EQ(Select(SelectionDesign(), recording), expected);
  // The temperature ratios are no part of the judgement: their tables are not read.
  EXPECT_TRUE(std::none_of(recording.Opened().begin(), recording.Opened().end(),
                           [](const std::string& t) { return t.starts_with("UBdt"); }));

  // A single diffuser is not judged by vH1, so the ZA-8 /16 sizes pass too.
  const Texts single = {"RU-4 600D",   "RU-4 625D",   "VA-7 100",    "VA-7 180",    "VA-7 200",
                        "VA-7 250",    "VA-7 315",    "ZA-8 300/8",  "ZA-8 400/16", "ZA-8 500/16",
                        "ZA-8 600/16", "ZA-8 625/16", "ZA-8 500/24", "ZU-9 310K",   "ZU-9 310R",
                        "ZU-9 400K",   "ZU-9 400R"};
  EXPECT_EQ(Select(SingleDiffuser()), single);
}

TEST_F(SwirlSelectionTest, NoCandidateLeavesTheListEmptyAndNamesNone) {
  ProjectState s = SelectionDesign();
  s.Room_AllowedSoundLevel = 40;  // every LpA lies above 44 dB(A)
  auto accepted = SelectSwirlDiffusers(s);
  ASSERT_TRUE(accepted);
  EXPECT_TRUE(accepted->empty());
  const AutoSelectList list = MakeAutoSelectList(*accepted);
  EXPECT_EQ(list.Count, 0);
  EXPECT_FALSE(list.OnShow);
  EXPECT_FALSE(CandidateAt(list, 0));
}

TEST_F(SwirlSelectionTest, AMissingDatabaseIsTheErrorNamingIt) {
  std::filesystem::remove(m_folder.File("UBlp.sqlite"));
  auto accepted = SelectSwirlDiffusers(SelectionDesign());
  ASSERT_FALSE(accepted);
  EXPECT_NE(accepted.error().file.find("UBlp"), std::string::npos) << accepted.error().file;
}

// Each criterion at its limit passes and just above it fails; a status other than 0 fails.
TEST(SwirlAcceptance, LimitsAndStatuses) {
  const ProjectState s = SelectionDesign();  // 0.25 m/s, 50 dB(A): LpA up to 55
  auto passing = [] {
    SwirlResults r;
    r.vH1Status = r.vLStatus = r.dptStatus = r.soundStatus = 0;
    r.vH1 = r.vL = 0.25f;
    r.dpt = 90;
    r.sound.lpa = 55;
    return r;
  };
  struct Case {
    const char* what;
    void (*edit)(SwirlResults&);
    bool accepted;
  };
  const Case cases[] = {
      {"every value at its limit", [](SwirlResults&) {}, true},
      {"vH1 above", [](SwirlResults& r) { r.vH1 = 0.2501f; }, false},
      {"vL above", [](SwirlResults& r) { r.vL = 0.2501f; }, false},
      {"dpt above", [](SwirlResults& r) { r.dpt = 90.01f; }, false},
      {"LpA above", [](SwirlResults& r) { r.sound.lpa = 55.01f; }, false},
      {"vH1 status", [](SwirlResults& r) { r.vH1Status = 2; }, false},
      {"vL status", [](SwirlResults& r) { r.vLStatus = 4; }, false},
      {"dpt status", [](SwirlResults& r) { r.dptStatus = 1; }, false},
      {"sound status", [](SwirlResults& r) { r.soundStatus = 1; }, false},
  };
  for (const Case& c : cases) {
    SwirlResults r = passing();
    c.edit(r);
    EXPECT_EQ(AcceptsSwirlCandidate(s, r), c.accepted) << c.what;
  }
  // 1.1 × 35 dB(A): 38.5 passes.
  ProjectState quiet = s;
  quiet.Room_AllowedSoundLevel = 35;
  SwirlResults r = passing();
  r.sound.lpa = 38.5f;
  EXPECT_TRUE(AcceptsSwirlCandidate(quiet, r));
  // A single diffuser has no vH1 to judge.
  SwirlResults single = passing();
  single.vH1Status = -1;
  EXPECT_FALSE(AcceptsSwirlCandidate(s, single));
  EXPECT_TRUE(AcceptsSwirlCandidate(SingleDiffuser(), single));
}

// The candidate's text is the results window's, with both temperature-ratio lines broken after
// "температур"; the wall ratio keeps its distance L when vL is not found.
TEST_F(SwirlSelectionTest, CandidateTextIsTheResultsTextWithTheRatioLinesBroken) {
  ProjectState s = SelectionDesign();
  const AutoSelectCandidate za8{2, 5};
  auto text = CandidateResultText(s, za8);
  ASSERT_TRUE(text);
  const SwirlSize size = *CandidateSize(za8);
  std::string window = SwirlResultText(s, size, *ComputeSwirlResults(s, size));
  const std::string sameLine = "разности температур L=";
  for (size_t at = window.find(sameLine); at != std::string::npos; at = window.find(sameLine)) {
    window.replace(at, sameLine.size(), "разности температур\n     L=");
  }
  EXPECT_EQ(*text, window);
  EXPECT_NE(text->find("температур\n     L=db/2+H1 :   dtL/dtz = 0.050"), std::string::npos)
      << *text;

  s.Diffuser_FlowPerDiffuser = 300;  // 1080 m³/h: outside the grid of the size
  text = CandidateResultText(s, za8);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Скорость воздуха вдоль стены на расстоянии L : \n     Ошибка : Расход"),
            std::string::npos)
      << *text;
  EXPECT_NE(text->find("температур\n     L=X+H1 ( L=2.7м ) :   dtL/dtz = 0.050"), std::string::npos)
      << *text;

  EXPECT_FALSE(CandidateResultText(s, {4, 0}));  // no such type
}

// The page of a candidate is the results window's report of the same size; only the regulator
// line of the legend has two blanks after the colon instead of three.
TEST_F(SwirlSelectionTest, PrintedPageIsTheResultsWindowsReportOfTheCandidate) {
  const AutoSelectCandidate candidate{3, 2};  // ZU-9 400K
  m_state = SelectionDesign();
  platform::RecordingPrintJob& selection =
      m_services->QueuePrintJob(report::kReportTestWidth, report::kReportTestHeight);
  auto printed = PrintCandidateReport(m_state, candidate);
  ASSERT_TRUE(printed);
  EXPECT_TRUE(*printed);

  ProjectState own = m_state;
  own.Diffuser_Type = 4;  // ZU-9 in the design tab's numbering
  own.Diffuser_SizeIndex = 2;
  platform::RecordingPrintJob& window =
      m_services->QueuePrintJob(report::kReportTestWidth, report::kReportTestHeight);
  EXPECT_TRUE(PrintSwirlReport(own, *ResultsWindowSize(own)));

  ASSERT_TRUE(selection.Ended());
  ASSERT_TRUE(window.Ended());
  EXPECT_EQ(selection.Title(), window.Title());
  const auto& ours = selection.Page().Calls();
  const auto& theirs = window.Page().Calls();
  ASSERT_EQ(ours.size(), theirs.size());
  int differing = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    if (ours[i].Dump() == theirs[i].Dump()) continue;
    ++differing;
    EXPECT_EQ(ours[i].text, "A   [ ° ] :  Угол открытия регулятора ( A=0° - открыто )");
    EXPECT_EQ(theirs[i].text, "A   [ ° ] :   Угол открытия регулятора ( A=0° - открыто )");
  }
  EXPECT_EQ(differing, 1);
  EXPECT_NE(selection.Page().FindText("Результаты расчета для ZU-9 400K :"), nullptr);

  m_services->QueuePrintCancel();
  printed = PrintCandidateReport(m_state, candidate);
  ASSERT_TRUE(printed);
  EXPECT_FALSE(*printed);
}

}  // namespace
}  // namespace swirl_selection_test
}  // namespace mur5::swirl
