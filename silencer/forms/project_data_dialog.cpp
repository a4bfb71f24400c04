/*
 * Edits the five project texts held in the shared State().Header through five labelled rows. The
 * constructor builds the rows and binds the events, FormShow copies the header into the edits, and
 * StoreTexts copies them back, from the button as well as from the close query. ProjectTexts and
 * Edits are matched by index, so both must list the texts in the same order.
 */
#include "silencer/forms/project_data_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/qt/forms.h"
#include "silencer/core/project_file.h"
#include "silencer/core/silencer_state.h"

namespace rq {
namespace {

// The pointers lead into `h` itself, so writing through them changes the project. Their order is
// that of the captions in the constructor.
std::array<std::string*, 5> ProjectTexts(SilencerHeader& h) {
  return {&h.SilencerProject_Name, &h.SilencerProject_Customer, &h.SilencerProject_Reference,
          &h.SilencerProject_Designer, &h.SilencerProject_Info};
}

}  // namespace

TForm2::TForm2(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm2");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  platform::SetupFixedDialog(this, 770, 231, "Project Data");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  // The query stores the texts and returns true, so it never holds the window open.
  Hooks().BindCloseQuery([this] { return FormCloseQuery(); });

  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
  const char* labelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  const char* editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
  const char* captions[] = {"Project", "Customer", "Reference", "Designed by", "Information"};
  // The project file holds up to 255 bytes of each text; longer typing is refused here and a
  // text of wide characters is cut on storing.
  const platform::RowLayout layout{.labelX = 16,
                                   .labelWidth = 120,
                                   .editX = 140,
                                   .editWidth = 614,
                                   .maxLength = static_cast<int>(kProjectTextCapacity)};
  // Rows stand 34 apart from y = 14, so the fifth is at 14 + 4·34 = 150, above the button at 188.
  for (int i = 0; i < 5; ++i) {
    const platform::EditRow row =
        platform::MakeEditRow(this, layout, labelNames[i], captions[i], editNames[i], 14 + i * 34);
    *labels[i] = row.label;
    *edits[i] = row.edit;
  }

  Button1 = platform::MakeButton(this, "Button1", "Close", 654, 188, 100, 30);
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm2::FormShow() {
  const auto texts = ProjectTexts(State().Header);
  const auto edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(platform::ToQt(*texts[i]));
}

void TForm2::StoreTexts() {
  const auto texts = ProjectTexts(State().Header);
  const auto edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    *texts[i] = StoreProjectText(platform::EditText(edits[i]));
  }
}

void TForm2::Button1Click() {
  StoreTexts();
  accept();
}

bool TForm2::FormCloseQuery() {
  StoreTexts();
  return true;
}

}  // namespace rq
