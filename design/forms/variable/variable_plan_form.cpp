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
  AddValueLabels(terminal::kDiffuserPlanHints);
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
void TForm27::FormShow() {
  const ProjectState& s = State();
  Image1->SetDrawing([](platform::Canvas& c) { variable::DrawVariablePlan(c, State()); });
  ShowValues(variable::VariablePlanLabels(s));
}

void OpenVariablePlanView(QWidget* owner) {
  TForm27 form(owner);
  form.exec();
}

}  // namespace mur5
