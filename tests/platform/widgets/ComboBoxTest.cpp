/*
 * Pins down how a combo box keeps its text, selected index and events in step. The fixture builds
 * a drop-down list with the items mm, M and inch and logs OnClick and OnChange together with the
 * index at that moment. The tests then act either as the program, through setters and item edits
 * that must stay silent, or as the user, through helpers that focus the box and send keys or
 * picks. The two styles differ: csDropDownList accepts just its items, while csDropDown also takes
 * free text and editing keys.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

class ComboBoxTest : public WidgetsTest {
 protected:
  ComboBoxTest() {
    units = Place<TComboBox>(form, "ecUnits");
    units->SetStyle(csDropDownList);
    units->Items().Assign(std::vector<std::string>{"mm", "M", "inch"});
    // Both handlers read the index while they run, so a log entry such as "change 1" also proves
    // that the index was updated before the event fired.
    units->OnChange = [this](TObject*) { events.push_back("change " + std::to_string(units->ItemIndex())); };
    units->OnClick = [this](TObject*) { events.push_back("click " + std::to_string(units->ItemIndex())); };
  }

  TForm& form = *new TForm(nullptr);
  TComboBox* units;
  std::vector<std::string> events;
};

TEST_F(ComboBoxTest, ASelectionByProgramFiresNothing) {
  units->SetItemIndex(2);
  EXPECT_EQ(units->ItemIndex(), 2);
  EXPECT_EQ(units->Text(), "inch");
  // Setting the text to that of an item selects the item: "M" is at index 1.
  units->SetText("M");
  EXPECT_EQ(units->ItemIndex(), 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxTest, AUserSelectionSetsTheIndexThenFiresClickAndChange) {
  SelectItem(*units, 1);
  EXPECT_EQ(units->Text(), "M");
  EXPECT_EQ(events, (std::vector<std::string>{"click 1", "change 1"}));
  EXPECT_EQ(form.ActiveControl(), units);
  // Three items make 2 the last valid index, so 3 is refused with an exception instead of clearing
  // the selection as SetItemIndex(3) does.
  EXPECT_THROW(SelectItem(*units, 3), EDriverError);
}

TEST_F(ComboBoxTest, AnIndexOutOfRangeLeavesNoSelection) {
  for (int index : {3, 5, -1, -7}) {
    // Starts from a real selection in each round, so the -1 below comes from the bad index and
    // isn't left over from the round before.
    units->SetItemIndex(1);
    units->SetItemIndex(index);
    EXPECT_EQ(units->ItemIndex(), -1) << index;
    EXPECT_EQ(units->Text(), "") << index;
  }
  units->SetText("yard");
  EXPECT_EQ(units->ItemIndex(), -1);
}

// The selection sticks to the item and not to its position. "M" moves from 1 to 2 when "cm" goes
// in before it, back to 1 when "cm" goes, and stays at 1 when "inch" after it is deleted. Renaming
// the selected item changes the shown text; deleting it or clearing the list leaves index -1 and
// no text.
TEST_F(ComboBoxTest, ChangingTheItemsKeepsTheSelectionOnItsItem) {
  units->SetItemIndex(1);
  units->Items().Insert(0, "cm");
  EXPECT_EQ(units->ItemIndex(), 2);
  EXPECT_EQ(units->Text(), "M");
  units->Items().Delete(0);
  EXPECT_EQ(units->ItemIndex(), 1);
  units->Items().Delete(2);
  EXPECT_EQ(units->ItemIndex(), 1);
  units->Items().SetStrings(1, "m");
  EXPECT_EQ(units->Text(), "m");
  units->Items().Delete(1);
  EXPECT_EQ(units->ItemIndex(), -1);
  EXPECT_EQ(units->Text(), "");
  units->SetItemIndex(0);
  units->Items().Clear();
  EXPECT_EQ(units->ItemIndex(), -1);
  EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxTest, TypingIntoAnEditableBoxFiresAChangePerCharacter) {
  units->SetStyle(csDropDown);
  units->SetItemIndex(0);
  // The old text "mm" is replaced by the first character. "i", "in" and "inc" match no item and
  // log -1; "inch" matches item 2. No click is logged, since typing is not a pick.
  TypeText(*units, "inch");
  EXPECT_EQ(units->Text(), "inch");
  EXPECT_EQ(units->ItemIndex(), 2);  // the typed text names an item
  EXPECT_EQ(events, (std::vector<std::string>{"change -1", "change -1", "change -1", "change 2"}));
  units->SetText("Yard");
  EXPECT_EQ(units->Text(), "Yard");
  EXPECT_EQ(units->ItemIndex(), -1);
}

TEST_F(ComboBoxTest, ADropDownListCannotBeTypedInto) {
  EXPECT_THROW(TypeText(*units, "mm"), EDriverError);
}

TEST_F(ComboBoxTest, AnEditableBoxHasTheEditingKeysOfAnEdit) {
  units->SetStyle(csDropDown);
  // The caret starts behind the x at 5, Left moves it to 4 and Delete removes the x. Shift+Home
  // then selects the four characters of "inch", and the typed M replaces them, which names item 1.
  units->SetText("inchx");
  Focus(*units);
  units->SelectRange(5, 5);
  PressKeyDown(form, VK_LEFT);
  PressKeyDown(form, VK_DELETE);  // takes the x, so the text names an item again
  EXPECT_EQ(units->Text(), "inch");
  EXPECT_EQ(units->ItemIndex(), 2);
  PressKeyDown(form, VK_HOME, {ssShift});
  EXPECT_EQ(units->SelLength(), 4);
  PressKey(form, 'M');
  EXPECT_EQ(units->Text(), "M");
  EXPECT_EQ(events, (std::vector<std::string>{"change 2", "change 1"}));
}

TEST_F(ComboBoxTest, ADropDownListIgnoresTheEditingKeys) {
  units->SetItemIndex(1);
  Focus(*units);
  PressKeyDown(form, VK_DELETE);
  PressKeyDown(form, VK_HOME);
  EXPECT_EQ(units->Text(), "M");
  EXPECT_THROW(SelectText(*units, 0, 1), EDriverError);
  EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxTest, ArrowKeysStepThroughTheItemsAsPicks) {
  struct Case {
    TComboBoxStyle style;
    std::string text;  // the box's text before the keys
    std::vector<TKey> keys;
    std::string expected;
    std::vector<std::string> events;
  };
  // A step at the end of the list is no pick and fires nothing. In the last case the first Up
  // selects item 0 from no selection and the second finds nothing above it, so one click and one
  // change are logged for two keys.
  const Case cases[] = {
      {csDropDownList, "mm", {VK_DOWN, VK_DOWN}, "inch", {"click 1", "change 1", "click 2", "change 2"}},
      {csDropDownList, "inch", {VK_DOWN}, "inch", {}},  // the last item stays
      {csDropDown, "M", {VK_UP}, "mm", {"click 0", "change 0"}},
      {csDropDown, "cm", {VK_DOWN}, "mm", {"click 0", "change 0"}},  // no item: the first
      {csDropDown, "", {VK_UP, VK_UP}, "mm", {"click 0", "change 0"}},
  };
  for (const Case& c : cases) {
    units->SetStyle(c.style);
    units->SetText(c.text);
    // Drops the events of the case before, as the log is shared by the whole loop.
    events.clear();
    Focus(*units);
    for (const TKey key : c.keys) PressKeyDown(form, key);
    EXPECT_EQ(units->Text(), c.expected) << c.text;
    EXPECT_EQ(units->ItemIndex(), units->Items().IndexOf(c.expected)) << c.text;
    EXPECT_EQ(events, c.events) << c.text;
  }
}

TEST_F(ComboBoxTest, AltWithAnArrowOpensTheListAndStepsNothing) {
  units->SetItemIndex(0);
  Focus(*units);
  // A plain Down would have moved the index from 0 to 1, so the unchanged index shows that Alt was
  // honoured.
  PressKeyDown(form, VK_DOWN, {ssAlt});
  EXPECT_EQ(units->ItemIndex(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxTest, OtherKindsBehaveAlike) {
  TColorBox colors(nullptr);
  colors.Items().Add("Red");
  colors.SetItemIndex(0);
  EXPECT_EQ(colors.Text(), "Red");
  TComboBoxEx ex(nullptr);
  // The box has no items, so even index 0 is out of range and leaves no selection.
  ex.SetItemIndex(0);
  EXPECT_EQ(ex.ItemIndex(), -1);
}

}  // namespace
}  // namespace vexa::widgets::testing
