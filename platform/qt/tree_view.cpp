#include "platform/qt/tree_view.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/qt/geometry.h"
#include "platform/qt/handler.h"
#include "platform/qt/qt_text.h"

namespace platform {

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setExpandsOnDoubleClick(true);
}

void TreeView::SetNodes(const std::vector<TreeNode>& nodes) {
  clear();
  m_nodes.clear();
  m_levels.clear();
  QTreeWidgetItem* group = nullptr;
  for (const TreeNode& node : nodes) {
    QTreeWidgetItem* item = nullptr;
    if (node.level == 1 && group != nullptr) {
      item = new QTreeWidgetItem(group, QStringList{ToQt(node.text)});
      m_levels.push_back(1);
    } else {
      item = new QTreeWidgetItem(this, QStringList{ToQt(node.text)});
      group = item;
      m_levels.push_back(0);
    }
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    m_nodes.push_back(item);
  }
  collapseAll();
}

int TreeView::SelectedIndex() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return -1;
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    if (m_nodes[i] == selected.front()) return static_cast<int>(i);
  }
  return -1;
}

int TreeView::SelectedLevel() const {
  const int index = SelectedIndex();
  return index < 0 ? -1 : m_levels[static_cast<size_t>(index)];
}

bool TreeView::SelectIndex(int index) {
  if (index < 0 || index >= NodeCount()) {
    clearSelection();
    return false;
  }
  QTreeWidgetItem* item = m_nodes[static_cast<size_t>(index)];
  if (QTreeWidgetItem* parentItem = item->parent()) parentItem->setExpanded(true);
  setCurrentItem(item);
  item->setSelected(true);
  scrollToItem(item);
  return true;
}

void TreeView::mousePressEvent(QMouseEvent* event) {
  m_pressed = event->button() == Qt::LeftButton;
  QTreeWidget::mousePressEvent(event);
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !m_pressed) return;
  m_pressed = false;
  RunHandler(m_click);
}

TreeView* MakeTreeView(QWidget* parent, const char* name, int x, int y, int width, int height) {
  auto* tree = new TreeView(parent);
  tree->setObjectName(QLatin1String(name));
  SetLegacyGeometry(tree, x, y, width, height);
  return tree;
}

}  // namespace platform
