/*
 * Moves a print job from NotBegun to Printing and then to Ended or Aborted; nothing leads back, so
 * one object serves one job.
 */
#include "platform/core/recording_print_job.h"

namespace platform {

RecordingPrintJob::RecordingPrintJob(int width, int height, int pixelsPerInch)
    : m_page(width, height, pixelsPerInch) {}

Result<void> RecordingPrintJob::Begin(const std::string& title) {
  if (m_beginFailure) {
    Error failure = std::move(*m_beginFailure);
    // Moving the error out leaves the optional engaged, so the reset is what limits the failure to
    // one Begin. The state is untouched.
    m_beginFailure.reset();
    return Fail(std::move(failure));
  }
  if (m_state != State::NotBegun) return Fail(Error{.code = ErrorCode::PrintAlreadyBegun});
  m_state = State::Printing;
  m_title = title;
  return {};
}

Result<void> RecordingPrintJob::End() {
  if (m_state != State::Printing) return Fail(Error{.code = ErrorCode::PrintNotBegun});
  m_state = State::Ended;
  return {};
}

void RecordingPrintJob::Abort() {
  if (m_state == State::Printing) m_state = State::Aborted;
}

}  // namespace platform
