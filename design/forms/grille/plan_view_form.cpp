#include "design/forms/grille/plan_view_form.h"

#include <QPushButton>

#include "design/grille/grille_plan_view.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"

namespace mur5 {

namespace {
constexpr PlacementValueLabel kValueLabels[] = {
    {9, "X3   [ м ] :   Расстояние от нижней границы плана"},
    {80, "X4   [ м ] :   Расстояние от верхней границы плана"},
    {153, "nb   [  ] :   Количество диффузоров вдоль короткой стены"},
    {201, "db   [ м ] :   Расстояние вдоль короткой стены"},
    {272, "H   [ м ] :   Высота установки диффузора"},
};
}  // namespace

// The first of the views names its picture's panel Panel1 and its bar Panel2, and its bar
// lists "Закрыть" after the values.
TForm9::TForm9(QWidget* owner)
    : PlacementViewForm(owner, "TForm9", {.picture = "Panel1", .bar = "Panel2"}) {
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  AddValueLabels(kValueLabels);
  Button1->raise();
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
void TForm9::FormShow() {
  const ProjectState& s = State();
  Image1->SetDrawing([](platform::Canvas& c) { grille::DrawGrillePlanView(c, State()); });
  Image1->setToolTip(platform::ToQt(grille::kGrillePlanHint));
  ShowValues(grille::GrillePlanLabels(s));
}

void OpenGrillePlanView(QWidget* owner) {
  TForm9 view(owner);
  view.exec();
}

}  // namespace mur5
