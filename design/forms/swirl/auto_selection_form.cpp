#include "design/forms/swirl/auto_selection_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/forms/terminal_windows/footer_button.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_results.h"
#include "design/swirl/swirl_selection.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

constexpr int kItemHeight = 16;

void ShowError(const platform::Error& error) {
  platform::Services::Current().ErrorBox(platform::DescribeError(error));
}

}  // namespace

TForm13::TForm13(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm13");
  platform::SetupFixedDialog(this, 902, 586, "Расчет диффузоров");
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  TabSheet1 = platform::AddPage(PageControl1, "TabSheet1", "Результаты");
  TabSheet2 = platform::AddPage(PageControl1, "TabSheet2", "Спецификация");
  Label1 = platform::MakeLabel(TabSheet1, "Label1", "", 9, 9);
  Label2 = platform::MakeLabel(TabSheet1, "Label2", "Список :", 738, 6);
  ListBox1 = new platform::ListBox(TabSheet1);
  ListBox1->setObjectName("ListBox1");
  platform::SetLegacyGeometry(ListBox1, 738, 25, 139, 483);
  Button2 = MakeFooterButton(TabSheet1, "Button2", "Напечатать", 512);
  Button2->setEnabled(false);
  Button1 = MakeFooterButton(TabSheet1, "Button1", "Закрыть", 672);
  Label3 = platform::MakeLabel(TabSheet2, "Label3", "", 9, 9);
  Button3 = MakeFooterButton(TabSheet2, "Button3", "Закрыть", 672);
  ListBox1->BindClick([this] { ListBox1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button3, [this] { Button1Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->setCurrentWidget(TabSheet1);
}

void TForm13::TabSheet1Show() {
  platform::FillItems(ListBox1, {});
  platform::SetLabelText(Label1, {});
  Button2->setEnabled(false);
  auto accepted = swirl::SelectSwirlDiffusers(State());
  if (!accepted) return ShowError(accepted.error());

  swirl::AutoSelectList& list = swirl::AutoSelection();
  list = swirl::MakeAutoSelectList(*accepted);
  platform::FillItems(ListBox1, swirl::CandidateEntryTexts(list));
  // Width 0: the list widens each entry to its own width; a hint of width −1 would be
  // ignored, leaving the font's line height.
  for (int i = 0; i < ListBox1->count(); ++i) {
    ListBox1->item(i)->setSizeHint(QSize(0, platform::Px(kItemHeight)));
  }
  if (!list.OnShow) {
    platform::SetLabelText(Label1, platform::ToQt(swirl::kNoSwirlCandidateText));
    return;
  }
  platform::SelectItem(ListBox1, 0);
  Button2->setEnabled(true);
  ShowCandidate();
}

void TForm13::ListBox1Click() {
  swirl::AutoSelectList& list = swirl::AutoSelection();
  auto candidate = swirl::CandidateAt(list, ListBox1->currentRow());
  if (!candidate) return;  // no entry selected
  list.OnShow = candidate;
  ShowCandidate();
}

void TForm13::ShowCandidate() {
  const swirl::AutoSelectList& list = swirl::AutoSelection();
  if (!list.OnShow) return;
  auto text = swirl::CandidateResultText(State(), *list.OnShow);
  if (!text) return ShowError(text.error());
  platform::SetLabelText(Label1, platform::ToQt(*text));
}

void TForm13::TabSheet2Show() {
  platform::SetLabelText(Label3, platform::ToQt(swirl::SwirlLegendText()));
}

void TForm13::Button1Click() { close(); }

void TForm13::Button2Click() {
  const swirl::AutoSelectList& list = swirl::AutoSelection();
  if (!list.OnShow || ListBox1->count() == 0) return;
  auto printed = swirl::PrintCandidateReport(State(), *list.OnShow);
  if (!printed) ShowError(printed.error());
}

void OpenAutoSelection(QWidget* owner) {
  TForm13 form(owner);
  form.exec();
}

}  // namespace mur5
