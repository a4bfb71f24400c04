#pragma once
// The frame of the terminals' placement views "Разместить": the picture of the layout over the
// window and, below it, a bar with the "Закрыть" button that closes the window.

#include <array>
#include <string>

#include "platform/qt/legacy_form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class PlacementViewForm : public platform::LegacyDialog {
  Q_OBJECT

 public:
  void Button1Click();  // "Закрыть"

  QFrame* Panel2 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the layout
  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  PlacementViewForm(QWidget* owner, const char* name);

  // The eight labels of the placement values in the bar ("Label1" … "Label8" at x 9, 80, 153,
  // 224, 297, 345, 393, 464), each with its hint; and their texts.
  using ValueLabels = std::array<QLabel*, 8>;
  ValueLabels AddValueLabels(const std::array<const char*, 8>& hints);
  static void ShowValues(const ValueLabels& labels, const std::array<std::string, 8>& texts);
};

}  // namespace mur5
