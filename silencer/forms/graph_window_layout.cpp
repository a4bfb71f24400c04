#include "silencer/forms/graph_window_layout.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/forms.h"

namespace rq {

GraphWindowControls MakeGraphWindow(QWidget* window, const char* name, const QString& caption) {
  window->setObjectName(name);
  window->setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(window, 771, 605, caption);
  GraphWindowControls c;
  c.PageControl1 = platform::MakePageControl(window, "PageControl1", 0, 0, 771, 605);
  c.PageControl1->setFont(platform::LegacyFont("Arial", 15));
  c.TabSheet1 = platform::AddPage(c.PageControl1, "TabSheet1", "Graph");
  c.TabSheet2 = platform::AddPage(c.PageControl1, "TabSheet2", "Results");
  c.Panel1 = platform::MakePanel(c.TabSheet1, "Panel1", 10, 20, 743, 506);
  c.Image1 = platform::MakeImageBox(c.Panel1, "Image1", 3, 3, 733, 496);
  c.Label1 = platform::MakeLabel(c.TabSheet2, "Label1", "", 27, 20);
  c.Button1 = platform::MakeButton(window, "Button1", "Close", 665, 564, 93, 31);
  c.Button1->setFont(platform::LegacyFont("Arial", 15));
  c.Button1->raise();
  c.PageControl1->setCurrentWidget(c.TabSheet1);
  return c;
}

}  // namespace rq
