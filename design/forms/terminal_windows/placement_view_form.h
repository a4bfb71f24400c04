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
  // The placement values in the bar, when a view adds them.
  QLabel* Label1 = nullptr;  // X1
  QLabel* Label2 = nullptr;  // X2
  QLabel* Label3 = nullptr;  // X3
  QLabel* Label4 = nullptr;  // X4
  QLabel* Label5 = nullptr;  // nl
  QLabel* Label6 = nullptr;  // nb
  QLabel* Label7 = nullptr;  // dl
  QLabel* Label8 = nullptr;  // db

 protected:
  PlacementViewForm(QWidget* owner, const char* name);

  // Label1 … Label8 in the bar at x 9, 80, 153, 224, 297, 345, 393, 464, each with its hint;
  // and their texts.
  void AddValueLabels(const std::array<const char*, 8>& hints);
  void ShowValues(const std::array<std::string, 8>& texts);
};

}  // namespace mur5
