/*
 * Checks how the focus moves between the controls of one form and which handlers run on the way.
 * The fixture places two edits, a button and a speed button on a form, and their handlers append
 * lines to one shared log. Tests compare that log with a literal list, clearing it first when the
 * setup has already logged something. The rest look at ActiveControl, CanFocus or the exception
 * thrown.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using Log = std::vector<std::string>;

// An edit that logs its kill-focus hook, as the numeric edit reacts to it.
class TLoggingEdit : public TEdit {
 public:
  TLoggingEdit(TComponent* owner, Log& log) : TEdit(owner), log_(log) {}

 protected:
  void WMKillFocus() override { log_.push_back(Name() + " kill focus"); }

 private:
  Log& log_;
};

class FocusTest : public WidgetsTest {
 protected:
  FocusTest() {
    edit = new TLoggingEdit(&form, log);
    edit->SetName("Edit1");
    edit->SetParent(&form);
    other = Place<TEdit>(form, "Edit2");
    button = Place<TButton>(form, "Button1");
    speed = Place<TSpeedButton>(form, "SpeedButton1");
    // The speed button gets no enter or exit handler, so a focus lost to it shows only through the
    // edit's own lines.
    for (TWinControl* control : std::initializer_list<TWinControl*>{edit, other, button}) {
      control->OnEnter = [this](TObject* sender) { log.push_back(Named(sender) + " enter"); };
      control->OnExit = [this](TObject* sender) { log.push_back(Named(sender) + " exit"); };
    }
    button->OnClick = [this](TObject*) { log.push_back("Button1 click"); };
    speed->OnClick = [this](TObject*) { log.push_back("SpeedButton1 click"); };
  }

  static std::string Named(TObject* sender) { return static_cast<TComponent*>(sender)->Name(); }

  // The edit holds a reference to this log and the handlers reach it through this, so it must
  // outlive every event they can raise.
  Log log;
  TForm& form = *new TForm(nullptr);  // freed by the fixture's DestroyAllForms
  TLoggingEdit* edit;
  TEdit* other;
  TButton* button;
  TSpeedButton* speed;
};

// The form is never shown here, so SetFocus and ActiveControl work without a visible window.
TEST_F(FocusTest, MovingTheFocusRunsTheOldControlsHooksBeforeTheNewOnesEnter) {
  edit->SetFocus();
  other->SetFocus();
  EXPECT_EQ(log, (Log{"Edit1 enter", "Edit1 kill focus", "Edit1 exit", "Edit2 enter"}));
  EXPECT_EQ(form.ActiveControl(), other);
  EXPECT_TRUE(other->Focused());
  EXPECT_FALSE(edit->Focused());
}

TEST_F(FocusTest, ClickingAButtonTakesTheFocusFromTheEditBeforeTheClick) {
  Focus(*edit);
  log.clear();
  Click(*button);
  EXPECT_EQ(log, (Log{"Edit1 kill focus", "Edit1 exit", "Button1 enter", "Button1 click"}));
}

TEST_F(FocusTest, ClickingASpeedButtonLeavesTheFocusWhereItIs) {
  Focus(*edit);
  log.clear();
  Click(*speed);
  EXPECT_EQ(log, (Log{"SpeedButton1 click"}));
  EXPECT_EQ(form.ActiveControl(), edit);
}

TEST_F(FocusTest, HidingTheWindowTakesTheFocusFromTheEdit) {
  form.Show();
  Focus(*edit);
  log.clear();
  form.Hide();
  EXPECT_EQ(log, (Log{"Edit1 kill focus", "Edit1 exit"}));
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(FocusTest, HidingOrDisablingTheFocusedControlTakesItsFocus) {
  edit->SetFocus();
  edit->SetEnabled(false);
  EXPECT_EQ(form.ActiveControl(), nullptr);
  other->SetFocus();
  other->SetVisible(false);
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

// The exit handler runs while the focus is on its way to Edit2, and its nested SetFocus wins over
// the outer call.
TEST_F(FocusTest, AnExitHandlerThatMovesTheFocusHasItsWay) {
  edit->OnExit = [this](TObject*) { edit->SetFocus(); };
  edit->SetFocus();
  other->SetFocus();
  EXPECT_EQ(form.ActiveControl(), edit);
}

TEST_F(FocusTest, ControlsThatCannotTakeTheFocus) {
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->CanFocus());
  EXPECT_THROW(edit->SetFocus(), EInvalidOperation);
  auto* panel = Place<TPanel>(form, "Panel1");
  auto* inner = Place<TEdit>(*panel, "Inner");
  // The inner edit is itself visible and enabled, so CanFocus has to take its parent's state into
  // account.
  panel->SetVisible(false);
  EXPECT_FALSE(inner->CanFocus());
  TEdit loose(nullptr);
  EXPECT_FALSE(loose.CanFocus());
  EXPECT_THROW(loose.SetFocus(), EInvalidOperation);
  TForm otherForm(nullptr);
  auto* foreign = Place<TEdit>(otherForm, "Foreign");
  EXPECT_THROW(form.SetActiveControl(foreign), EInvalidOperation);
}

TEST_F(FocusTest, DestroyingTheFocusedControlLeavesNoFocusAndRunsNoHooks) {
  edit->SetFocus();
  log.clear();
  // The form must drop its pointer to the control here, or ActiveControl would dangle.
  delete edit;
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(FocusTest, ShowingTheWindowFocusesItsFirstTabStop) {
  // Edit1 was placed first, so this shows that Show goes by tab order and not by order of
  // creation.
  other->SetTabOrder(0);
  form.Show();
  EXPECT_EQ(form.ActiveControl(), other);
}

TEST_F(FocusTest, ControlsOnAHiddenPageCannotTakeTheFocus) {
  auto* pages = Place<TPageControl>(form, "PageControl1");
  auto* first = Place<TTabSheet>(*pages, "TabSheet1");
  auto* second = Place<TTabSheet>(*pages, "TabSheet2");
  auto* onFirst = Place<TEdit>(*first, "OnFirst");
  auto* onSecond = Place<TEdit>(*second, "OnSecond");
  EXPECT_TRUE(onFirst->CanFocus());
  EXPECT_FALSE(onSecond->CanFocus());
  onFirst->SetFocus();
  // Turning the page hides the focused edit, which costs it the focus just as hiding it directly
  // would.
  pages->SetActivePage(second);
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_TRUE(onSecond->CanFocus());
}

}  // namespace
}  // namespace vexa::widgets::testing
