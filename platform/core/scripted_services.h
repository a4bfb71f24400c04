#pragma once
// Services for tests: answers come from a script the test queues beforehand, and every request
// is recorded for the test to read back (texts, captions with their trailing blanks, icons,
// buttons, dialog options). The clock is fake: Sleep advances Now() at once, so waits such as
// the splash rule run instantly.
//
// With the script empty, a message box answers its default button (DefaultAnswer), and file
// and print dialogs answer cancel.

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/recording_print_job.h"
#include "platform/core/services.h"

namespace platform {

class ScriptedServices : public Services {
 public:
  ScriptedServices() = default;

  // --- the script ---
  void QueueAnswer(MsgAnswer answer) { m_answers.push_back(answer); }
  // A chosen path, or nullopt for cancel.
  void QueueOpenFile(std::optional<std::string> path) { m_openAnswers.push_back(std::move(path)); }
  void QueueSaveFile(std::optional<std::string> path) { m_saveAnswers.push_back(std::move(path)); }
  // The print dialog's next answer is a recording job of this page size; the job stays owned
  // here, so the test can read it after the code under test has finished with it.
  RecordingPrintJob& QueuePrintJob(int width, int height, int pixelsPerInch = 600);
  void QueuePrintCancel() { m_printAnswers.push_back(nullptr); }
  void SetPixelsPerInch(int ppi) { m_ppi = ppi; }
  // Moves the fake clock on, as time spent working would.
  void Advance(Clock::duration d) { m_now += d; }

  // Scripted answers not yet used (message boxes, file and print dialogs together).
  int PendingAnswers() const;

  // --- what was asked, in order per kind ---
  const std::vector<MessageRequest>& Messages() const { return m_messages; }
  const std::vector<std::string>& ErrorBoxes() const { return m_errors; }
  const std::vector<FileDialogRequest>& OpenDialogs() const { return m_openDialogs; }
  const std::vector<FileDialogRequest>& SaveDialogs() const { return m_saveDialogs; }
  int PrintDialogs() const { return m_printDialogs; }
  // The file each print dialog proposed for printing to a file (ProposedPdfPath), in order.
  const std::vector<std::string>& PrintProposals() const { return m_printProposals; }
  const std::vector<Clock::duration>& Sleeps() const { return m_sleeps; }
  // Every request across kinds, one line each, in the order they came:
  //   message "Информация " "text"   error "text"   open "title"   save "title"   print
  //   sleep 5000ms
  const std::vector<std::string>& Log() const { return m_log; }

  // --- Services ---
  MsgAnswer MessageBox(const MessageRequest& request) override;
  void ErrorBox(const std::string& text) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  std::unique_ptr<PrintJob> PrintDialog() override;
  int ScreenPixelsPerInch() override { return m_ppi; }
  Clock::time_point Now() override { return m_now; }
  void Sleep(Clock::duration d) override;

 private:
  std::deque<MsgAnswer> m_answers;
  std::deque<std::optional<std::string>> m_openAnswers;
  std::deque<std::optional<std::string>> m_saveAnswers;
  std::deque<RecordingPrintJob*> m_printAnswers;  // nullptr: cancel
  std::list<RecordingPrintJob> m_jobs;            // stable addresses

  std::vector<MessageRequest> m_messages;
  std::vector<std::string> m_errors;
  std::vector<FileDialogRequest> m_openDialogs;
  std::vector<FileDialogRequest> m_saveDialogs;
  int m_printDialogs = 0;
  std::vector<std::string> m_printProposals;
  std::vector<Clock::duration> m_sleeps;
  std::vector<std::string> m_log;

  int m_ppi = 120;  // the geometry's design resolution: Px() is then the identity
  Clock::time_point m_now = Clock::time_point{} + std::chrono::hours(1);
};

}  // namespace platform
