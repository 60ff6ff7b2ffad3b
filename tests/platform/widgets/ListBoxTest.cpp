/*
 * Checks list boxes and check list boxes, above all the line between what a program does and what
 * a user does. Setters change the selection or a check silently, while the driver's SelectItem,
 * CheckItem and key helpers fire the click events. Counters or lists filled by the handlers show
 * how often that happened. Other tests check that selections and item states move along with their
 * items.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using ListBoxTest = WidgetsTest;

TEST_F(ListBoxTest, UserSelectionFiresClickProgramSelectionDoesNot) {
  TForm form(nullptr);
  auto* list = Place<TListBox>(form, "eaRegLB");
  list->Items().Assign(std::vector<std::string>{"Developer\tVexa", "\tMail\tinfo@example.com"});
  list->SetTabWidth(80);
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  list->SetItemIndex(1);
  EXPECT_EQ(clicks, 0);
  // With two items, index 2 is out of range; it clears the selection to -1 and does not throw.
  list->SetItemIndex(2);
  EXPECT_EQ(list->ItemIndex(), -1);
  SelectItem(*list, 0);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->TabWidth(), 80);
  // The selection stays with its item, whose index goes from 0 to 1.
  list->Items().Insert(0, "first");
  EXPECT_EQ(list->ItemIndex(), 1);
}

TEST_F(ListBoxTest, NavigationKeysMoveTheSelectionAndClickOnlyWhenItMoves) {
  TForm form(nullptr);
  auto* list = Place<TListBox>(form, "eaRegLB");
  for (int i = 0; i < 20; ++i) list->Items().Add("item " + std::to_string(i));
  std::vector<int> clicks;
  list->OnClick = [&](TObject*) { clicks.push_back(list->ItemIndex()); };
  Focus(*list);
  // 97 pixels high: (97 - 4) / 13 = 7 items shown, a page moves by 6.
  struct Step {
    TKey key;
    int expected;
  };
  // With nothing selected, Down picks item 0. Page down goes from 1 to 1 + 6 = 7, is held at 19 at
  // the end, and page up goes back to 13. Three of the ten keys leave the index unchanged, so only
  // seven clicks are logged.
  const Step steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_NEXT, 7}, {VK_END, 19}, {VK_NEXT, 19},
                        {VK_PRIOR, 13}, {VK_UP, 12}, {VK_HOME, 0}, {VK_UP, 0}, {VK_LEFT, 0}};
  for (const Step& step : steps) {
    PressKeyDown(form, step.key);
    EXPECT_EQ(list->ItemIndex(), step.expected) << "key " << step.key;
  }
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 7, 19, 13, 12, 0}));
}

// Starts each test with three items, all enabled and unchecked, and counts the check clicks.
class CheckListBoxTest : public WidgetsTest {
 protected:
  CheckListBoxTest() {
    output = Place<TCheckListBox>(form, "ecOutput");
    output->Items().Assign(std::vector<std::string>{"Color", "Name", "Material length"});
    output->OnClickCheck = [this](TObject*) { ++checkClicks; };
  }

  TForm& form = *new TForm(nullptr);
  TCheckListBox* output;
  int checkClicks = 0;
};

TEST_F(CheckListBoxTest, ChecksByProgramFireNothing) {
  output->SetChecked(2, true);
  EXPECT_TRUE(output->Checked(2));
  EXPECT_FALSE(output->Checked(0));
  EXPECT_EQ(checkClicks, 0);
  EXPECT_THROW(output->Checked(3), EListError);
  EXPECT_THROW(output->SetItemEnabled(-1, false), EListError);
}

TEST_F(CheckListBoxTest, TheUserTogglesEnabledItemsOnly) {
  output->SetChecked(0, true);
  output->SetItemEnabled(0, false);
  // A disabled item ignores the user without an error, while a missing one, as index 3 below,
  // throws.
  CheckItem(*output, 0, false);
  EXPECT_TRUE(output->Checked(0));
  CheckItem(*output, 2, true);
  CheckItem(*output, 2, true);  // already checked: no click
  EXPECT_TRUE(output->Checked(2));
  EXPECT_EQ(checkClicks, 1);
  EXPECT_THROW(CheckItem(*output, 3, true), EDriverError);
}

TEST_F(CheckListBoxTest, SpaceTogglesTheSelectedEnabledItem) {
  Focus(*output);
  PressKey(form, u' ');  // nothing selected: nothing to toggle
  EXPECT_EQ(checkClicks, 0);
  // The first Down selects item 0 and the second item 1, which the space key then toggles.
  PressKeyDown(form, VK_DOWN);
  PressKeyDown(form, VK_DOWN);
  PressKey(form, u' ');
  EXPECT_TRUE(output->Checked(1));
  PressKey(form, u' ');
  EXPECT_FALSE(output->Checked(1));
  EXPECT_EQ(checkClicks, 2);
  output->SetItemEnabled(1, false);
  PressKey(form, u' ');
  EXPECT_FALSE(output->Checked(1));
  EXPECT_EQ(checkClicks, 2);
  // Setting the key to 0 in OnKeyPress stops the toggle, so the handler runs before the list acts
  // on the key.
  output->OnKeyPress = [](TObject*, char16_t& key) { key = 0; };  // a handler that takes the key
  output->SetItemEnabled(1, true);
  PressKey(form, u' ');
  EXPECT_FALSE(output->Checked(1));
}

TEST_F(CheckListBoxTest, ItemStatesFollowTheirItems) {
  output->SetChecked(1, true);
  output->SetItemEnabled(1, false);
  // The checked, disabled item moves from 1 to 2 with its state, and the new item starts enabled
  // and unchecked.
  output->Items().Insert(0, "New");
  EXPECT_FALSE(output->Checked(0));
  EXPECT_TRUE(output->ItemEnabled(0));
  EXPECT_TRUE(output->Checked(2));
  EXPECT_FALSE(output->ItemEnabled(2));
  output->Items().Delete(0);
  EXPECT_TRUE(output->Checked(1));
  // The states must go with the items, so that an item added later starts unchecked.
  output->Items().Clear();
  output->Items().Add("Again");
  EXPECT_FALSE(output->Checked(0));
}

}  // namespace
}  // namespace vexa::widgets::testing
