#pragma once
// TForm10 "Nr Graph": the air-flow noise of the silencer against the attenuated fan noise, from
// the results the main window computed before it opened. The window shows no content yet.

#include "platform/qt/legacy_form.h"

namespace rq {

class TForm10 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm10(QWidget* owner);
};

}  // namespace rq
