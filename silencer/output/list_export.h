#pragma once
// The silencer list as a spreadsheet: an .xlsx workbook (opened by LibreOffice Calc and Excel)
// laid out as the list's workbook template: one sheet "Silencers" with the labels of the five
// project texts in A1:A5 and the texts themselves in B1:B5, the range named "Header"; the
// column headings in row 7 and one row per position from row 8 on in columns A to F, the range
// named "List" (row 8 alone, left empty, when the list is empty). It prints landscape, one page
// across, with rows 1 to 7 repeated at the top of every page.

#include <string>
#include <vector>

#include "platform/core/error.h"
#include "silencer/core/saved_list.h"
#include "silencer/core/silencer_state.h"
#include "silencer/core/wording.h"

namespace rq {

inline constexpr const char* kExportFilter = "Microsoft Excel Workbook|*.xlsx|Any file|*.*";
inline constexpr const char* kExportExtension = "xlsx";
inline constexpr const char* kExportErrorCaption = kErrorCaption;

// One row of "List", taken from the texts the grid shows: the position (an integer), the key
// (text) and four numbers read up to the first blank ("846 m3/h" is 846), so the workbook holds
// the grid's precision.
struct ExportRow {
  int position = 0;
  std::string key;
  double airFlow = 0, de250 = 0, volume = 0, mass = 0;  // m³/h, dB, m³, kg
};

// Fails, naming the text, when the position is not a whole number or a value has no number.
platform::Result<ExportRow> ExportRowFromTexts(const SavedListTexts& texts);

// Writes the workbook to `path` under a temporary name in the same folder and renames it over
// `path` only when it is complete: after an error no file, and an existing file as it was. The
// error's text names the file and the reason.
platform::Result<void> WriteListWorkbook(const std::string& path, const SilencerHeader& header,
                                         const std::vector<ExportRow>& rows);

}  // namespace rq
