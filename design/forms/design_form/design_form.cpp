/*
 * Builds the design form as a fixed 902 × 586 dialog wholly covered by its page control, and runs
 * it modally. The constructor makes each tab, adds it as a page, ties the page's show event to the
 * tab's own handler, and brings the room page to the front last.
 */
#include "design/forms/design_form/design_form.h"

#include "design/forms/form_openers.h"
#include "platform/qt/forms.h"

namespace mur5 {

TForm7::TForm7(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm7");
  platform::SetupFixedDialog(this, 902, 586, "Расчет воздухораспределения");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Hooks().SetKeys(platform::EscapeKey::Ignored);

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  // The order of the AddPage calls is the order of the tabs on screen; the numbers in the names
  // have gaps and say nothing about position.
  TabSheet1 = new RoomTab(this);
  platform::AddPage(PageControl1, "TabSheet1", "Помещение", TabSheet1);
  TabSheet2 = new GrilleTab(this);
  platform::AddPage(PageControl1, "TabSheet2", "Решетки", TabSheet2);
  TabSheet3 = new DiffuserTab(this);
  platform::AddPage(PageControl1, "TabSheet3", "Диффузоры", TabSheet3);
  TabSheet6 = new VarDiffuserTab(this);
  platform::AddPage(PageControl1, "TabSheet6", "Переменные диффузоры", TabSheet6);
  TabSheet7 = new SlotTab(this);
  platform::AddPage(PageControl1, "TabSheet7", "Щелевые диффузоры", TabSheet7);
  TabSheet10 = new RoundSlotTab(this);
  platform::AddPage(PageControl1, "TabSheet10", "Круглые щелевые диффузоры", TabSheet10);
  TabSheet14 = new NozzleTab(this);
  platform::AddPage(PageControl1, "TabSheet14", "Сопла", TabSheet14);

  PageControl1->BindShow(TabSheet1, [this] { TabSheet1->TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2->TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3->TabSheet3Show(); });
  PageControl1->BindShow(TabSheet6, [this] { TabSheet6->TabSheet6Show(); });
  PageControl1->BindShow(TabSheet7, [this] { TabSheet7->TabSheet7Show(); });
  PageControl1->BindShow(TabSheet10, [this] { TabSheet10->TabSheet10Show(); });
  PageControl1->BindShow(TabSheet14, [this] { TabSheet14->TabSheet14Show(); });
  PageControl1->setCurrentWidget(TabSheet1);
}

void OpenDesignForm(QWidget* owner) {
  // The form lives on the stack: exec() returns once it is closed, and the pages go with it, so
  // input survives only in ProjectState.
  TForm7 form(owner);
  form.exec();
}

}  // namespace mur5
