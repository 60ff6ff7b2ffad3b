/*
 * Checks the tool that gives the selected objects a common width, height or both, taken from the
 * largest or the smallest size among them. The first cases call Process_T_SetSize directly, and
 * the later ones open the window with AI_SetSize and click its buttons, whose result depends on
 * which of the two choices is ticked. The selection comes from AddRectangle, which selects what it
 * adds, and SetSizeFm and FormShown follow the open window.
 */
#include "tools/arrange/SetSizeForm.h"

#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/Screen.h"
#include "tools/arrange/ArrangeTestSupport.h"

namespace vexa::SetSizeForm {
namespace {

using namespace widgets;
using testing::TBoxMm;

// The sizes are chosen so that no single object supplies both extremes: the largest width, 30, is
// that of c_ and the largest height, 40, that of a_, while the smallest width, 10, is that of a_
// and the smallest height, 20, that of c_.
class SetSizeTest : public testing::ArrangeTest {
 protected:
  // The three objects of the examples: 10 x 40, 20 x 30 and 30 x 20 mm.
  void AddThree() {
    a_ = AddRectangle({0, 100, 10, 40});
    b_ = AddRectangle({50, 100, 20, 30});
    c_ = AddRectangle({100, 100, 30, 20});
  }

  std::shared_ptr<document::TPathItem> a_, b_, c_;
};

// A path whose height cannot be set.
class TFixedHeightPath : public document::TPathItem {
 public:
  void SetHeight(double) override { throw Illustrator_TLB::EHostError("Height: fixed"); }
};

// Vnt is 1 for widths, 2 for heights and 3 for both, and BMax picks the largest size when true and
// the smallest when false.
struct TSizeCase {
  int Vnt;
  bool BMax;
  TBoxMm a, b, c;  // expected boxes; the host keeps the top-left corner
};

TEST_F(SetSizeTest, WidthsAndHeightsTakeTheLargestOrSmallestSizeIndependently) {
  // In the first row just the widths change: the largest of 10, 20 and 30 is 30, and the heights
  // stay 40, 30 and 20. In the last row the sizes become 10 x 20, a combination that none of the
  // three objects had.
  const TSizeCase cases[] = {
      {1, true, {0, 100, 30, 40}, {50, 100, 30, 30}, {100, 100, 30, 20}},
      {2, true, {0, 100, 10, 40}, {50, 100, 20, 40}, {100, 100, 30, 40}},
      {3, true, {0, 100, 30, 40}, {50, 100, 30, 40}, {100, 100, 30, 40}},
      {1, false, {0, 100, 10, 40}, {50, 100, 10, 30}, {100, 100, 10, 20}},
      {2, false, {0, 100, 10, 20}, {50, 100, 20, 20}, {100, 100, 30, 20}},
      {3, false, {0, 100, 10, 20}, {50, 100, 10, 20}, {100, 100, 10, 20}},
  };
  for (const TSizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Vnt " << c.Vnt << (c.BMax ? " maximum" : " minimum"));
    // The rectangles of the previous round stay in the document. Deselecting them keeps their
    // sizes out of this round's extremes.
    document_->ClearSelection();
    AddThree();
    Process_T_SetSize(c.Vnt, c.BMax);
    EXPECT_BOX_MM(*a_, c.a.left, c.a.top, c.a.width, c.a.height);
    EXPECT_BOX_MM(*b_, c.b.left, c.b.top, c.b.width, c.b.height);
    EXPECT_BOX_MM(*c_, c.c.left, c.c.top, c.c.width, c.c.height);
  }
  // Each successful run asks for exactly one redraw.
  EXPECT_EQ(application_->RedrawCount(), static_cast<int>(std::size(cases)));
}

TEST_F(SetSizeTest, OneOrNoSelectedObjectChangesNothing) {
  AddRectangle({0, 100, 10, 40});
  Process_T_SetSize(3, true);
  document_->ClearSelection();
  Process_T_SetSize(3, true);
  // The third call runs with the host application closed and must return as quietly as the calls
  // with one or no object.
  application_->Close();
  Process_T_SetSize(3, true);
  EXPECT_TRUE(document_->ChangedItems().empty());
  EXPECT_TRUE(agent_.ShownWindows().empty());
  EXPECT_EQ(application_->RedrawCount(), 0);
}

TEST_F(SetSizeTest, AHostErrorStopsAndWhatWasResizedStaysResized) {
  a_ = AddRectangle({0, 100, 10, 40});
  auto fixed = AddRectangle<TFixedHeightPath>({50, 100, 20, 30});
  c_ = AddRectangle({100, 100, 30, 20});
  Process_T_SetSize(3, true);
  EXPECT_BOX_MM(*a_, 0, 100, 30, 40);
  EXPECT_BOX_MM(*fixed, 50, 100, 30, 30);  // its width was set before its height failed
  // Its height would be 40 had the run gone on, so the error ended the run before this object.
  EXPECT_BOX_MM(*c_, 100, 100, 30, 20);
  // Unlike the replacement job, a resize that fails partway does not ask for a redraw.
  EXPECT_EQ(application_->RedrawCount(), 0);
}

TEST_F(SetSizeTest, TheWindowIsDesignedWithThreeButtonsAndTwoChoices) {
  TSetSizeFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_TRUE(window.KeyPreview());
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.ClientWidth(), 273);
  EXPECT_EQ(window.ClientHeight(), 68 + 1);
  struct TButtonDesign {
    TSpeedButton* button;
    const char* name;
    int left, tag;
  };
  // The tags 1, 2 and 3 are the same numbers that Process_T_SetSize takes for width, height and
  // both. The buttons carry a glyph and no caption.
  for (const TButtonDesign& design : {TButtonDesign{window.T_PanelSetSizeWB, "T_PanelSetSizeWB", 10, 1},
                                      TButtonDesign{window.T_PanelSetSizeHB, "T_PanelSetSizeHB", 60, 2},
                                      TButtonDesign{window.T_PanelSetSizeWHB, "T_PanelSetSizeWHB", 110, 3}}) {
    EXPECT_EQ(design.button->Name(), design.name);
    EXPECT_EQ(design.button->BoundsRect(), (TRect{design.left, 17, design.left + 32, 17 + 32}));
    EXPECT_EQ(design.button->Tag(), design.tag);
    EXPECT_EQ(design.button->Caption(), "");
    EXPECT_FALSE(design.button->Glyph().Empty());
  }
  EXPECT_EQ(window.T_PanelSetSizeMax->Caption(), "Maximum size");
  EXPECT_EQ(window.T_PanelSetSizeMin->Caption(), "Minimum size");
  EXPECT_TRUE(window.T_PanelSetSizeMax->Checked());
  EXPECT_FALSE(window.T_PanelSetSizeMin->Checked());
}

TEST_F(SetSizeTest, TheButtonsUseTheChosenExtreme) {
  AddThree();
  AI_SetSize();
  ASSERT_NE(SetSizeFm, nullptr);
  EXPECT_TRUE(SetSizeFm->Visible());
  Click(*SetSizeFm->T_PanelSetSizeWB);
  EXPECT_BOX_MM(*a_, 0, 100, 30, 40);
  Click(*SetSizeFm->T_PanelSetSizeMin);
  Click(*SetSizeFm->T_PanelSetSizeHB);
  // The width of 30 is left from the first click, and the smallest height among 40, 30 and 20 is
  // 20.
  EXPECT_BOX_MM(*a_, 0, 100, 30, 20);
  EXPECT_BOX_MM(*b_, 50, 100, 30, 20);
  Click(*SetSizeFm->T_PanelSetSizeMax);
  Click(*SetSizeFm->T_PanelSetSizeWHB);
  // The extremes are read from the current sizes at each click. By now the three objects are 30 x
  // 20, so the largest height is 20 and no longer the original 40, and this click changes nothing.
  EXPECT_BOX_MM(*c_, 100, 100, 30, 20);
}

TEST_F(SetSizeTest, OneWindowAtATimeAndEachStartsWithMaximumSize) {
  AI_SetSize();
  TSetSizeFm* first = SetSizeFm;
  AI_SetSize();
  EXPECT_EQ(SetSizeFm, first);
  EXPECT_EQ(Screen().FormCount(), 1);
  // Leaves the window with the other choice ticked, so the reopened window shows that the choice
  // is not remembered.
  Click(*first->T_PanelSetSizeMin);
  PressKey(*first, 27);
  EXPECT_FALSE(FormShown);
  // Escape clears FormShown at once, while SetSizeFm is checked for null after the pending
  // messages have been processed.
  Application().ProcessMessages();
  EXPECT_EQ(SetSizeFm, nullptr);

  AI_SetSize();
  ASSERT_NE(SetSizeFm, nullptr);
  EXPECT_TRUE(SetSizeFm->T_PanelSetSizeMax->Checked());
  EXPECT_FALSE(SetSizeFm->T_PanelSetSizeMin->Checked());
  EXPECT_TRUE(root_.Files().empty());  // no settings file
}

TEST_F(SetSizeTest, TheWindowIsTranslated) {
  // The keys are written out as literals, so the case also pins which key belongs to which choice.
  root_.Write("ini/LangR5.ini", "[TSetSizeFm]\n0058146=Наибольший\n0058134=Наименьший\n");
  AI_SetSize();
  EXPECT_EQ(SetSizeFm->T_PanelSetSizeMax->Caption(), "Наибольший");
  EXPECT_EQ(SetSizeFm->T_PanelSetSizeMin->Caption(), "Наименьший");
}

}  // namespace
}  // namespace vexa::SetSizeForm
