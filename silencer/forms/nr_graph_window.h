#pragma once
// TForm10 "Nr Graph": the air-flow noise of the silencer against the attenuated fan noise, from
// the results the main window computed before it opened: the chart on the "Graph" page, the
// text on the "Results" page, which also warns of a level over its limit or a band where the
// air-flow noise exceeds the fan noise left.

#include "platform/qt/legacy_form.h"
#include "silencer/forms/graph_window_layout.h"

namespace rq {

class TForm10 : public platform::LegacyDialog, public GraphWindowControls {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm10(QWidget* owner);

  // Draws the chart into Image1 (the picture keeps it while the window lives).
  void FormPaint();
  // Sets the results text, then shows the "Nr Graph" message when there is one (each time).
  void TabSheet2Show();
  void Button1Click();
};

}  // namespace rq
