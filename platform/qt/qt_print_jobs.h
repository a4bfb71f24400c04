#pragma once
// Print jobs on Qt devices: the printer chosen in the print dialog, and a PDF file. Both give a
// QtCanvas on one page whose size is the printable area in device pixels.
//
// A job that writes a file (a PDF file, a printer set to print to a file) writes it under a
// temporary name beside the target and renames it over the target at End, so that Abort, a
// failure or a crash never leaves a half-written file; an existing file of that name stays
// until the new one is complete. A job still begun when destroyed is aborted.

#include <QPainter>
#include <QString>
#include <memory>
#include <string>

#include "platform/core/print_job.h"
#include "platform/qt/qt_canvas.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace platform {

// The page begun on a paged device, and the file it writes, if any. Shared by the jobs below.
class PagedDeviceJob : public PrintJob {
 public:
  ~PagedDeviceJob() override;

  // PageCanvas draws nothing and the page size is 0 x 0 until Begin has succeeded; the size
  // stays known after End.
  Canvas& PageCanvas() override { return m_canvas; }
  int PageWidth() const override { return m_width; }
  int PageHeight() const override { return m_height; }
  Result<void> End() override;
  void Abort() override;
  bool Begun() const { return m_begun; }

 protected:
  PagedDeviceJob();
  // Begins painting on `device` (already set up, writing to `partPath` when `target` is not
  // empty); `failure` is the error when the device cannot be opened.
  Result<void> BeginOn(QPagedPaintDevice& device, const std::string& target,
                       const QString& partPath, const Error& failure);
  // The device's own abort before painting ends (a printer drops its spooled job).
  virtual void AbortDevice() {}
  // Called once painting has ended (End, Abort or a failed Begin).
  virtual void AfterEnd() {}

 private:
  void Finish();

  QPainter m_painter;
  QtCanvas m_canvas;
  int m_width = 0;
  int m_height = 0;
  bool m_begun = false;
  std::string m_target;  // the file being written, empty for a printer
  QString m_partPath;    // its temporary name while the page is drawn
};

// A job on a printer as the print dialog set it up; a printer set to print to a file writes
// PDF to that file.
class QtPrinterJob : public PagedDeviceJob {
 public:
  explicit QtPrinterJob(std::unique_ptr<QPrinter> printer);
  ~QtPrinterJob() override;

  // Starts the document named `title`; fails, naming the printer or file, when the device
  // cannot be opened.
  Result<void> Begin(const std::string& title) override;
  QPrinter& Printer() { return *m_printer; }

 protected:
  void AbortDevice() override;
  void AfterEnd() override;

 private:
  std::unique_ptr<QPrinter> m_printer;
  QString m_chosenFile;  // print to file: the name to give back to the printer after the job
};

// One A4 page, without margins, written as a PDF file at `pixelsPerInch` (the page is then
// 210 mm x 297 mm in device pixels of that resolution). For printing to a file without a dialog
// and for tests.
class PdfFileJob : public PagedDeviceJob {
 public:
  explicit PdfFileJob(std::string path, int pixelsPerInch = 600);
  ~PdfFileJob() override;

  // Opens the temporary file; fails, naming the file, when it cannot be created.
  Result<void> Begin(const std::string& title) override;
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
  int m_ppi;
  std::unique_ptr<QPdfWriter> m_writer;
};

}  // namespace platform
