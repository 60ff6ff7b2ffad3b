/*
 * Exercises push buttons, check boxes, radio buttons and speed buttons, by program through their
 * setters and as a user through Click. Click goes through the checks a user would meet and throws
 * EDriverError for a control that is disabled, sits in a hidden panel or belongs to a disabled
 * window. OnClick handlers record what they see, so the tests fix the number and order of reports
 * as well as the final state.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using ButtonsTest = WidgetsTest;

TEST_F(ButtonsTest, AButtonSetsItsWindowsModalResultBeforeItsClickHandler) {
  TForm form(nullptr);
  auto* panel = Place<TPanel>(form, "Panel1");
  // The button sits inside a panel, so its result has to reach the window past a parent that is
  // not the window.
  auto* ok = Place<TButton>(*panel, "OKButton");
  ok->SetModalResult(mrOk);
  // Starts at a value other than mrOk, so the check below fails if the handler never runs or runs
  // before the result is set.
  TModalResult seen = -1;
  ok->OnClick = [&](TObject*) { seen = form.ModalResult(); };
  Click(*ok);
  EXPECT_EQ(seen, mrOk);
  EXPECT_EQ(form.ModalResult(), mrOk);

  auto* plain = Place<TBitBtn>(form, "ConfButton");  // a result of mrNone leaves the window's alone
  Click(*plain);
  EXPECT_EQ(form.ModalResult(), mrOk);
}

TEST_F(ButtonsTest, CheckBoxesReportEveryChangeOfState) {
  TCheckBox box(nullptr);
  std::vector<bool> clicks;
  box.OnClick = [&](TObject*) { clicks.push_back(box.Checked()); };
  box.SetChecked(true);   // by program: reported
  box.SetChecked(true);   // no change: not reported
  Click(box);             // by the user: toggles, reported once
  Click(box);
  // Four actions give three reports: set to true, then toggled to false and back to true by the
  // two clicks.
  EXPECT_EQ(clicks, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(box.State(), cbChecked);
}

TEST_F(ButtonsTest, AGrayedCheckBoxCyclesThroughThreeStates) {
  TCheckBox box(nullptr);
  box.SetAllowGrayed(true);
  std::vector<TCheckBoxState> states;
  // Three clicks go once round from unchecked and end there again.
  for (int i = 0; i < 3; ++i) {
    Click(box);
    states.push_back(box.State());
  }
  EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbChecked, cbGrayed, cbUnchecked}));
}

TEST_F(ButtonsTest, CheckingARadioButtonUnchecksItsSiblingsOnly) {
  TForm form(nullptr);
  auto* groupA = Place<TGroupBox>(form, "GroupA");
  auto* groupB = Place<TGroupBox>(form, "GroupB");
  auto* a1 = Place<TRadioButton>(*groupA, "A1");
  auto* a2 = Place<TRadioButton>(*groupA, "A2");
  auto* b1 = Place<TRadioButton>(*groupB, "B1");
  std::vector<std::string> clicks;
  for (TRadioButton* radio : {a1, a2, b1}) {
    radio->OnClick = [&clicks, radio](TObject*) { clicks.push_back(radio->Name()); };
  }
  a1->SetChecked(true);
  b1->SetChecked(true);
  Click(*a2);
  Click(*a2);  // already checked: nothing happens
  a2->SetChecked(false);  // unchecking reports nothing
  EXPECT_FALSE(a1->Checked());
  EXPECT_FALSE(a2->Checked());
  EXPECT_TRUE(b1->Checked());
  // A1 lost its check when A2 was clicked, yet it is logged only once, for being checked. B1 has
  // another parent and keeps its check.
  EXPECT_EQ(clicks, (std::vector<std::string>{"A1", "B1", "A2"}));
}

TEST_F(ButtonsTest, GroupedSpeedButtonsStayDownOneAtATime) {
  TForm form(nullptr);
  auto* left = Place<TSpeedButton>(form, "Left");
  auto* right = Place<TSpeedButton>(form, "Right");
  auto* loose = Place<TSpeedButton>(form, "Loose");
  left->SetGroupIndex(1);
  right->SetGroupIndex(1);
  int clicks = 0;
  for (TSpeedButton* button : {left, right, loose}) button->OnClick = [&](TObject*) { ++clicks; };
  Click(*left);
  EXPECT_TRUE(left->Down());
  Click(*right);
  EXPECT_FALSE(left->Down());
  EXPECT_TRUE(right->Down());
  Click(*right);  // without AllowAllUp the pressed button stays down
  EXPECT_TRUE(right->Down());
  Click(*loose);
  EXPECT_FALSE(loose->Down());  // group 0 is never down
  // The second click on the pressed button counts too: a grouped speed button reports a click that
  // changes nothing, unlike a radio button that is already checked.
  EXPECT_EQ(clicks, 4);
}

TEST_F(ButtonsTest, TheDriverRefusesWhatNoUserCanClick) {
  TForm form(nullptr);
  auto* panel = Place<TPanel>(form, "Panel1");
  auto* button = Place<TButton>(*panel, "Button1");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  button->SetEnabled(false);
  EXPECT_THROW(Click(*button), EDriverError);
  // Each obstacle is lifted before the next is set, so every throw has a single cause.
  button->SetEnabled(true);
  panel->SetVisible(false);
  EXPECT_THROW(Click(*button), EDriverError);
  panel->SetVisible(true);
  form.SetEnabled(false);
  EXPECT_THROW(Click(*button), EDriverError);
  // The refusal comes before OnClick, so a refused click has no effect on the handler's count.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace vexa::widgets::testing
