#include "design/forms/nozzle/nozzle_plan_form.h"

#include <QLabel>

#include "design/nozzle/nozzle_plan.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

namespace {
constexpr PlacementPanelNames kPanels{.picture = "Panel1", .bar = "Panel2"};

// Label5's hint follows the mode (FormShow).
constexpr PlacementValueLabel kLabels[] = {
    {9, "X3   [ м ] :   Расстояние от нижней границы стены "},
    {79, "X4   [ м ] :   Расстояние от верхней границы стены"},
    {149, "nb   [  ] :   Количество сопел по ширине помещения"},
    {219, "db   [ м ] :   Расстояние между решетками по ширине помещения"},
    {289, ""},
};
}  // namespace

TForm38::TForm38(QWidget* owner) : PlacementViewForm(owner, "TForm38", kPanels) {
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  AddValueLabels(kLabels);
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
void TForm38::FormShow() {
  Image1->SetDrawing([](platform::Canvas& c) { nozzle::DrawNozzlePlacement(c, State()); });
  const auto texts = nozzle::NozzlePlacementTextsOf(State());
  if (!texts) return;
  Image1->setToolTip(platform::ToQt(texts->pictureHint));
  Label5->setToolTip(platform::ToQt(texts->heightHint));
  ShowValues(texts->labels);
}

void OpenNozzlePlanView(QWidget* owner) {
  TForm38 form(owner);
  form.exec();
}

}  // namespace mur5
