#include "platform/core/recording_print_job.h"

namespace platform {

RecordingPrintJob::RecordingPrintJob(int width, int height, int pixelsPerInch)
    : m_page(width, height, pixelsPerInch) {}

Result<void> RecordingPrintJob::Begin(const std::string& title) {
  if (!m_beginFailure.empty()) {
    std::string message = std::move(m_beginFailure);
    m_beginFailure.clear();
    return Fail(message);
  }
  if (m_state != State::NotBegun) {
    return Fail("Print job \"" + m_title + "\" has already been begun");
  }
  m_state = State::Printing;
  m_title = title;
  return {};
}

Result<void> RecordingPrintJob::End() {
  if (m_state != State::Printing) {
    return Fail("Print job \"" + m_title + "\" cannot end: it is not printing");
  }
  m_state = State::Ended;
  return {};
}

void RecordingPrintJob::Abort() {
  if (m_state == State::Printing) m_state = State::Aborted;
}

}  // namespace platform
