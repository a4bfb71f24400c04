#pragma once
// Printing to a PDF file from a form test, as "print to file" does: services whose print dialog
// answers with a PdfFileJob on `path`, and the number of pages of the file written.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/scripted_services.h"
#include "platform/qt/qt_print_jobs.h"

namespace air_testing {

class PdfPrintServices : public platform::ScriptedServices {
 public:
  explicit PdfPrintServices(std::string path) : m_path(std::move(path)) {}
  std::unique_ptr<platform::PrintJob> PrintDialog() override {
    return std::make_unique<platform::PdfFileJob>(m_path);
  }

 private:
  std::string m_path;
};

// The pages of the PDF file at `path`; -1 when it is not one.
inline int PdfPageCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string file = bytes.str();
  if (!file.starts_with("%PDF")) return -1;
  int pages = 0;
  for (size_t at = 0; (at = file.find("/Type /Page", at)) != std::string::npos; ++at) {
    pages += file.compare(at, 12, "/Type /Pages") != 0;
  }
  return pages;
}

}  // namespace air_testing
