/*
 * Mirrors a widget-layer tree view in a QTreeWidget. SyncState rebuilds every item from the model,
 * while SyncChange passes one note to FollowTreeChange, which has this object as the follower
 * whose methods edit single items. Both paths keep shown_ parallel to the model's nodes, and the
 * selection handler depends on that to turn an item into a node index.
 */
#include <QTreeWidget>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/TreeView.h"

namespace vexa::qt {

namespace {

// The nodes follow the model one notification at a time: a node added, deleted (with
// the nodes below it) or renamed. The items are kept in the model's depth-first order,
// so a node's overall index finds its item; nothing recurses. A node the user makes
// current is the driver's SelectItem.
class TTreeViewMirror : public TMirror, public widgets::TTreeFollower {
 public:
  TTreeViewMirror(widgets::TTreeView& treeView, QWidget* parent)
      : TMirror(treeView, new QTreeWidget(parent)), treeView_(treeView) {
    Tree()->setHeaderHidden(true);
    connect(Tree(), &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
      // Changes made while the mirror itself is syncing are not the user's choice, and a null
      // current item names no node to select.
      if (Syncing() || !current) return;
      const auto found = std::find(shown_.begin(), shown_.end(), current);
      if (found == shown_.end()) return;
      const int index = static_cast<int>(found - shown_.begin());
      const widgets::TTreeNode* selected = treeView_.Selected();
      if (selected && selected->AbsoluteIndex() == index) return;
      // The first callback holds only the model and an index, so it does not depend on this mirror
      // or on an item that may be deleted.
      widgets::TTreeView& tree = treeView_;
      HandOver([&tree, index] { widgets::SelectItem(tree, index); }, [this] { ShowSelection(); });
    });
  }

 protected:
  void SyncState() override {
    Tree()->clear();
    // clear() has deleted the items, so the pointers left in shown_ must go too.
    shown_.clear();
    std::unordered_map<const widgets::TTreeNode*, QTreeWidgetItem*> items;
    const widgets::TTreeNodes& nodes = treeView_.Items();
    for (int i = 0; i < nodes.Count(); ++i) {
      const widgets::TTreeNode* node = nodes.Item(i);
      auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node->Text())});
      // Depth-first order puts a parent before its children, so its item is already in the map.
      const auto parent = items.find(node->Parent());
      if (node->Parent() && parent != items.end()) {
        parent->second->addChild(item);
      } else {
        Tree()->addTopLevelItem(item);
      }
      items.emplace(node, item);
      shown_.push_back(item);
    }
    // A rebuild opens every branch, including those the user had collapsed.
    Tree()->expandAll();
    ShowSelection();
  }

  void SyncChange(const widgets::TChangeNote& note) override { widgets::FollowTreeChange(treeView_, note, *this); }

  bool WidgetUsesKey(const QKeyEvent&) const override { return true; }

 private:
  int ShownCount() const override { return static_cast<int>(shown_.size()); }
  void ShowWhole() override { SyncState(); }
  QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(Widget()); }
  static std::size_t Index(int index) { return static_cast<std::size_t>(index); }

  void ShowAdded(int index) override {
    const widgets::TTreeNode& node = *treeView_.Items().Item(index);
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node.Text())});
    if (const widgets::TTreeNode* parent = node.Parent()) {
      // A parent precedes the new node, so its index is the same before and after the insertion,
      // and shown_ can be read before it gets the new item.
      QTreeWidgetItem* parentItem = shown_[Index(parent->AbsoluteIndex())];
      parentItem->insertChild(node.Index(), item);
      parentItem->setExpanded(true);
    } else {
      Tree()->insertTopLevelItem(node.Index(), item);
    }
    shown_.insert(shown_.begin() + index, item);
  }

  void ShowRenamed(int index) override {
    shown_[Index(index)]->setText(0, QString::fromStdString(treeView_.Items().Item(index)->Text()));
  }

  // The node's item goes with the items below it, which follow it in the order.
  void ForgetDeleted(int index) override {
    QTreeWidgetItem* item = shown_[Index(index)];
    // With A, B below A, C below B, then D, forgetting index 1 erases B and C and leaves A, D.
    auto end = shown_.begin() + index + 1;
    while (end != shown_.end() && IsBelow(*end, item)) ++end;
    shown_.erase(shown_.begin() + index, end);
    // Deleting an item also deletes its children, so the scan through their parents and the erase
    // from shown_ must come first.
    delete item;
  }

  static bool IsBelow(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor) {
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) {
      if (p == ancestor) return true;
    }
    return false;
  }

  void ShowSelection() override {
    const widgets::TTreeNode* selected = treeView_.Selected();
    // No selection maps to one past the last item, which gives a null item below.
    const std::size_t index = selected ? Index(selected->AbsoluteIndex()) : shown_.size();
    QTreeWidgetItem* item = index < shown_.size() ? shown_[index] : nullptr;
    Tree()->setCurrentItem(item);
    if (!item) Tree()->clearSelection();
  }

  widgets::TTreeView& treeView_;
  std::vector<QTreeWidgetItem*> shown_;  // the items in the model's depth-first order
};

}  // namespace

std::unique_ptr<TMirror> MakeTreeViewMirror(widgets::TTreeView& treeView, QWidget* parent) {
  return std::make_unique<TTreeViewMirror>(treeView, parent);
}

}  // namespace vexa::qt
