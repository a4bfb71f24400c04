#pragma once
// The angle of a jet under a results window's section (the first page): the caption Label3 at
// (9, 527), the horizontal track bar TrackBar5 at y = 524, 25 high, without tick marks, from 0 to
// its maximum and at 0, and the angle's text StaticText1 at y = 527, sized to its text.

class QLabel;
class QSlider;
class QWidget;

namespace mur5 {

struct AngleControlsLayout {
  const char* caption;
  int captionWidth;  // 0: sized to its text; else 16 high
  int trackX;
  int trackWidth;
  int maximum;  // °
  int textX;
};

struct AngleControls {
  QLabel* Label3 = nullptr;
  QSlider* TrackBar5 = nullptr;
  QLabel* StaticText1 = nullptr;
};

AngleControls MakeAngleControls(QWidget* page, const AngleControlsLayout& layout);

}  // namespace mur5
