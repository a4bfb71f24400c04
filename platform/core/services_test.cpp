// Services selection, the scripted services tests use for forms, and the print-job rules.
#include "platform/core/services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/recording_print_job.h"
#include "platform/core/scripted_services.h"

namespace platform {
namespace services_test {
namespace {

using namespace std::chrono_literals;

// Uses the real process-wide pointer, so it relies on no other test leaving services installed.
TEST(Services, FallbackAnswersDefaultsUntilServicesAreInstalled) {
  // Nothing installed: boxes answer their default button, dialogs cancel, nothing crashes.
  EXPECT_EQ(ShowMessage("Сохранить?", "Вопрос", MsgIcon::Question, MsgButtons::YesNoCancel),
            MsgAnswer::Yes);
  EXPECT_EQ(Services::Current().OpenFileDialog({}), std::nullopt);
  EXPECT_EQ(Services::Current().PrintDialog(), nullptr);

  // Declared outside the scope because Install keeps a bare pointer: the object has to outlive its
  // installation. The same holds for inner below.
  ScriptedServices scripted;
  {
    ScopedServices scope(scripted);
    EXPECT_EQ(&Services::Current(), &scripted);
    ScriptedServices inner;
    {
      ScopedServices nested(inner);
      EXPECT_EQ(&Services::Current(), &inner);
    }
    // The nested scope puts back the services it displaced, not the fallback.
    EXPECT_EQ(&Services::Current(), &scripted);
  }
  EXPECT_NE(&Services::Current(), &scripted);
  // Install returns the raw pointer it replaces. Getting nullptr here shows that the outer scope
  // restored "nothing installed" rather than the address of the fallback object.
  EXPECT_EQ(Services::Install(nullptr), nullptr);
}

TEST(Services, DefaultAnswerIsTheDefaultButtonWhenTheBoxHasIt) {
  // The line member goes into SCOPED_TRACE, so a failure names the row of the table and not just
  // the shared loop.
  struct Case {
    int line;
    MsgButtons buttons;
    std::optional<MsgAnswer> defaultButton;
    MsgAnswer expected;
  } cases[] = {
      {__LINE__, MsgButtons::Ok, std::nullopt, MsgAnswer::Ok},
      {__LINE__, MsgButtons::OkCancel, std::nullopt, MsgAnswer::Ok},
      {__LINE__, MsgButtons::OkCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
      {__LINE__, MsgButtons::YesNo, std::nullopt, MsgAnswer::Yes},
      {__LINE__, MsgButtons::YesNo, MsgAnswer::No, MsgAnswer::No},
      {__LINE__, MsgButtons::YesNoCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
      {__LINE__, MsgButtons::SaveDiscardCancel, std::nullopt, MsgAnswer::Save},
      {__LINE__, MsgButtons::SaveDiscardCancel, MsgAnswer::Discard, MsgAnswer::Discard},
      // A default the box does not have falls back to its first button.
      {__LINE__, MsgButtons::YesNo, MsgAnswer::Cancel, MsgAnswer::Yes},
      {__LINE__, MsgButtons::Ok, MsgAnswer::No, MsgAnswer::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    MessageRequest request;
    request.buttons = c.buttons;
    request.defaultButton = c.defaultButton;
    EXPECT_EQ(DefaultAnswer(request), c.expected);
    // Checks the table as well as the function: the expected answer must be a button the box
    // really has, also in the rows where the requested default is not.
    EXPECT_TRUE(HasButton(c.buttons, c.expected));
  }
}

TEST(ScriptedServices, AnswersMessagesFromTheScriptThenByDefault) {
  ScriptedServices s;
  ScopedServices scope(s);
  // Two answers are queued for four boxes. The first two boxes use them up in order, and the last
  // two fall back to their default button.
  s.QueueAnswer(MsgAnswer::No);
  s.QueueAnswer(MsgAnswer::Cancel);
  EXPECT_EQ(s.PendingAnswers(), 2);

  // The queued No wins over the box's own default, Cancel, so the script takes precedence over
  // DefaultAnswer.
  EXPECT_EQ(ShowMessage("Файл изменен.\nСохранить?", "Информация ", MsgIcon::Warning,
                        MsgButtons::YesNoCancel, MsgAnswer::Cancel),
            MsgAnswer::No);
  EXPECT_EQ(ShowMessage("b", "c", MsgIcon::Question, MsgButtons::OkCancel), MsgAnswer::Cancel);
  // The queue is empty from here on. This box answers No because that is its given default;
  // without one, YesNo would answer Yes.
  EXPECT_EQ(ShowMessage("c", "d", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No),
            MsgAnswer::No);
  EXPECT_EQ(ShowMessage("d", "e"), MsgAnswer::Ok);
  EXPECT_EQ(s.PendingAnswers(), 0);

  // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(s.Messages().size(), 4u);
  const MessageRequest& first = s.Messages()[0];
  EXPECT_EQ(first.text, "Файл изменен.\nСохранить?");
  EXPECT_EQ(first.caption, "Информация ");
  EXPECT_EQ(first.icon, MsgIcon::Warning);
  EXPECT_EQ(first.buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(first.defaultButton, MsgAnswer::Cancel);
  // The fourth box was shown with text and caption only, so this checks that the default arguments
  // of ShowMessage reach the recorded request.
  EXPECT_EQ(s.Messages()[3].icon, MsgIcon::Information);
  EXPECT_EQ(s.Messages()[3].buttons, MsgButtons::Ok);
}

TEST(ScriptedServices, FileDialogsAnswerTheirOwnQueuesAndCancelWhenEmpty) {
  ScriptedServices s;
  // The nullopt entry scripts a cancel, which is a queued answer like a path and uses up one place
  // in the queue.
  s.QueueOpenFile("/p/a.mur");
  s.QueueOpenFile(std::nullopt);
  s.QueueSaveFile("/p/b.mur");

  FileDialogRequest open;
  open.title = "Открыть";
  open.filter = "Проект (*.mur)|*.MUR";
  open.mustExist = true;
  FileDialogRequest save;
  save.title = "Сохранить";
  save.defaultExt = "mur";
  save.overwritePrompt = true;

  // The save dialog is asked first although its answer was queued last. It still gets "/p/b.mur",
  // which a queue shared with the open dialogs would not give.
  EXPECT_EQ(s.SaveFileDialog(save), "/p/b.mur");
  EXPECT_EQ(s.OpenFileDialog(open), "/p/a.mur");
  // This cancel comes from the queued nullopt, the one after it from the empty queue; the caller
  // cannot tell them apart.
  EXPECT_EQ(s.OpenFileDialog(open), std::nullopt);
  EXPECT_EQ(s.OpenFileDialog(open), std::nullopt);
  EXPECT_EQ(s.SaveFileDialog(save), std::nullopt);

  // Cancelled dialogs are recorded too: one path and two cancels make three open requests, one
  // path and one cancel make two save requests.
  ASSERT_EQ(s.OpenDialogs().size(), 3u);
  EXPECT_EQ(s.OpenDialogs()[0].filter, "Проект (*.mur)|*.MUR");
  EXPECT_TRUE(s.OpenDialogs()[0].mustExist);
  ASSERT_EQ(s.SaveDialogs().size(), 2u);
  EXPECT_EQ(s.SaveDialogs()[0].defaultExt, "mur");
  EXPECT_TRUE(s.SaveDialogs()[0].overwritePrompt);
}

TEST(ScriptedServices, PrintDialogHandsOutJobsTheTestCanReadAfterwards) {
  ScriptedServices s;
  // The reference is read after the unique_ptr handed out below has been destroyed, so what the
  // job recorded must outlive the handed-out object.
  RecordingPrintJob& job = s.QueuePrintJob(4800, 6800);
  s.QueuePrintCancel();
  {
    std::unique_ptr<PrintJob> handed = s.PrintDialog();
    ASSERT_NE(handed, nullptr);
    // Begin comes before any use of the page and End closes the job, the same order that
    // MisuseIsAnErrorValue checks from the wrong side.
    ASSERT_TRUE(handed->Begin("Отчет"));
    EXPECT_EQ(handed->PageWidth(), 4800);
    EXPECT_EQ(handed->PageHeight(), 6800);
    handed->PageCanvas().TextOut(10, 10, "Отчет");
    ASSERT_TRUE(handed->End());
  }  // the code under test is done with it
  EXPECT_TRUE(job.Ended());
  EXPECT_EQ(job.Title(), "Отчет");
  EXPECT_NE(job.Page().FindText("Отчет"), nullptr);

  EXPECT_EQ(s.PrintDialog(), nullptr);  // the scripted cancel
  EXPECT_EQ(s.PrintDialog(), nullptr);  // nothing scripted
  // Counts dialogs shown, not jobs handed out: one job, one scripted cancel and one unscripted
  // cancel.
  EXPECT_EQ(s.PrintDialogs(), 3);
}

// The splash rule as forms use it: wait until 5 s have passed since a start time.
TEST(ScriptedServices, SleepAdvancesTheFakeClockAtOnce) {
  ScriptedServices s;
  Clock::time_point start = s.Now();
  s.Advance(1200ms);  // work done meanwhile
  // With 1200 ms already gone, 3800 ms of the 5 s remain. Sleeping for that long brings the fake
  // clock to exactly 5 s after start, with no real waiting.
  Clock::duration remaining = start + 5s - s.Now();
  if (remaining > Clock::duration::zero()) s.Sleep(remaining);
  EXPECT_EQ(s.Now() - start, 5s);
  ASSERT_EQ(s.Sleeps().size(), 1u);
  EXPECT_EQ(s.Sleeps()[0], 3800ms);
  // A negative sleep must not turn the clock back, since Clock stands for a steady clock.
  s.Sleep(-1s);
  EXPECT_EQ(s.Now() - start, 5s);
  // 120 is the scripted value until SetPixelsPerInch replaces it.
  EXPECT_EQ(s.ScreenPixelsPerInch(), 120);
  s.SetPixelsPerInch(96);
  EXPECT_EQ(s.ScreenPixelsPerInch(), 96);
}

TEST(ScriptedServices, LogKeepsTheOrderAcrossKinds) {
  ScriptedServices s;
  // The quotes inside the text are escaped with a backslash in the log, so the end of a quoted
  // field stays unambiguous. The caption is logged before the text.
  s.MessageBox(MessageRequest{"Нет \"данных\"", "Ошибка", MsgIcon::Error, MsgButtons::Ok, {}});
  s.ErrorBox("Division by zero");
  FileDialogRequest r;
  r.title = "Open";
  // No answers are scripted, so the dialogs cancel, yet they still leave their log lines.
  s.OpenFileDialog(r);
  s.SaveFileDialog(r);
  s.PrintDialog();
  s.Sleep(5s);
  // Error boxes are kept in a list of their own as well as in the common log.
  EXPECT_EQ(s.ErrorBoxes(), std::vector<std::string>{"Division by zero"});
  EXPECT_EQ(s.Log(), (std::vector<std::string>{
                         "message \"Ошибка\" \"Нет \\\"данных\\\"\"",
                         "error \"Division by zero\"",
                         "open \"Open\"",
                         "save \"Open\"",
                         "print",
                         "sleep 5000ms",
                     }));
}

// The legacy dialogs add the default extension only to a name that has none at all.
TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithoutOne) {
  // The rows cover three ways a path stays as typed: its name has a dot anywhere, even at the end
  // as in "room."; it has no name, as in "/home/u/"; or there is no extension to add.
  struct Case {
    int line;
    const char* path;
    const char* ext;
    const char* expected;
  } cases[] = {
      {__LINE__, "/home/u/room", "mur", "/home/u/room.mur"},
      {__LINE__, "/home/u/room.mur", "mur", "/home/u/room.mur"},
      {__LINE__, "/home/u/room.txt", "mur", "/home/u/room.txt"},
      {__LINE__, "/home/u/room.MUR", "mur", "/home/u/room.MUR"},
      {__LINE__, "/home/u/room.", "mur", "/home/u/room."},
      {__LINE__, "/home/u.v/room", "mur", "/home/u.v/room.mur"},  // the folder's dot is not it
      {__LINE__, "room", ".pro", "room.pro"},
      {__LINE__, "room", "", "room"},
      {__LINE__, "/home/u/", "mur", "/home/u/"},
      {__LINE__, "", "mur", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.expected);
  }
}

// Walks one job through its states: refused calls come back as error values, and the job stays
// usable after them.
TEST(RecordingPrintJob, MisuseIsAnErrorValue) {
  RecordingPrintJob job(100, 200);
  auto notBegun = job.End();
  ASSERT_FALSE(notBegun);
  EXPECT_EQ(notBegun.error().code, ErrorCode::PrintNotBegun);
  job.Abort();  // not printing: nothing happens
  EXPECT_EQ(job.GetState(), RecordingPrintJob::State::NotBegun);

  // The failure applies to one Begin only. The refused job remains not begun, which is why the
  // same call succeeds further down.
  job.FailNextBegin(Error{.code = ErrorCode::PrinterNotStarted, .printer = "Laser"});
  auto failed = job.Begin("Отчет");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().code, ErrorCode::PrinterNotStarted);
  EXPECT_EQ(failed.error().printer, "Laser");
  EXPECT_FALSE(job.Begun());

  ASSERT_TRUE(job.Begin("Отчет"));
  auto again = job.Begin("again");
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().code, ErrorCode::PrintAlreadyBegun);
  // The refused second Begin must not overwrite the title of the running job.
  EXPECT_EQ(job.Title(), "Отчет");
  ASSERT_TRUE(job.End());
  // Ending twice is an error as well, because the first End already closed the job.
  EXPECT_FALSE(job.End());
  job.Abort();  // an ended job stays ended
  EXPECT_TRUE(job.Ended());
  EXPECT_FALSE(job.Aborted());
}

TEST(PrintOnePage, EndsOnSuccessAndAbortsWhenDrawingThrows) {
  RecordingPrintJob good(4800, 6800);
  // Shared with the refused job at the end of the test, where a count still at 1 proves that its
  // callback never ran.
  int drawn = 0;
  auto result = PrintOnePage(good, "Отчет", [&](Canvas& page, int width, int height) {
    EXPECT_EQ(width, 4800);
    EXPECT_EQ(height, 6800);
    page.Rectangle(0, 0, width, height);
    ++drawn;
  });
  EXPECT_TRUE(result);
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(good.Ended());
  // The single recorded call is the rectangle drawn by the callback, so PrintOnePage adds nothing
  // to the page itself.
  EXPECT_EQ(good.Page().Calls().size(), 1u);

  RecordingPrintJob bad(4800, 6800);
  // The exception still reaches the caller. PrintOnePage aborts the job on the way out but does
  // not turn the exception into an error value.
  EXPECT_THROW(
      PrintOnePage(bad, "Отчет", [](Canvas&, int, int) { throw std::runtime_error("no data"); }),
      std::runtime_error);
  EXPECT_TRUE(bad.Aborted());

  RecordingPrintJob refused(4800, 6800);
  refused.FailNextBegin(Error{.code = ErrorCode::PrinterNotStarted, .printer = "Laser"});
  auto notBegun = PrintOnePage(refused, "Отчет", [&](Canvas&, int, int) { ++drawn; });
  ASSERT_FALSE(notBegun);
  EXPECT_EQ(notBegun.error().code, ErrorCode::PrinterNotStarted);
  EXPECT_EQ(drawn, 1);
  // When Begin fails there is nothing to abort, so the job stays NotBegun rather than Aborted.
  EXPECT_EQ(refused.GetState(), RecordingPrintJob::State::NotBegun);
}

TEST(PrintOnePage, AbortsWhenDrawingReturnsAnError) {
  RecordingPrintJob failed(4800, 6800);
  // A callback may return Result<void> instead of void. Its error aborts the job and is handed on
  // unchanged, so the caller sees TableMissing and not a printing error.
  auto result = PrintOnePage(failed, "Отчет", [](Canvas&, int, int) -> Result<void> {
    return Fail(Error{.code = ErrorCode::TableMissing, .file = "x.sqlite", .table = "t"});
  });
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().code, ErrorCode::TableMissing);
  EXPECT_TRUE(failed.Aborted());

  RecordingPrintJob good(4800, 6800);
  // An empty Result<void> counts as success, so the job is ended just as with a void callback.
  EXPECT_TRUE(PrintOnePage(good, "Отчет", [](Canvas&, int, int) -> Result<void> { return {}; }));
  EXPECT_TRUE(good.Ended());
}

// The print proposal follows the project file: its name with ".pdf", in its folder.
TEST(DocumentPath, ProposesThePdfBesideTheProject) {
  // The extension is replaced whatever its case, while the folder and the non-ASCII name come
  // through unchanged.
  SetDocumentPath("/projects/school/Школа.MUR");
  EXPECT_EQ(ProposedPdfPath(), "/projects/school/Школа.pdf");
  SetDocumentPath("/projects/plain");
  EXPECT_EQ(ProposedPdfPath(), "/projects/plain.pdf");
  {
    // A second printout of the document has a name of its own, for as long as it prints.
    ScopedPrintSuffix list(" list");
    EXPECT_EQ(ProposedPdfPath(), "/projects/plain list.pdf");
    // This object is not installed. Its print dialog still sees the proposal, because the document
    // path and suffix are process-wide and not part of a Services object.
    ScriptedServices s;
    s.PrintDialog();
    EXPECT_EQ(s.PrintProposals(), std::vector<std::string>{"/projects/plain list.pdf"});
  }
  EXPECT_EQ(ProposedPdfPath(), "/projects/plain.pdf");
  // Clears the process-wide path, so that tests run later in the same process start without a
  // document, and checks that no path gives no proposal.
  SetDocumentPath("");
  EXPECT_EQ(ProposedPdfPath(), "");
}

}  // namespace
}  // namespace services_test
}  // namespace platform
