#pragma once
// TForm11 "Geometry": the dimensioned drawing of the silencer of the main window's d, B, H, L, s
// and n. The window shows no content yet.

#include "platform/qt/legacy_form.h"

namespace rq {

class TForm11 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm11(QWidget* owner);
};

}  // namespace rq
