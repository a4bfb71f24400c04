/*
 * Turns a live widget tree into indented text by a depth-first walk that appends to one string.
 * DumpWidgetTree writes the root's line, then DumpChildren descends and calls DumpWidget for each
 * widget it keeps; DumpWidget gets the rest of the line from Attributes and passes menu bars and
 * menus to DumpActions. The walk carries the nearest dumped ancestor along with the depth, so the
 * nesting can differ from Qt's parent chain. Widgets are only read, but pixel values depend on the
 * services current during the call.
 */
#include "platform/testing/widget_tree.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <cmath>

#include "platform/core/services.h"

namespace air_testing {
namespace {

// Qt pixels back to legacy pixels at the screen resolution Px scales with.
int Legacy(int pixels) {
  // A resolution of zero or less falls back to 120, which leaves pixels unchanged and keeps the
  // division below from dividing by zero.
  int ppi = platform::Services::Current().ScreenPixelsPerInch();
  if (ppi <= 0) ppi = 120;
  // At 240 ppi, 160 Qt pixels give 160 * 120 / 240 = 80. Halves round away from zero, so 5 pixels
  // give 3.
  return static_cast<int>(std::lround(static_cast<double>(pixels) * 120.0 / ppi));
}

// Works on UTF-8 bytes. Bytes of multi-byte characters have the high bit set, so they cannot match
// the ASCII cases and pass through unchanged.
std::string Quoted(const QString& text) {
  std::string out = "\"";
  for (char c : text.toStdString()) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

std::string Name(const QObject* object) {
  return object->objectName().isEmpty() ? "-" : object->objectName().toStdString();
}

bool IsInternal(const QObject* object) { return object->objectName().startsWith("qt_"); }

// Controls whose children are their own parts.
bool IsComposite(const QWidget* w) {
  // qobject_cast also accepts subclasses, so a check box counts as a button and a text browser as
  // a scroll area.
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
         qobject_cast<const QMenu*>(w) || qobject_cast<const QProgressBar*>(w);
}

bool IsPage(const QWidget* w) {
  // QTabWidget keeps its pages in an inner QStackedWidget, so a page sits two parent steps below
  // it. The pages of a stack used on its own fail the second test, and a widget without a parent
  // fails the first.
  const QWidget* stack = w->parentWidget();
  return qobject_cast<const QStackedWidget*>(stack) != nullptr &&
         qobject_cast<const QTabWidget*>(stack->parentWidget()) != nullptr;
}

bool IsCentralWidget(const QWidget* w) {
  const auto* main = qobject_cast<const QMainWindow*>(w->parentWidget());
  return main != nullptr && main->centralWidget() == w;
}

// The first matching case wins, and the full rectangle is left for widgets that match none. An
// empty result means no geometry; the add helper in Attributes drops it.
std::string Geometry(const QWidget* w, bool root) {
  const QRect g = w->geometry();
  auto size = [&] {
    return "size=" + std::to_string(Legacy(g.width())) + "," + std::to_string(Legacy(g.height()));
  };
  if (root) return qobject_cast<const QMainWindow*>(w) ? "" : size();
  if (IsCentralWidget(w)) return size();
  if (qobject_cast<const QMenuBar*>(w) || IsPage(w)) return "";
  const auto* label = qobject_cast<const QLabel*>(w);
  // The comparison uses unconverted Qt pixels, so rounding in Legacy cannot make two different
  // sizes look equal. A label with a pixmap falls through to the full rectangle.
  if (label != nullptr && label->pixmap().isNull() && w->size() == w->sizeHint()) {
    return "pos=" + std::to_string(Legacy(g.x())) + "," + std::to_string(Legacy(g.y()));
  }
  return "rect=" + std::to_string(Legacy(g.x())) + "," + std::to_string(Legacy(g.y())) + "," +
         std::to_string(Legacy(g.width())) + "," + std::to_string(Legacy(g.height()));
}

std::string List(const QStringList& texts) {
  std::string out = "[";
  for (qsizetype i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + Quoted(texts[i]);
  return out + "]";
}

// The attributes of `w` that apply to its kind, each with a leading blank.
std::string Attributes(const QWidget* w, bool root) {
  std::string out;
  auto add = [&out](const std::string& item) {
    if (!item.empty()) out += " " + item;
  };
  add(Geometry(w, root));
  if (root) {
    add("title=" + Quoted(w->windowTitle()));
  } else if (const auto* toolButton = qobject_cast<const QToolButton*>(w)) {
    // QToolButton is also a QAbstractButton, so it has to be tested first. An empty text is left
    // out here, while other buttons show it as empty quotes.
    if (!toolButton->text().isEmpty()) add("text=" + Quoted(toolButton->text()));
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
    add("text=" + Quoted(button->text()));
  } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->pixmap().isNull()) add("text=" + Quoted(label->text()));
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
    add("text=" + Quoted(edit->text()));
    if (edit->maxLength() != 32767) add("maxLength=" + std::to_string(edit->maxLength()));
    if (edit->isReadOnly()) add("readOnly");
  } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
    add("title=" + Quoted(group->title()));
  } else if (const auto* pages = qobject_cast<const QTabWidget*>(w)) {
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i) {
      tabs << pages->tabText(i) + (pages->isTabVisible(i) ? "" : "(hidden)");
    }
    add("tabs=" + List(tabs));
  } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    add("items=" + List(items));
    if (combo->isEditable()) add("editable");
  }
  if (!w->toolTip().isEmpty()) add("tip=" + Quoted(w->toolTip()));
  // isEnabled() would also be false under a disabled parent. This attribute belongs to the widget
  // itself, so disabling a panel does not mark its whole subtree.
  if (w->testAttribute(Qt::WA_ForceDisabled)) add("disabled");
  // Both flags are needed: a widget not yet shown is hidden too, and show() also sets the explicit
  // flag. Pages are left out because their stack hides all but the current one.
  if (!root && !IsPage(w) && w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
      w->testAttribute(Qt::WA_WState_Hidden)) {
    add("hidden");
  }
  return out;
}

void DumpActions(const QList<QAction*>& actions, int depth, std::string& out) {
  const std::string indent(static_cast<size_t>(depth) * 2, ' ');
  for (const QAction* action : actions) {
    if (action->isSeparator()) {
      out += indent + "separator\n";
      continue;
    }
    // The name comes from the QMenu, not from the action that opens it. The items follow one level
    // deeper by recursion.
    if (const QMenu* menu = action->menu()) {
      out += indent + "menu " + Name(menu) + " " + Quoted(action->text()) + "\n";
      DumpActions(menu->actions(), depth + 1, out);
      continue;
    }
    out += indent + "action " + Name(action) + " " + Quoted(action->text());
    if (!action->shortcut().isEmpty()) {
      // PortableText spells a shortcut the same way, such as Ctrl+Q, whatever the platform or
      // translation.
      out += " shortcut=" + Quoted(action->shortcut().toString(QKeySequence::PortableText));
    }
    if (!action->isEnabled()) out += " disabled";
    if (!action->isVisible()) out += " hidden";
    out += "\n";
  }
}

void DumpWidget(const QWidget* w, const QWidget* dumpedParent, int depth, std::string& out) {
  const bool root = dumpedParent == nullptr;
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + Name(w) + " " +
         w->metaObject()->className();
  if (!root) out += " parent=" + Name(dumpedParent);
  out += Attributes(w, root) + "\n";
  // Menu items are actions, not child widgets, and DumpChildren stops at a menu bar, so they are
  // written here.
  if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w)) {
    DumpActions(w->actions(), depth + 1, out);
  }
}

// The children in creation order; the pages of a stack (a page control's pages) in page order,
// since showing a page raises it to the end of its parent's children.
QObjectList ChildrenInOrder(const QWidget* w) {
  const auto* stack = qobject_cast<const QStackedWidget*>(w);
  if (stack == nullptr) return w->children();
  QObjectList pages;
  for (int i = 0; i < stack->count(); ++i) pages << stack->widget(i);
  return pages;
}

void DumpChildren(const QWidget* w, const QWidget* dumpedParent, int depth, std::string& out) {
  if (IsComposite(w)) return;
  for (const QObject* child : ChildrenInOrder(w)) {
    const auto* cw = qobject_cast<const QWidget*>(child);
    // children() also holds layouts and other objects that are not widgets. isWindow() is true for
    // dialogs and popup menus even when they have a parent.
    if (cw == nullptr || cw->isWindow()) continue;
    if (IsInternal(cw)) {
      // Parent and depth are passed on unchanged, so a tab page names the tab widget as its
      // parent. Coordinates stay relative to the skipped widget.
      DumpChildren(cw, dumpedParent, depth, out);
      continue;
    }
    DumpWidget(cw, dumpedParent, depth, out);
    DumpChildren(cw, cw, depth + 1, out);
  }
}

}  // namespace

std::string DumpWidgetTree(const QWidget* root) {
  std::string out;
  DumpWidget(root, nullptr, 0, out);
  DumpChildren(root, root, 1, out);
  return out;
}

}  // namespace air_testing
