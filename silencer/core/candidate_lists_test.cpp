/*
 * Checks the building of both candidate lists and the reading of their inputs. The list tests
 * mostly compare rows through their display text, which covers filtering, order and formatting
 * together. The input tests run with the program's wording installed, since they compare whole
 * message texts. Table cases carry their source line, which SCOPED_TRACE reports when a check in
 * the loop fails.
 */
#include "silencer/core/candidate_lists.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "silencer/core/wording.h"

namespace rq {
namespace candidate_lists_test {
namespace {

// The flag must match the function that built the list, because each builder writes only its own
// value array.
std::vector<std::string> Rows(const CandidateList& list, bool gaps) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.Candidate_Count; ++i) {
    rows.push_back(gaps ? GapRowText(list, i) : WidthRowText(list, i));
  }
  return rows;
}

TEST(CandidateLists, GapsOfAWidth) {
  struct Case {
    int line;
    float d, B;
    int currentCount;
    std::vector<std::string> rows;
    int preselected;
  };
  // The third case sits on the lower limit: 130 / 1 - 100 = 30 is accepted. The last sits on the
  // upper one for 200 mm: 3200 / 8 - 200 = 200 fits, while n = 7 gives 257.14 and is dropped.
  const Case cases[] = {
      // s = 900, 400, 233.33, 150, 100, 66.67, 42.86, 25: 100 is in the range, 25 below it.
      {__LINE__, 100, 1000, 0, {"s=100.00   n=5", "s=66.67   n=6", "s=42.86   n=7"}, 0},
      {__LINE__, 100, 1000, 6, {"s=100.00   n=5", "s=66.67   n=6", "s=42.86   n=7"}, 1},
      {__LINE__, 100, 130, 1, {"s=30.00   n=1"}, 0},
      {__LINE__, 100, 250, 0, {}, 0},  // 150 and 25
      {__LINE__, 200, 3200, 8, {"s=200.00   n=8"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CandidateList list;
    // Leftover marks would show up in the checks below if the builder did not reset them.
    list.Candidate_Preselected = list.Candidate_Selected = 5;  // of the last list
    BuildGapList(list, c.d, c.B, c.currentCount);
    EXPECT_EQ(Rows(list, true), c.rows);
    EXPECT_EQ(list.Candidate_Preselected, c.preselected);
    EXPECT_EQ(list.Candidate_Selected, c.preselected);
  }
}

TEST(CandidateLists, WidthsOfAGap) {
  CandidateList list;
  // Each splitter takes 100 + 100 mm, so n = 8 gives 1600, which is exactly the upper width limit
  // and still fits.
  BuildWidthList(list, 100, 100, 3);
  EXPECT_EQ(Rows(list, false),
            (std::vector<std::string>{"B=200.00   n=1", "B=400.00   n=2", "B=600.00   n=3",
                                      "B=800.00   n=4", "B=1000.00   n=5", "B=1200.00   n=6",
                                      "B=1400.00   n=7", "B=1600.00   n=8"}));
  // The current count 3 is in the third row, which has index 2.
  EXPECT_EQ(list.Candidate_Preselected, 2);
  BuildWidthList(list, 200, 100, 0);  // 300 .. 2400 all fit
  EXPECT_EQ(list.Candidate_Count, 8);
  EXPECT_EQ(list.Candidate_B[7], 2400);
  BuildWidthList(list, 100, 30, 0);  // 130 .. 1040
  EXPECT_EQ(list.Candidate_Count, 8);
  // A gap with which no width fits: an empty list.
  for (float s : {1500.1f, -100.0f, -1e30f}) {
    BuildWidthList(list, 100, s, 1);
    EXPECT_EQ(list.Candidate_Count, 0);
    // The selection is 0 for an empty list as well, so only the count tells whether a row exists.
    EXPECT_EQ(list.Candidate_Selected, 0);
  }
}

class CandidateInputsTest : public ::testing::Test {
 protected:
  // The wording is shared by the whole program, so the previous one is kept and put back after
  // each test.
  void SetUp() override { m_previous = platform::SetProgramWording(Wording()); }
  void TearDown() override { platform::SetProgramWording(m_previous); }
  platform::ProgramWording m_previous;
};

TEST_F(CandidateInputsTest, MessagesOfTheListCommands) {
  struct Case {
    int line;
    bool widthList;
    const char* d;
    const char* second;   // B for "s", s for "B"
    std::string message;  // empty: passes
    std::string focus;
    bool clear;
  };
  // 3201 lies one above the upper limit for 200 mm and is refused. 130 lies exactly on the lower
  // limit for 100 mm and passes.
  const Case cases[] = {
      {__LINE__, false, "", "1000", "Error: Enter the thickness of the splitter !\nd=100  d=200",
       "Edit1", false},
      {__LINE__, true, "150", "50", "Error: Thickness of the splitter !\nd=100  d=200", "Edit1",
       true},
      {__LINE__, false, "100", "",
       "Error: Width of the silencer is out of the dimension range !\n130 mm <= B <= 1600 mm",
       "Edit2", true},
      {__LINE__, false, "200", "3201",
       "Error: Width of the silencer is out of the dimension range !\n260 mm <= B <= 3200 mm",
       "Edit2", true},
      {__LINE__, true, "100", "",
       "Error: Enter the distance between the splitters !\n30mm <= s <= 100mm", "Edit6", true},
      {__LINE__, true, "200", "",
       "Error: Enter the distance between the splitters !\n60mm <= s <= 200mm", "Edit6", true},
      {__LINE__, true, "100", "5000", "", "", false},  // no range check of s
      {__LINE__, false, "100", "130", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A fresh input for each case keeps values stored by one case out of the next.
    SilencerInput in;
    // The width list gets a blank width each time, which it reads as 0 without stopping.
    const CandidateInputs read = c.widthList ? ReadWidthListInputs(in, c.d, c.second, "")
                                             : ReadGapListInputs(in, c.d, c.second);
    // A wrong outcome ends the test here, because the checks below dereference the failure.
    ASSERT_EQ(read.failed.has_value(), !c.message.empty());
    if (!read.failed) continue;
    EXPECT_EQ(read.failed->text, c.message);
    EXPECT_EQ(read.failed->caption, "Calculation");
    EXPECT_EQ(read.failed->icon, platform::MsgIcon::Warning);
    EXPECT_EQ(read.failed->focus, c.focus);
    EXPECT_EQ(read.clearEdit, c.clear);
  }
}

// The values read stay stored; "B" reads the width too, an empty one as 0.
TEST_F(CandidateInputsTest, ValuesReadStayStored) {
  SilencerInput in;
  // The leftover 7 proves that a blank width overwrites the stored one with 0.
  in.Silencer_Width = 7;
  ReadWidthListInputs(in, "200", "80", "");
  EXPECT_EQ(in.Splitter_Thickness, 200);
  EXPECT_EQ(in.Splitter_Distance, 80);
  EXPECT_EQ(in.Silencer_Width, 0);
  ReadGapListInputs(in, "100", "2000");
  EXPECT_EQ(in.Splitter_Thickness, 100);
  EXPECT_EQ(in.Silencer_Width, 2000);
  // The thickness 150 is stored and then refused. The width is not read after that, so 2000
  // remains instead of 500.
  ReadGapListInputs(in, "150", "500");
  EXPECT_EQ(in.Splitter_Thickness, 150);
  EXPECT_EQ(in.Silencer_Width, 2000);
  EXPECT_EQ(NoGapFound().text,
            "Error: No distance between the splitters is found for specified conditions !");
  EXPECT_EQ(NoGapFound().icon, platform::MsgIcon::Information);
}

}  // namespace
}  // namespace candidate_lists_test
}  // namespace rq
