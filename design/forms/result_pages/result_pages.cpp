/*
 * Builds the three result pages and the picture's right-click menu, and hands back plain structs
 * of pointers to what it made. Buttons and menu actions get no handlers here; the caller binds
 * them after the call. The one connection made here opens the menu at the mouse position.
 */
#include "design/forms/result_pages/result_pages.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

ResultPages MakeResultPages(QWidget* form, bool namedLabels, int pageFontHeight) {
  ResultPages p;
  p.PageControl1 = platform::MakePageControl(form, "PageControl1", 0, 0, 902, 586);
  // Qt passes this font down to child widgets that set none of their own, so the buttons keep the
  // Arial 18 given to them below.
  if (pageFontHeight > 0) {
    p.PageControl1->setFont(platform::LegacyFont("MS Sans Serif", pageFontHeight));
  }
  p.TabSheet1 = platform::AddPage(p.PageControl1, "TabSheet1", "Воздухораспределение");
  p.TabSheet2 = platform::AddPage(p.PageControl1, "TabSheet2", "Результаты");
  p.TabSheet3 = platform::AddPage(p.PageControl1, "TabSheet3", "Спецификация");

  const QFont buttonFont = platform::LegacyFont("Arial", 18);
  // The buttons share one row: the picture ends at 7 + 506 = 513, 13 pixels above it, and a button
  // at 512 ends at 665, 7 pixels before the one at 672.
  auto button = [&](QWidget* page, const char* name, const char* text, int x) {
    QPushButton* b = platform::MakeButton(page, name, text, x, 526, 153, 24);
    b->setFont(buttonFont);
    return b;
  };
  p.Image1 = platform::MakeImageBox(p.TabSheet1, "Image1", 2, 7, 890, 506);
  p.Image1->setToolTip("Нажмите правую кнопку мыши !");
  p.Button4 = button(p.TabSheet1, "Button4", "Напечатать", 512);
  p.Button1 = button(p.TabSheet1, "Button1", "Закрыть", 672);
  p.Label1 = platform::MakeLabel(p.TabSheet2, "Label1", namedLabels ? "Label1" : "", 9, 9);
  p.Button5 = button(p.TabSheet2, "Button5", "Напечатать", 512);
  p.Button2 = button(p.TabSheet2, "Button2", "Закрыть", 672);
  p.Label2 = platform::MakeLabel(p.TabSheet3, "Label2", namedLabels ? "Label2" : "", 9, 9);
  p.Button3 = button(p.TabSheet3, "Button3", "Закрыть", 672);
  // The printed reports are not built yet.
  p.Button4->setEnabled(false);
  p.Button5->setEnabled(false);
  p.PageControl1->setCurrentWidget(p.TabSheet1);
  return p;
}

PictureMenu MakePictureMenu(QWidget* form, platform::ImageBox* image, const QString& separationItem,
                            const char* separationName) {
  PictureMenu m;
  m.PopupMenu1 = new QMenu(form);
  m.PopupMenu1->setObjectName("PopupMenu1");
  m.separation = m.PopupMenu1->addAction(separationItem);
  m.separation->setObjectName(separationName);
  m.ShowPlacement1 = m.PopupMenu1->addAction("Вид размещения");
  m.ShowPlacement1->setObjectName("ShowPlacement1");
  // Without this policy Qt does not emit customContextMenuRequested, and the menu would not open.
  image->setContextMenuPolicy(Qt::CustomContextMenu);
  // The handler outlives this call, so it copies the menu pointer instead of referring to the
  // local struct m.
  QMenu* menu = m.PopupMenu1;
  // The signal gives the point in the picture's own coordinates, while popup() wants screen
  // coordinates, hence the mapping.
  QObject::connect(image, &QWidget::customContextMenuRequested,
                   [menu, image](const QPoint& at) { menu->popup(image->mapToGlobal(at)); });
  return m;
}

}  // namespace mur5
