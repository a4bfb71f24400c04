#include "silencer/output/list_export.h"

#include <xlsxwriter.h>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/core/text_file.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

constexpr const char* kSheetName = "Silencers";
constexpr int kHeaderRows = 5;
constexpr lxw_row_t kHeadingRow = 6;  // 0-based: row 7
constexpr lxw_row_t kFirstListRow = 7;
constexpr const char* kHeaderLabels[kHeaderRows] = {"Project", "Customer", "Reference",
                                                    "Designed by", "Information"};
constexpr const char* kListHeadings[kSavedListColumns] = {
    "Pos", "Key", "Air flow rate [m3/h]", "De 250Hz [dB]", "Volume [m3]", "Weight [kg]"};
// The first column holds the positions and the header's labels, so it is as wide as the
// longest label in bold ("Information"), not as narrow as the positions need.
constexpr double kColumnWidths[kSavedListColumns] = {13, 40, 20, 14, 12, 12};

std::unexpected<platform::Error> NotWritten(const std::string& path, const std::string& reason) {
  return platform::Fail("Error: Can not write the workbook !\n" + path + ": " + reason);
}

// The text as the workbook's XML can hold it: every byte that does not start a valid UTF-8
// character (a project or list file written in an old code page) and the two non-characters
// U+FFFE and U+FFFF become U+FFFD, as the grid shows them. libxlsxwriter copies bytes as
// they are, and one bad byte would make the whole workbook unreadable.
std::string WorkbookText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) valid = (byte(i + k) & 0xC0) == 0x80;
    if (valid && length > 1) {
      const unsigned char second = byte(i + 1);
      valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second > 0x9F) &&
              !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second > 0x8F) &&
              !(lead == 0xEF && second == 0xBF && byte(i + 2) >= 0xBE);
    }
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

// The number that starts `text`, up to its first blank.
bool LeadingNumber(std::string_view text, double& value) {
  text = text.substr(0, text.find(' '));
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr != text.data();
}

struct Formats {
  lxw_format* bold;
  lxw_format* whole;
  lxw_format* oneDecimal;
  // The position, a whole number at the left of its column as the printed list has it: right
  // aligned, it ran into the key at the left of the next column ("100RQ-2-…").
  lxw_format* position;
};

// What the template brings: the sheet, its labels, headings, widths and number formats.
lxw_worksheet* LayOutTemplate(lxw_workbook* book, Formats& formats) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, kSheetName);
  if (!sheet) return nullptr;
  formats.bold = workbook_add_format(book);
  format_set_bold(formats.bold);
  formats.whole = workbook_add_format(book);
  format_set_num_format(formats.whole, "0");
  formats.oneDecimal = workbook_add_format(book);
  format_set_num_format(formats.oneDecimal, "0.0");
  formats.position = workbook_add_format(book);
  format_set_num_format(formats.position, "0");
  format_set_align(formats.position, LXW_ALIGN_LEFT);
  for (int c = 0; c < kSavedListColumns; ++c) {
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         kColumnWidths[c], nullptr);
    worksheet_write_string(sheet, kHeadingRow, static_cast<lxw_col_t>(c), kListHeadings[c],
                           formats.bold);
  }
  for (int r = 0; r < kHeaderRows; ++r)
    worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 0, kHeaderLabels[r], formats.bold);
  return sheet;
}

// The printed sheet: landscape, the six columns scaled to one page across and as many pages
// down as the list needs, each page starting with the project texts and the column headings,
// so that a printed page is never cut between the key and its numbers.
lxw_error SetUpPages(lxw_worksheet* sheet) {
  worksheet_set_landscape(sheet);
  worksheet_fit_to_pages(sheet, 1, 0);
  return worksheet_repeat_rows(sheet, 0, kHeadingRow);
}

// Fills "Header" and "List" and names the two ranges; the first error of libxlsxwriter.
lxw_error Fill(lxw_workbook* book, lxw_worksheet* sheet, const Formats& f,
               const SilencerHeader& header, const std::vector<ExportRow>& rows) {
  const std::string* texts[kHeaderRows] = {
      &header.SilencerProject_Name, &header.SilencerProject_Customer,
      &header.SilencerProject_Reference, &header.SilencerProject_Designer,
      &header.SilencerProject_Info};
  lxw_error error = LXW_NO_ERROR;
  auto keep = [&error](lxw_error e) {
    if (error == LXW_NO_ERROR) error = e;
  };
  for (int r = 0; r < kHeaderRows; ++r) {
    if (!texts[r]->empty())
      keep(worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 1,
                                  WorkbookText(*texts[r]).c_str(), nullptr));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ExportRow& row = rows[i];
    const lxw_row_t r = kFirstListRow + static_cast<lxw_row_t>(i);
    keep(worksheet_write_number(sheet, r, 0, row.position, f.position));
    keep(worksheet_write_string(sheet, r, 1, WorkbookText(row.key).c_str(), nullptr));
    keep(worksheet_write_number(sheet, r, 2, row.airFlow, f.whole));
    keep(worksheet_write_number(sheet, r, 3, row.de250, f.whole));
    keep(worksheet_write_number(sheet, r, 4, row.volume, f.oneDecimal));
    keep(worksheet_write_number(sheet, r, 5, row.mass, f.whole));
  }
  const std::size_t lastRow = kFirstListRow + std::max<std::size_t>(rows.size(), 1);
  const std::string list = std::string("=") + kSheetName + "!$A$8:$F$" + std::to_string(lastRow);
  keep(
      workbook_define_name(book, "Header", (std::string("=") + kSheetName + "!$B$1:$B$5").c_str()));
  keep(workbook_define_name(book, "List", list.c_str()));
  return error;
}

}  // namespace

platform::Result<ExportRow> ExportRowFromTexts(const SavedListTexts& texts) {
  ExportRow row;
  const std::string& pos = texts[0];
  const auto [ptr, ec] = std::from_chars(pos.data(), pos.data() + pos.size(), row.position);
  if (ec != std::errc() || ptr != pos.data() + pos.size() || pos.empty())
    return platform::Fail("Error: '" + pos + "' is not a valid integer value !");
  row.key = texts[1];
  double* values[4] = {&row.airFlow, &row.de250, &row.volume, &row.mass};
  for (int c = 0; c < 4; ++c) {
    if (!LeadingNumber(texts[c + 2], *values[c]))
      return platform::Fail("Error: '" + texts[c + 2] + "' is not a valid number !");
  }
  return row;
}

platform::Result<void> WriteListWorkbook(const std::string& path, const SilencerHeader& header,
                                         const std::vector<ExportRow>& rows) {
  // libxlsxwriter writes a file of its own; it is made aside and then replaces the target
  // the safe way.
  std::error_code tempError;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(tempError);
  if (tempError) return NotWritten(path, tempError.message());
  std::string part = (temp / "rq-workbook-XXXXXX").string();
  const int fd = mkstemp(part.data());
  if (fd < 0) return NotWritten(path, std::strerror(errno));
  close(fd);

  lxw_workbook* book = workbook_new(part.c_str());
  if (!book) {
    std::remove(part.c_str());
    return NotWritten(path, "the workbook could not be made");
  }
  Formats formats{};
  lxw_worksheet* sheet = LayOutTemplate(book, formats);
  lxw_error error = sheet ? SetUpPages(sheet) : LXW_ERROR_MEMORY_MALLOC_FAILED;
  if (error == LXW_NO_ERROR) error = Fill(book, sheet, formats, header, rows);
  const lxw_error closed = workbook_close(book);  // writes the file and frees the workbook
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR) {
    std::remove(part.c_str());
    return NotWritten(path, lxw_strerror(error));
  }
  auto bytes = platform::ReadWholeFile(part);
  std::remove(part.c_str());
  if (!bytes) return NotWritten(path, DescribeFileReason(bytes.error()));
  if (auto written = platform::ReplaceFile(path, *bytes); !written)
    return NotWritten(path, DescribeFileReason(written.error()));
  return {};
}

}  // namespace rq
