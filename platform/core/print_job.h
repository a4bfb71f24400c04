#pragma once
// One printed page: begin, draw on the page canvas, end (or abort on error). The page size is
// the printable area in device pixels, known after Begin. Implementations: the Qt printer and
// PDF file (platform/qt) and RecordingPrintJob for tests.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/canvas.h"
#include "platform/core/error.h"

namespace platform {

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual Result<void> Begin(const std::string& title) = 0;
  virtual Canvas& PageCanvas() = 0;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual Result<void> End() = 0;
  virtual void Abort() = 0;
};

// Runs `draw(canvas, width, height)` on one page of `job` and always ends or aborts the job:
// it aborts when `draw` throws (and rethrows) and, for a `draw` that returns Result<void>, when
// that holds an error (which it returns); otherwise it ends the job and returns End's result.
template <typename Draw>
Result<void> PrintOnePage(PrintJob& job, const std::string& title, Draw&& draw) {
  if (auto begun = job.Begin(title); !begun) return begun;
  try {
    using Returned = decltype(draw(job.PageCanvas(), job.PageWidth(), job.PageHeight()));
    if constexpr (std::is_same_v<Returned, Result<void>>) {
      if (Result<void> drawn = draw(job.PageCanvas(), job.PageWidth(), job.PageHeight()); !drawn) {
        job.Abort();
        return drawn;
      }
    } else {
      draw(job.PageCanvas(), job.PageWidth(), job.PageHeight());
    }
  } catch (...) {
    job.Abort();
    throw;
  }
  return job.End();
}

}  // namespace platform
