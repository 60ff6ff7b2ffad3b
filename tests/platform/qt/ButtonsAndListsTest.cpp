/*
 * Checks that buttons, labels, check lists and trees of the widget model are matched by real Qt
 * widgets, in both directions. A test places controls on the fixture's form, shows it with
 * ShowActive and then gets the Qt widget behind a control with WidgetOf. From there it either acts
 * on the Qt widget and reads the model, or changes the model and reads the Qt widget. Content set
 * before showing must appear, and later changes must follow without showing the form again.
 */
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "QtTestSupport.h"

namespace vexa::qt::testing {
namespace {

class ButtonsAndListsTest : public QtFaceTest {
 protected:
  // The default initializer of form runs before this body, so the reference is already bound
  // although it is declared below.
  ButtonsAndListsTest() { form.SetBounds(0, 0, 320, 240); }

  widgets::TForm& form = *new widgets::TForm(nullptr);
};

TEST_F(ButtonsAndListsTest, SpeedButtonsOfAGroupStayDownAsTheModelSays) {
  auto& left = *widgets::Place<widgets::TSpeedButton>(&form, &form, "T_Left", 0, 0, 23, 22);
  auto& right = *widgets::Place<widgets::TSpeedButton>(&form, &form, "T_Right", 23, 0, 23, 22);
  // The shared index makes the two buttons exclusive: pressing the right one must release the left
  // one, which starts down.
  left.SetGroupIndex(1);
  right.SetGroupIndex(1);
  left.SetDown(true);
  int clicks = 0;
  right.OnClick = [&](widgets::TObject*) { ++clicks; };
  ShowActive(form);
  QToolButton& leftButton = WidgetOf<QToolButton>(left);
  QToolButton& rightButton = WidgetOf<QToolButton>(right);
  QTest::mouseClick(&rightButton, Qt::LeftButton);
  EXPECT_TRUE(right.Down());
  EXPECT_FALSE(left.Down());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rightButton.isChecked());
  // A checkable Qt button on its own would be switched off by a second click, so the rule of the
  // group has to hold in both the widget and the model.
  QTest::mouseClick(&rightButton, Qt::LeftButton);  // the pressed button of a group stays down
  EXPECT_TRUE(rightButton.isChecked());
  EXPECT_TRUE(right.Down());
  EXPECT_EQ(form.ActiveControl(), nullptr);  // speed buttons never take the focus
  (void)leftButton;
}

// A caption breaks its line at a carriage return, a line feed or both, as the about
// window's version line needs.
TEST_F(ButtonsAndListsTest, ALabelBreaksItsLinesWhereTheCaptionDoes) {
  auto& label = *widgets::Place<widgets::TLabel>(&form, &form, "Label1", 0, 0, 200, 60);
  ShowActive(form);
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"Vexa\r\rversion: 1.0.0.0", "Vexa\n\nversion: 1.0.0.0"},
      {"one\r\ntwo", "one\ntwo"},
      {"one\ntwo", "one\ntwo"},
      {"&Units", "Units"},
  };
  // The label is already shown, so each new caption must reach the Qt text at once. "\r\r" makes
  // two breaks but "\r\n" only one, and the '&' before a letter is not shown.
  for (const auto& c : cases) {
    label.SetCaption(c.caption);
    EXPECT_EQ(WidgetOf<QLabel>(label).text().toStdString(), c.shown) << c.caption;
  }
}

TEST_F(ButtonsAndListsTest, ACheckListsItemsAreCheckedAndSelectedThroughTheModel) {
  auto& list = *widgets::Place<widgets::TCheckListBox>(&form, &form, "clbPrices", 0, 0, 200, 100);
  list.Items().Add("Film");
  list.Items().Add("Paper");
  list.Items().Add("Plastic");
  list.SetItemEnabled(2, false);
  int checkClicks = 0;
  list.OnClickCheck = [&](widgets::TObject*) { ++checkClicks; };
  ShowActive(form);
  QListWidget& shown = WidgetOf<QListWidget>(list);
  ASSERT_EQ(shown.count(), 3);
  // Setting the state on the Qt item avoids having to find the check box on screen. The change
  // must reach the model and raise OnClickCheck once.
  shown.item(1)->setCheckState(Qt::Checked);  // the user's click on the check box
  EXPECT_TRUE(list.Checked(1));
  EXPECT_EQ(checkClicks, 1);
  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // list itself.
  QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, shown.visualItemRect(shown.item(0)).center());
  EXPECT_EQ(list.ItemIndex(), 0);
  // Film, Paper and Plastic move to rows 1, 2 and 3. Paper's check and Plastic's disabled state
  // must move with them instead of staying at rows 1 and 2.
  list.Items().Insert(0, "Vinyl");  // by program: the rows and their checks follow
  ASSERT_EQ(shown.count(), 4);
  EXPECT_EQ(shown.item(0)->text(), "Vinyl");
  EXPECT_EQ(shown.item(2)->checkState(), Qt::Checked);
  EXPECT_FALSE(shown.item(3)->flags() & Qt::ItemIsEnabled);
}

TEST_F(ButtonsAndListsTest, ATreeShowsItsNodesUnderTheirParents) {
  auto& tree = *widgets::Place<widgets::TTreeView>(&form, &form, "TreeView1", 0, 0, 200, 150);
  // A null parent makes a top-level node; AddChild puts the others below the node it is given.
  widgets::TTreeNode* windows = tree.Items().Add(nullptr, "Windows");
  tree.Items().AddChild(windows, "TGridFm");
  widgets::TTreeNode* length = tree.Items().AddChild(windows, "TeLengthFm");
  tree.Items().AddChild(length, "Label1");
  tree.Items().Add(nullptr, "Messages");
  ShowActive(form);
  QTreeWidget& shown = WidgetOf<QTreeWidget>(tree);
  // The counts are asserted because topLevelItem and child return null past the end, and the next
  // lines dereference the result.
  ASSERT_EQ(shown.topLevelItemCount(), 2);
  EXPECT_EQ(shown.topLevelItem(1)->text(0), "Messages");
  ASSERT_EQ(shown.topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(shown.topLevelItem(0)->child(1)->child(0)->text(0), "Label1");
}

TEST_F(ButtonsAndListsTest, ATreeFollowsNodesAddedDeletedAndRenamedAfterItIsShown) {
  auto& tree = *widgets::Place<widgets::TTreeView>(&form, &form, "TreeView1", 0, 0, 200, 150);
  widgets::TTreeNodes& nodes = tree.Items();
  widgets::TTreeNode* windows = nodes.Add(nullptr, "Windows");
  widgets::TTreeNode* grid = nodes.AddChild(windows, "TGridFm");
  nodes.AddChild(grid, "GC");
  widgets::TTreeNode* messages = nodes.Add(nullptr, "Messages");
  ShowActive(form);
  QTreeWidget& shown = WidgetOf<QTreeWidget>(tree);
  // Kept only to compare addresses: if the tree were rebuilt on each change, the first item would
  // be a different object.
  const QTreeWidgetItem* firstShown = shown.topLevelItem(0);
  nodes.AddChild(windows, "TAlignFm");
  nodes.AddChild(messages, "Empty selection");
  nodes.Add(nullptr, "Hints");
  messages->SetText("Texts");
  // The node's child "GC" goes with it, which leaves "TAlignFm" as the only child of "Windows".
  nodes.Delete(grid);
  // Only what changed: the first node's item is the one shown at first.
  ASSERT_EQ(shown.topLevelItemCount(), 3);
  EXPECT_EQ(shown.topLevelItem(0), firstShown);
  ASSERT_EQ(shown.topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(shown.topLevelItem(0)->child(0)->text(0), "TAlignFm");
  EXPECT_EQ(shown.topLevelItem(1)->text(0), "Texts");
  ASSERT_EQ(shown.topLevelItem(1)->childCount(), 1);
  EXPECT_EQ(shown.topLevelItem(1)->child(0)->text(0), "Empty selection");
  // This node had no children when the tree was shown; getting its first one later must leave it
  // open.
  EXPECT_TRUE(shown.topLevelItem(1)->isExpanded());
  EXPECT_EQ(shown.topLevelItem(2)->text(0), "Hints");
  // Emptying and refilling in a row must leave just the new node, with no item from before.
  nodes.Clear();
  nodes.Add(nullptr, "Again");
  ASSERT_EQ(shown.topLevelItemCount(), 1);
  EXPECT_EQ(shown.topLevelItem(0)->text(0), "Again");
}

TEST_F(ButtonsAndListsTest, ATreesSelectionIsTheModelsBothWays) {
  auto& tree = *widgets::Place<widgets::TTreeView>(&form, &form, "TreeView1", 0, 0, 200, 150);
  widgets::TTreeNode* windows = tree.Items().Add(nullptr, "Windows");
  widgets::TTreeNode* grid = tree.Items().AddChild(windows, "TGridFm");
  std::vector<std::string> events;
  // The handlers read the selection while they run, so the recorded texts show that the model is
  // already updated when OnChange fires, and that OnChange comes before OnClick.
  tree.OnChange = [&](widgets::TObject*) { events.push_back("change " + tree.Selected()->Text()); };
  tree.OnClick = [&](widgets::TObject*) { events.push_back("click " + tree.Selected()->Text()); };
  ShowActive(form);
  QTreeWidget& shown = WidgetOf<QTreeWidget>(tree);
  QTreeWidgetItem* gridItem = shown.topLevelItem(0)->child(0);
  // The child has a place to click only while its parent is expanded, so this also relies on the
  // tree being shown open.
  QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, shown.visualItemRect(gridItem).center());
  EXPECT_EQ(tree.Selected(), grid);
  EXPECT_EQ(events, (std::vector<std::string>{"change TGridFm", "click TGridFm"}));
  tree.SetSelected(windows);
  EXPECT_EQ(shown.currentItem(), shown.topLevelItem(0));
  // Deleting the selected node takes its child along, so no item is left to become current.
  tree.Items().Delete(windows);
  EXPECT_EQ(shown.currentItem(), nullptr);
}

}  // namespace
}  // namespace vexa::qt::testing
