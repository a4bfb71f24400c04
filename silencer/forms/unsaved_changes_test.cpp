// The main window does not drop a changed project without asking: Exit, "Close", the close
// box, New and Open first ask "Save changes to <file>?", driven here as a user does (typing,
// Tab, clicks through the window, menu items, the box answered).
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/test_services.h"
#include "silencer/core/project_commands.h"
#include "silencer/core/project_file.h"
#include "silencer/forms/main_window.h"
#include "silencer/forms/project_data_dialog.h"
#include "silencer/forms/rq_forms_fixture.h"

namespace rq {
namespace unsaved_changes_test {
namespace {

using air_testing::ReadBytes;
using platform::MsgAnswer;

// RQ-2, d = 100, B = 1200, H = 600, L = 1500, s = 100, n = 6, V = 5000, dpmax 50.
constexpr const char* kPlantProject =
    "Plant room\r\nCity\r\nR-3\r\nJ. Novak\r\n\r\n"
    "0 100.00 1200.00 600.00 1500.00 100.00 6 5000.00 0.00 50.00 0.00 0 1 0 0\r\n"
    "0 0 15 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n";

class UnsavedChangesTest : public RqFormsTest {
 protected:
  // A fresh main window, shown and active, with plant.pro opened through File -> Open.
  std::unique_ptr<TForm1> OpenedWindow() {
    State() = SilencerState{};
    auto w = std::make_unique<TForm1>();
    EXPECT_TRUE(air_testing::ShowActive(w.get()));
    m_path = m_work.WriteFile("plant.pro", kPlantProject);
    m_services->QueueOpenFile(m_path);
    w->Open1->trigger();
    return w;
  }
  // Types `text` into `edit` as the user does: a click into it, the keys.
  static void TypeInto(QLineEdit* edit, const QString& text) {
    air_testing::Click(edit);
    edit->selectAll();
    air_testing::Type(edit, text);
  }
  // The messages shown so far; Mark() starts them anew.
  void Mark() { m_from = m_services->Messages().size(); }
  std::vector<std::string> Messages() const {
    return air_testing::MessageTexts(*m_services, m_from);
  }
  // The questions among them.
  std::vector<std::string> Questions() const {
    std::vector<std::string> questions;
    const auto& all = m_services->Messages();
    for (size_t i = m_from; i < all.size(); ++i) {
      const platform::MessageRequest& m = all[i];
      if (m.caption == kSaveChangesCaption) {
        EXPECT_EQ(m.buttons, platform::MsgButtons::SaveDiscardCancel);
        EXPECT_EQ(m.icon, platform::MsgIcon::Warning);
        EXPECT_EQ(platform::DefaultAnswer(m), MsgAnswer::Save);
        questions.push_back(m.text);
      }
    }
    return questions;
  }

  std::string m_path;
  size_t m_from = 0;
};

// Every way of ending the program asks once the flow was changed (typed, then Tab): Cancel
// keeps the window and the file, Discard ends without writing, Save writes the file first.
// Opening alone is no change: its window closes without a question.
TEST_F(UnsavedChangesTest, EndingTheProgramAsksToSaveAChangedProject) {
  struct Way {
    const char* name;
    std::function<void(TForm1&)> close;
  };
  const Way ways[] = {
      {"File -> Exit", [](TForm1& w) { w.Exit1->trigger(); }},
      {"Close", [](TForm1& w) { air_testing::Click(w.Button14); }},
      {"close box", [](TForm1& w) { w.windowHandle()->close(); }},
  };
  for (const Way& way : ways) {
    for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Discard, MsgAnswer::Save}) {
      SCOPED_TRACE(std::string(way.name) + ", answer " + std::to_string(static_cast<int>(answer)));
      auto w = OpenedWindow();
      Mark();
      TypeInto(w->Edit7, "6500");
      air_testing::Tab();
      m_services->QueueAnswer(answer);
      way.close(*w);
      EXPECT_EQ(Questions(), std::vector<std::string>{"Save changes to plant.pro?"});
      EXPECT_EQ(w->isVisible(), answer == MsgAnswer::Cancel);
      const std::string file = ReadBytes(m_path);
      EXPECT_EQ(file.find(" 6500.00 ") != std::string::npos, answer == MsgAnswer::Save) << file;
      EXPECT_EQ(Messages().size(), 1u);
    }
    auto unchanged = OpenedWindow();
    Mark();
    way.close(*unchanged);
    EXPECT_FALSE(unchanged->isVisible());
    EXPECT_TRUE(Messages().empty()) << way.name;
  }
}

// A project never saved: Save asks for its file; cancelling that dialog keeps the program
// running, choosing one writes the project there and ends it.
TEST_F(UnsavedChangesTest, SavingANewProjectOnExitAsksForItsFile) {
  TForm1& w = Window();
  ASSERT_TRUE(air_testing::ShowActive(&w));
  TypeInto(w.Edit4, "1750");
  air_testing::Tab();
  m_services->QueueAnswer(MsgAnswer::Save);
  m_services->QueueSaveFile(std::nullopt);
  Run(w.Exit1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(m_services->SaveDialogs().size(), 1u);

  const std::string path = m_work.File("hall.pro");
  m_services->QueueAnswer(MsgAnswer::Save);
  m_services->QueueSaveFile(path);
  Run(w.Exit1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Questions(), (std::vector<std::string>{"Save changes to project.pro?",
                                                   "Save changes to project.pro?"}));
  EXPECT_NE(ReadBytes(path).find(" 1750.00 "), std::string::npos);
}

// A value typed and not yet left counts as a change. Save takes it as leaving the edit
// would: a good value goes into the file; a refused one shows its message and the program
// stays, with nothing written. Discard ends without a word about the value.
TEST_F(UnsavedChangesTest, AValueStillBeingTypedIsAskedAboutAndSavedWhenGood) {
  const std::string question = "Save changes to plant.pro?";
  const std::string refusal =
      "Error: Length of the silencer is out of the dimension range !\n500 mm <= L <= 3000 mm";
  struct Case {
    int line;
    const char* typed;
    MsgAnswer answer;
    bool ends;
    const char* saved;  // the length in the file afterwards
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {__LINE__, "2250", MsgAnswer::Save, true, " 2250.00 ", {question}},
      {__LINE__, "100", MsgAnswer::Save, false, " 1500.00 ", {question, refusal}},
      {__LINE__, "100", MsgAnswer::Discard, true, " 1500.00 ", {question}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto w = OpenedWindow();
    Mark();
    TypeInto(w->Edit4, c.typed);
    m_services->QueueAnswer(c.answer);
    w->windowHandle()->close();
    EXPECT_EQ(w->isVisible(), !c.ends);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_NE(ReadBytes(m_path).find(c.saved), std::string::npos);
  }
}

// Message boxes as a real display shows them: each box is a window of its own that takes the
// activation, and once it is answered the window system hands the activation back to the main
// window only later, after the command that asked has gone on.
class BoxesTakeTheActivation : public platform::ScriptedServices {
 public:
  BoxesTakeTheActivation() : m_previous(platform::Services::Install(this)) {
    m_box.setObjectName("box");
    m_box.resize(200, 100);
  }
  ~BoxesTakeTheActivation() override { platform::Services::Install(m_previous); }
  BoxesTakeTheActivation(const BoxesTakeTheActivation&) = delete;
  BoxesTakeTheActivation& operator=(const BoxesTakeTheActivation&) = delete;

  platform::MsgAnswer MessageBox(const platform::MessageRequest& request) override {
    EXPECT_TRUE(air_testing::ShowActive(&m_box));
    return ScriptedServices::MessageBox(request);
  }
  // The activation back where it was: the box gone, the main window active.
  void BackTo(QWidget* window) {
    m_box.hide();
    EXPECT_TRUE(air_testing::ShowActive(window));
  }

 private:
  platform::Services* m_previous;
  QWidget m_box;
};

// A flow typed and not yet left, then a Save from the question of Exit, the close box, New or
// Open, or a File -> Save after the question's Cancel: the file holds the flow on screen even
// though the main window is not active when the Save runs. A flow the edit refuses is refused
// with its message and nothing is written.
TEST_F(UnsavedChangesTest, SaveFromTheQuestionTakesTheTypedValueWhileTheBoxHasTheActivation) {
  struct Way {
    const char* name;
    std::function<void(TForm1&, BoxesTakeTheActivation&)> save;
  };
  const Way ways[] = {
      {"File -> Exit",
       [](TForm1& w, BoxesTakeTheActivation& boxes) {
         boxes.QueueAnswer(MsgAnswer::Save);
         w.Exit1->trigger();
       }},
      {"close box",
       [](TForm1& w, BoxesTakeTheActivation& boxes) {
         boxes.QueueAnswer(MsgAnswer::Save);
         w.windowHandle()->close();
       }},
      {"File -> New",
       [](TForm1& w, BoxesTakeTheActivation& boxes) {
         boxes.QueueAnswer(MsgAnswer::Save);
         air_testing::ModalScript script;
         script.Then([](QWidget* dialog) { dialog->close(); });
         w.New1->trigger();
       }},
      {"File -> Open",
       [](TForm1& w, BoxesTakeTheActivation& boxes) {
         boxes.QueueAnswer(MsgAnswer::Save);
         boxes.QueueOpenFile(std::nullopt);
         w.Open1->trigger();
       }},
      {"Cancel, then File -> Save",
       [](TForm1& w, BoxesTakeTheActivation& boxes) {
         boxes.QueueAnswer(MsgAnswer::Cancel);
         w.Exit1->trigger();
         w.Save1->trigger();
       }},
  };
  for (const Way& way : ways) {
    for (const char* typed : {"6666", "1"}) {
      SCOPED_TRACE(std::string(way.name) + ", " + typed);
      auto w = OpenedWindow();
      TypeInto(w->Edit7, typed);
      BoxesTakeTheActivation boxes;
      way.save(*w, boxes);
      boxes.BackTo(w.get());
      const bool good = std::string(typed) == "6666";
      const std::string file = ReadBytes(m_path);
      EXPECT_EQ(file.find(" 6666.00 ") != std::string::npos, good) << file;
      EXPECT_EQ(file.find(" 5000.00 ") != std::string::npos, !good) << file;
      const std::vector<std::string> texts = air_testing::MessageTexts(boxes);
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.size(), good ? 1u : 2u) << texts.back();
      if (!good) {
        EXPECT_NE(texts.back().find("Air flow rate through the silencer is out of range"),
                  std::string::npos);
      }
    }
  }
}

// File -> Save takes the value being typed, as leaving its edit would, so that the file holds
// what the window shows; afterwards the project is unchanged and Exit asks nothing.
TEST_F(UnsavedChangesTest, SaveTakesTheValueBeingTyped) {
  auto w = OpenedWindow();
  Mark();
  TypeInto(w->Edit4, "2750");
  w->Save1->trigger();
  EXPECT_NE(ReadBytes(m_path).find(" 2750.00 "), std::string::npos);
  EXPECT_EQ(State().Input.Silencer_Length, 2750);
  w->Exit1->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(Messages().empty());
}

// File -> New and File -> Open ask before they replace a changed project: Cancel keeps it
// as it is (no project data dialog, no open dialog), Discard goes on. Texts typed into the
// project data dialog are a change too; saving answers every question.
TEST_F(UnsavedChangesTest, NewAndOpenAskBeforeTheyReplaceAChangedProject) {
  auto w = OpenedWindow();
  air_testing::ModalScript script;
  script.Then([](QWidget* dialog) {
    auto* data = qobject_cast<TForm2*>(dialog);
    ASSERT_NE(data, nullptr);
    air_testing::Type(data->Edit4, " and P. Horvat");
    air_testing::Click(data->Button1);
  });
  w->Projectdata1->trigger();
  ASSERT_EQ(State().Header.SilencerProject_Designer, "J. Novak and P. Horvat");

  m_services->QueueAnswer(MsgAnswer::Cancel);
  w->New1->trigger();
  m_services->QueueAnswer(MsgAnswer::Cancel);
  w->Open1->trigger();
  EXPECT_EQ(State().Header.SilencerProject_Designer, "J. Novak and P. Horvat");
  EXPECT_EQ(w->Edit2->text(), "1200.0");
  EXPECT_EQ(m_services->OpenDialogs().size(), 1u);  // the one that opened plant.pro

  m_services->QueueAnswer(MsgAnswer::Discard);
  m_services->QueueOpenFile(m_path);
  w->Open1->trigger();
  EXPECT_EQ(State().Header.SilencerProject_Designer, "J. Novak");
  EXPECT_FALSE(HasUnsavedChanges(State()));

  ASSERT_TRUE(air_testing::ShowActive(w.get()));  // active again once the dialog closed
  TypeInto(w->Edit2, "1400");
  air_testing::Tab();
  m_services->QueueAnswer(MsgAnswer::Save);
  script.Then([](QWidget* dialog) { air_testing::Click(qobject_cast<TForm2*>(dialog)->Button1); });
  w->New1->trigger();
  EXPECT_NE(ReadBytes(m_path).find(" 1400.00 "), std::string::npos);
  EXPECT_TRUE(w->Edit2->text().isEmpty());
  EXPECT_EQ(w->windowTitle().toStdString(), "Tarvo RQ - project.pro");
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(Questions(),
            (std::vector<std::string>{"Save changes to plant.pro?", "Save changes to plant.pro?",
                                      "Save changes to plant.pro?", "Save changes to plant.pro?"}));
  // New left an unchanged project.
  w->Exit1->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Questions().size(), 4u);
}

}  // namespace
}  // namespace unsaved_changes_test
}  // namespace rq
