// TTreeView: a tree of text nodes. The nodes are kept in their overall index order
// (depth-first: a node, then its children, then its next sibling), which is the order of
// Items().Item(i) and of AbsoluteIndex. Walking a tree never recurses, however deep.
// Nodes added, deleted or renamed are reported to the change observers as a change of
// the items (TChange::Items) at the node's overall index.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Changes.h"
#include "platform/widgets/Strings.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TTreeNodes;
class TTreeView;

class TTreeNode {
 public:
  explicit TTreeNode(TTreeNodes& owner) : owner_(&owner) {}
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // The parent node; null for a top-level node.
  TTreeNode* Parent() const { return parent_; }
  // Direct children, in order.
  int Count() const { return static_cast<int>(children_.size()); }
  // Throws EListError when the index is out of range.
  TTreeNode* Item(int index) const;
  // Position among its parent's children (or among the top-level nodes).
  int Index() const;
  // Position in the whole tree's depth-first order.
  int AbsoluteIndex() const;
  // 0 for a top-level node.
  int Level() const;

 private:
  friend class TTreeNodes;
  TTreeNodes* owner_;
  std::string text_;
  TTreeNode* parent_ = nullptr;
  std::vector<TTreeNode*> children_;
};

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView& treeView) : treeView_(&treeView) {}

  // Adds a node as the last sibling of `sibling` (a top-level node when null).
  TTreeNode* Add(TTreeNode* sibling, std::string_view text);
  // Adds a node as the last child of `parent` (a top-level node when null).
  TTreeNode* AddChild(TTreeNode* parent, std::string_view text);
  // Deletes the node with all the nodes below it; a node of another tree (or null) is
  // left alone.
  void Delete(TTreeNode* node);
  void Clear();
  // All nodes of the tree.
  int Count() const { return static_cast<int>(nodes_.size()); }
  // The node at that overall index; throws EListError when out of range.
  TTreeNode* Item(int index) const;
  // The top-level nodes, in order.
  const std::vector<TTreeNode*>& TopLevel() const { return topLevel_; }

 private:
  friend class TTreeNode;
  friend class TTreeView;
  int IndexOf(const TTreeNode* node) const;
  void Notify(TStringsChange how, int index);

  TTreeView* treeView_;
  std::vector<std::unique_ptr<TTreeNode>> nodes_;  // overall index order
  std::vector<TTreeNode*> topLevel_;
};

class TTreeView : public TWinControl {
  VEXA_CLASS(TTreeView, TCustomTreeView)

 public:
  // 121 x 97 pixels, tab stop on, no nodes.
  explicit TTreeView(TComponent* owner);

  TTreeNodes& Items() { return items_; }
  const TTreeNodes& Items() const { return items_; }
  bool TakesFocusOnClick() const override { return true; }

  // The selected node; null when none (also once it, or a node above it, is deleted).
  TTreeNode* Selected() const { return selected_; }
  // Selects `node` (null: none; a node of another tree is left alone), then OnChange
  // when the selection moved.
  void SetSelected(TTreeNode* node);
  // The user clicked the node at overall index `index`: it is selected, then OnClick.
  // Throws EListError when out of range.
  void UserSelect(int index);

  TNotifyEvent OnChange;

 private:
  friend class TTreeNodes;
  TTreeNodes items_{*this};
  TTreeNode* selected_ = nullptr;
};

// A face's items of a tree view, kept in the model's depth-first order and brought up
// to date one change at a time (FollowTreeChange).
class TTreeFollower {
 public:
  virtual ~TTreeFollower() = default;
  // How many items the face shows.
  virtual int ShownCount() const = 0;
  // Every node again, and the selection.
  virtual void ShowWhole() = 0;
  // The node at overall index `index` is new; its earlier siblings and its parent are
  // shown already.
  virtual void ShowAdded(int index) = 0;
  // The item at `index` goes, with the items below it (which follow it in the order).
  virtual void ForgetDeleted(int index) = 0;
  virtual void ShowRenamed(int index) = 0;
  virtual void ShowSelection() = 0;
};

// Shows the change `note` of `tree` (a node added, deleted or renamed; the selection
// moved) through `follower` by itself, or the whole tree again after a clear or when
// the follower is out of step.
void FollowTreeChange(const TTreeView& tree, const TChangeNote& note, TTreeFollower& follower);

}  // namespace vexa::widgets
