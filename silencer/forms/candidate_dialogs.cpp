#include "silencer/forms/candidate_dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/qt/forms.h"
#include "silencer/core/candidate_lists.h"
#include "silencer/core/silencer_state.h"
#include "silencer/forms/main_window.h"

namespace rq {
namespace {

constexpr int kItemHeight = 17;

void ShowCount(QLineEdit* edit, int n) { edit->setText(platform::ToQt(platform::Format("%d", n))); }

}  // namespace

CandidateDialog::CandidateDialog(QWidget* owner, const char* name, const char* caption)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  platform::SetupFixedDialog(this, 436, 336, caption);
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });

  ListBox1 = new platform::ListBox(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setFont(platform::LegacyFont("Arial", 15));
  platform::SetLegacyGeometry(ListBox1, 10, 10, 416, 277);
  Button1 = platform::MakeButton(this, "Button1", "OK", 232, 296, 91, 31);
  platform::BindClick(Button1, [this] { Button1Click(); });
  Button2 = platform::MakeButton(this, "Button2", "Cancel", 333, 296, 93, 31);
  platform::BindClick(Button2, [this] { Button2Click(); });
}

void CandidateDialog::FormShow() {
  const CandidateList& list = State().Candidates;
  std::vector<std::string> lines;
  for (int i = 0; i < list.Candidate_Count; ++i) lines.push_back(RowText(i));
  platform::FillItems(ListBox1, lines);
  for (int i = 0; i < ListBox1->count(); ++i) {
    // A width of 0 lets the list widen the item; a negative hint would be ignored whole.
    ListBox1->item(i)->setSizeHint(QSize(0, platform::Px(kItemHeight)));
  }
  platform::SelectItem(ListBox1, list.Candidate_Preselected);
}

void CandidateDialog::Button1Click() {
  const int row = ListBox1->currentRow();
  if (row >= 0 && row < State().Candidates.Candidate_Count) Take(row);
  accept();
}

void CandidateDialog::Button2Click() { reject(); }

TForm6::TForm6(QWidget* owner) : CandidateDialog(owner, "TForm6", "s") {}

std::string TForm6::RowText(int row) const { return GapRowText(State().Candidates, row); }

void TForm6::Take(int row) {
  SilencerInput& in = State().Input;
  TakeGapCandidate(in, State().Candidates, row);
  if (TForm1* main = Form1()) {
    ShowCount(main->Edit5, in.Splitter_Count);
    platform::ShowNumber(main->Edit6, "%1.2f", in.Splitter_Distance);
  }
}

TForm7::TForm7(QWidget* owner) : CandidateDialog(owner, "TForm7", "B") {}

std::string TForm7::RowText(int row) const { return WidthRowText(State().Candidates, row); }

void TForm7::Take(int row) {
  SilencerInput& in = State().Input;
  TakeWidthCandidate(in, State().Candidates, row);
  if (TForm1* main = Form1()) {
    platform::ShowNumber(main->Edit2, "%1.2f", in.Silencer_Width);
    ShowCount(main->Edit5, in.Splitter_Count);
  }
}

}  // namespace rq
