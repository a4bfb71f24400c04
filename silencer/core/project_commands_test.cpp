#include "silencer/core/project_commands.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"
#include "silencer/core/project_file.h"

namespace rq {
namespace {

using air_testing::ReadBytes;
using air_testing::TempFolder;
using air_testing::WriteBytes;

class ProjectCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    NewProject(m_state);
    m_state.Header.SilencerProject_Name = "Plant room";
    m_state.Input.Splitter_Thickness = 200;
    m_state.Input.Silencer_AirFlow = 9000;
  }

  // The state as far as the commands may change it.
  std::string Snapshot(const SilencerState& state) const {
    return ProjectFileText(state) + "|" + state.Header.SilencerProject_FilePath + "|" +
           state.Header.SilencerProject_FileName;
  }
  void ExpectCalculationWarning(const std::string& text) const {
    ASSERT_EQ(m_services->Messages().size(), 1u);
    const platform::MessageRequest& message = m_services->Messages()[0];
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.caption, "Error");
    EXPECT_EQ(message.icon, platform::MsgIcon::Warning);
    EXPECT_EQ(message.buttons, platform::MsgButtons::Ok);
  }

  air_testing::ScopedScriptedServices m_services;
  TempFolder m_folder;
  SilencerState m_state;
};

// A cancelled dialog ends the command silently: nothing is read, written or changed.
TEST_F(ProjectCommands, CancelChangesNothing) {
  const std::string before = Snapshot(m_state);
  struct Case {
    int line;
    bool (*command)(SilencerState&);
    size_t openDialogs, saveDialogs;
  } cases[] = {
      {__LINE__, OpenProjectCommand, 1, 0},
      {__LINE__, SaveProjectCommand, 1, 1},
      {__LINE__, SaveProjectAsCommand, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(c.command(m_state));
    EXPECT_EQ(m_services->OpenDialogs().size(), c.openDialogs);
    EXPECT_EQ(m_services->SaveDialogs().size(), c.saveDialogs);
    EXPECT_EQ(Snapshot(m_state), before);
  }
  EXPECT_TRUE(m_services->OpenDialogs()[0].mustExist);  // OpenDialog1
  EXPECT_EQ(m_services->SaveDialogs()[0].defaultExt, "pro");  // SaveDialog1
  EXPECT_TRUE(m_services->Messages().empty());
  EXPECT_TRUE(m_folder.Names().empty());
}

TEST_F(ProjectCommands, OpenOfABadFileSaysWhyAndChangesNothing) {
  const std::string path = m_folder.File("bad.pro");
  WriteBytes(path, "only\r\nthree\r\nlines\r\n");
  SilencerState probe = m_state;
  auto expected = OpenProject(probe, path);
  ASSERT_FALSE(expected);

  const std::string before = Snapshot(m_state);
  m_services->QueueOpenFile(path);
  EXPECT_FALSE(OpenProjectCommand(m_state));
  ExpectCalculationWarning(expected.error().message);
  EXPECT_EQ(Snapshot(m_state), before);
}

TEST_F(ProjectCommands, SaveThatCannotWriteSaysWhyAndChangesNothing) {
  const std::string path = m_folder.File("missing/p.pro");
  const std::string before = Snapshot(m_state);
  m_services->QueueSaveFile(path);
  EXPECT_FALSE(SaveProjectCommand(m_state));
  ExpectCalculationWarning("Error: Can not write the project file !\n" + path +
                           ": No such file or directory");
  EXPECT_EQ(Snapshot(m_state), before);
  EXPECT_TRUE(m_folder.Names().empty());
}

// A write that fails midway (a file-size limit, as a full disk does) leaves the project's file
// as it was, says why, and keeps the project's path and name.
TEST_F(ProjectCommands, SaveThatFailsMidwayKeepsTheOldFileAndThePath) {
  const std::string path = m_folder.File("plant.pro");
  m_services->QueueSaveFile(path);
  ASSERT_TRUE(SaveProjectAsCommand(m_state));
  const std::string old = ReadBytes(path);
  m_state.Header.SilencerProject_Info = std::string(255, 'i');
  m_services->QueueSaveFile(m_folder.File("other.pro"));
  {
    air_testing::FileSizeLimit limit(old.size());
    EXPECT_FALSE(SaveProjectAsCommand(m_state));
  }
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].text, "Error: Can not write the project file !\n" +
                                                m_folder.File("other.pro") + ": File too large");
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"plant.pro"});
  EXPECT_EQ(m_state.Header.SilencerProject_FilePath, path);
  EXPECT_EQ(m_state.Header.SilencerProject_FileName, "plant.pro");
}

// Save asks for a path only while the project has none or its file is gone; Save As always
// asks. Each writes the file and takes the path and its last part as the file name.
TEST_F(ProjectCommands, SaveAsksOnlyWhenNeeded) {
  struct Step {
    int line;
    bool (*command)(SilencerState&);
    bool removeFileFirst;  // the project's file is gone before the command
    bool asks;             // the dialog answers `fileName`
    std::string fileName;
  } steps[] = {
      {__LINE__, SaveProjectCommand, false, true, "plant.pro"},
      {__LINE__, SaveProjectCommand, false, false, "plant.pro"},
      {__LINE__, SaveProjectAsCommand, false, true, "copy.pro"},
      {__LINE__, SaveProjectCommand, true, true, "again.pro"},
  };
  size_t dialogs = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    if (step.removeFileFirst) std::filesystem::remove(m_state.Header.SilencerProject_FilePath);
    if (step.asks) m_services->QueueSaveFile(m_folder.File(step.fileName));
    m_state.Input.Silencer_AirFlow += 1000;
    ASSERT_TRUE(step.command(m_state));
    dialogs += step.asks ? 1 : 0;
    EXPECT_EQ(m_services->SaveDialogs().size(), dialogs);
    EXPECT_EQ(m_state.Header.SilencerProject_FilePath, m_folder.File(step.fileName));
    EXPECT_EQ(m_state.Header.SilencerProject_FileName, step.fileName);
    EXPECT_EQ(ReadBytes(m_folder.File(step.fileName)), ProjectFileText(m_state));
  }
  EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"again.pro", "plant.pro"}));

  // New forgets the path, so Save asks again.
  NewProjectCommand(m_state);
  EXPECT_EQ(m_state.Header.SilencerProject_FileName, kNewProjectFileName);
  EXPECT_EQ(m_state.Header.SilencerProject_FilePath, "");
  EXPECT_FALSE(SaveProjectCommand(m_state));
  EXPECT_EQ(m_services->SaveDialogs().size(), dialogs + 1);
  EXPECT_TRUE(m_services->Messages().empty());
}

TEST_F(ProjectCommands, OpenReadsTheChosenFile) {
  const std::string path = m_folder.File("plant.pro");
  m_services->QueueSaveFile(path);
  ASSERT_TRUE(SaveProjectCommand(m_state));

  SilencerState opened;
  NewProject(opened);
  m_services->QueueOpenFile(path);
  ASSERT_TRUE(OpenProjectCommand(opened));
  EXPECT_EQ(opened.Header.SilencerProject_FilePath, path);
  EXPECT_EQ(opened.Header.SilencerProject_FileName, "plant.pro");
  EXPECT_EQ(opened.Header.SilencerProject_Name, "Plant room");
  EXPECT_EQ(ProjectFileText(opened), ProjectFileText(m_state));
  EXPECT_TRUE(m_services->Messages().empty());
}

}  // namespace
}  // namespace rq
