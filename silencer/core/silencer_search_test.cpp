#include "silencer/core/silencer_search.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture_files.h"
#include "silencer/core/ranking_fixture.h"
#include "silencer/core/table_fixture.h"
#include "silencer/core/wording.h"

namespace rq {
namespace silencer_search_test {
namespace {

// Over the linear tables (table_fixture.h) a candidate is accepted when its velocity
// v = V·1000 / (n·s·H·3.6) lies in 4..10 m/s (dp = 5·v against the default limit of 50 Pa) and
// the 250 Hz attenuation 2 + L/100 dB reaches the request; the linear ranking
// (ranking_fixture.h) ranks more splitters lower.
class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = platform::SetProgramWording(Wording());
    testing::WriteRankingFiles(m_folder.Path(), testing::LinearRanking());
    m_state.Tables = testing::LinearTables();
    SilencerInput& in = m_state.Input;
    in.Splitter_Thickness = 100;
    in.Silencer_AirFlow = 5000;
    in.Silencer_MaxPressureDrop = 50;
    in.Silencer_RequiredAttenuation[2] = 17;  // L >= 1500 mm
  }
  void TearDown() override { platform::SetProgramWording(m_previous); }

  std::vector<std::string> Keys() const {
    const SolutionList& list = m_state.Solutions;
    return {list.Solution_Keys.begin(), list.Solution_Keys.begin() + list.Solution_Count};
  }
  int Search() {
    auto searched = SearchSilencers(m_state, m_folder.Path());
    EXPECT_TRUE(searched) << searched.error().message;
    return searched ? searched->tested : -1;
  }

  platform::ProgramWording m_previous;
  air_testing::TempFolder m_folder;
  SilencerState m_state;
};

// B = 1000 given: n = 5, 6, 7 give s = 100, 66.67, 42.86; n = 1..4 (s >= 150) and n = 8
// (s = 25) are skipped. Each takes the first height whose velocity is in range (300, 400 and
// 500 mm) at 1500 mm; ranked 404, 310.67 and 217.33.
TEST_F(SearchTest, GivenWidthRankedLowestFirst) {
  m_state.Input.Silencer_Width = 1000;
  m_state.Solutions.Solution_Keys[3] = "stale";
  // Tests: n = 5: 5 lengths; n = 6: 11 at 300 mm, 5 at 400; n = 7: 11, 11 and 5.
  EXPECT_EQ(Search(), 48);
  EXPECT_EQ(Keys(),
            (std::vector<std::string>{"RQ-2-100-1000-500-1500-43-7", "RQ-2-100-1000-400-1500-67-6",
                                      "RQ-2-100-1000-300-1500-100-5"}));
  const SolutionList& list = m_state.Solutions;
  EXPECT_EQ(list.Solution_n[1], 6);
  EXPECT_FLOAT_EQ(list.Solution_s[1], 1000.0f / 6 - 100);  // kept unrounded
  EXPECT_EQ(list.Solution_B[1], 1000);
  EXPECT_EQ(list.Solution_H[1], 400);
  EXPECT_EQ(list.Solution_L[1], 1500);
  EXPECT_NEAR(list.Solution_Rank[0], 217.333, 1e-3);
  EXPECT_NEAR(list.Solution_Rank[1], 310.667, 1e-3);
  EXPECT_FLOAT_EQ(list.Solution_Rank[2], 404);
  EXPECT_EQ(m_state.Search.LengthSearch_Step, 250);
}

// RQ-3 searches every 50 mm: the 250 Hz request of 14.6 dB is met at 1300 mm (1250 gives 14.5);
// RQ-2 finds 1500. Options go into the key; with the guide rails (0.8·dp) n = 6 passes too.
TEST_F(SearchTest, LengthGridOfTheSeries) {
  SilencerInput& in = m_state.Input;
  in.Silencer_Width = 1000;
  in.Silencer_Height = 300;
  in.Silencer_RequiredAttenuation[2] = 14.6f;
  in.Silencer_Series = 1;
  in.Option_Foil = in.Option_Screen = 1;
  in.Option_GuideRails = 1;
  Search();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"RQ-3-100-1000-300-1300-67-6 /F /V",
                                              "RQ-3-100-1000-300-1300-100-5 /F /V"}));
  EXPECT_EQ(m_state.Search.LengthSearch_Step, 50);
  in.Silencer_Series = 0;
  Search();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"RQ-2-100-1000-300-1500-67-6 /F /V",
                                              "RQ-2-100-1000-300-1500-100-5 /F /V"}));
}

// Nothing given and nothing reaches the request: every gap and count, heights up to B (n = 1
// with s = 30 gives B = 130 and tries no height) and 1200 mm, 11 lengths each.
TEST_F(SearchTest, EveryCandidateWhenNoneIsAccepted) {
  m_state.Input.Silencer_RequiredAttenuation[2] = 100;
  m_state.Solutions.Solution_Count = 9;
  EXPECT_EQ(Search(), 3476);
  EXPECT_EQ(m_state.Solutions.Solution_Count, 0);
}

// Equal ranks keep the order found: gaps outer, counts inner. H and L given: one test each.
TEST_F(SearchTest, EqualRanksKeepTheOrderFound) {
  RankingTables flat;
  for (auto& block : flat.RankingTable100) {
    for (auto& row : block) row.fill(1);
  }
  testing::WriteRankingFiles(m_folder.Path(), flat);
  SilencerInput& in = m_state.Input;
  in.Silencer_Height = 1000;  // larger than many a B: searched without objection
  in.Silencer_Length = 1500;
  in.Silencer_AirFlow = 4000;  // v = 1111 / (n·s): n·s from 112 to 277 mm
  EXPECT_EQ(Search(), 64);
  const std::vector<std::string> expected = {
      "RQ-2-100-520-1000-1500-30-4", "RQ-2-100-650-1000-1500-30-5",  "RQ-2-100-780-1000-1500-30-6",
      "RQ-2-100-910-1000-1500-30-7", "RQ-2-100-1040-1000-1500-30-8", "RQ-2-100-420-1000-1500-40-3",
      "RQ-2-100-560-1000-1500-40-4", "RQ-2-100-700-1000-1500-40-5",  "RQ-2-100-840-1000-1500-40-6"};
  const std::vector<std::string> keys = Keys();
  ASSERT_GE(keys.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + expected.size()), expected);
  EXPECT_EQ(keys.back(), "RQ-2-100-400-1000-1500-100-2");
}

TEST_F(SearchTest, UnreadableRankingTableEndsTheSearch) {
  std::filesystem::remove(m_folder.File("pb100.dat"));
  m_state.Input.Silencer_Width = 1000;
  auto searched = SearchSilencers(m_state, m_folder.Path());
  ASSERT_FALSE(searched);
  EXPECT_EQ(searched.error().message, "Error: Can not open the ranking table !\n" +
                                          m_folder.File("pb100.dat") +
                                          ": No such file or directory");
  EXPECT_EQ(m_state.Solutions.Solution_Count, 0);
}

TEST(SolutionKey, OptionMarks) {
  SilencerInput in;
  in.Splitter_Thickness = 100;
  EXPECT_EQ(SolutionKey(in, 520, 600, 1500, 30, 4), "RQ-2-100-520-600-1500-30-4");
  in.Option_Foil = 1;
  EXPECT_EQ(SolutionKey(in, 520, 600, 1500, 30, 4), "RQ-2-100-520-600-1500-30-4 /F");
  in.Option_PerforatedSheet = in.Option_GuideRails = 1;
  in.Silencer_Series = 1;
  EXPECT_EQ(SolutionKey(in, 799.6f, 600, 1500, 66.67f, 6), "RQ-3-100-800-600-1500-67-6 /P /F /V");
}

TEST(SortSolutions, AscendingAndStable) {
  SolutionList list;
  const float ranks[] = {3, 1, 2, 1, 3};
  list.Solution_Count = 5;
  for (int i = 0; i < 5; ++i) {
    list.Solution_Keys[i] = std::string(1, char('a' + i));
    list.Solution_B[i] = list.Solution_H[i] = list.Solution_L[i] = list.Solution_s[i] = float(i);
    list.Solution_n[i] = i;
    list.Solution_Rank[i] = ranks[i];
  }
  list.Solution_Rank[5] = 0;  // beyond the count: not sorted in
  SortSolutions(list);
  std::string keys;
  for (int i = 0; i < 5; ++i) {
    keys += list.Solution_Keys[i];
    EXPECT_EQ(list.Solution_n[i], keys.back() - 'a');
    EXPECT_EQ(list.Solution_s[i], keys.back() - 'a');
  }
  EXPECT_EQ(keys, "bdcae");
}

}  // namespace
}  // namespace silencer_search_test
}  // namespace rq
