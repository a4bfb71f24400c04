#include "design/forms/variable/variable_plan_form.h"

#include "design/project/project_state.h"
#include "design/terminal/diffuser_plan.h"
#include "design/variable/variable_plan.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

TForm27::TForm27(QWidget* owner) : PlacementViewForm(owner, "TForm27") {
  Image1->setToolTip("Размещение на потолке или выше (вид сверху)");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  AddValueLabels(kDiffuserPlanHints);
}

// The drawing stays in the picture, so the window repaints without drawing again.
void TForm27::FormShow() {
  const ProjectState& s = State();
  variable::DrawVariablePlan(Image1->ImageCanvas(), s);
  Image1->update();
  ShowValues(variable::VariablePlanLabels(s));
}

void OpenVariablePlanView(QWidget* owner) {
  TForm27 form(owner);
  form.exec();
}

}  // namespace mur5
