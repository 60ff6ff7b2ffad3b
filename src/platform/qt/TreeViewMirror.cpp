#include <QTreeWidget>

#include <unordered_map>
#include <vector>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/TreeView.h"

namespace vexa::qt {

namespace {

// The nodes follow the model one notification at a time: a node added, deleted (with
// the nodes below it) or renamed. The items are kept in the model's depth-first order,
// so a node's overall index finds its item; nothing recurses.
class TTreeViewMirror : public TMirror {
 public:
  TTreeViewMirror(widgets::TTreeView& treeView, QWidget* parent)
      : TMirror(treeView, new QTreeWidget(parent)), treeView_(treeView) {
    Tree()->setHeaderHidden(true);
  }

 protected:
  void SyncState() override {
    Tree()->clear();
    shown_.clear();
    std::unordered_map<const widgets::TTreeNode*, QTreeWidgetItem*> items;
    const widgets::TTreeNodes& nodes = treeView_.Items();
    for (int i = 0; i < nodes.Count(); ++i) {
      const widgets::TTreeNode* node = nodes.Item(i);
      auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node->Text())});
      const auto parent = items.find(node->Parent());
      if (node->Parent() && parent != items.end()) {
        parent->second->addChild(item);
      } else {
        Tree()->addTopLevelItem(item);
      }
      items.emplace(node, item);
      shown_.push_back(item);
    }
    Tree()->expandAll();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    if (note.What != widgets::TChange::Items) return;
    if (!InStep(note)) {
      SyncState();  // cleared, or out of step: shown again whole
      return;
    }
    switch (note.How) {
      case widgets::TStringsChange::Inserted: ShowAdded(note.Index); break;
      case widgets::TStringsChange::Deleted: ForgetDeleted(note.Index); break;
      default: ShowRenamed(note.Index);
    }
  }

  bool WidgetUsesKey(const QKeyEvent&) const override { return true; }

 private:
  QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(Widget()); }
  static std::size_t Index(int index) { return static_cast<std::size_t>(index); }

  // Whether the items are the nodes as they were before this one change, so that the
  // change can be shown by itself.
  bool InStep(const widgets::TChangeNote& note) const {
    const int nodes = treeView_.Items().Count();
    const int shown = static_cast<int>(shown_.size());
    switch (note.How) {
      case widgets::TStringsChange::Inserted: return note.Index >= 0 && note.Index < nodes && shown + 1 == nodes;
      case widgets::TStringsChange::Deleted: return note.Index >= 0 && note.Index < shown && shown > nodes;
      case widgets::TStringsChange::Replaced: return note.Index >= 0 && note.Index < nodes && shown == nodes;
      default: return false;
    }
  }

  void ShowAdded(int index) {
    const widgets::TTreeNode& node = *treeView_.Items().Item(index);
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node.Text())});
    if (const widgets::TTreeNode* parent = node.Parent()) {
      QTreeWidgetItem* parentItem = shown_[Index(parent->AbsoluteIndex())];
      parentItem->insertChild(node.Index(), item);
      parentItem->setExpanded(true);
    } else {
      Tree()->insertTopLevelItem(node.Index(), item);
    }
    shown_.insert(shown_.begin() + index, item);
  }

  void ShowRenamed(int index) {
    shown_[Index(index)]->setText(0, QString::fromStdString(treeView_.Items().Item(index)->Text()));
  }

  // The node's item goes with the items below it, which follow it in the order.
  void ForgetDeleted(int index) {
    QTreeWidgetItem* item = shown_[Index(index)];
    auto end = shown_.begin() + index + 1;
    while (end != shown_.end() && IsBelow(*end, item)) ++end;
    shown_.erase(shown_.begin() + index, end);
    delete item;
  }

  static bool IsBelow(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor) {
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) {
      if (p == ancestor) return true;
    }
    return false;
  }

  widgets::TTreeView& treeView_;
  std::vector<QTreeWidgetItem*> shown_;  // the items in the model's depth-first order
};

}  // namespace

std::unique_ptr<TMirror> MakeTreeViewMirror(widgets::TTreeView& treeView, QWidget* parent) {
  return std::make_unique<TTreeViewMirror>(treeView, parent);
}

}  // namespace vexa::qt
