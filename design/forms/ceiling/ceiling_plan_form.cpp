#include "design/forms/ceiling/ceiling_plan_form.h"

#include "design/project/project_state.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

TForm28::TForm28(QWidget* owner) : PlacementViewForm(owner, "TForm28") {
  Image1->setToolTip("Размещение на потолке (вид сверху)");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  AddValueLabels(terminal::kDiffuserPlanHints);
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
void TForm28::FormShow() {
  const ProjectState& s = State();
  Image1->SetDrawing([](platform::Canvas& c) { terminal::DrawDiffuserPlan(c, State()); });
  ShowValues(terminal::DiffuserPlanLabels(s));
}

void OpenCeilingPlanView(QWidget* owner) {
  TForm28 form(owner);
  form.exec();
}

}  // namespace mur5
