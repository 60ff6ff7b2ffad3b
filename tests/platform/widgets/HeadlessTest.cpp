/*
 * Checks the helpers that stand in for a user: finding components by name, sending keys, moving
 * the focus and answering modal windows through a scripted agent. The helpers throw EDriverError
 * when a test asks for something a user could not do. For a modal window the agent first offers a
 * queued step that fits the window's class. If none fits, it falls back on its unstick policy,
 * which by default clicks an OK button.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using HeadlessTest = WidgetsTest;

TEST_F(HeadlessTest, FindLooksThroughOwnedComponentsAndChecksTheKind) {
  TForm form(nullptr);
  form.SetName("AlignFm");
  auto* edit = Place<TEdit>(form, "Edit1");
  auto* frame = new TComponent(&form);
  // Owned by a plain component and not by the form, so the search has to go down through the
  // owners.
  auto* inner = new TButton(frame);
  inner->SetName("InnerButton");
  // Names match without regard to case.
  EXPECT_EQ(&Find<TEdit>(form, "edit1"), edit);
  EXPECT_EQ(&Find<TButton>(form, "InnerButton"), inner);
  EXPECT_EQ(FindComponentDeep(form, "Nothing"), nullptr);
  try {
    Find<TButton>(form, "Edit1");
    FAIL();
  } catch (const EDriverError& error) {
    EXPECT_STREQ(error.what(), "Edit1 is a TEdit, not the kind of component asked for");
  }
  try {
    Find<TEdit>(form, "Edit9");
    FAIL();
  } catch (const EDriverError& error) {
    EXPECT_STREQ(error.what(), "AlignFm (TForm) has no component named Edit9");
  }
}

TEST_F(HeadlessTest, KeysGoToTheFocusedControlOrElseToTheWindow) {
  TForm form(nullptr);
  auto* edit = Place<TEdit>(form, "Edit1");
  std::vector<char16_t> formKeys;
  form.OnKeyPress = [&](TObject*, char16_t& key) { formKeys.push_back(key); };
  PressKey(form, 'a');
  EXPECT_EQ(formKeys, (std::vector<char16_t>{'a'}));
  Focus(*edit);
  // The form has no key preview, so the focused edit takes this key alone and formKeys does not
  // grow.
  PressKey(form, 'b');
  EXPECT_EQ(edit->Text(), "b");
  LeaveFocus(*edit);
  EXPECT_EQ(form.ActiveControl(), nullptr);
  PressKey(form, 'c');
  EXPECT_EQ(formKeys, (std::vector<char16_t>{'a', 'c'}));
}

TEST_F(HeadlessTest, TypingIntoAnEditOnNoWindowReachesItDirectly) {
  TEdit edit(nullptr);
  edit.SetText("old");
  // The typed text replaces the old one and is not appended to it.
  TypeText(edit, "new");
  EXPECT_EQ(edit.Text(), "new");
}

TEST_F(HeadlessTest, FocusIsRefusedForWhatCannotHoldIt) {
  TForm form(nullptr);
  auto* edit = Place<TEdit>(form, "Edit1");
  edit->SetEnabled(false);
  // The helper reports EDriverError, whereas SetFocus on such a control throws EInvalidOperation.
  EXPECT_THROW(Focus(*edit), EDriverError);
  EXPECT_THROW(TypeText(*edit, "1"), EDriverError);
  TEdit loose(nullptr);
  EXPECT_THROW(Focus(loose), EDriverError);
}

TEST_F(HeadlessTest, BoundStepsWaitForTheirWindowClass) {
  TForm progress(nullptr);  // a window of another class comes first
  TForm dialog(nullptr);
  auto* timer = new TTimer(&progress);
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) {
    progress.Close();
    timer->SetEnabled(false);  // a running timer would keep later modal loops busy
  };
  std::vector<std::string> acted;
  TScriptedAgent agent;
  agent.Then("TForm", [&](TForm& window) {
    acted.push_back(window.Caption());
    window.Close();
  });
  TUserAgentScope scope(agent);
  progress.SetCaption("progress");
  // The step is bound to TForm, so it takes the progress window: bound steps match by class.
  EXPECT_EQ(progress.ShowModal(), mrCancel);
  EXPECT_EQ(acted, (std::vector<std::string>{"progress"}));

  // No window of this class is shown, so the step stays queued and is still counted as pending at
  // the end.
  agent.Then("TDialogFm", [&](TForm&) { acted.push_back("never"); });
  dialog.SetCaption("dialog");
  auto* ok = Place<TButton>(dialog, "OK");
  ok->SetModalResult(mrOk);
  EXPECT_EQ(dialog.ShowModal(), mrOk);  // the step waits; the OK button unsticks the dialog
  EXPECT_EQ(agent.PendingSteps(), 1);
}

TEST_F(HeadlessTest, TheAgentRecordsEachModalWindowAsShown) {
  TForm dialog(nullptr);
  dialog.SetCaption("Vexa");
  // The recorded content has one line per control, made of its name, a colon and its caption.
  Place<TLabel>(dialog, "Label1")->SetCaption("Select objects!");
  Place<TButton>(dialog, "Button1")->SetModalResult(mrOk);
  Find<TButton>(dialog, "Button1").SetCaption("OK");
  TScriptedAgent agent;
  TUserAgentScope scope(agent);
  dialog.ShowModal();
  ASSERT_EQ(agent.ShownWindows().size(), 1u);
  EXPECT_EQ(agent.ShownWindows()[0].Content, "Label1: Select objects!\nButton1: OK\n");
}

TEST_F(HeadlessTest, TheOkButtonUnstickSkipsHiddenAndDisabledButtons) {
  TForm dialog(nullptr);
  auto* hidden = Place<TButton>(dialog, "Hidden");
  hidden->SetModalResult(mrOk);
  hidden->SetVisible(false);
  auto* disabled = Place<TButton>(dialog, "Disabled");
  disabled->SetModalResult(mrOk);
  disabled->SetEnabled(false);
  auto* cancel = Place<TButton>(dialog, "Cancel");
  cancel->SetModalResult(mrCancel);
  // The first two buttons are ruled out by their state and the third by its result, so nothing is
  // clicked.
  EXPECT_FALSE(ClickOkButton(dialog));
  auto* panel = Place<TPanel>(dialog, "Panel1");
  // The search must go into the panel and accept a TBitBtn as well as a TButton.
  auto* ok = Place<TBitBtn>(*panel, "OK");
  ok->SetModalResult(mrOk);
  EXPECT_TRUE(ClickOkButton(dialog));
  // The dialog is not modal here; the click still sets the result and moves the focus to the
  // button.
  EXPECT_EQ(dialog.ModalResult(), mrOk);
  EXPECT_EQ(dialog.ActiveControl(), ok);
}

TEST_F(HeadlessTest, ACustomUnstickPolicyReplacesTheOkButton) {
  TForm dialog(nullptr);
  Place<TButton>(dialog, "OK")->SetModalResult(mrOk);
  TScriptedAgent agent;
  agent.SetUnstickPolicy([](TForm& window) {
    // Gives mrCancel, whereas the default policy would click the OK button and give mrOk.
    window.Close();
    return true;
  });
  TUserAgentScope scope(agent);
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST_F(HeadlessTest, AnAgentScopeRestoresThePreviousAgent) {
  TScriptedAgent outer;
  TScriptedAgent inner;
  {
    // Scopes must end in reverse order of creation, as blocks ensure, since each puts back the
    // agent it found.
    TUserAgentScope outerScope(outer);
    {
      TUserAgentScope innerScope(inner);
      EXPECT_EQ(Application().UserAgent(), &inner);
    }
    EXPECT_EQ(Application().UserAgent(), &outer);
  }
  EXPECT_EQ(Application().UserAgent(), nullptr);
}

}  // namespace
}  // namespace vexa::widgets::testing
