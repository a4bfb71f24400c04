#include "design/forms/grille/plan_view_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/grille/grille_plan_view.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"

namespace mur5 {

namespace {
constexpr int kImageWidth = 900;
constexpr int kImageHeight = 543;
}  // namespace

TForm9::TForm9(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm9");
  platform::SetupFixedDialog(this, 902, 586, "Разместить");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });

  Panel1 = platform::MakePanel(this, "Panel1", 0, 0, 902, 545);
  Image1 = platform::MakeImageBox(Panel1, "Image1", 1, 1, kImageWidth, kImageHeight);
  Panel2 = platform::MakePanel(this, "Panel2", 0, 550, 902, 36);
  struct LabelPlace {
    QLabel** label;
    const char* name;
    int x;
    const char* hint;
  };
  const LabelPlace labels[] = {
      {&Label1, "Label1", 9, "X3   [ м ] :   Расстояние от нижней границы плана"},
      {&Label2, "Label2", 80, "X4   [ м ] :   Расстояние от верхней границы плана"},
      {&Label3, "Label3", 153, "nb   [  ] :   Количество диффузоров вдоль короткой стены"},
      {&Label4, "Label4", 201, "db   [ м ] :   Расстояние вдоль короткой стены"},
      {&Label5, "Label5", 272, "H   [ м ] :   Высота установки диффузора"},
  };
  for (const LabelPlace& l : labels) {
    *l.label = platform::MakeLabel(Panel2, l.name, "", l.x, 9);
    (*l.label)->setToolTip(platform::ToQt(l.hint));
  }
  Button1 = platform::MakeButton(Panel2, "Button1", "Закрыть", 674, 5, 154, 25);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  platform::BindClick(Button1, [this] { Button1Click(); });
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
void TForm9::FormShow() {
  const ProjectState& s = State();
  Image1->SetDrawing([](platform::Canvas& c) { DrawGrillePlanView(c, State()); });
  Image1->setToolTip(platform::ToQt(kGrillePlanHint));
  const std::array<std::string, 5> texts = GrillePlanLabels(s);
  QLabel* const labels[] = {Label1, Label2, Label3, Label4, Label5};
  for (size_t i = 0; i < texts.size(); ++i) platform::SetLabelText(labels[i], platform::ToQt(texts[i]));
}

void TForm9::Button1Click() { close(); }

void OpenGrillePlanView(QWidget* owner) {
  TForm9 view(owner);
  view.exec();
}

}  // namespace mur5
