#include "silencer/forms/list_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "silencer/core/saved_list.h"
#include "silencer/core/silencer_state.h"
#include "silencer/core/wording.h"
#include "silencer/output/list_export.h"
#include "silencer/output/list_printout.h"

namespace rq {
namespace {

constexpr int kColumnWidths[kSavedListColumns] = {35, 275, 109, 74, 59, 57};
constexpr const char* kListPrintJobTitle = "List";

void ShowError(QWidget* form, const platform::Error& error) {
  platform::ShowFailedCheck(form, ErrorMessage(error));
}

}  // namespace

TForm13::TForm13(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm13");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 771, 605, "List");
  StringGrid1 = platform::MakeDataGrid(this, "StringGrid1", 0, 0, 771, 561);
  StringGrid1->setFont(platform::LegacyFont("Arial", 15));
  StringGrid1->verticalHeader()->setDefaultSectionSize(platform::Px(18));
  Button1 = platform::MakeButton(this, "Button1", "Delete position", 22, 570, 120, 31);
  Button2 = platform::MakeButton(this, "Button2", "Delete all", 146, 570, 120, 31);
  Button3 = platform::MakeButton(this, "Button3", "Export to XLS", 272, 570, 119, 31);
  Button4 = platform::MakeButton(this, "Button4", "Print", 572, 570, 90, 31);
  Button5 = platform::MakeButton(this, "Button5", "Close", 670, 570, 91, 31);
  for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5})
    b->setFont(platform::LegacyFont("Arial", 15));

  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormShow(); });
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!m_filling && row >= 0) StringGrid1SelectCell(row);
  });
  // A click on the current cell changes nothing in the grid but still chooses its row.
  connect(StringGrid1, &QTableWidget::cellPressed, this,
          [this](int row, int) { StringGrid1SelectCell(row); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  platform::BindClick(Button4, [this] { Button4Click(); });
  platform::BindClick(Button5, [this] { Button5Click(); });
}

void TForm13::FormShow() {
  State().Saved.SavedList_Selected = 0;
  LoadList(true);
}

void TForm13::LoadList(bool tellNotice) {
  SavedSilencerList& list = State().Saved;
  auto reading = ReadSavedList(kListFileName, list);
  ShowList();
  if (!reading) {
    ShowError(this, reading.error());
    return;
  }
  if (!tellNotice) return;
  if (const std::string notice = SavedListNotice(kListFileName, *reading); !notice.empty())
    platform::ShowFailedCheck(this, platform::InputCheckFailed(notice, ""));
}

// The grid shows one empty row under its headings when the list is empty.
void TForm13::ShowList() {
  const SavedSilencerList& list = State().Saved;
  platform::GridRows rows;
  rows.titles.assign(kSavedListHeadings.begin(), kSavedListHeadings.end());
  for (int i = 0; i < list.SavedList_Count; ++i) {
    const SavedListTexts texts = SavedListRow(list, i);
    rows.rows.emplace_back(texts.begin(), texts.end());
  }
  if (rows.rows.empty()) rows.rows.emplace_back(kSavedListColumns, std::string());
  m_filling = true;
  StringGrid1->ShowRows(rows);
  for (int c = 0; c < kSavedListColumns; ++c)
    StringGrid1->setColumnWidth(c, platform::Px(kColumnWidths[c]));
  // A remembered position past the list (after deleting the last one) highlights no row.
  if (!StringGrid1->SelectRow(list.SavedList_Selected)) {
    StringGrid1->setCurrentCell(-1, -1);
    StringGrid1->clearSelection();
  }
  m_filling = false;
}

void TForm13::StringGrid1SelectCell(int row) { State().Saved.SavedList_Selected = row; }

void TForm13::Button1Click() {
  const SavedSilencerList& list = State().Saved;
  if (auto deleted = DeleteSavedPosition(kListFileName, list, list.SavedList_Selected); !deleted)
    ShowError(this, deleted.error());
  LoadList(false);
}

// The lines the list does not show stay in the file: the list is read again.
void TForm13::Button2Click() {
  if (auto emptied = DeleteAllSaved(kListFileName); !emptied) ShowError(this, emptied.error());
  LoadList(false);
}

void TForm13::Button3Click() {
  platform::FileDialogRequest request;
  request.filter = kExportFilter;
  request.defaultExt = kExportExtension;
  request.overwritePrompt = true;
  const std::optional<std::string> path = platform::Services::Current().SaveFileDialog(request);
  if (!path) return;
  // The rows as the grid shows them.
  const SavedSilencerList& list = State().Saved;
  std::vector<ExportRow> rows;
  for (int i = 0; i < list.SavedList_Count; ++i) {
    auto row = ExportRowFromTexts(SavedListRow(list, i));
    if (!row) {
      platform::ShowMessage(row.error().message, kExportErrorCaption, platform::MsgIcon::Warning);
      return;
    }
    rows.push_back(std::move(*row));
  }
  if (auto written = WriteListWorkbook(platform::WithDefaultExtension(*path, kExportExtension),
                                       State().Header, rows);
      !written) {
    platform::ShowMessage(written.error().message, kExportErrorCaption, platform::MsgIcon::Warning);
  }
}

void TForm13::Button4Click() {
  // "<project> list.pdf", beside the data sheet's "<project>.pdf" rather than over it.
  const platform::ScopedPrintSuffix listName(" list");
  std::unique_ptr<platform::PrintJob> job = platform::Services::Current().PrintDialog();
  if (!job) return;
  const SavedSilencerList& list = State().Saved;
  const platform::Result<void> printed = platform::PrintOnePage(
      *job, kListPrintJobTitle, [&list](platform::Canvas& canvas, int width, int height) {
        DrawListPrintout(canvas, width, height, list);
      });
  if (!printed) platform::Services::Current().ErrorBox(rq::DescribeError(printed.error()));
}

void TForm13::Button5Click() { close(); }

}  // namespace rq
