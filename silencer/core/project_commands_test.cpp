#include "silencer/core/project_commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"
#include "silencer/core/project_file.h"

namespace rq {
namespace project_commands_test {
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
  EXPECT_TRUE(m_services->OpenDialogs()[0].mustExist);        // OpenDialog1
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
    // The print dialog proposes the data sheet as a PDF beside the project.
    EXPECT_EQ(platform::ProposedPdfPath(),
              m_folder.File(step.fileName.substr(0, step.fileName.size() - 4) + ".pdf"));
  }
  EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"again.pro", "plant.pro"}));

  // New forgets the path, so Save asks again.
  NewProjectCommand(m_state);
  EXPECT_EQ(m_state.Header.SilencerProject_FileName, kNewProjectFileName);
  EXPECT_EQ(m_state.Header.SilencerProject_FilePath, "");
  // A project not yet saved prints in the program's folder.
  EXPECT_EQ(platform::ProposedPdfPath(), platform::ProgramFolder() + "project.pdf");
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
  EXPECT_EQ(platform::ProposedPdfPath(), m_folder.File("plant.pdf"));
  EXPECT_EQ(opened.Header.SilencerProject_Name, "Plant room");
  EXPECT_EQ(ProjectFileText(opened), ProjectFileText(m_state));
  EXPECT_TRUE(m_services->Messages().empty());
}

// What counts as a change: whatever Save would write otherwise, and nothing else. New, Open
// and Save each take the project as it then stands as unchanged.
TEST_F(ProjectCommands, UnsavedChangesAreWhatSaveWouldWriteOtherwise) {
  const std::string path = m_folder.File("plant.pro");
  m_services->QueueSaveFile(path);
  ASSERT_TRUE(SaveProjectCommand(m_state));
  EXPECT_FALSE(HasUnsavedChanges(m_state));

  struct Case {
    int line;
    void (*edit)(SilencerState&);
    bool changed;
  } cases[] = {
      {__LINE__, [](SilencerState& s) { s.Header.SilencerProject_Customer = "Hall"; }, true},
      {__LINE__, [](SilencerState& s) { s.Input.Silencer_Width = 1200; }, true},
      {__LINE__, [](SilencerState& s) { s.Input.Option_Screen = 1; }, true},
      {__LINE__, [](SilencerState& s) { s.Input.Silencer_FanSoundPower[7] = 60; }, true},
      // Below the file's precision (two decimals, whole dB): Save would write the same file.
      {__LINE__, [](SilencerState& s) { s.Input.Silencer_AirFlow += 0.001f; }, false},
      {__LINE__, [](SilencerState& s) { s.Input.Silencer_RequiredAttenuation[2] = 0.2f; }, false},
      // Results, the length search and the file's name are not in the file.
      {__LINE__, [](SilencerState& s) { s.Result.Result_Mass = 120; }, false},
      {__LINE__, [](SilencerState& s) { s.Search.LengthSearch_Step = 100; }, false},
      {__LINE__, [](SilencerState& s) { s.Header.SilencerProject_FileName = "x.pro"; }, false},
      // Changed and changed back.
      {__LINE__,
       [](SilencerState& s) {
         s.Input.Splitter_Count = 5;
         s.Input.Splitter_Count = 0;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SilencerState edited = m_state;
    c.edit(edited);
    EXPECT_EQ(HasUnsavedChanges(edited), c.changed);
  }

  m_state.Input.Silencer_Width = 1600;
  EXPECT_TRUE(HasUnsavedChanges(m_state));
  SilencerState opened = m_state;
  m_services->QueueOpenFile(path);
  ASSERT_TRUE(OpenProjectCommand(opened));
  EXPECT_FALSE(HasUnsavedChanges(opened));
  NewProjectCommand(m_state);
  EXPECT_FALSE(HasUnsavedChanges(m_state));
}

// The question before the project is dropped: asked only after a change; Save writes the
// file (asking for a path first when the project has none), Discard lets the project go,
// Cancel, a cancelled save dialog and a failed write keep it.
TEST_F(ProjectCommands, DroppingAChangedProjectAsksToSaveIt) {
  const std::string opened = m_folder.File("plant.pro");
  const std::string chosen = m_folder.File("chosen.pro");
  struct Case {
    int line;
    bool hasPath;  // the project was saved or opened before (plant.pro)
    bool changed;
    platform::MsgAnswer answer;
    std::optional<std::string> saveDialog;  // the save dialog's answer, when it is asked
    bool drops;
    std::string writtenTo;  // the file that then holds the project; empty: none written
    size_t messages;
  } cases[] = {
      {__LINE__, true, false, platform::MsgAnswer::Cancel, std::nullopt, true, "", 0},
      {__LINE__, true, true, platform::MsgAnswer::Save, std::nullopt, true, opened, 1},
      {__LINE__, false, true, platform::MsgAnswer::Save, chosen, true, chosen, 1},
      {__LINE__, false, true, platform::MsgAnswer::Save, std::nullopt, false, "", 1},
      {__LINE__, false, true, platform::MsgAnswer::Save, m_folder.File("no/folder.pro"), false, "",
       2},  // the question, then why the file could not be written
      {__LINE__, true, true, platform::MsgAnswer::Discard, std::nullopt, true, "", 1},
      {__LINE__, true, true, platform::MsgAnswer::Cancel, std::nullopt, false, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    air_testing::ScopedScriptedServices services;
    std::filesystem::remove(opened);
    std::filesystem::remove(chosen);
    SilencerState s = m_state;
    if (c.hasPath) {
      services->QueueSaveFile(opened);
      ASSERT_TRUE(SaveProjectCommand(s));
    }
    // The file on disk now differs from the project, so a Save shows in it.
    if (c.hasPath) WriteBytes(opened, "old\r\n");
    if (c.changed) s.Input.Silencer_Height = 900;
    services->QueueAnswer(c.answer);
    if (c.saveDialog) services->QueueSaveFile(*c.saveDialog);
    EXPECT_EQ(MayDropProject(s), c.drops);
    ASSERT_EQ(services->Messages().size(), c.messages);
    if (c.messages > 0) {
      const platform::MessageRequest& question = services->Messages()[0];
      EXPECT_EQ(question.text,
                c.hasPath ? "Save changes to plant.pro?" : "Save changes to project.pro?");
      EXPECT_EQ(question.caption, "Tarvo RQ");
      EXPECT_EQ(question.icon, platform::MsgIcon::Warning);
      EXPECT_EQ(question.buttons, platform::MsgButtons::SaveDiscardCancel);
      EXPECT_EQ(platform::DefaultAnswer(question), platform::MsgAnswer::Save);
    }
    if (!c.writtenTo.empty()) {
      EXPECT_EQ(ReadBytes(c.writtenTo), ProjectFileText(s));
      EXPECT_FALSE(HasUnsavedChanges(s));
    }
    if (c.hasPath && c.writtenTo != opened) {
      EXPECT_EQ(ReadBytes(opened), "old\r\n");
    }
    if (c.writtenTo != chosen) {
      EXPECT_FALSE(std::filesystem::exists(chosen));
    }
    EXPECT_EQ(HasUnsavedChanges(s), c.changed && c.writtenTo.empty());
  }
}

// A value still being typed counts as a change; Save takes it before writing, and a value
// refused there keeps the project and writes nothing. Discard and Cancel leave it alone.
TEST_F(ProjectCommands, AValueBeingTypedIsTakenBeforeTheSave) {
  const std::string path = m_folder.File("plant.pro");
  m_services->QueueSaveFile(path);
  ASSERT_TRUE(SaveProjectCommand(m_state));
  ASSERT_FALSE(HasUnsavedChanges(m_state));
  struct Case {
    int line;
    platform::MsgAnswer answer;
    bool refused;  // the typed value is refused as it is taken
    bool drops;
    int takes;
  } cases[] = {
      {__LINE__, platform::MsgAnswer::Save, false, true, 1},
      {__LINE__, platform::MsgAnswer::Save, true, false, 1},
      {__LINE__, platform::MsgAnswer::Discard, false, true, 0},
      {__LINE__, platform::MsgAnswer::Cancel, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    air_testing::ScopedScriptedServices services;
    WriteBytes(path, "old\r\n");
    SilencerState s = m_state;
    int takes = 0;
    const TypedValue typed{true, [&] {
                             ++takes;
                             if (c.refused) return false;
                             s.Input.Silencer_Length = 2000;  // what the edit held
                             return true;
                           }};
    services->QueueAnswer(c.answer);
    EXPECT_EQ(MayDropProject(s, typed), c.drops);
    EXPECT_EQ(takes, c.takes);
    EXPECT_EQ(air_testing::MessageTexts(*services),
              std::vector<std::string>{"Save changes to plant.pro?"});
    const bool saved = c.answer == platform::MsgAnswer::Save && !c.refused;
    EXPECT_EQ(ReadBytes(path), saved ? ProjectFileText(s) : "old\r\n");
    EXPECT_EQ(s.Input.Silencer_Length, saved ? 2000.0f : m_state.Input.Silencer_Length);
  }
}

}  // namespace
}  // namespace project_commands_test
}  // namespace rq
