/*
 * Answers the print dialog with a PDF job on a fixed path, copies the result aside on destruction,
 * and counts pages from the file's raw bytes.
 */
#include "platform/testing/pdf_print.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_print_jobs.h"

namespace air_testing {

std::unique_ptr<platform::PrintJob> PdfPrintServices::PrintDialog() {
  return std::make_unique<platform::PdfFileJob>(m_path);
}

PdfPrintServices::~PdfPrintServices() {
  const char* folder = std::getenv("AIR_SCREENSHOTS");
  if (folder == nullptr || *folder == '\0') return;
  namespace fs = std::filesystem;
  // The error_code overloads report failures here instead of throwing out of the destructor.
  std::error_code ignored;
  if (!fs::exists(m_path, ignored)) return;
  fs::create_directories(folder, ignored);
  const fs::path name(m_path);
  fs::path kept = fs::path(folder) / name.filename();
  // Earlier copies stay: a.pdf, then a-2.pdf, then a-3.pdf.
  for (int n = 2; fs::exists(kept, ignored); ++n) {
    kept = fs::path(folder) / (name.stem().string() + "-" + std::to_string(n) + ".pdf");
  }
  fs::copy_file(m_path, kept, ignored);
}

int PdfPageCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string file = bytes.str();
  if (!file.starts_with("%PDF")) return -1;
  int pages = 0;
  for (size_t at = 0; (at = file.find("/Type /Page", at)) != std::string::npos; ++at) {
    // The search text also begins "/Type /Pages", the page tree's node, so three pages under one
    // node give four matches and count 3.
    pages += file.compare(at, 12, "/Type /Pages") != 0;
  }
  return pages;
}

}  // namespace air_testing
