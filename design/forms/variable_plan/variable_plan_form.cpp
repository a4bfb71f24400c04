#include "design/forms/variable_plan/variable_plan_form.h"

#include "design/project/project_state.h"
#include "design/terminal/diffuser_plan.h"
#include "design/variable/variable_plan.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

TForm27::TForm27(QWidget* owner) : PlacementViewForm(owner, "TForm27") {
  Image1->setToolTip("Размещение на потолке или выше (вид сверху)");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  const ValueLabels labels = AddValueLabels(kDiffuserPlanHints);
  Label1 = labels[0], Label2 = labels[1], Label3 = labels[2], Label4 = labels[3];
  Label5 = labels[4], Label6 = labels[5], Label7 = labels[6], Label8 = labels[7];
}

// The drawing stays in the picture, so the window repaints without drawing again.
void TForm27::FormShow() {
  const ProjectState& s = State();
  variable::DrawVariablePlan(Image1->ImageCanvas(), s);
  Image1->update();
  ShowValues({Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8},
             variable::VariablePlanLabels(s));
}

void OpenVariablePlanView(QWidget* owner) {
  TForm27 form(owner);
  form.exec();
}

}  // namespace mur5
