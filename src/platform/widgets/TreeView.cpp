#include "platform/widgets/TreeView.h"

#include <algorithm>

#include "platform/widgets/Strings.h"

namespace vexa::widgets {

TTreeNode* TTreeNode::Item(int index) const {
  CheckListIndex(index, Count());
  return children_[static_cast<std::size_t>(index)];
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
  return raw;
}

void TTreeNodes::Clear() {
  topLevel_.clear();
  nodes_.clear();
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

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
}

}  // namespace vexa::widgets
