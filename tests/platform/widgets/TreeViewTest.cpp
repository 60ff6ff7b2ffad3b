/*
 * Tests a tree whose nodes are also reachable as one flat, depth-first list. The cases build small
 * trees, then check numbering, deletion of whole branches, and a selection that must not outlive
 * its node. Nodes belong to one tree, and passing a node of another tree changes nothing. The last
 * case acts as the user and depends on the selection being set before the handlers run.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

// Flattens the tree through the absolute index, so one comparison checks both the order and the
// set of nodes left.
std::vector<std::string> Texts(const TTreeNodes& nodes) {
  std::vector<std::string> texts;
  for (int i = 0; i < nodes.Count(); ++i) texts.push_back(nodes.Item(i)->Text());
  return texts;
}

TEST(TreeView, NodesAreNumberedDepthFirst) {
  TTreeView tree(nullptr);
  TTreeNodes& nodes = tree.Items();
  TTreeNode* a = nodes.Add(nullptr, "A");
  // The first argument of Add names a sibling, that of AddChild a parent; null gives a top-level
  // node in both.
  TTreeNode* b = nodes.Add(a, "B");  // a sibling of A
  TTreeNode* a1 = nodes.AddChild(a, "A1");
  nodes.AddChild(b, "B1");
  TTreeNode* a2 = nodes.AddChild(a, "A2");
  nodes.AddChild(a1, "A1x");
  EXPECT_EQ(Texts(nodes), (std::vector<std::string>{"A", "A1", "A1x", "A2", "B", "B1"}));
  // The absolute index counts over the whole tree, the plain index among siblings: A2 comes after
  // A, A1 and A1x, so it is 3, but it is the second child of A, so it is 1.
  EXPECT_EQ(a2->AbsoluteIndex(), 3);
  EXPECT_EQ(b->AbsoluteIndex(), 4);
  EXPECT_EQ(a2->Index(), 1);
  EXPECT_EQ(a2->Parent(), a);
  // Only direct children count, so A1x is not included.
  EXPECT_EQ(a->Count(), 2);
  EXPECT_EQ(a->Item(0), a1);
  EXPECT_EQ(nodes.Item(2)->Level(), 2);
  EXPECT_EQ(nodes.TopLevel().size(), 2u);
  EXPECT_THROW(nodes.Item(6), EListError);
  EXPECT_THROW(a->Item(2), EListError);
  nodes.Clear();
  EXPECT_EQ(nodes.Count(), 0);
}

TEST(TreeView, DeletingANodeTakesTheNodesBelowItAndLeavesItsSiblings) {
  TTreeView tree(nullptr);
  TTreeNodes& nodes = tree.Items();
  TTreeNode* a = nodes.Add(nullptr, "A");
  TTreeNode* a1 = nodes.AddChild(a, "A1");
  nodes.AddChild(a1, "A1x");
  TTreeNode* a2 = nodes.AddChild(a, "A2");
  nodes.Add(nullptr, "B");
  nodes.Delete(a1);
  EXPECT_EQ(Texts(nodes), (std::vector<std::string>{"A", "A2", "B"}));
  EXPECT_EQ(a->Count(), 1);
  EXPECT_EQ(a->Item(0), a2);
  EXPECT_EQ(a2->Index(), 0);
  nodes.Delete(a);
  EXPECT_EQ(Texts(nodes), (std::vector<std::string>{"B"}));
  ASSERT_EQ(nodes.TopLevel().size(), 1u);
  // B was the second top-level node and closes the gap left by A.
  EXPECT_EQ(nodes.TopLevel()[0]->Index(), 0);
  TTreeView other(nullptr);
  nodes.Delete(other.Items().Add(nullptr, "elsewhere"));  // not this tree's: left alone
  nodes.Delete(nullptr);
  EXPECT_EQ(nodes.Count(), 1);
  EXPECT_EQ(other.Items().Count(), 1);
}

TEST(TreeView, AVeryDeepTreeIsWalkedAndFreedWithoutRecursion) {
  TTreeView tree(nullptr);
  TTreeNode* node = nullptr;
  // The first pass has a null parent and makes the root; each later node hangs under the previous
  // one, so the last of 2000 is at level 1999.
  for (int depth = 0; depth < 2000; ++depth) node = tree.Items().AddChild(node, "n");
  EXPECT_EQ(node->Level(), 1999);
  EXPECT_EQ(node->AbsoluteIndex(), 1999);
}

TEST(TreeView, TheSelectionMovesOnceAndIsLostWithItsNode) {
  TTreeView tree(nullptr);
  TTreeNodes& nodes = tree.Items();
  TTreeNode* a = nodes.Add(nullptr, "A");
  TTreeNode* a1 = nodes.AddChild(a, "A1");
  TTreeNode* b = nodes.Add(nullptr, "B");
  int changes = 0;
  tree.OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(tree.Selected(), nullptr);
  tree.SetSelected(a1);
  // Selecting the node already selected raises no second event.
  tree.SetSelected(a1);
  EXPECT_EQ(tree.Selected(), a1);
  EXPECT_EQ(changes, 1);
  TTreeView other(nullptr);
  tree.SetSelected(other.Items().Add(nullptr, "elsewhere"));  // not this tree's: left alone
  EXPECT_EQ(tree.Selected(), a1);
  nodes.Delete(b);
  EXPECT_EQ(tree.Selected(), a1);
  nodes.Delete(a);  // with A1 below it
  EXPECT_EQ(tree.Selected(), nullptr);
  tree.SetSelected(nodes.Add(nullptr, "C"));
  nodes.Clear();
  EXPECT_EQ(tree.Selected(), nullptr);
  // The two events come from selecting A1 and C. Losing the selection through a deletion or a
  // clear raises none, so code that caches the selected node gets no notice of it from OnChange.
  EXPECT_EQ(changes, 2);
}

TEST(TreeView, TheUsersPickSelectsThenClicks) {
  TForm& form = *new TForm(nullptr);
  auto& tree = *Place<TTreeView>(form, "TreeView1");
  tree.Items().AddChild(tree.Items().Add(nullptr, "A"), "A1");
  std::vector<std::string> events;
  // Both handlers read the selected node without a null check, which holds because the pick sets
  // the selection before either is called.
  tree.OnChange = [&](TObject*) { events.push_back("change " + tree.Selected()->Text()); };
  tree.OnClick = [&](TObject*) { events.push_back("click " + tree.Selected()->Text()); };
  // The index is the depth-first one, so 1 is A1, the child, and 2 is past the end.
  SelectItem(tree, 1);
  SelectItem(tree, 1);  // the same node again: clicked, not changed
  EXPECT_EQ(events, (std::vector<std::string>{"change A1", "click A1", "click A1"}));
  EXPECT_EQ(form.ActiveControl(), &tree);
  EXPECT_THROW(SelectItem(tree, 2), EDriverError);
  // This test has no fixture to destroy leftover windows, so it frees the form, and with it the
  // tree the form owns.
  delete &form;
}

}  // namespace
}  // namespace vexa::widgets::testing
