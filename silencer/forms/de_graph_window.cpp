#include "silencer/forms/de_graph_window.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/forms.h"
#include "silencer/core/silencer_state.h"
#include "silencer/output/graph_results.h"

namespace rq {

TForm9::TForm9(QWidget* owner)
    : platform::LegacyDialog(owner),
      GraphWindowControls(MakeGraphWindow(this, "TForm9", "De Graph")) {
  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormPaint(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm9::FormPaint() {
  Image1->SetDrawing([](platform::Canvas& canvas) {
    DrawAttenuationGraph(canvas, platform::Rect{0, 0, canvas.Width(), canvas.Height()}, State());
  });
}

void TForm9::TabSheet2Show() {
  platform::SetLabelText(Label1, platform::ToQt(AttenuationResultsText(State())));
}

void TForm9::Button1Click() { close(); }

}  // namespace rq
