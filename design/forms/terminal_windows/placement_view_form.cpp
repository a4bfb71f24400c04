/*
 * Builds a window with a large picture panel above a narrow bar, and manages up to eight value
 * labels in that bar. A derived view first adds its labels, which fills the label pointers in
 * order, and later passes texts in the same order to be shown. Both steps reach the pointers
 * through one index lookup, so a text and its label share the same position.
 */
#include "design/forms/terminal_windows/placement_view_form.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

PlacementViewForm::PlacementViewForm(QWidget* owner, const char* name, PlacementPanelNames panels)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  platform::SetupFixedDialog(this, 902, 586, "Разместить");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  PicturePanel = platform::MakePanel(this, panels.picture, 0, 0, 902, 545);
  Image1 = platform::MakeImageBox(PicturePanel, "Image1", 1, 1, 900, 543);
  BarPanel = platform::MakePanel(this, panels.bar, 0, 550, 902, 36);
  Button1 = platform::MakeButton(BarPanel, "Button1", "Закрыть", 674, 5, 154, 25);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void PlacementViewForm::Button1Click() { close(); }

// Returns the address of the member pointer, not the label, so that one caller can store a new
// label through it and another can read it. Index 0 gives Label1, and 8 or more gives null.
QLabel** PlacementViewForm::LabelSlot(size_t i) {
  QLabel** const labels[] = {&Label1, &Label2, &Label3, &Label4,
                             &Label5, &Label6, &Label7, &Label8};
  return i < std::size(labels) ? labels[i] : nullptr;
}

void PlacementViewForm::AddValueLabels(std::span<const PlacementValueLabel> labels) {
  for (size_t i = 0; i < labels.size(); ++i) {
    QLabel** label = LabelSlot(i);
    // Entries past the eighth have no member to hold them and are dropped.
    if (label == nullptr) return;
    // Object names count from one: index 0 becomes "Label1".
    const std::string name = "Label" + std::to_string(i + 1);
    *label = platform::MakeLabel(BarPanel, name.c_str(), "", labels[i].x, 9);
    (*label)->setToolTip(platform::ToQt(labels[i].hint));
  }
}

void PlacementViewForm::AddValueLabels(const std::array<const char*, 8>& hints) {
  constexpr int kXs[] = {9, 80, 153, 224, 297, 345, 393, 464};
  std::array<PlacementValueLabel, 8> labels;
  for (size_t i = 0; i < hints.size(); ++i) labels[i] = {kXs[i], hints[i]};
  AddValueLabels(labels);
}

void PlacementViewForm::ShowValues(std::span<const std::string> texts) {
  const QLabel* before = nullptr;
  for (size_t i = 0; i < texts.size(); ++i) {
    QLabel** label = LabelSlot(i);
    // Texts without a label are skipped, and the spacing still runs from the last label that was
    // shown.
    if (label == nullptr || *label == nullptr) continue;
    platform::SetLabelText(*label, platform::ToQt(texts[i]));
    // Long values ("X3=500.00м") would run into the next label at its legacy place: each label
    // starts at least a blank after the one before it.
    if (before != nullptr) {
      // QRect::right() is x + width - 1, hence the + 1. With a label at x = 9 that is 80 wide,
      // right() is 88; with a blank of 4 the next label must start at 93, so one placed at 80
      // moves there.
      const int start =
          before->geometry().right() + 1 + before->fontMetrics().horizontalAdvance(' ');
      if ((*label)->x() < start) (*label)->move(start, (*label)->y());
    }
    // Taken after any move, so a shift carries on to the labels that follow.
    before = *label;
  }
}

}  // namespace mur5
