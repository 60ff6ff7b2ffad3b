#include <QTreeWidget>

#include <unordered_map>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/TreeView.h"

namespace vexa::qt {

namespace {

// The nodes as the model has them when the window is shown or drawn again (nodes report
// no changes of their own). Built in the model's depth-first order, without recursion.
class TTreeViewMirror : public TMirror {
 public:
  TTreeViewMirror(widgets::TTreeView& treeView, QWidget* parent)
      : TMirror(treeView, new QTreeWidget(parent)), treeView_(treeView) {
    Tree()->setHeaderHidden(true);
  }

 protected:
  void SyncState() override {
    Tree()->clear();
    std::unordered_map<const widgets::TTreeNode*, QTreeWidgetItem*> shown;
    const widgets::TTreeNodes& nodes = treeView_.Items();
    for (int i = 0; i < nodes.Count(); ++i) {
      const widgets::TTreeNode* node = nodes.Item(i);
      auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node->Text())});
      const auto parent = shown.find(node->Parent());
      if (node->Parent() && parent != shown.end()) {
        parent->second->addChild(item);
      } else {
        Tree()->addTopLevelItem(item);
      }
      shown.emplace(node, item);
    }
    Tree()->expandAll();
  }

  bool WidgetUsesKey(const QKeyEvent&) const override { return true; }

 private:
  QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(Widget()); }

  widgets::TTreeView& treeView_;
};

}  // namespace

std::unique_ptr<TMirror> MakeTreeViewMirror(widgets::TTreeView& treeView, QWidget* parent) {
  return std::make_unique<TTreeViewMirror>(treeView, parent);
}

}  // namespace vexa::qt
