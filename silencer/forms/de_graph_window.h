#pragma once
// TForm9 "De Graph": the attenuation of the silencer over the octave bands, from the results
// the main window computed before it opened: the chart on the "Graph" page, the text on the
// "Results" page.

#include "platform/qt/legacy_form.h"
#include "silencer/forms/graph_window_layout.h"

namespace rq {

class TForm9 : public platform::LegacyDialog, public GraphWindowControls {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm9(QWidget* owner);

  // Draws the chart into Image1 (the picture keeps it while the window lives).
  void FormPaint();
  // Sets the results text.
  void TabSheet2Show();
  void Button1Click();
};

}  // namespace rq
