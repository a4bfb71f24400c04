#pragma once
// A print job for tests: one page of a fixed size drawn on a RecordingCanvas. It records the
// title and whether the job was begun, ended or aborted, and refuses misuse (Begin twice, End
// without Begin) with an error value, so that a test sees the fault instead of a crash.

#include <optional>
#include <string>

#include "platform/core/print_job.h"
#include "platform/core/recording_canvas.h"

namespace platform {

class RecordingPrintJob : public PrintJob {
 public:
  enum class State { NotBegun, Printing, Ended, Aborted };

  // A page of `width` x `height` device pixels; `pixelsPerInch` resolves font sizes in points.
  RecordingPrintJob(int width, int height, int pixelsPerInch = 600);

  // Starts the job; fails with PrintAlreadyBegun when it has been begun before, or with the
  // error set by FailNextBegin.
  Result<void> Begin(const std::string& title) override;
  RecordingCanvas& PageCanvas() override { return m_page; }
  int PageWidth() const override { return m_page.Width(); }
  int PageHeight() const override { return m_page.Height(); }
  // Finishes the page; fails with PrintNotBegun unless the job is printing.
  Result<void> End() override;
  // Drops the job while it is printing; does nothing otherwise.
  void Abort() override;

  // Makes the next Begin fail with `error`, as a printer that cannot start would.
  void FailNextBegin(Error error) { m_beginFailure = std::move(error); }

  State GetState() const { return m_state; }
  bool Begun() const { return m_state != State::NotBegun; }
  bool Ended() const { return m_state == State::Ended; }
  bool Aborted() const { return m_state == State::Aborted; }
  const std::string& Title() const { return m_title; }
  const RecordingCanvas& Page() const { return m_page; }

 private:
  RecordingCanvas m_page;
  State m_state = State::NotBegun;
  std::string m_title;
  std::optional<Error> m_beginFailure;
};

}  // namespace platform
