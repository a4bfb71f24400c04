#pragma once
// The frame of the terminals' placement views "Разместить": the picture of the layout over the
// window and, below it, a bar with the "Закрыть" button that closes the window.

#include <array>
#include <span>
#include <string>

#include "platform/qt/legacy_form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

// A label of a placement value in the bar: its place and its hint.
struct PlacementValueLabel {
  int x;
  const char* hint;
};

// The object names of the picture's panel and the bar's: Panel2 and Panel1, but for the grille
// view TForm9 and the slot diffuser views, which name them the other way round.
struct PlacementPanelNames {
  const char* picture = "Panel2";
  const char* bar = "Panel1";
};

class PlacementViewForm : public platform::LegacyDialog {
  Q_OBJECT

 public:
  void Button1Click();  // "Закрыть"

  // The two panels, named by the view.
  QFrame* PicturePanel = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the layout
  QFrame* BarPanel = nullptr;
  QPushButton* Button1 = nullptr;
  // The placement values in the bar, when a view adds them; the plan views' eight are these.
  QLabel* Label1 = nullptr;  // X1
  QLabel* Label2 = nullptr;  // X2
  QLabel* Label3 = nullptr;  // X3
  QLabel* Label4 = nullptr;  // X4
  QLabel* Label5 = nullptr;  // nl
  QLabel* Label6 = nullptr;  // nb
  QLabel* Label7 = nullptr;  // dl
  QLabel* Label8 = nullptr;  // db

 protected:
  PlacementViewForm(QWidget* owner, const char* name, PlacementPanelNames panels = {});

  // Label1, Label2 … in the bar, in the order given.
  void AddValueLabels(std::span<const PlacementValueLabel> labels);
  // Label1 … Label8 at x 9, 80, 153, 224, 297, 345, 393, 464, each with its hint.
  void AddValueLabels(const std::array<const char*, 8>& hints);
  // The texts of the labels added, in their order; a label whose text would reach the next one
  // moves right to stand a blank after it.
  void ShowValues(std::span<const std::string> texts);

 private:
  QLabel** LabelSlot(size_t i);  // &Label1 … &Label8, or null past them
};

}  // namespace mur5
