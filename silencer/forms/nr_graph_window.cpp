/*
 * Shows flow noise results that are already in State(): the chart is handed to the picture at each
 * show of the window, the text is refreshed at each show of the second page.
 */
#include "silencer/forms/nr_graph_window.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/forms.h"
#include "silencer/core/silencer_state.h"
#include "silencer/output/graph_results.h"

namespace rq {

TForm10::TForm10(QWidget* owner)
    : platform::LegacyDialog(owner),
      GraphWindowControls(MakeGraphWindow(this, "TForm10", "Nr Graph")) {
  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormPaint(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm10::FormPaint() {
  // The rectangle is the canvas's own size, so the chart fills the picture at any screen
  // resolution.
  Image1->SetDrawing([](platform::Canvas& canvas) {
    DrawFlowNoiseGraph(canvas, platform::Rect{0, 0, canvas.Width(), canvas.Height()}, State());
  });
}

void TForm10::TabSheet2Show() {
  platform::SetLabelText(Label1, platform::ToQt(FlowNoiseResultsText(State())));
  // For example, a 1000 Hz fan level of 20 less 31 of attenuation lies below an air-flow noise of
  // 44, which gives a message.
  if (const auto message = FlowNoiseResultsMessage(State()))
    platform::ShowMessage(*message, kFlowNoiseResultsCaption, platform::MsgIcon::Warning);
}

void TForm10::Button1Click() { close(); }

}  // namespace rq
