/*
 * Checks that AI_BoundBox draws a closed rectangle of four points around each selected object, at
 * a distance the user enters. The gap is asked for in a modal dialog, so a case queues AnswerGap,
 * or AnswerMessage for the refusal, before it calls the tool. What was drawn is then found through
 * the items marked as new and compared in millimetres.
 */
#include "tools/arrange/BoundBoxForm.h"

#include "tools/arrange/ArrangeTestSupport.h"
#include "ui/VexaNumericEdit.h"

#include <optional>

namespace vexa::BoundBoxForm {
namespace {

using namespace widgets;
using testing::TBoxMm;
using VexaNumericEdit::TVexaNumericEdit;

class BoundBoxTest : public testing::ArrangeTest {
 protected:
  // Answers the gap dialog by typing `gap` and confirming, or by Escape when none is
  // given; records what the dialog showed.
  void AnswerGap(std::optional<std::string> gap) {
    // The step runs after AnswerGap has returned, so gap must be captured by value.
    agent_.Then("TDialogFm", [this, gap](TForm& dialog) {
      prompt_ = Find<TLabel>(dialog, "Label1").Caption();
      caption_ = dialog.Caption();
      auto& field = Find<TVexaNumericEdit>(dialog, "VexaNumericEdit1");
      shownDefault_ = field.Text();
      if (!gap) {
        PressKey(dialog, 27);
        return;
      }
      TypeText(field, *gap);
      // Read before the click, while the dialog is still open; this is the value after the field
      // has applied its limits.
      enteredGap_ = field.Value();
      Click(Find<TButton>(dialog, "Button1"));
    });
  }

  // The rectangles the tool added: the new items of the layer, bottom first.
  std::vector<std::shared_ptr<document::TItem>> NewItems() const {
    std::vector<std::shared_ptr<document::TItem>> made;
    for (const auto& item : ItemsOf(*layer_)) {
      // Shapes placed by AddRectangle do not carry this mark, which separates them from the tool's
      // output.
      if (item->Changes().isNew) made.push_back(item);
    }
    return made;
  }

  std::string prompt_, caption_, shownDefault_;
  double enteredGap_ = 0;
};

struct TGapCase {
  const char* typed;
  TBoxMm expected;
};

TEST_F(BoundBoxTest, TheRectangleStandsTheGapAwayFromTheObjectsBox) {
  // The object's box is 20 x 10 mm with its top-left corner at (5, 30) mm.
  const TGapCase cases[] = {
      {"0", {5, 30, 20, 10}},
      {"2", {5 - 2, 30 + 2, 20 + 2 * 2, 10 + 2 * 2}},
      {"-2", {5 + 2, 30 - 2, 20 - 2 * 2, 10 - 2 * 2}},
  };
  AddRectangle({5, 30, 20, 10});
  for (const TGapCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Rectangles of earlier cases stay in the layer, so each case expects one more than before and
    // looks at the last.
    const std::size_t before = NewItems().size();
    AnswerGap(c.typed);
    AI_BoundBox();
    const auto made = NewItems();
    ASSERT_EQ(made.size(), before + 1);
    const auto& rectangle = made.back();
    EXPECT_EQ(rectangle->PageItemType(), Illustrator_TLB::aiPathItem);
    EXPECT_TRUE(rectangle->Closed());
    EXPECT_EQ(rectangle->PathPoints()->Count(), 4);
    // With gap -2 the box shrinks on every side: left 7, top 28, size 16 x 6.
    EXPECT_BOX_MM(*rectangle, c.expected.left, c.expected.top, c.expected.width, c.expected.height);
  }
  EXPECT_EQ(caption_, "Vexa");
  EXPECT_EQ(prompt_, "Gap, mm");
  EXPECT_EQ(shownDefault_, "0.00");
  EXPECT_EQ(application_->RedrawCount(), 0);  // no redraw is asked for
  EXPECT_EQ(agent_.PendingSteps(), 0);
}

TEST_F(BoundBoxTest, AGapBeyondTheLimitsCannotBeEntered) {
  AddRectangle({5, 30, 20, 10});
  AnswerGap("1500");
  AI_BoundBox();
  // 1500 is cut to the limit of 1000 in the field, so the dialog can still be confirmed and a
  // rectangle is drawn.
  EXPECT_EQ(enteredGap_, 1000);
  AnswerGap("-1500");
  AI_BoundBox();
  EXPECT_EQ(enteredGap_, -1000);
  const auto made = NewItems();
  ASSERT_EQ(made.size(), 2u);
  // A gap of 1000 gives left -995, top 1030 and a size of 2020 x 2010.
  EXPECT_BOX_MM(*made[0], 5 - 1000, 30 + 1000, 20 + 2000, 10 + 2000);
}

TEST_F(BoundBoxTest, EachSelectedObjectGetsItsOwnRectangle) {
  AddRectangle({0, 100, 10, 10});
  AddRectangle({50, 80, 30, 20});
  AddRectangle({20, 20, 5, 15});
  AnswerGap("1");
  AI_BoundBox();
  const auto made = NewItems();
  // The rectangles are stacked in the order in which the objects were selected.
  ASSERT_EQ(made.size(), 3u);
  EXPECT_BOX_MM(*made[0], 0 - 1, 100 + 1, 10 + 2, 10 + 2);
  EXPECT_BOX_MM(*made[1], 50 - 1, 80 + 1, 30 + 2, 20 + 2);
  EXPECT_BOX_MM(*made[2], 20 - 1, 20 + 1, 5 + 2, 15 + 2);
  // The objects themselves are untouched and stay selected.
  EXPECT_EQ(document_->ChangedItems(), made);
  EXPECT_EQ(document_->SelectedItems().size(), 3u);
}

TEST_F(BoundBoxTest, RectanglesGoIntoTheActiveLayerWithTheHostsStyle) {
  auto upper = document_->AddLayer("Layer 2");
  AddRectangle({0, 100, 10, 10});
  // The object lies in Layer 1 while Layer 2 is active, so the result shows which of the two
  // layers the tool uses.
  document_->SetActiveLayerIndex(1);
  AnswerGap("0");
  AI_BoundBox();
  EXPECT_TRUE(NewItems().empty());
  ASSERT_EQ(ItemsOf(*upper).size(), 1u);
  auto rectangle = std::dynamic_pointer_cast<document::TPathItem>(ItemsOf(*upper)[0]);
  ASSERT_TRUE(rectangle);
  EXPECT_EQ(rectangle->Style(), document::NewPathStyle());
}

TEST_F(BoundBoxTest, CancellingDrawsNothing) {
  AddRectangle({5, 30, 20, 10});
  AnswerGap(std::nullopt);
  AI_BoundBox();
  EXPECT_EQ(agent_.PendingSteps(), 0);
  EXPECT_TRUE(VexaDialogs::InputBoxDoubleCancel);
  // The gap dialog is the sole window shown, so cancelling ends the tool before any further one
  // opens.
  EXPECT_EQ(ShownClasses(), (std::vector<std::string>{"TDialogFm"}));  // nothing collected
  EXPECT_TRUE(NewItems().empty());
}

TEST_F(BoundBoxTest, NothingSelectedIsReportedBeforeAnyQuestion) {
  // The object exists but is not selected, so this differs from the closed document tested next.
  AddRectangle({5, 30, 20, 10}, false);
  AnswerMessage();
  AI_BoundBox();
  application_->Close();
  AnswerMessage();
  AI_BoundBox();
  EXPECT_EQ(messages_, (std::vector<std::string>(2, "Select objects!")));
  // The gap dialog has the same class as the message, so it is the count of two that proves no gap
  // was asked for.
  EXPECT_EQ(ShownClasses(), (std::vector<std::string>(2, "TDialogFm")));
  EXPECT_TRUE(NewItems().empty());
}

}  // namespace
}  // namespace vexa::BoundBoxForm
