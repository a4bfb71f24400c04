#include "design/forms/terminal_windows/placement_view_form.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

PlacementViewForm::PlacementViewForm(QWidget* owner, const char* name)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  platform::SetupFixedDialog(this, 902, 586, "Разместить");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Panel2 = platform::MakePanel(this, "Panel2", 0, 0, 902, 545);
  Image1 = platform::MakeImageBox(Panel2, "Image1", 1, 1, 900, 543);
  Panel1 = platform::MakePanel(this, "Panel1", 0, 550, 902, 36);
  Button1 = platform::MakeButton(Panel1, "Button1", "Закрыть", 674, 5, 154, 25);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void PlacementViewForm::Button1Click() { close(); }

void PlacementViewForm::AddValueLabels(const std::array<const char*, 8>& hints) {
  constexpr int kXs[] = {9, 80, 153, 224, 297, 345, 393, 464};
  QLabel** const labels[] = {&Label1, &Label2, &Label3, &Label4,
                             &Label5, &Label6, &Label7, &Label8};
  for (size_t i = 0; i < hints.size(); ++i) {
    const std::string name = "Label" + std::to_string(i + 1);
    *labels[i] = platform::MakeLabel(Panel1, name.c_str(), "", kXs[i], 9);
    (*labels[i])->setToolTip(platform::ToQt(hints[i]));
  }
}

void PlacementViewForm::ShowValues(const std::array<std::string, 8>& texts) {
  QLabel* const labels[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8};
  for (size_t i = 0; i < texts.size(); ++i) {
    if (labels[i] != nullptr) platform::SetLabelText(labels[i], platform::ToQt(texts[i]));
  }
}

}  // namespace mur5
