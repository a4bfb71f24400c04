/*
 * Builds Qt widgets as children of the given parent, which owns them from then on. Most makers set
 * what is special to their control and finish in Placed, which gives the widget its object name
 * and scaled rectangle and hands back the same pointer with its own type. Labels sized to their
 * text go another way, because their size comes from the font and not from the layout. Larger
 * pieces are put together from smaller ones, as a form row is from a label and an edit, and a tab
 * page gets its place from the page control.
 */
#include "platform/qt/control_makers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/combo_fit.h"
#include "platform/qt/geometry.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"

namespace platform {
namespace {

// Returns the caller's own pointer type, so a maker can create, place and return a control in one
// expression without a cast.
template <typename Control>
Control* Placed(Control* control, const char* name, int x, int y, int width, int height) {
  // The bytes are read as Latin-1, so a name should stay within ASCII, unlike the UTF-8 captions.
  control->setObjectName(QLatin1String(name));
  SetLegacyGeometry(control, x, y, width, height);
  return control;
}

}  // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height) {
  auto* button = new QPushButton(caption, parent);
  // Qt turns autoDefault on for a push button inside a QDialog, so it has to be switched off here.
  button->setAutoDefault(false);
  button->setDefault(false);
  return Placed(button, name, x, y, width, height);
}

QPushButton* MakeDefaultButton(QWidget* parent, const char* name, const QString& caption, int x,
                               int y, int width, int height) {
  QPushButton* button = MakeButton(parent, name, caption, x, y, width, height);
  // Must follow MakeButton, which clears the flag. autoDefault stays off, so the button is the
  // default by this flag alone.
  button->setDefault(true);
  return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int width, int height,
                    int maxLength) {
  auto* edit = new QLineEdit(parent);
  // The limit cuts text set from code as well: with maxLength 3, "1250" becomes "125".
  edit->setMaxLength(maxLength);
  return Placed(edit, name, x, y, width, height);
}

QLineEdit* MakeNumberEdit(QWidget* parent, const char* name, int x, int y, int width, int height) {
  return MakeEdit(parent, name, x, y, width, height, kNumberEditLength);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(parent);
  // With QLabel's default format a text that looks like markup would be rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  // Only the position is scaled: at 96 pixels per inch, x = 100 lands at 80.
  label->move(Px(x), Px(y));
  SetLabelText(label, text);
  return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  QLabel* label = MakeLabel(parent, text, x, y);
  label->setObjectName(QLatin1String(name));
  return label;
}

void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  // No layout manages these labels, so without this a longer text would be cut at the old width.
  label->adjustSize();
}

QLabel* MakeFixedLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                       int width, int height) {
  return Placed(new QLabel(text, parent), name, x, y, width, height);
}

QLabel* MakePictureLabel(QWidget* parent, const char* name, int x, int y, int width, int height) {
  auto* label = new QLabel(parent);
  // By default QLabel centres its content vertically, which would shift a picture lower than the
  // label.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return Placed(label, name, x, y, width, height);
}

EditRow MakeEditRow(QWidget* parent, const RowLayout& layout, const char* labelName,
                    const QString& caption, const char* editName, int y) {
  EditRow row;
  // The offset is in layout pixels and is scaled with y: a row at 100 has its label at 104.
  row.label = layout.labelWidth == 0 ? MakeLabel(parent, labelName, caption, layout.labelX, y + 4)
                                     : MakeFixedLabel(parent, labelName, caption, layout.labelX, y,
                                                      layout.labelWidth, layout.height);
  row.edit = MakeEdit(parent, editName, layout.editX, y, layout.editWidth, layout.height,
                      layout.maxLength);
  row.label->setBuddy(row.edit);
  return row;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, int x, int y, int width, int height,
                     bool editable) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(editable);
  Placed(combo, name, x, y, width, height);
  // Comes after the placing, since setting the geometry later would overwrite a widened box.
  FitComboToItems(combo);
  return combo;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height) {
  return Placed(new QRadioButton(caption, parent), name, x, y, width, height);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height) {
  return Placed(new QCheckBox(caption, parent), name, x, y, width, height);
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height) {
  return Placed(new QGroupBox(caption, parent), name, x, y, width, height);
}

QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height,
                  PanelBevel bevel) {
  auto* panel = new QFrame(parent);
  if (bevel == PanelBevel::Lowered) {
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
  } else {
    panel->setFrameShape(QFrame::StyledPanel);
  }
  return Placed(panel, name, x, y, width, height);
}

ImageBox* MakeImageBox(QWidget* parent, const char* name, int x, int y, int width, int height) {
  // The constructor gets the layout size unscaled, then Placed sets the size on screen: 50 × 40
  // becomes 40 × 32 at 96 pixels per inch.
  return Placed(new ImageBox(width, height, parent), name, x, y, width, height);
}

PageControl* MakePageControl(QWidget* parent, const char* name, int x, int y, int width,
                             int height) {
  return Placed(new PageControl(parent), name, x, y, width, height);
}

QWidget* AddPage(PageControl* pages, const char* name, const QString& caption, QWidget* page) {
  // Made without a parent, since addTab takes the page over.
  if (page == nullptr) page = new QWidget;
  page->setObjectName(QLatin1String(name));
  pages->addTab(page, caption);
  return page;
}

}  // namespace platform
