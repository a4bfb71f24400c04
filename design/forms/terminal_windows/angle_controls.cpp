/*
 * Places a caption, a horizontal slider and a value label in one row near the foot of a page and
 * returns pointers to them. No signal is connected here, so the caller must react to the slider
 * and fill in the value text, including the one for the starting position.
 */
#include "design/forms/terminal_windows/angle_controls.h"

#include <QLabel>
#include <QSlider>

#include "platform/qt/forms.h"

namespace mur5 {

AngleControls MakeAngleControls(QWidget* page, const AngleControlsLayout& layout) {
  AngleControls made;
  made.Label3 = layout.captionWidth > 0
                    ? platform::MakeFixedLabel(page, "Label3", layout.caption, 9, 527,
                                               layout.captionWidth, 16)
                    : platform::MakeLabel(page, "Label3", layout.caption, 9, 527);
  made.TrackBar5 = new QSlider(Qt::Horizontal, page);
  made.TrackBar5->setObjectName("TrackBar5");
  platform::SetLegacyGeometry(made.TrackBar5, layout.trackX, 524, layout.trackWidth, 25);
  // A new QSlider stands at 0, which this range keeps as its starting value.
  made.TrackBar5->setRange(0, layout.maximum);
  made.TrackBar5->setTickPosition(QSlider::NoTicks);
  made.StaticText1 = platform::MakeLabel(page, "StaticText1", "", layout.textX, 527);
  return made;
}

}  // namespace mur5
