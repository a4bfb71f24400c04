#include "design/forms/form_widgets.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/geometry.h"
#include "platform/qt/page_control.h"

namespace mur5::widgets {

QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  platform::SetLegacyGeometry(panel, x, y, width, height);
  return panel;
}

QLineEdit* MakeNumberEdit(QWidget* parent, const char* name, int x, int y, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(31);
  platform::SetLegacyGeometry(edit, x, y, width, 24);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int x, int y,
                        int width, int height) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setDefault(false);
  platform::SetLegacyGeometry(button, x, y, width, height);
  return button;
}

platform::PageControl* MakePageControl(QWidget* form, int width, int height) {
  auto* pages = new platform::PageControl(form);
  pages->setObjectName("PageControl1");
  platform::SetLegacyGeometry(pages, 0, 0, width, height);
  return pages;
}

QWidget* AddPage(platform::PageControl* pages, const char* name, const char* caption) {
  auto* sheet = new QWidget;
  sheet->setObjectName(name);
  pages->addTab(sheet, QString::fromUtf8(caption));
  return sheet;
}

void Inform(const char* text) {
  platform::ShowMessage(text, "Информация ", platform::MsgIcon::Information);
}

std::string EditText(const QLineEdit* edit) { return edit->text().toStdString(); }

void ShowNumber(QLineEdit* edit, const char* format, float value) {
  edit->setText(QString::fromStdString(platform::Format(format, static_cast<double>(value))));
}

}  // namespace mur5::widgets
