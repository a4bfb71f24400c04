#pragma once
// Printing into a PDF file in form tests, as "print to file" does: scripted services whose print
// dialog answers with a PDF job on `path`, and the number of pages of the file written. With
// AIR_SCREENSHOTS naming a folder, each printed file is also kept there (<file>[-n].pdf) for a
// person to look at.

#include <memory>
#include <string>

#include "platform/core/print_job.h"
#include "platform/testing/test_services.h"

namespace air_testing {

class PdfPrintServices : public platform::ScriptedServices {
 public:
  explicit PdfPrintServices(std::string path) : m_path(std::move(path)) {}
  ~PdfPrintServices() override;
  std::unique_ptr<platform::PrintJob> PrintDialog() override;

 private:
  std::string m_path;
};

// Pages of the PDF file at `path`; -1 when it is not a PDF file.
int PdfPageCount(const std::string& path);

}  // namespace air_testing
