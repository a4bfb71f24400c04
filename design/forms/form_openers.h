#pragma once
// The windows that several others open. Each creates a fresh instance with `owner` as owner,
// shows it modally and destroys it when it closes; nothing is passed in or out but
// ProjectState. Defined beside each form.

class QWidget;

namespace mur5 {

void OpenProjectDataDialog(QWidget* owner);  // TForm14 "Данные о проекте"
void OpenCriteriaForm(QWidget* owner);       // TForm2, on page Criteria_StartPage
void OpenDesignForm(QWidget* owner);  // TForm7 "Расчет воздухораспределения"
void OpenAirFlowDialog(QWidget* owner);  // TForm11 "Расход воздуха в м3/час"

}  // namespace mur5
