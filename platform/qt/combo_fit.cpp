#include "platform/qt/combo_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

#include "platform/core/services.h"

namespace platform {
namespace {

// A few pixels beyond the text, so that the last letter does not touch the arrow.
constexpr int kSlack = 2;

// The width `box` needs to show `text` whole in `font`.
int WidthFor(QComboBox* box, const QString& text, const QFont& font) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = box->isEditable();
  option.frame = box->hasFrame();
  option.currentText = text;
  option.fontMetrics = QFontMetrics(font);
  const QSize content(option.fontMetrics.horizontalAdvance(text) + kSlack, box->height());
  return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, box).width();
}

// Room kept between a widened box and its parent's frame, so that the box neither covers the
// frame's line nor touches it.
constexpr int kFrameGap = 1;

// The leftmost x the box's left edge may take: right of every visible control of its parent
// that stands left of it on its row, with a pixel between; inside the parent's frame without
// one.
int LeftLimit(const QComboBox* box) {
  int limit = box->parentWidget()->contentsRect().left() + kFrameGap;
  const QRect own = box->geometry();
  for (const QObject* o : box->parentWidget()->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w == nullptr || w == box || w->isHidden() || w->isWindow()) continue;
    const QRect r = w->geometry();
    if (r.bottom() < own.top() || r.top() > own.bottom() || r.left() >= own.left()) continue;
    limit = std::max(limit, r.right() + 2);
  }
  return limit;
}

// The rightmost x the box's right edge may take: left of every visible control of its parent
// that stands right of it on its row, with a pixel between; inside the parent's frame without
// one.
int RightLimit(const QComboBox* box) {
  const QWidget* parent = box->parentWidget();
  int limit = parent->contentsRect().right() + 1 - kFrameGap;
  const QRect own = box->geometry();
  for (const QObject* o : parent->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w == nullptr || w == box || w->isHidden() || w->isWindow()) continue;
    const QRect r = w->geometry();
    if (r.bottom() < own.top() || r.top() > own.bottom() || r.left() <= own.right()) continue;
    limit = std::min(limit, r.left() - 1);
  }
  return limit;
}

// The smallest font a field is set in: 9 pixels at 96 pixels per inch.
int LegiblePixels() {
  const int ppi = Services::Current().ScreenPixelsPerInch();
  return static_cast<int>(std::ceil(9.0 * (ppi > 0 ? ppi : 96) / 96.0));
}

// Keeps one box fitted: the list, then the closed field, whenever its items, its current item
// or its font change and when it is first shown (its parent sized by then).
class ComboFitter : public QObject {
 public:
  explicit ComboFitter(QComboBox* box) : QObject(box), m_box(box), m_own(box->font()) {}

  void Fit() {
    FitPopup();
    FitClosed();
  }

  // Fits the field to the longest of its items (and to the text typed into an editable box), so
  // that whichever item is chosen shows whole and the box keeps its size as the choice changes.
  // Widens the box to the right as far as its parent lets it, then, where that is not enough,
  // to the left into the free room before it: a field that cuts "RTB-13/14" to "RTB-13/1"
  // shows another item. Where even that is too narrow, the field (not its list) is set in the
  // largest smaller font that shows the item whole, down to the legible floor; where no such
  // font does, the field keeps its font and its hint tells the current item when that is cut.
  void FitClosed() {
    const QString longest = LongestText();
    const int needed = WidthFor(m_box, longest, m_own);
    if (needed > m_box->width()) Widen(needed);
    QFont font = m_own;
    bool whole = needed <= m_box->width();
    for (int pixels = QFontInfo(m_own).pixelSize(); !whole && pixels > LegiblePixels();) {
      font.setPixelSize(--pixels);
      whole = WidthFor(m_box, longest, font) <= m_box->width();
    }
    if (!whole) font = m_own;
    SetFieldFont(font);
    const QString current = m_box->currentText();
    if (WidthFor(m_box, current, font) > m_box->width()) {
      m_box->setToolTip(current);
      m_hinted = true;
    } else if (m_hinted) {
      m_box->setToolTip(QString());
      m_hinted = false;
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_box || m_setting) return false;
    if (event->type() == QEvent::FontChange) {
      m_own = m_box->font();
      Fit();
    } else if (event->type() == QEvent::Show) {
      Fit();
    }
    return false;
  }

 private:
  void FitPopup() {
    QAbstractItemView* view = m_box->view();
    if (view == nullptr) return;
    int longest = 0;
    const QFontMetrics metrics(m_own);
    for (int i = 0; i < m_box->count(); ++i) {
      longest = std::max(longest, metrics.horizontalAdvance(m_box->itemText(i)));
    }
    longest = std::max(longest, view->sizeHintForColumn(0));
    int extra = 2 * view->frameWidth() + kSlack;
    if (m_box->count() > m_box->maxVisibleItems()) {
      extra += view->verticalScrollBar()->sizeHint().width();
    }
    view->setMinimumWidth(longest + extra);
  }

  // The item, or the text typed into an editable box, that needs the widest field in the box's
  // own font.
  QString LongestText() const {
    QString longest = m_box->currentText();
    int widest = WidthFor(m_box, longest, m_own);
    for (int i = 0; i < m_box->count(); ++i) {
      const QString item = m_box->itemText(i);
      const int width = WidthFor(m_box, item, m_own);
      if (width > widest) {
        widest = width;
        longest = item;
      }
    }
    return longest;
  }

  void Widen(int needed) {
    const QWidget* parent = m_box->parentWidget();
    if (parent == nullptr) {
      m_box->resize(needed, m_box->height());
      return;
    }
    const int x = m_box->x();
    const int right = std::min(x + needed, std::max(RightLimit(m_box), x + m_box->width()));
    const int left = std::max(std::min(x, right - needed), std::min(x, LeftLimit(m_box)));
    if (right - left > m_box->width()) {
      m_box->setGeometry(left, m_box->y(), right - left, m_box->height());
    }
  }

  void SetFieldFont(const QFont& font) {
    if (m_box->font() == font) return;
    m_setting = true;
    m_box->setFont(font);
    if (m_box->view() != nullptr) m_box->view()->setFont(m_own);
    m_setting = false;
  }

  QComboBox* m_box;
  QFont m_own;  // the font the box was given; the field may show a smaller one
  bool m_setting = false;
  bool m_hinted = false;  // the hint is ours, the whole item the field cannot show
};

}  // namespace

int ComboWidthFor(QComboBox* box, const QString& text) { return WidthFor(box, text, box->font()); }

void FitComboToItems(QComboBox* box) {
  auto* fitter = new ComboFitter(box);
  box->installEventFilter(fitter);
  QAbstractItemModel* model = box->model();
  auto fit = [fitter] { fitter->Fit(); };
  QObject::connect(model, &QAbstractItemModel::rowsInserted, fitter, fit);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, fitter, fit);
  QObject::connect(model, &QAbstractItemModel::modelReset, fitter, fit);
  QObject::connect(model, &QAbstractItemModel::dataChanged, fitter, fit);
  QObject::connect(box, &QComboBox::currentIndexChanged, fitter, fit);
  QObject::connect(box, &QComboBox::editTextChanged, fitter, [fitter] { fitter->FitClosed(); });
  fitter->Fit();
}

}  // namespace platform
