#pragma once
// The frame of the results windows with two pages, "Результаты" (the results text, "Напечатать"
// and "Закрыть") and "Спецификация" (the legend and "Закрыть"), 902 × 586: the swirl diffusers'
// and the variable diffusers' windows. The windows name their controls differently, so each
// gives the legacy names; the frame makes the controls in one order, binds both "Закрыть" to
// close the window and opens on "Результаты". The window binds "Напечатать" and the pages'
// show handlers.

#include "platform/qt/legacy_form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class PageControl;
}  // namespace platform

namespace mur5 {

class TwoPageResultsForm : public platform::LegacyDialog {
  Q_OBJECT

 protected:
  // The legacy names of the controls, by what each is.
  struct ControlNames {
    const char* resultsPage;
    const char* printButton;
    const char* resultsCloseButton;
    const char* legendPage;
    const char* legendCloseButton;
  };
  TwoPageResultsForm(QWidget* owner, const char* name, const char* caption,
                     const ControlNames& names);

  platform::PageControl* m_pages = nullptr;
  QWidget* m_resultsPage = nullptr;
  QLabel* m_resultsText = nullptr;  // "Label1"
  QPushButton* m_print = nullptr;
  QPushButton* m_resultsClose = nullptr;
  QWidget* m_legendPage = nullptr;
  QLabel* m_legendText = nullptr;  // "Label2"
  QPushButton* m_legendClose = nullptr;
};

}  // namespace mur5
