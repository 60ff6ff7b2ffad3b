/*
 * Exercises what controls share whatever their kind: the parent and child lists, tab order,
 * bounds, the common caption and text, repaint requests and fonts. Parenthood is kept apart from
 * ownership: a parent shows and lists its children, but the owner frees them. Changes to the lists
 * must keep the positions in them, and the tab order, free of gaps.
 */
#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using ControlTest = WidgetsTest;

TEST_F(ControlTest, ChildrenAreListedInTheOrderTheyJoined) {
  TForm form(nullptr);
  auto* panel = Place<TPanel>(form, "Panel1");
  auto* label = Place<TLabel>(form, "Label1");
  auto* edit = Place<TEdit>(*panel, "Edit1");
  ASSERT_EQ(form.ControlCount(), 2);
  EXPECT_EQ(form.Controls(0), panel);
  EXPECT_EQ(form.Controls(1), label);
  EXPECT_EQ(panel->Controls(0), edit);
  EXPECT_EQ(edit->Parent(), panel);
  EXPECT_THROW(form.Controls(2), EListError);

  edit->SetParent(&form);  // moves to the end of its new parent
  EXPECT_EQ(panel->ControlCount(), 0);
  ASSERT_EQ(form.ControlCount(), 3);
  EXPECT_EQ(form.Controls(2), edit);

  // Taking the parent away removes the label from the form's list but doesn't destroy it.
  label->SetParent(nullptr);
  EXPECT_EQ(form.ControlCount(), 2);
  EXPECT_EQ(label->Parent(), nullptr);
}

TEST_F(ControlTest, DestroyingAChildTakesItOffItsParent) {
  TForm form(nullptr);
  auto* first = Place<TButton>(form, "Button1");
  auto* second = Place<TButton>(form, "Button2");
  delete first;
  ASSERT_EQ(form.ControlCount(), 1);
  EXPECT_EQ(form.Controls(0), second);
  // The second button had tab order 1 and moves up to 0 once the first is gone.
  EXPECT_EQ(second->TabOrder(), 0);
}

TEST_F(ControlTest, AParentDoesNotFreeChildrenItDoesNotOwn) {
  TEdit edit(nullptr);
  {
    TPanel panel(nullptr);
    // The edit lives on the stack and has no owner. If the panel freed its children, it would
    // delete a stack object; it must merely reset their parent.
    edit.SetParent(&panel);
  }
  EXPECT_EQ(edit.Parent(), nullptr);
}

TEST_F(ControlTest, AControlCannotBePlacedInsideItself) {
  TPanel outer(nullptr);
  TPanel inner(nullptr);
  inner.SetParent(&outer);
  EXPECT_THROW(outer.SetParent(&outer), EInvalidOperation);
  // The inner panel already sits in the outer one, so this would close a loop of parents that
  // walks up the tree could never leave.
  EXPECT_THROW(outer.SetParent(&inner), EInvalidOperation);
}

TEST_F(ControlTest, CaptionAndTextAreOneString) {
  TButton button(nullptr);
  button.SetCaption("OK");
  EXPECT_EQ(button.Text(), "OK");
  button.SetText("Cancel");
  EXPECT_EQ(button.Caption(), "Cancel");
}

TEST_F(ControlTest, BoundsAndClientSize) {
  TPanel panel(nullptr);
  panel.SetBounds(10, 20, 30, 40);
  // The rectangle holds edges and not sizes: right is 10 + 30 = 40 and bottom is 20 + 40 = 60.
  EXPECT_EQ(panel.BoundsRect(), (TRect{10, 20, 40, 60}));
  EXPECT_EQ(panel.ClientWidth(), 30);
  panel.SetWidth(-5);
  // A negative width is raised to 0.
  EXPECT_EQ(panel.Width(), 0);
  panel.SetClientHeight(12);
  EXPECT_EQ(panel.Height(), 12);
}

TEST_F(ControlTest, TabOrderFollowsInsertionUntilChanged) {
  TForm form(nullptr);
  auto* a = Place<TEdit>(form, "A");
  auto* b = Place<TEdit>(form, "B");
  auto* c = Place<TEdit>(form, "C");
  Place<TLabel>(form, "NotInTabOrder");
  EXPECT_EQ(a->TabOrder(), 0);
  EXPECT_EQ(c->TabOrder(), 2);
  // Moving C to the front shifts the others back, giving C, A, B. The 99 given to A below is cut
  // to the last place, 2, giving C, B, A. The label takes no place in this order.
  c->SetTabOrder(0);
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
  EXPECT_EQ(b->TabOrder(), 2);
  a->SetTabOrder(99);
  EXPECT_EQ(a->TabOrder(), 2);
  EXPECT_EQ(form.FindFirstTabStop(), c);
}

TEST_F(ControlTest, RepaintRequestsAreCounted) {
  TPanel panel(nullptr);
  panel.Repaint();
  panel.Invalidate();
  EXPECT_EQ(panel.RepaintCount(), 2);
}

TEST_F(ControlTest, FontChangesReachTheControl) {
  TLabel label(nullptr);
  EXPECT_EQ(label.Font().Name, "Tahoma");
  EXPECT_EQ(label.Font().Size, 8);
  TFont big = label.Font();
  big.Size = 16;
  label.SetCaption("Hello");
  // Measured after the caption is set, so the font is the one thing that differs between the two
  // heights.
  const int smallHeight = label.Height();
  label.SetFont(big);
  EXPECT_EQ(label.Height(), 2 * smallHeight);
}

}  // namespace
}  // namespace vexa::widgets::testing
