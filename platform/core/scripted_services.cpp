/*
 * Answers dialogs from queues and records what was asked. A dialog request is recorded and logged
 * first, then one answer is taken from the front of its queue, with a fallback when that queue is
 * empty. Print jobs stay in m_jobs, while the caller receives a JobHandle that forwards to one of
 * them. The clock moves only through Sleep and Advance.
 */
#include "platform/core/scripted_services.h"

namespace platform {
namespace {

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "\"";
}

// What the code under test receives from the print dialog: it may destroy this handle when it
// is done, while the job itself stays with the ScriptedServices for the test to inspect.
class JobHandle : public PrintJob {
 public:
  // Holds only a reference, so the ScriptedServices that owns the job must outlive the handle.
  explicit JobHandle(RecordingPrintJob& job) : m_job(job) {}
  Result<void> Begin(const std::string& title) override { return m_job.Begin(title); }
  Canvas& PageCanvas() override { return m_job.PageCanvas(); }
  int PageWidth() const override { return m_job.PageWidth(); }
  int PageHeight() const override { return m_job.PageHeight(); }
  Result<void> End() override { return m_job.End(); }
  void Abort() override { m_job.Abort(); }

 private:
  RecordingPrintJob& m_job;
};

// An empty result means nothing was queued. For the file queues T is itself optional, so a queued
// cancel comes back as a filled result holding nullopt.
template <typename T>
std::optional<T> PopFront(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

RecordingPrintJob& ScriptedServices::QueuePrintJob(int width, int height, int pixelsPerInch) {
  // The list never relocates its elements, so the queued pointer and the returned reference
  // survive later calls.
  RecordingPrintJob& job = m_jobs.emplace_back(width, height, pixelsPerInch);
  m_printAnswers.push_back(&job);
  return job;
}

int ScriptedServices::PendingAnswers() const {
  return static_cast<int>(m_answers.size() + m_openAnswers.size() + m_saveAnswers.size() +
                          m_printAnswers.size());
}

MsgAnswer ScriptedServices::MessageBox(const MessageRequest& request) {
  m_messages.push_back(request);
  m_log.push_back("message " + Quoted(request.caption) + " " + Quoted(request.text));
  // The argument of value_or is evaluated in any case, so DefaultAnswer runs even when a scripted
  // answer is used.
  return PopFront(m_answers).value_or(DefaultAnswer(request));
}

void ScriptedServices::ErrorBox(const std::string& text) {
  m_errors.push_back(text);
  m_log.push_back("error " + Quoted(text));
}

std::optional<std::string> ScriptedServices::OpenFileDialog(const FileDialogRequest& request) {
  m_openDialogs.push_back(request);
  m_log.push_back("open " + Quoted(request.title));
  // Flattens the nested optional: an empty queue and a queued cancel both reach the caller as
  // nullopt.
  return PopFront(m_openAnswers).value_or(std::nullopt);
}

std::optional<std::string> ScriptedServices::SaveFileDialog(const FileDialogRequest& request) {
  m_saveDialogs.push_back(request);
  m_log.push_back("save " + Quoted(request.title));
  return PopFront(m_saveAnswers).value_or(std::nullopt);
}

std::unique_ptr<PrintJob> ScriptedServices::PrintDialog() {
  ++m_printDialogs;
  m_printProposals.push_back(ProposedPdfPath());
  m_log.push_back("print");
  RecordingPrintJob* job = PopFront(m_printAnswers).value_or(nullptr);
  // Null stands for a queued cancel as well as for an empty queue.
  if (!job) return nullptr;
  return std::make_unique<JobHandle>(*job);
}

void ScriptedServices::Sleep(Clock::duration d) {
  m_sleeps.push_back(d);
  // The cast truncates to whole milliseconds in the log, while m_sleeps keeps the exact duration.
  m_log.push_back("sleep " +
                  std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()) +
                  "ms");
  // A zero or negative duration is recorded but leaves the clock alone, so Sleep cannot turn time
  // back.
  if (d > Clock::duration::zero()) m_now += d;
}

}  // namespace platform
