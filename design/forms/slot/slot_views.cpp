#include "design/forms/slot/slot_views.h"

#include "design/project/project_state.h"
#include "design/slot/slot_plan.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

namespace {
constexpr PlacementPanelNames kPanels{.picture = "Panel1", .bar = "Panel2"};

constexpr PlacementValueLabel kWallLabels[] = {
    {9, "X3   [ м ] :   Расстояние от нижней границы плана"},
    {80, "X4   [ м ] :   Расстояние от верхней границы плана"},
    {153, "nb   [  ] :   Количество диффузоров вдоль короткой стены"},
    {201, "db   [ м ] :   Расстояние вдоль короткой стены"},
    {272, "высота установки   [ м ] :   Высота установки диффузора"},
};
}  // namespace

TForm31::TForm31(QWidget* owner) : PlacementViewForm(owner, "TForm31", kPanels) {
  Image1->setToolTip("Размещение на потолке (вид сверху)");
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  AddValueLabels(terminal::kDiffuserPlanHints);
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
void TForm31::FormShow() {
  slot::StoreSlotFaceSizes(State());
  Image1->SetDrawing([](platform::Canvas& c) { slot::DrawSlotCeilingPlan(c, State()); });
  ShowValues(slot::SlotCeilingPlanLabels(State()));
}

TForm32::TForm32(QWidget* owner) : PlacementViewForm(owner, "TForm32", kPanels) {
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  AddValueLabels(kWallLabels);
}

void TForm32::FormShow() {
  slot::StoreSlotFaceSizes(State());
  Image1->SetDrawing([](platform::Canvas& c) { slot::DrawSlotWallView(c, State()); });
  if (const char* hint = slot::SlotWallViewHint(State().SlotDiffuser_WallSide)) {
    Image1->setToolTip(platform::ToQt(hint));
  }
  ShowValues(slot::SlotWallViewLabels(State()));
}

void OpenSlotCeilingView(QWidget* owner) {
  TForm31 form(owner);
  form.exec();
}

void OpenSlotWallView(QWidget* owner) {
  TForm32 form(owner);
  form.exec();
}

}  // namespace mur5
