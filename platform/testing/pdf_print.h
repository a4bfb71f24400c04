#pragma once
// Printing into a PDF file from a test, as "print to file" does: scripted services whose print
// dialog answers with a PDF file job, and the page count of the file written.
//
//   air_testing::PdfPrintServices pdf(path);
//   platform::ScopedServices installed(pdf);
//   ... print ...
//   EXPECT_EQ(air_testing::PdfPageCount(path), 1);

#include <memory>
#include <string>

#include "platform/core/scripted_services.h"

namespace air_testing {

class PdfPrintServices : public platform::ScriptedServices {
 public:
  explicit PdfPrintServices(std::string path) : m_path(std::move(path)) {}
  std::unique_ptr<platform::PrintJob> PrintDialog() override;

 private:
  std::string m_path;
};

// The pages of the PDF file at `path`; -1 when it cannot be read or is not a PDF.
int PdfPageCount(const std::string& path);

}  // namespace air_testing
