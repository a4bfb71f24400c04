#include "design/forms/variable/variable_results_form.h"

namespace mur5 {

VariableResultsForm::VariableResultsForm(QWidget* owner, const char* name, const char* caption)
    : TwoPageResultsForm(owner, name, caption,
                         {.resultsPage = "TabSheet1",
                          .printButton = "Button1",
                          .resultsCloseButton = "Button3",
                          .legendPage = "TabSheet2",
                          .legendCloseButton = "Button4"}),
      PageControl1(m_pages),
      TabSheet1(m_resultsPage),
      Label1(m_resultsText),
      Button1(m_print),
      Button3(m_resultsClose),
      TabSheet2(m_legendPage),
      Label2(m_legendText),
      Button4(m_legendClose) {}

}  // namespace mur5
