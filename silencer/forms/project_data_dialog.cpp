#include "silencer/forms/project_data_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "platform/qt/fonts.h"
#include "platform/qt/controls.h"
#include "platform/qt/geometry.h"
#include "platform/qt/handler.h"
#include "silencer/core/project_file.h"
#include "silencer/core/silencer_state.h"

namespace rq {
namespace {

std::array<std::string*, 5> ProjectTexts(SilencerHeader& h) {
  return {&h.SilencerProject_Name, &h.SilencerProject_Customer, &h.SilencerProject_Reference,
          &h.SilencerProject_Designer, &h.SilencerProject_Info};
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner) {
  setObjectName("Form2");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  platform::SetupFixedDialog(this, 770, 231, "Project Data");

  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
  const char* captions[] = {"Project", "Customer", "Reference", "Designed by", "Information"};
  for (int i = 0; i < 5; ++i) {
    const int y = 14 + i * 34;
    auto* label = new QLabel(captions[i], this);
    label->setObjectName(QString("Label%1").arg(i + 1));
    platform::SetLegacyGeometry(label, 16, y, 120, 24);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("Edit%1").arg(i + 1));
    // The project file holds up to 255 bytes of each text; longer typing is refused here and
    // a text of wide characters is cut on storing.
    edit->setMaxLength(static_cast<int>(kProjectTextCapacity));
    platform::SetLegacyGeometry(edit, 140, y, 614, 24);
    label->setBuddy(edit);
    *labels[i] = label;
    *edits[i] = edit;
  }

  Button1 = new QPushButton("Close", this);
  Button1->setObjectName("Button1");
  Button1->setAutoDefault(false);
  platform::SetLegacyGeometry(Button1, 654, 188, 100, 30);
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  platform::RunHandler([this] { FormShow(); });
}

void TForm2::FormShow() {
  const auto texts = ProjectTexts(State().Header);
  const auto edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    edits[i]->setText(QString::fromStdString(*texts[i]));
  }
}

void TForm2::Button1Click() {
  const auto texts = ProjectTexts(State().Header);
  const auto edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    *texts[i] = StoreProjectText(edits[i]->text().toStdString());
  }
  accept();
}

}  // namespace rq
