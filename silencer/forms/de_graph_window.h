#pragma once
// TForm9 "De Graph": the attenuation of the silencer over the octave bands, from the results
// the main window computed before it opened. The window shows no content yet.

#include "platform/qt/legacy_form.h"

namespace rq {

class TForm9 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm9(QWidget* owner);
};

}  // namespace rq
