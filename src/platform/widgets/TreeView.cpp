#include "platform/widgets/TreeView.h"

#include <algorithm>

#include "platform/widgets/Changes.h"

namespace vexa::widgets {

TTreeNode* TTreeNode::Item(int index) const {
  CheckListIndex(index, Count());
  return children_[static_cast<std::size_t>(index)];
}

void TTreeNode::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  if (HasChangeObservers()) owner_->Notify(TStringsChange::Replaced, AbsoluteIndex());
}

int TTreeNode::Index() const {
  const std::vector<TTreeNode*>& siblings = parent_ ? parent_->children_ : owner_->topLevel_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

int TTreeNode::AbsoluteIndex() const { return owner_->IndexOf(this); }

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = parent_; p; p = p->parent_) ++level;
  return level;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, std::string_view text) {
  return AddChild(sibling ? sibling->parent_ : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, std::string_view text) {
  // The new node goes after the last node of the parent's subtree (or at the very end).
  std::size_t position = nodes_.size();
  if (parent) {
    position = static_cast<std::size_t>(IndexOf(parent)) + 1;
    const int parentLevel = parent->Level();
    while (position < nodes_.size() && nodes_[position]->Level() > parentLevel) ++position;
  }
  auto node = std::make_unique<TTreeNode>(*this);
  TTreeNode* raw = node.get();
  raw->text_ = std::string(text);
  raw->parent_ = parent;
  nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
  (parent ? parent->children_ : topLevel_).push_back(raw);
  Notify(TStringsChange::Inserted, static_cast<int>(position));
  return raw;
}

void TTreeNodes::Delete(TTreeNode* node) {
  const int index = IndexOf(node);
  if (index < 0) return;
  // The subtree follows the node in the overall order: every later node of a deeper level.
  const auto first = nodes_.begin() + index;
  const int level = node->Level();
  auto end = first + 1;
  while (end != nodes_.end() && (*end)->Level() > level) ++end;
  std::vector<TTreeNode*>& siblings = node->parent_ ? node->parent_->children_ : topLevel_;
  std::erase(siblings, node);
  // The observers hear of the nodes going, then of the selection lost with them; they
  // never see a selected node that is gone.
  const bool selectionLost =
      std::any_of(first, end, [this](const auto& gone) { return gone.get() == treeView_->selected_; });
  if (selectionLost) treeView_->selected_ = nullptr;
  nodes_.erase(first, end);
  Notify(TStringsChange::Deleted, index);
  if (selectionLost) NotifyChange(*treeView_, {TChange::ItemIndex});
}

void TTreeNodes::Clear() {
  topLevel_.clear();
  const bool selectionLost = treeView_->selected_ != nullptr;
  treeView_->selected_ = nullptr;
  nodes_.clear();
  Notify(TStringsChange::Cleared, -1);
  if (selectionLost) NotifyChange(*treeView_, {TChange::ItemIndex});
}

TTreeNode* TTreeNodes::Item(int index) const {
  CheckListIndex(index, Count());
  return nodes_[static_cast<std::size_t>(index)].get();
}

int TTreeNodes::IndexOf(const TTreeNode* node) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].get() == node) return static_cast<int>(i);
  }
  return -1;
}

void TTreeNodes::Notify(TStringsChange how, int index) {
  if (HasChangeObservers()) NotifyChange(*treeView_, {TChange::Items, how, index});
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (node == selected_ || (node && items_.IndexOf(node) < 0)) return;
  selected_ = node;
  NotifyChange(*this, {TChange::ItemIndex});
  if (OnChange) OnChange(this);
}

void TTreeView::UserSelect(int index) {
  SetSelected(items_.Item(index));
  Click();
}

namespace {

// Whether a follower that showed the nodes as they were before the change `note`
// (`shown` of them; the tree has `nodes` now) can show it by itself.
bool ShowsChangeAlone(const TChangeNote& note, int shown, int nodes) {
  switch (note.How) {
    case TStringsChange::Inserted: return note.Index >= 0 && note.Index < nodes && shown + 1 == nodes;
    case TStringsChange::Deleted: return note.Index >= 0 && note.Index < shown && shown > nodes;
    case TStringsChange::Replaced: return note.Index >= 0 && note.Index < nodes && shown == nodes;
    default: return false;
  }
}

}  // namespace

void FollowTreeChange(const TTreeView& tree, const TChangeNote& note, TTreeFollower& follower) {
  if (note.What == TChange::ItemIndex) {
    follower.ShowSelection();
    return;
  }
  if (note.What != TChange::Items) return;
  if (!ShowsChangeAlone(note, follower.ShownCount(), tree.Items().Count())) {
    follower.ShowWhole();
    return;
  }
  switch (note.How) {
    case TStringsChange::Inserted: follower.ShowAdded(note.Index); break;
    case TStringsChange::Deleted: follower.ForgetDeleted(note.Index); break;
    default: follower.ShowRenamed(note.Index);
  }
  follower.ShowSelection();  // a selected node deleted: the selection where the model has it
}

}  // namespace vexa::widgets
