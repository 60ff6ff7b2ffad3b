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
  list->SetItemIndex(2);
  EXPECT_EQ(list->ItemIndex(), -1);
  SelectItem(*list, 0);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->TabWidth(), 80);
  list->Items().Insert(0, "first");
  EXPECT_EQ(list->ItemIndex(), 1);
}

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
  CheckItem(*output, 0, false);
  EXPECT_TRUE(output->Checked(0));
  CheckItem(*output, 2, true);
  CheckItem(*output, 2, true);  // already checked: no click
  EXPECT_TRUE(output->Checked(2));
  EXPECT_EQ(checkClicks, 1);
  EXPECT_THROW(CheckItem(*output, 3, true), EDriverError);
}

TEST_F(CheckListBoxTest, ItemStatesFollowTheirItems) {
  output->SetChecked(1, true);
  output->SetItemEnabled(1, false);
  output->Items().Insert(0, "New");
  EXPECT_FALSE(output->Checked(0));
  EXPECT_TRUE(output->ItemEnabled(0));
  EXPECT_TRUE(output->Checked(2));
  EXPECT_FALSE(output->ItemEnabled(2));
  output->Items().Delete(0);
  EXPECT_TRUE(output->Checked(1));
  output->Items().Clear();
  output->Items().Add("Again");
  EXPECT_FALSE(output->Checked(0));
}

}  // namespace
}  // namespace vexa::widgets::testing
