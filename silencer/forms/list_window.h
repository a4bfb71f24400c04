#pragma once
// TForm13 "List": the chosen silencers of the list file project.nal. The window shows no
// content yet.

#include "platform/qt/legacy_form.h"

namespace rq {

class TForm13 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm13(QWidget* owner);
};

}  // namespace rq
