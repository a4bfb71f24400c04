#include "design/project/project_commands.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "design/project/mur_file.h"
#include "design/project/product_data_probe.h"
#include "platform/core/program_folder.h"
#include "platform/core/scripted_services.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace project_commands_test {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer;

class ProjectCommands : public ::testing::Test {
 protected:
  void SetUp() override { ResetToNew(m_state); }
  std::string Path(const char* name) const { return m_folder.File(name); }

  air_testing::ScopedScriptedServices m_services;
  air_testing::TempFolder m_folder;
  ProjectState m_state;
};

TEST_F(ProjectCommands, ExitAsksOnlyWhenModified) {
  EXPECT_EQ(ExitCommand(m_state), ExitDecision::Close);
  EXPECT_TRUE(m_services->Messages().empty());

  m_state.Project_Modified = 1;
  m_services->QueueAnswer(MsgAnswer::Cancel);
  EXPECT_EQ(ExitCommand(m_state), ExitDecision::Stay);
  ASSERT_EQ(m_services->Messages().size(), 1u);
  const auto& question = m_services->Messages()[0];
  EXPECT_EQ(question.text, "Сохранить изменения в расчете ?");
  EXPECT_EQ(question.caption, "Tarvo MUR");
  EXPECT_EQ(question.icon, platform::MsgIcon::Warning);
  EXPECT_EQ(question.buttons, platform::MsgButtons::YesNoCancel);
  EXPECT_EQ(question.defaultButton, MsgAnswer::Yes);
  EXPECT_EQ(m_state.Project_Modified, 1);

  m_services->QueueAnswer(MsgAnswer::No);
  EXPECT_EQ(ExitCommand(m_state), ExitDecision::Close);
  EXPECT_FALSE(fs::exists(Path("x.MUR")));
}

// Every value the user changes that Save would write counts as a change, not only the height:
// a length, a width, a text, a criterion. What the file does not keep (a value below its
// precision, a working value) does not.
TEST_F(ProjectCommands, EveryStoredValueCountsAsAChange) {
  struct Row {
    int line;
    void (*change)(ProjectState&);
    bool changed;
  };
  const Row rows[] = {
      {__LINE__, [](ProjectState&) {}, false},
      {__LINE__, [](ProjectState& s) { s.Room_Length = 7; }, true},
      {__LINE__, [](ProjectState& s) { s.Room_Width = 4; }, true},
      {__LINE__, [](ProjectState& s) { s.Project_Object = "Зал"; }, true},
      {__LINE__, [](ProjectState& s) { s.Criteria_HeatGains = 40; }, true},
      {__LINE__, [](ProjectState& s) { s.Nozzle_Type = 1; }, true},
      {__LINE__, [](ProjectState& s) { s.Room_Length += 0.001f; }, false},
      {__LINE__, [](ProjectState& s) { s.Nozzle_DuctVelocity = 5; }, false},
      {__LINE__, [](ProjectState& s) { s.Project_Modified = 1; }, true},
  };
  m_state.Room_Length = 6;
  MarkProjectSaved(m_state);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    ProjectState s = m_state;
    row.change(s);
    EXPECT_EQ(HasUnsavedChanges(s), row.changed);
    m_services->QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(ExitCommand(s), row.changed ? ExitDecision::Stay : ExitDecision::Close);
    MarkProjectSaved(s);
    EXPECT_FALSE(HasUnsavedChanges(s));
  }
  // The record the program starts with has nothing to save.
  EXPECT_FALSE(HasUnsavedChanges(ProjectState{}));
}

// A results window's write-backs alone leave an unchanged project unchanged; a changed one
// stays changed.
TEST_F(ProjectCommands, ResultWriteBacksAloneAreNoChange) {
  for (const bool changedBefore : {false, true}) {
    SCOPED_TRACE(changedBefore);
    ProjectState s = m_state;
    MarkProjectSaved(s);
    if (changedBefore) s.Room_Length = 8;
    {
      const ResultWriteBacks writeBacks(s);
      s.VarDiffuser_BladeAngle = 17;
    }
    EXPECT_EQ(HasUnsavedChanges(s), changedBefore);
    EXPECT_EQ(s.VarDiffuser_BladeAngle, 17);
  }
}

// The save dialog proposes the file the project was read from, whether the question's "Да"
// or the menu opens it; a new project proposes none.
TEST_F(ProjectCommands, TheSaveDialogProposesTheProjectsFile) {
  m_services->QueueSaveFile(Path("office.mur"));
  ASSERT_TRUE(SaveProjectCommand(m_state));
  m_services->QueueOpenFile(Path("office.mur"));
  ASSERT_TRUE(OpenProjectCommand(m_state));
  m_state.Room_Length = 11;
  m_services->QueueAnswer(MsgAnswer::Yes);
  m_services->QueueSaveFile(std::nullopt);
  EXPECT_EQ(ExitCommand(m_state), ExitDecision::Stay);
  ASSERT_EQ(m_services->SaveDialogs().size(), 2u);
  EXPECT_EQ(m_services->SaveDialogs()[1].proposedFile, Path("office.mur"));
  m_services->QueueAnswer(MsgAnswer::No);
  ASSERT_TRUE(NewProjectCommand(m_state));
  m_services->QueueSaveFile(std::nullopt);
  EXPECT_FALSE(SaveProjectCommand(m_state));
  EXPECT_EQ(m_services->SaveDialogs().back().proposedFile, "");
}

TEST_F(ProjectCommands, ExitYesSavesAndStaysThenClosesWithoutAsking) {
  m_state.Project_Modified = 1;
  m_services->QueueAnswer(MsgAnswer::Yes);
  m_services->QueueSaveFile(std::nullopt);  // save dialog cancelled: nothing happens
  EXPECT_EQ(ExitCommand(m_state), ExitDecision::Stay);
  EXPECT_EQ(m_state.Project_Modified, 1);

  m_services->QueueAnswer(MsgAnswer::Yes);
  m_services->QueueSaveFile(Path("exit"));
  EXPECT_EQ(ExitCommand(m_state), ExitDecision::Stay);
  EXPECT_EQ(m_state.Project_Modified, 0);
  ASSERT_TRUE(fs::exists(Path("exit.MUR")));  // the default extension is added

  // Save from the menu writes the same bytes for the same record.
  m_services->QueueSaveFile(Path("menu.mur"));
  EXPECT_TRUE(SaveProjectCommand(m_state));
  std::ifstream a(Path("exit.MUR"), std::ios::binary), b(Path("menu.mur"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}),
            std::string(std::istreambuf_iterator<char>(b), {}));

  size_t asked = m_services->Messages().size();
  EXPECT_EQ(ExitCommand(m_state), ExitDecision::Close);
  EXPECT_EQ(m_services->Messages().size(), asked);
}

// "Новый проект" and "Открыть" over unsaved changes ask as "Выход" does before anything is
// dropped: Cancel and a save that did not happen keep the record; No and a written save go on.
TEST_F(ProjectCommands, NewAndOpenAskBeforeDroppingChanges) {
  ProjectState afterNew;
  ResetToNew(afterNew);
  ProjectState saved = m_state;
  saved.Room_Length = 9;
  m_services->QueueSaveFile(Path("other.mur"));
  ASSERT_TRUE(SaveProjectCommand(saved));
  struct Row {
    int line;
    MsgAnswer answer;
    bool saveWritten;  // for Yes: the save dialog gives a file (else it is cancelled)
    bool goesOn;
  };
  const Row rows[] = {
      {__LINE__, MsgAnswer::Cancel, false, false},
      {__LINE__, MsgAnswer::No, false, true},
      {__LINE__, MsgAnswer::Yes, false, false},
      {__LINE__, MsgAnswer::Yes, true, true},
  };
  for (const bool open : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "line " << row.line << (open ? " open" : " new"));
      m_state.Room_Length = 7;
      m_state.Project_Modified = 1;
      const size_t asked = m_services->Messages().size();
      m_services->QueueAnswer(row.answer);
      if (row.answer == MsgAnswer::Yes) {
        m_services->QueueSaveFile(row.saveWritten ? std::optional<std::string>(Path("yes.mur"))
                                                  : std::nullopt);
      }
      if (open && row.goesOn) m_services->QueueOpenFile(Path("other.mur"));
      EXPECT_EQ(open ? OpenProjectCommand(m_state) : NewProjectCommand(m_state), row.goesOn);
      ASSERT_EQ(m_services->Messages().size(), asked + 1);
      EXPECT_EQ(m_services->Messages()[asked].text, "Сохранить изменения в расчете ?");
      EXPECT_EQ(m_state.Room_Length, row.goesOn ? (open ? 9.0f : afterNew.Room_Length) : 7);
      if (!row.goesOn) {
        EXPECT_EQ(m_state.Project_Modified, 1);
      }
    }
  }
  // Nothing to lose: no question.
  m_state.Project_Modified = 0;
  const size_t asked = m_services->Messages().size();
  EXPECT_TRUE(NewProjectCommand(m_state));
  EXPECT_EQ(m_services->Messages().size(), asked);
}

TEST_F(ProjectCommands, DialogsUseTheProjectFilter) {
  m_services->QueueOpenFile(std::nullopt);
  EXPECT_FALSE(OpenProjectCommand(m_state));
  ASSERT_EQ(m_services->OpenDialogs().size(), 1u);
  EXPECT_EQ(m_services->OpenDialogs()[0].filter, "файлы Tarvo MUR  (*.mur)|*.MUR");
  EXPECT_EQ(m_services->OpenDialogs()[0].defaultExt, "MUR");
  EXPECT_FALSE(m_services->OpenDialogs()[0].mustExist);
  EXPECT_TRUE(m_services->Messages().empty());
}

TEST_F(ProjectCommands, OpenOfABadFileShowsAMessageAndKeepsTheRecord) {
  std::ofstream(Path("bad.mur")) << "not a project\n";
  m_state.Room_Length = 7;
  MarkProjectSaved(m_state);
  m_services->QueueOpenFile(Path("bad.mur"));
  EXPECT_FALSE(OpenProjectCommand(m_state));
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(m_state.Room_Length, 7);

  m_state.Project_Modified = 1;
  m_services->QueueAnswer(MsgAnswer::No);  // "Сохранить изменения в расчете ?"
  m_services->QueueOpenFile(Path("missing.mur"));
  EXPECT_FALSE(OpenProjectCommand(m_state));
  EXPECT_EQ(m_services->Messages().size(), 3u);
  EXPECT_EQ(m_state.Room_Length, 7);
  EXPECT_EQ(m_state.Project_Modified, 1);
}

TEST_F(ProjectCommands, SaveAndOpenRoundTripThroughTheDialogs) {
  m_state.Project_Name = "Школа";
  m_state.Room_Length = 12.345f;
  m_state.Project_Modified = 1;
  m_services->QueueSaveFile(Path("school.mur"));
  ASSERT_TRUE(SaveProjectCommand(m_state));
  EXPECT_EQ(m_state.Project_Modified, 0);

  ProjectState other;
  other.Project_Modified = 1;
  m_services->QueueAnswer(MsgAnswer::No);
  m_services->QueueOpenFile(Path("school.mur"));
  ASSERT_TRUE(OpenProjectCommand(other));
  EXPECT_EQ(other.Project_Name, "Школа");
  EXPECT_FLOAT_EQ(other.Room_Length, 12.35f);
  EXPECT_EQ(other.Project_Modified, 0);
  // Printing proposes the project's own PDF; a new project has none.
  EXPECT_EQ(platform::DocumentPath(), Path("school.mur"));
  ASSERT_TRUE(NewProjectCommand(other));
  EXPECT_EQ(platform::DocumentPath(), "");
}

// A file whose room no check would take opens with the room tab's message; the value stays as
// read, and every "Вычислить" refuses it.
TEST_F(ProjectCommands, OpenOfAnAbsurdRoomTellsWhichValueIsRefused) {
  m_state.Room_Length = 12;
  m_state.Room_Width = 1e30f;
  m_services->QueueSaveFile(Path("wide.mur"));
  ASSERT_TRUE(SaveProjectCommand(m_state));
  ASSERT_TRUE(m_services->Messages().empty());

  ProjectState other;
  m_services->QueueOpenFile(Path("wide.mur"));
  ASSERT_TRUE(OpenProjectCommand(other));
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].text, "Максимальная ширина помещения 1000м !");
  EXPECT_EQ(other.Room_Width, 1e30f);
}

TEST_F(ProjectCommands, SaveTellsAboutReplacedCharactersAndFailures) {
  m_state.Project_Name = "Café ☃";
  m_services->QueueSaveFile(Path("c.mur"));
  EXPECT_TRUE(SaveProjectCommand(m_state));
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].caption, "Информация ");

  m_state.Project_Modified = 1;
  m_services->QueueSaveFile(Path("no-folder/c.mur"));
  EXPECT_FALSE(SaveProjectCommand(m_state));
  EXPECT_EQ(m_services->Messages().size(), 2u);
  EXPECT_EQ(m_state.Project_Modified, 1);
}

// A write that fails midway (a file-size limit, as a full disk does) leaves the old file as it
// was, says why, and the project stays marked as changed.
TEST_F(ProjectCommands, SaveThatFailsMidwayKeepsTheOldFileAndTheFlag) {
  const std::string path = Path("c.mur");
  m_services->QueueSaveFile(path);
  ASSERT_TRUE(SaveProjectCommand(m_state));
  const std::string old = air_testing::ReadBytes(path);
  m_state.Project_Info = std::string(1000, 'i');
  m_state.Project_Modified = 1;
  m_services->QueueSaveFile(path);
  {
    air_testing::FileSizeLimit limit(old.size());
    EXPECT_FALSE(SaveProjectCommand(m_state));
  }
  EXPECT_EQ(air_testing::ReadBytes(path), old);
  EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"c.mur"});
  EXPECT_EQ(m_state.Project_Modified, 1);
  ASSERT_FALSE(m_services->Messages().empty());
  EXPECT_EQ(m_services->Messages().back().text,
            "Не удается записать файл \"" + path + "\": файл слишком большой.");
}

TEST(Startup, MissingProductDataIsReportedAndStartUpGoesOn) {
  platform::ScriptedServices services;
  auto* previous = platform::Services::Install(&services);
  std::string folder = platform::ProgramFolder();
  platform::SetProgramFolder(fs::temp_directory_path() / "mur_no_data_here");
  ProbeProductData();
  platform::SetProgramFolder(folder);
  platform::Services::Install(previous);
  ASSERT_EQ(services.ErrorBoxes().size(), 1u);
  EXPECT_NE(services.ErrorBoxes()[0].find("GY4dpt"), std::string::npos);
}

}  // namespace
}  // namespace project_commands_test
}  // namespace mur5
