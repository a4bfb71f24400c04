#pragma once
// A two-level tree view with the legacy semantics: groups (level 0) and their items (level 1),
// each node named by its absolute index, its position in the depth-first order of the whole
// tree counted from 0 (groups included, whatever is expanded). Read-only: no node text can be
// edited. The click handler runs for a mouse click in the tree only (a click on a node selects
// it first); moving the selection with the keyboard, or selecting from code, runs nothing.

#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TreeNode {
  int level = 0;     // 0 a group, 1 an item under the last group before it
  std::string text;  // UTF-8
};

class TreeView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TreeView(QWidget* parent = nullptr);

  // Replaces the nodes, all groups collapsed. A level-1 node before any group, or a level
  // other than 0 and 1, is taken as a group.
  void SetNodes(const std::vector<TreeNode>& nodes);
  int NodeCount() const { return static_cast<int>(m_nodes.size()); }

  // The selected node's absolute index and level; -1 when none is selected.
  int SelectedIndex() const;
  int SelectedLevel() const;
  // Selects the node `index`, expands its group and scrolls it into view; runs nothing. An
  // index that names no node clears the selection and returns false.
  bool SelectIndex(int index);

  void BindClick(std::function<void()> handler) { m_click = std::move(handler); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<QTreeWidgetItem*> m_nodes;  // by absolute index
  std::vector<int> m_levels;
  std::function<void()> m_click;
  // A press reached the tree (one the exit rule swallowed did not): its release is a click.
  bool m_pressed = false;
};

TreeView* MakeTreeView(QWidget* parent, const char* name, int x, int y, int width, int height);

}  // namespace platform
