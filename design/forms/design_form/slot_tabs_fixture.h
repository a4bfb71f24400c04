#pragma once
// The fixture of the slot and round slot diffuser tabs' tests: the design form with the product
// pictures of both tabs and a 10 × 4 × 3 m room with 80 l/s.

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "design/forms/design_form/terminal_tab_fixture.h"

namespace mur5 {

class SlotTabsTest : public TerminalTabTest {
 protected:
  void SetUp() override {
    PrepareRoom({{"Graphic22.bmp", QColor(0, 0, 200)},
                 {"Graphic23.bmp", QColor(0, 200, 0)},
                 {"Graphic24.bmp", QColor(200, 0, 0)},
                 {"Graphic25.bmp", QColor(200, 200, 0)}},
                4);
    State().Air_RatePerArea = 2;
    State().Air_Flow = 80;
    OpenDesignForm();
  }

  void Show(QWidget* page) { ASSERT_TRUE(form->PageControl1->SetActivePage(page)); }
  // Another page and back: the page is restored from the project.
  void Reshow(QWidget* page) {
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    Show(page);
  }
  // Types `text` into `edit` and leaves it for the tab's "Вычислить" button, which has no exit
  // of its own (so that no empty edit next in the tab order reports itself).
  void Enter(QLineEdit* edit, const QString& text) {
    TypeInto(edit, text);
    platform::MoveFocus(calculate);
  }

  QWidget* calculate = nullptr;  // the tab's "Вычислить"; each test class sets it
};

}  // namespace mur5
