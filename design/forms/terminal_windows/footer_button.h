#pragma once
// The buttons along the foot of a results window's page: "Напечатать" at x = 512, "Закрыть" at
// x = 672, each 153 × 24 at y = 526 in Arial of height 18.

class QPushButton;
class QWidget;

namespace mur5 {

QPushButton* MakeFooterButton(QWidget* page, const char* name, const char* text, int x);

}  // namespace mur5
