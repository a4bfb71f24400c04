#include "design/forms/ceiling_plan/ceiling_plan_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/project/project_state.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/qt/forms.h"

namespace mur5 {

TForm28::TForm28(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm28");
  platform::SetupFixedDialog(this, 902, 586, "Разместить");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  Panel2 = platform::MakePanel(this, "Panel2", 0, 0, 902, 545);
  Image1 = platform::MakeImageBox(Panel2, "Image1", 1, 1, 900, 543);
  Image1->setToolTip("Размещение на потолке (вид сверху)");
  Panel1 = platform::MakePanel(this, "Panel1", 0, 550, 902, 36);
  QLabel** const labels[] = {&Label1, &Label2, &Label3, &Label4,
                             &Label5, &Label6, &Label7, &Label8};
  const int xs[] = {9, 80, 153, 224, 297, 345, 393, 464};
  for (size_t i = 0; i < std::size(labels); ++i) {
    const std::string name = "Label" + std::to_string(i + 1);
    *labels[i] = platform::MakeLabel(Panel1, name.c_str(), "", xs[i], 9);
    (*labels[i])->setToolTip(platform::ToQt(kDiffuserPlanHints[i]));
  }
  Button1 = platform::MakeButton(Panel1, "Button1", "Закрыть", 674, 5, 154, 25);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  platform::BindClick(Button1, [this] { Button1Click(); });
}

// The drawing stays in the picture, so the window repaints without drawing again.
void TForm28::FormShow() {
  const ProjectState& s = State();
  DrawDiffuserPlan(Image1->ImageCanvas(), s);
  Image1->update();
  const std::array<std::string, 8> texts = DiffuserPlanLabels(s);
  QLabel* const labels[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8};
  for (size_t i = 0; i < texts.size(); ++i) {
    platform::SetLabelText(labels[i], platform::ToQt(texts[i]));
  }
}

void TForm28::Button1Click() { close(); }

void OpenCeilingPlanView(QWidget* owner) {
  TForm28 form(owner);
  form.exec();
}

}  // namespace mur5
