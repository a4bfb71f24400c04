#include "platform/qt/qt_print_jobs.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/program_wording.h"

namespace platform {
namespace qt_print_jobs_test {
namespace {

QByteArray Head(const QString& path, int n = 4) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(n);
}

// Everything in the folder, so that a test sees a temporary file left behind.
QStringList Files(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files); }

TEST(PdfFileJobTest, WritesOneA4PageAtTheResolution) {
  QTemporaryDir dir;
  for (int ppi : {600, 300}) {
    SCOPED_TRACE(ppi);
    const QString path = dir.filePath(QString("page%1.pdf").arg(ppi));
    PdfFileJob job(path.toStdString(), ppi);
    EXPECT_EQ(job.PageWidth(), 0);  // not known before Begin
    auto printed = PrintOnePage(job, "Report", [](Canvas& canvas, int w, int h) {
      canvas.MoveTo(0, 0);
      canvas.LineTo(w, h);
      canvas.font.height = w / 50;
      canvas.TextOut(w / 10, h / 10, "Расчет воздухораспределения");
    });
    ASSERT_TRUE(printed.has_value()) << NeutralErrorText(printed.error());
    EXPECT_EQ(Head(path), "%PDF");
    // 210 mm x 297 mm; the page sizes round through points, within a pixel or two.
    EXPECT_NEAR(job.PageWidth(), 210 / 25.4 * ppi, 3);
    EXPECT_NEAR(job.PageHeight(), 297 / 25.4 * ppi, 3);
  }
  EXPECT_EQ(Files(dir), QStringList({"page300.pdf", "page600.pdf"}));
}

TEST(PdfFileJobTest, AbortLeavesNoFileAndKeepsAnOldOne) {
  QTemporaryDir dir;
  const QString fresh = dir.filePath("fresh.pdf");
  {
    PdfFileJob job(fresh.toStdString());
    ASSERT_TRUE(job.Begin("x").has_value());
    job.PageCanvas().LineTo(100, 100);
    job.Abort();
    EXPECT_FALSE(job.Begun());
  }
  EXPECT_TRUE(Files(dir).isEmpty());

  const QString old = dir.filePath("old.pdf");
  {
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("previous");
  }
  {
    // A drawing that throws: the page is aborted, the exception goes on to the caller.
    PdfFileJob job(old.toStdString());
    EXPECT_THROW(PrintOnePage(job, "x", [](Canvas&, int, int) { throw std::runtime_error("x"); }),
                 std::runtime_error);
  }
  {
    // Destroyed while begun: aborted as well.
    PdfFileJob job(old.toStdString());
    ASSERT_TRUE(job.Begin("x").has_value());
  }
  EXPECT_EQ(Files(dir), QStringList({"old.pdf"}));
  EXPECT_EQ(Head(old, 100), "previous");
}

TEST(PdfFileJobTest, FolderThatCannotBeWrittenFailsNamingTheFile) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("missing/folder/report.pdf").toStdString();
  PdfFileJob job(path);
  auto begun = job.Begin("x");
  ASSERT_FALSE(begun.has_value());
  EXPECT_EQ(begun.error().code, ErrorCode::PrintFileNotCreated);
  EXPECT_EQ(begun.error().file, path);
  EXPECT_FALSE(job.End().has_value());  // nothing begun
}

TEST(QtPrinterJobTest, PrintToFileWritesPdfOnThePrintableArea) {
  QTemporaryDir dir;
  const QString path = dir.filePath("printer.pdf");
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageSize(QPageSize(QPageSize::A4));
  const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());

  QtPrinterJob job(std::move(printer));
  ASSERT_TRUE(job.Begin("Report").has_value());
  EXPECT_EQ(job.PageWidth(), area.width());
  EXPECT_EQ(job.PageHeight(), area.height());
  EXPECT_EQ(Files(dir), QStringList({"printer.pdf.part"}));  // the chosen name only when done
  job.PageCanvas().Rectangle(0, 0, job.PageWidth() / 2, job.PageHeight() / 2);
  ASSERT_TRUE(job.End().has_value());
  EXPECT_EQ(Head(path), "%PDF");
  EXPECT_EQ(job.Printer().outputFileName(), path);

  // The same job again, aborted: the finished file stays as it was.
  const qint64 size = QFile(path).size();
  ASSERT_TRUE(job.Begin("Again").has_value());
  job.Abort();
  EXPECT_EQ(Files(dir), QStringList({"printer.pdf"}));
  EXPECT_EQ(QFile(path).size(), size);
}

}  // namespace
}  // namespace qt_print_jobs_test
}  // namespace platform
