#include "design/forms/round_slot/round_slot_plan_form.h"

#include "design/round_slot/round_slot_plan.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

namespace {
constexpr PlacementPanelNames kPanels{.picture = "Panel1", .bar = "Panel2"};

constexpr PlacementValueLabel kLabels[] = {
    {9, "X1   [ м ] :   Расстояние от левой стены"},
    {80, "X2   [ м ] :   Расстояние от правой стены"},
    {153, "X3   [ м ] :   Расстояние от нижней границы плана"},
    {224, "X4   [ м ] :   Расстояние от верхней границы плана"},
    {297, "nl   [  ] :   Количество воздуховодов вдоль длинной стены"},
    {345, "nb   [  ] :   Количество диффузоров вдоль короткой стены"},
    {400, "dl   [ м ] :   Расстояние между воздуховодами"},
    {473, "db   [ м ] :   Расстояние между диффузорами"},
};
}  // namespace

TForm35::TForm35(QWidget* owner) : PlacementViewForm(owner, "TForm35", kPanels) {
  Image1->setToolTip("Размещение круглых щелевых диффузоров ( вид сверху )");
  AddValueLabels(kLabels);
  ShowValues(std::array<std::string, 8>{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                        "Label7", "Label8"});
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
// The window keeps the plan's scratch values in the project, as the printed page does.
void TForm35::FormShow() {
  Image1->SetDrawing([](platform::Canvas& c) {
    round_slot::RoundSlotPictureCases cases;
    round_slot::DrawRoundSlotPlan(c, State(), cases);
    round_slot::StoreRoundSlotPictureCases(State(), cases);
  });
  ShowValues(round_slot::RoundSlotPlanLabels(State()));
}

void OpenDuctPlanView(QWidget* owner) {
  TForm35 form(owner);
  form.exec();
}

}  // namespace mur5
