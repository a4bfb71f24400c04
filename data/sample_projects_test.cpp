// The sample projects the README's walk-through opens: written with the sample tables into a
// fresh folder, each opens in its program, the design passes the grille tab's "Вычислить" and
// gives its results text, the silencer passes its checks and the list holds its three lines.
#include <gtest/gtest.h>

#include <set>

#include "data/generator.h"
#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/grille_validation.h"
#include "design/project/mur_file.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "silencer/core/input_check_block.h"
#include "silencer/core/project_file.h"
#include "silencer/core/result_commands.h"
#include "silencer/core/silencer_search.h"
#include "silencer/core/saved_list.h"

namespace sample_projects_test {
namespace {

TEST(SampleProjects, OpenAndComputeInTheirPrograms) {
  air_testing::TempFolder folder;
  ASSERT_TRUE(sample_data::WriteSilencerTables(folder.Path()));
  ASSERT_TRUE(sample_data::WriteGrilleTables(folder.Path()));
  ASSERT_TRUE(sample_data::WriteSampleProjects(folder.Path()));

  mur5::ProjectState design;
  ASSERT_TRUE(mur5::OpenProject(design, folder.File("sample_office.mur")));
  ASSERT_EQ(mur5::grille::Grille_SizeData(design.Grille_Type, design.Grille_SizeIndex,
                                          design.Grille_B, design.Grille_H, design.Grille_A0),
            mur5::grille::kGrilleSizeFound);
  const auto failed = mur5::grille::GrilleResultsCheck(design);
  EXPECT_FALSE(failed) << failed->text;
  const std::string saved = platform::ProgramFolder();
  platform::SetProgramFolder(folder.Path());
  auto text = mur5::grille::GrilleResultText(design);
  platform::SetProgramFolder(saved);
  ASSERT_TRUE(text) << mur5::DescribeError(text.error());
  EXPECT_NE(text->find("vH1"), std::string::npos) << *text;
  // What the office does not set is what "Новый проект" gives: the round slot diffuser's tab
  // shows and computes a length of 0.8 m, the nozzle tab its duct size 630.
  EXPECT_EQ(design.DuctDiffuser_Length, 0.8f);
  EXPECT_EQ(design.Nozzle_DuctDiameterIndex, 10);

  rq::SilencerState silencer;
  ASSERT_TRUE(rq::OpenProject(silencer, folder.File("sample_silencer.pro")));
  EXPECT_EQ(silencer.Input.Silencer_AirFlow, 8000);
  rq::SavedSilencerList list;
  ASSERT_TRUE(rq::ReadSavedList(folder.File(rq::kListFileName), list));
  EXPECT_EQ(list.SavedList_Count, 3);
  EXPECT_EQ(list.SavedList_Keys[0], "RQ-2-100-800-600-1500-100-4");
}

// The silencer walk-through: the sample's own silencer reaches the attenuation it asks for at
// 250 Hz ("De 250"); "Calculate" first offers to clear its complete geometry, and the search
// on the cleared one ranks variants of several lengths.
TEST(SampleProjects, TheSilencerSearchRanksVariantsOfSeveralLengths) {
  air_testing::TempFolder folder;
  ASSERT_TRUE(sample_data::WriteSilencerTables(folder.Path()));
  ASSERT_TRUE(sample_data::WriteSampleProjects(folder.Path()));
  rq::SilencerState state;
  ASSERT_TRUE(rq::OpenProject(state, folder.File("sample_silencer.pro")));
  rq::SilencerControls controls;
  const auto texts = rq::OpenedEditTexts(state.Input);
  for (size_t i = 0; i < texts.size(); ++i) controls.edits[i] = texts[i].value_or("");

  const rq::InputCheckOutcome full =
      rq::CheckSilencerInputs(state, controls, rq::CheckVariant::Full, folder.Path());
  ASSERT_TRUE(full.passed);
  rq::De250Results(state);
  EXPECT_GT(state.Input.Silencer_RequiredAttenuation[2], 0);
  EXPECT_TRUE(rq::De250Reached(state)) << state.Result.Result_Attenuation[2];

  const rq::InputCheckOutcome complete =
      rq::CheckSilencerInputs(state, controls, rq::CheckVariant::Search, folder.Path());
  ASSERT_TRUE(complete.failed);
  EXPECT_TRUE(complete.offerGeometryReset);
  for (size_t edit = 1; edit <= 5; ++edit) controls.edits[edit].clear();  // B, H, L, n, s
  rq::ClearGeometry(state.Input);
  const rq::InputCheckOutcome cleared =
      rq::CheckSilencerInputs(state, controls, rq::CheckVariant::Search, folder.Path());
  ASSERT_TRUE(cleared.passed);
  ASSERT_TRUE(rq::SearchSilencers(state, folder.Path()));
  const rq::SolutionList& found = state.Solutions;
  std::set<float> lengths;
  for (int k = 0; k < found.Solution_Count; ++k) lengths.insert(found.Solution_L[k]);
  EXPECT_GE(lengths.size(), 3u) << found.Solution_Count << " variants";
}

TEST(SampleProjects, AUsersChangedSampleIsNotOverwritten) {
  air_testing::TempFolder folder;
  ASSERT_TRUE(sample_data::WriteSilencerTables(folder.Path()));
  const std::string mine = folder.WriteFile("sample_office.mur", "mine");
  folder.WriteFile(rq::kListFileName, "RQ-2-100-800-600-1000-100-4 8000 10 0.48 80\n");
  ASSERT_TRUE(sample_data::WriteSampleProjects(folder.Path()));
  rq::SavedSilencerList list;
  ASSERT_TRUE(rq::ReadSavedList(folder.File(rq::kListFileName), list));
  EXPECT_EQ(list.SavedList_Count, 1);
  mur5::ProjectState design;
  EXPECT_FALSE(mur5::OpenProject(design, mine));  // still the user's bytes
}

}  // namespace
}  // namespace sample_projects_test
