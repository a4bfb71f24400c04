/*
 * Runs a one-page print job from Begin to End or Abort. Begin prepares the device and passes it to
 * BeginOn, which starts the painter and binds the canvas to it. When the job has a target file,
 * drawing goes to a ".part" name, which End renames over the target and Abort deletes. m_begun
 * guards the order: a second Begin fails, End without a page begun fails, and Abort then does
 * nothing.
 */
#include "platform/qt/qt_print_jobs.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

QString PartPathFor(const std::string& target) {
  return QString::fromStdString(target) + QStringLiteral(".part");
}

}  // namespace

PagedDeviceJob::PagedDeviceJob() : m_canvas(m_painter, 0, 0, 96) {}

PagedDeviceJob::~PagedDeviceJob() { Abort(); }

Result<void> PagedDeviceJob::BeginOn(QPagedPaintDevice& device, const std::string& target,
                                     const QString& partPath, const Error& failure) {
  if (m_begun) return Fail(Error{.code = ErrorCode::PrintAlreadyBegun});
  m_target = target;
  m_partPath = partPath;
  // End judges the part file by existence and size, so a leftover under that name must go first or
  // it could pass for this job's output.
  if (!m_target.empty()) QFile::remove(m_partPath);
  if (!m_painter.begin(&device)) {
    if (!m_target.empty()) QFile::remove(m_partPath);
    return Fail(failure);
  }
  m_begun = true;
  m_width = device.width();
  m_height = device.height();
  // Replaces the constructor's 0 x 0 at 96 dpi with the size and resolution of the real device.
  m_canvas.Rebind(m_painter, m_width, m_height, device.logicalDpiY());
  return {};
}

void PagedDeviceJob::Finish() {
  m_begun = false;
  AfterEnd();
}

Result<void> PagedDeviceJob::End() {
  if (!m_begun) return Fail(Error{.code = ErrorCode::PrintNotBegun});
  // The painter ends first because that completes the document; only then do the checks on the
  // file below mean anything.
  const bool written = m_painter.end();
  Finish();
  if (m_target.empty()) {
    if (!written) return Fail(Error{.code = ErrorCode::PrinterRejectedPage});
    return {};
  }
  const std::filesystem::path part = m_partPath.toStdString();
  std::error_code ec;
  if (!written || !std::filesystem::exists(part, ec) || std::filesystem::file_size(part, ec) == 0) {
    QFile::remove(m_partPath);
    return Fail(Error{.code = ErrorCode::PrintFileNotWritten, .file = m_target});
  }
  std::filesystem::rename(part, m_target, ec);
  if (ec) {
    QFile::remove(m_partPath);
    return Fail(
        Error{.code = ErrorCode::PrintFileNotWritten, .file = m_target, .systemError = ec.value()});
  }
  return {};
}

void PagedDeviceJob::Abort() {
  if (!m_begun) return;
  // Comes before m_painter.end(), which would otherwise complete the printer's document instead of
  // dropping it.
  AbortDevice();
  m_painter.end();
  Finish();
  if (!m_target.empty()) QFile::remove(m_partPath);
}

QtPrinterJob::QtPrinterJob(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

// The base destructor is too late for this: m_printer is gone by then, and virtual calls no longer
// reach this class's AbortDevice and AfterEnd.
QtPrinterJob::~QtPrinterJob() { Abort(); }

Result<void> QtPrinterJob::Begin(const std::string& title) {
  m_printer->setDocName(QString::fromStdString(title));
  std::string target;
  QString part;
  Error failure{.code = ErrorCode::PrinterNotStarted,
                .printer = m_printer->printerName().toStdString()};
  if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty()) {
    // Print to file: draw into the temporary file, keep the chosen name for End.
    const QString chosen = m_printer->outputFileName();
    target = chosen.toStdString();
    part = PartPathFor(target);
    failure = Error{.code = ErrorCode::PrintFileNotCreated, .file = target};
    m_chosenFile = chosen;
    m_printer->setOutputFileName(part);
    auto begun = BeginOn(*m_printer, target, part, failure);
    if (!begun) AfterEnd();
    return begun;
  }
  return BeginOn(*m_printer, target, part, failure);
}

void QtPrinterJob::AbortDevice() { m_printer->abort(); }

void QtPrinterJob::AfterEnd() {
  if (!m_chosenFile.isEmpty()) m_printer->setOutputFileName(m_chosenFile);
  m_chosenFile.clear();
}

PdfFileJob::PdfFileJob(std::string path, int pixelsPerInch)
    : m_path(std::move(path)), m_ppi(pixelsPerInch) {}

PdfFileJob::~PdfFileJob() { Abort(); }

Result<void> PdfFileJob::Begin(const std::string& title) {
  // Checked before m_writer is replaced, since that would destroy the device a running painter
  // still draws on.
  if (Begun()) return Fail(Error{.code = ErrorCode::PrintAlreadyBegun});
  const QString part = PartPathFor(m_path);
  m_writer = std::make_unique<QPdfWriter>(part);
  m_writer->setTitle(QString::fromStdString(title));
  // Resolution and layout precede BeginOn, which reads the page size from them: at 600 pixels per
  // inch about 4960 x 7015.
  m_writer->setResolution(m_ppi);
  m_writer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return BeginOn(*m_writer, m_path, part,
                 Error{.code = ErrorCode::PrintFileNotCreated, .file = m_path});
}

}  // namespace platform
