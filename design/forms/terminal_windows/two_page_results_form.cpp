/*
 * Builds a two-page results window whose control names are supplied by the derived class. The
 * closing buttons are bound here, while the print button and the page-show handlers stay unbound
 * for the derived window. Its constructor can use the control pointers as soon as this one has
 * returned.
 */
#include "design/forms/terminal_windows/two_page_results_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/forms/terminal_windows/footer_button.h"
#include "platform/qt/forms.h"

namespace mur5 {

TwoPageResultsForm::TwoPageResultsForm(QWidget* owner, const char* name, const char* caption,
                                       const ControlNames& names)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  platform::SetupFixedDialog(this, 902, 586, caption);
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  m_pages = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  m_resultsPage = platform::AddPage(m_pages, names.resultsPage, "Результаты");
  m_legendPage = platform::AddPage(m_pages, names.legendPage, "Спецификация");
  m_resultsText = platform::MakeLabel(m_resultsPage, "Label1", "", 9, 9);
  // Made before the closing button, so it comes first in Qt's tab order, which follows creation.
  m_print = MakeFooterButton(m_resultsPage, names.printButton, "Напечатать", 512);
  m_resultsClose = MakeFooterButton(m_resultsPage, names.resultsCloseButton, "Закрыть", 672);
  m_legendText = platform::MakeLabel(m_legendPage, "Label2", "", 9, 9);
  m_legendClose = MakeFooterButton(m_legendPage, names.legendCloseButton, "Закрыть", 672);
  platform::BindClick(m_resultsClose, [this] { close(); });
  platform::BindClick(m_legendClose, [this] { close(); });
  // Chosen before the derived constructor binds its show handlers.
  m_pages->setCurrentWidget(m_resultsPage);
}

}  // namespace mur5
