#include "platform/testing/pdf_print.h"

#include <fstream>
#include <sstream>

#include "platform/qt/qt_print_jobs.h"

namespace air_testing {

std::unique_ptr<platform::PrintJob> PdfPrintServices::PrintDialog() {
  return std::make_unique<platform::PdfFileJob>(m_path);
}

int PdfPageCount(const std::string& path) {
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
