#include "platform/qt/combo_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace platform {
namespace {

// A few pixels beyond the text, so that the last letter does not touch the arrow.
constexpr int kSlack = 4;

void FitPopup(QComboBox* box) {
  QAbstractItemView* view = box->view();
  if (view == nullptr) return;
  int longest = 0;
  const QFontMetrics metrics(view->font());
  for (int i = 0; i < box->count(); ++i) {
    longest = std::max(longest, metrics.horizontalAdvance(box->itemText(i)));
  }
  longest = std::max(longest, view->sizeHintForColumn(0));
  int extra = 2 * view->frameWidth() + kSlack;
  if (box->count() > box->maxVisibleItems()) extra += view->verticalScrollBar()->sizeHint().width();
  view->setMinimumWidth(longest + extra);
}

void FitClosed(QComboBox* box) {
  const int needed = ComboWidthFor(box, box->currentText());
  if (needed <= box->width()) return;
  int limit = needed;
  if (const QWidget* parent = box->parentWidget(); parent != nullptr) {
    limit = std::min(needed, parent->width() - box->x());
  }
  if (limit > box->width()) box->resize(limit, box->height());
}

void Fit(QComboBox* box) {
  FitPopup(box);
  FitClosed(box);
}

// Fits the box again when its font changes or it is first shown (its parent sized by then).
class ComboFitter : public QObject {
 public:
  explicit ComboFitter(QComboBox* box) : QObject(box), m_box(box) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_box &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::Show)) {
      Fit(m_box);
    }
    return false;
  }

 private:
  QComboBox* m_box;
};

}  // namespace

int ComboWidthFor(QComboBox* box, const QString& text) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = box->isEditable();
  option.frame = box->hasFrame();
  option.currentText = text;
  const QSize content(box->fontMetrics().horizontalAdvance(text) + kSlack, box->height());
  return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, box).width();
}

void FitComboToItems(QComboBox* box) {
  box->installEventFilter(new ComboFitter(box));
  QAbstractItemModel* model = box->model();
  auto fit = [box] { Fit(box); };
  QObject::connect(model, &QAbstractItemModel::rowsInserted, box, fit);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, fit);
  QObject::connect(model, &QAbstractItemModel::modelReset, box, fit);
  QObject::connect(model, &QAbstractItemModel::dataChanged, box, fit);
  QObject::connect(box, &QComboBox::currentIndexChanged, box, fit);
  QObject::connect(box, &QComboBox::editTextChanged, box, [box] { FitClosed(box); });
  Fit(box);
}

}  // namespace platform
