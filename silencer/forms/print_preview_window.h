#pragma once
// TForm12 "Print Preview": the data sheet of the silencer, previewed and printed. The window
// shows no content yet.

#include "platform/qt/legacy_form.h"

namespace rq {

class TForm12 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm12(QWidget* owner);
};

}  // namespace rq
