/*
 * Checks the helpers that build a tool window row by row and the presets for its numeric fields.
 * TRows carries the window, the parent box and the column positions, so the functions that add a
 * caption, field or list need little more than a name and a top. The presets are plain values,
 * checked without a window.
 */
#include "ui/ControlRows.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"

#include <gtest/gtest.h>

namespace vexa::ControlRows {
namespace {

using widgets::TRect;

class ControlRowsTest : public ::testing::Test {
 protected:
  // The order of these members matters: the box is placed on the window, and the rows take both,
  // so each must be initialised before the next.
  widgets::TForm window{nullptr};
  widgets::TGroupBox* box = widgets::Place<widgets::TGroupBox>(&window, &window, "GroupBox1", 8, 6, 250, 200);
  // Captions from x 12, 80 wide and 3 lower than their fields; fields from x 96, 145 wide.
  TRows rows{&window, box, 12, 80, 96, 145, 3};
};

TEST_F(ControlRowsTest, ACaptionStandsLeftOfItsFieldAndLowerByTheDrop) {
  widgets::TLabel* caption = AddCaption(rows, "Label1", "Width", 20);
  auto* field = AddField(rows, "LW", 20, LengthDesign(2, 0, 100, 5));
  EXPECT_EQ(caption->Parent(), box);
  EXPECT_EQ(caption->Caption(), "Width");
  // A label sizes itself to its text; where it starts is the row's.
  EXPECT_EQ(caption->Left(), 12);
  EXPECT_EQ(caption->Top(), 20 + 3);
  EXPECT_EQ(field->Parent(), box);
  // Positions count from the box's own corner; its offset of 8, 6 in the window is not added.
  // Right and bottom are left plus width and top plus height.
  EXPECT_EQ(field->BoundsRect(), (TRect{96, 20, 96 + 145, 20 + 21}));
  // The field sits in the box but is found by name through the window, as the window is its owner.
  EXPECT_EQ(window.FindComponent("LW"), field);
}

TEST_F(ControlRowsTest, AListIsADropDownListWithItsFirstItemChosen) {
  widgets::TComboBox* list = AddList(rows, "Units", 48, {"mm", "M", "inch"});
  EXPECT_EQ(list->Style(), widgets::csDropDownList);
  EXPECT_EQ(list->Items().All(), (std::vector<std::string>{"mm", "M", "inch"}));
  // Item 0 is selected on creation, so the index is valid before the user touches the list.
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(list->BoundsRect(), (TRect{96, 48, 96 + 145, 48 + 21}));
}

TEST_F(ControlRowsTest, OkAndCancelCloseWithTheirResultsSideBySide) {
  widgets::TButton* ok = nullptr;
  widgets::TButton* cancel = nullptr;
  // The last two arguments are outputs. Names are given OK first, so here "Button2" is the OK
  // button. Cancel starts 81 further right: 75 for the button and a gap of 6.
  AddOkCancel(window, 103, 215, "Button2", "Button1", ok, cancel);
  EXPECT_EQ(ok->Name(), "Button2");
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_EQ(ok->ModalResult(), widgets::mrOk);
  EXPECT_EQ(ok->BoundsRect(), (TRect{103, 215, 103 + 75, 215 + 25}));
  EXPECT_EQ(cancel->Name(), "Button1");
  EXPECT_EQ(cancel->Caption(), "Cancel");
  EXPECT_EQ(cancel->ModalResult(), widgets::mrCancel);
  EXPECT_EQ(cancel->BoundsRect(), (TRect{103 + 81, 215, 103 + 81 + 75, 215 + 25}));
}

TEST(FieldDesigns, LengthsConvertCountsAreWholePricesDoNot) {
  // The arguments are decimals, minimum, maximum and starting value.
  const VexaNumericEdit::TVexaNumericEditDesign length = LengthDesign(0, 1, 10000, 50);
  EXPECT_EQ(length.Decimal, 0);
  EXPECT_EQ(length.ValueType, VexaNumericEdit::vtFloat);
  EXPECT_TRUE(length.EnableConvert);
  EXPECT_EQ(length.MinValue, 1);
  EXPECT_EQ(length.MaxValue, 10000);
  EXPECT_EQ(length.Value, 50);

  const VexaNumericEdit::TVexaNumericEditDesign count = CountDesign(1, 5000, 50);
  EXPECT_EQ(count.ValueType, VexaNumericEdit::vtInteger);
  // With conversion off, a unit switch passes the field by, so a count or a price is not rescaled
  // along with the lengths.
  EXPECT_FALSE(count.EnableConvert);

  const VexaNumericEdit::TVexaNumericEditDesign price = PriceDesign(100);
  EXPECT_EQ(price.ValueType, VexaNumericEdit::vtFloat);
  EXPECT_EQ(price.Decimal, 2);
  EXPECT_FALSE(price.EnableConvert);
  EXPECT_EQ(price.Value, 100);
}

}  // namespace
}  // namespace vexa::ControlRows
