/*
 * Builds the three-page frame of a results window: a picture page, a results text page and a
 * legend page, each with a closing button. The constructor makes the common controls and opens on
 * the picture page. A derived window may then add print buttons and a right-click menu on the
 * picture, both of which attach to controls the constructor has already made. Texts, picture and
 * menu actions are left for the derived window to fill in or connect.
 */
#include "design/forms/terminal_windows/results_pages_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "design/forms/terminal_windows/footer_button.h"
#include "platform/qt/forms.h"

namespace mur5 {

ResultsPagesForm::ResultsPagesForm(QWidget* owner, const char* name, const char* caption)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  platform::SetupFixedDialog(this, 902, 586, caption);
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  TabSheet1 = platform::AddPage(PageControl1, "TabSheet1", "Воздухораспределение");
  TabSheet2 = platform::AddPage(PageControl1, "TabSheet2", "Результаты");
  TabSheet3 = platform::AddPage(PageControl1, "TabSheet3", "Спецификация");

  // The closing buttons differ only in page and object name, so their text and place are fixed
  // here.
  auto closer = [](QWidget* page, const char* buttonName) {
    return MakeFooterButton(page, buttonName, "Закрыть", 672);
  };
  Image1 = platform::MakeImageBox(TabSheet1, "Image1", 2, 7, 890, 506);
  Button1 = closer(TabSheet1, "Button1");
  Label1 = platform::MakeLabel(TabSheet2, "Label1", "", 9, 9);
  Button2 = closer(TabSheet2, "Button2");
  Label2 = platform::MakeLabel(TabSheet3, "Label2", "", 9, 9);
  Button3 = closer(TabSheet3, "Button3");
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  PageControl1->setCurrentWidget(TabSheet1);
}

// An empty function converts to false, which leaves both buttons disabled and unbound. The buttons
// are made after the closing ones, and Qt's tab order follows creation, so the order has to be set
// by hand.
void ResultsPagesForm::AddPrintButtons(std::function<void()> print) {
  Button4 = MakeFooterButton(TabSheet1, "Button4", "Напечатать", 512);
  Button5 = MakeFooterButton(TabSheet2, "Button5", "Напечатать", 512);
  for (QPushButton* b : {Button4, Button5}) {
    b->setEnabled(static_cast<bool>(print));
    if (print) platform::BindClick(b, print);
  }
  // Left of "Закрыть", so before it in the tab order.
  QWidget::setTabOrder(Button4, Button1);
  QWidget::setTabOrder(Button5, Button2);
}

// Builds the menu through the list overload. The returned actions keep the order of the list, so
// index 0 is the separation item and index 1 the placement view.
void ResultsPagesForm::AddPictureMenu(const char* separationItem, const char* separationName) {
  const std::vector<QAction*> items =
      AddPictureMenu({{separationItem, separationName}, {"Вид размещения", "ShowPlacement1"}});
  Separation = items[0];
  ShowPlacement1 = items[1];
}

std::vector<QAction*> ResultsPagesForm::AddPictureMenu(
    std::initializer_list<PictureMenuItem> items) {
  Image1->setToolTip("Нажмите правую кнопку мыши !");
  // The form is the menu's parent and deletes it; the menu in turn owns the actions that addAction
  // creates, so the returned pointers last as long as the menu.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  std::vector<QAction*> actions;
  for (const PictureMenuItem& item : items) {
    actions.push_back(PopupMenu1->addAction(item.caption));
    actions.back()->setObjectName(item.name);
  }
  // Qt emits customContextMenuRequested only under this policy; without it the menu would not
  // open.
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives the point in the picture's own coordinates, while popup() expects screen
  // coordinates. popup() returns at once, so choices arrive through the actions' signals.
  connect(Image1, &QWidget::customContextMenuRequested,
          [this](const QPoint& at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });
  return actions;
}

void ResultsPagesForm::Button1Click() { close(); }
void ResultsPagesForm::Button2Click() { close(); }
void ResultsPagesForm::Button3Click() { close(); }

}  // namespace mur5
