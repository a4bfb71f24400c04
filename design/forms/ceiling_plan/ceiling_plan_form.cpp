/*
 * Builds a modal window with a picture and eight captions and fills both from the project state.
 * The constructor creates the captions empty and registers the show handler, which draws the
 * picture and sets the texts. Hints, positions and values are matched to captions by index alone,
 * so their order must agree.
 */
#include "design/forms/ceiling_plan/ceiling_plan_form.h"

#include <QLabel>

#include <string>

#include "design/project/project_state.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

TForm28::TForm28(QWidget* owner) : PlacementViewForm(owner, "TForm28") {
  Image1->setToolTip("Размещение на потолке (вид сверху)");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  // Addresses of the members, because the labels do not exist yet: the loop creates each and
  // stores it through its pointer.
  QLabel** const labels[] = {&Label1, &Label2, &Label3, &Label4,
                             &Label5, &Label6, &Label7, &Label8};
  const int xs[] = {9, 80, 153, 224, 297, 345, 393, 464};
  for (size_t i = 0; i < std::size(labels); ++i) {
    const std::string name = "Label" + std::to_string(i + 1);
    *labels[i] = platform::MakeLabel(Panel1, name.c_str(), "", xs[i], 9);
    (*labels[i])->setToolTip(platform::ToQt(kDiffuserPlanHints[i]));
  }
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

void OpenCeilingPlanView(QWidget* owner) {
  TForm28 form(owner);
  form.exec();
}

}  // namespace mur5
