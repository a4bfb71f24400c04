#pragma once
// The layout both graph windows ("De Graph", "Nr Graph") share: a page control filling the
// window with the "Graph" page (the chart in Image1 on Panel1) and the "Results" page (the
// text in Label1), and the "Close" button.

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace rq {

struct GraphWindowControls {
  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Graph"
  QFrame* Panel1 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the chart, 733 × 496
  QWidget* TabSheet2 = nullptr;          // "Results"
  QLabel* Label1 = nullptr;              // the results text
  QPushButton* Button1 = nullptr;        // "Close"
};

// Builds the controls on `window` (771 × 605, captioned `caption`); the window binds them.
GraphWindowControls MakeGraphWindow(QWidget* window, const char* name, const QString& caption);

}  // namespace rq
