/*
 * Checks how a list of command-line actions plays the user of the program's windows. User installs
 * the scripted user for a case; ShowModal, a message, a dialog or RunRemainingActions then takes
 * the actions in order, and a modal window is normally confirmed once the next action is not for
 * it. The cases look at the controls, the logged events, the actions left over and the console
 * text, or catch the ERunError whose status tells a usage error from a failed run.
 */
#include "CommandLineUser.h"

#include "Console.h"
#include "TestWindows.h"
#include "dialogs/VexaDialogs.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/SaveDialog.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vexa::cli {
namespace {

using testing::TBusyFm;
using testing::TToolFm;

// Errors quote an action as it is written on the command line: Set("Keep", "2") is reported as
// --set Keep=2.
TAction Set(const std::string& name, const std::string& value) { return {TActionKind::Set, name, value}; }
TAction Type(const std::string& name, const std::string& text) { return {TActionKind::Type, name, text}; }
TAction Click(const std::string& name) { return {TActionKind::Click, name, {}}; }
TAction DblClick(const std::string& name, const std::string& row) { return {TActionKind::DblClick, name, row}; }
TAction Escape() { return {TActionKind::Key, "esc", {}}; }

// Runs the user's actions on windows made in the case; every window goes at the end.
class CommandLineUserTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the temporary settings root is in place when the
  // captions are loaded.
  CommandLineUserTest() { TranslateForm::LoadCaptions(); }
  // Runs before the members are destroyed, so the windows go while the user and its scope still
  // exist.
  ~CommandLineUserTest() override { widgets::DestroyAllForms(); }

  // Another call in the same case replaces the user, and with it the pending actions and any
  // recorded failure.
  TCommandLineUser& User(std::vector<TAction> actions, std::vector<std::string> saveAnswers = {}) {
    user_.emplace(std::move(actions), std::move(saveAnswers), nullptr, console_);
    scope_.emplace(*user_);
    return *user_;
  }
  std::string Err() const { return err_.str(); }

  // An error the user raised: its exit status and message.
  template <class Work>
  static ERunError Failure(Work&& work) {
    try {
      work();
    } catch (const ERunError& e) {
      return e;
    }
    // ADD_FAILURE records the failure and goes on; FAIL returns without a value, which a function
    // with a result does not allow.
    ADD_FAILURE() << "no ERunError";
    return ERunError(-1, "");
  }

  testing::TempSettingsRoot root_;
  // Fixes the separator so that texts such as "12.50" do not depend on the machine's locale.
  testing::DecimalSeparatorScope separator_{'.'};

 private:
  // The order of these members matters: the console is built from the streams, the user from the
  // console and the scope from the user, and they are destroyed in reverse.
  std::ostringstream out_;
  std::ostringstream err_;
  TConsole console_{out_, err_, false};
  std::optional<TCommandLineUser> user_;
  std::optional<widgets::TUserAgentScope> scope_;
};

TEST_F(CommandLineUserTest, AModalWindowTakesItsActionsThenIsConfirmed) {
  auto* window = new TToolFm(nullptr);
  TCommandLineUser& user = User({Set("Units", "2"), Set("Keep", "1"), Set("Right", "1"), Set("Note", "door"),
                                 Set("Width", "12.5")});
  EXPECT_EQ(window->ShowModal(), widgets::mrOk);
  EXPECT_EQ(window->Units->ItemIndex(), 2);
  EXPECT_TRUE(window->Keep->Checked());
  EXPECT_TRUE(window->Right->Checked());
  EXPECT_FALSE(window->Left->Checked());
  EXPECT_EQ(window->Note->Text(), "door");
  EXPECT_DOUBLE_EQ(window->Width->Value(), 12.5);
  // Set gives the number 12.5; the text is the field's own rendering with two digits.
  EXPECT_EQ(window->Width->Text(), "12.50");
  // Each change fired what a user's change fires; the numeric field is on the second
  // page, whose tab was clicked first.
  const std::vector<std::string> events{"Units.OnChange", "Keep.OnClick", "Right.OnClick", "Note.OnChange",
                                        "Pages.OnChange", "Width.OnChange", "OkButton.OnClick"};
  EXPECT_EQ(window->Events, events);
  EXPECT_EQ(user.PendingActions(), 0);
  EXPECT_FALSE(user.Failure());
}

TEST_F(CommandLineUserTest, ANumericFieldIsSetThroughItsValueAndKeptInItsLimits) {
  auto* window = new TToolFm(nullptr);
  User({Set("Width", "150")});
  window->ShowModal();
  // The field clamps 150 to its upper limit and the run goes on, unlike the values refused as
  // usage errors further down.
  EXPECT_DOUBLE_EQ(window->Width->Value(), 100);
}

TEST_F(CommandLineUserTest, TypingGoesThroughTheFieldsKeyFilter) {
  auto* window = new TToolFm(nullptr);
  User({Type("Width", "4x2.5"), Type("Note", "ab")});
  window->ShowModal();
  EXPECT_EQ(window->Width->Text(), "42.50");  // "x" is refused; leaving the field renders it
  EXPECT_DOUBLE_EQ(window->Width->Value(), 42.5);
  EXPECT_EQ(window->Note->Text(), "ab");
  // One change for each typed character.
  EXPECT_EQ(std::count(window->Events.begin(), window->Events.end(), "Note.OnChange"), 2);
}

TEST_F(CommandLineUserTest, ACheckBoxIsClickedOnlyWhenItsStateDiffers) {
  auto* window = new TToolFm(nullptr);
  window->Keep->SetChecked(true);
  // Drops whatever the preparation above logged, so that the count below covers the user's clicks
  // alone.
  window->Events.clear();
  User({Set("Keep", "1"), Set("Keep", "0")});
  window->ShowModal();
  EXPECT_FALSE(window->Keep->Checked());
  EXPECT_EQ(window->Keep->State(), widgets::cbUnchecked);  // through grayed, as the user clicks
  // Keep=1 finds the box already checked and adds no click; Keep=0 needs two, one into the grayed
  // state and one out of it.
  EXPECT_EQ(std::count(window->Events.begin(), window->Events.end(), "Keep.OnClick"), 2);
}

TEST_F(CommandLineUserTest, ListRowsAndMenuItemsAreReachedAsTheUserReachesThem) {
  auto* window = new TToolFm(nullptr);
  User({DblClick("Rows", "1"), Click("CopyItem")});
  window->ShowModal();
  // The menu's popup event has to come before the item's click, as the item is reached by opening
  // its menu.
  const std::vector<std::string> events{"Rows.OnDblClick 1", "Menu.OnPopup", "CopyItem.OnClick", "OkButton.OnClick"};
  EXPECT_EQ(window->Events, events);
}

TEST_F(CommandLineUserTest, EscapeGoesToTheModalWindow) {
  auto* window = new TToolFm(nullptr);
  User({Escape()});
  EXPECT_EQ(window->ShowModal(), widgets::mrCancel);
}

TEST_F(CommandLineUserTest, ActionsForControlsTheModalWindowLacksWaitForLaterWindows) {
  auto* window = new TToolFm(nullptr);
  TCommandLineUser& user = User({Click("ApplyButton"), Set("Units", "1")});
  EXPECT_EQ(window->ShowModal(), widgets::mrOk);
  // Units exists in this window, yet its action is not run: the one before it still waits, and
  // actions are not taken out of order.
  EXPECT_EQ(window->Units->ItemIndex(), 0);
  EXPECT_EQ(user.PendingActions(), 2);
}

TEST_F(CommandLineUserTest, ValuesAControlCannotTakeAreUsageErrors) {
  // Each text is the start the message must have. Those ending in a colon and a space leave the
  // remainder unchecked.
  const std::vector<std::pair<TAction, std::string>> cases{
      {Set("Units", "7"), "--set Units=7: "},
      {Set("Units", "one"), "--set Units=one: expected a whole number"},
      {Set("Width", "1,5"), "--set Width=1,5: expected a number in internal units"},
      {Set("Keep", "2"), "--set Keep=2: expected 0 or 1"},
      {Set("Left", "0"), "--set Left=0: a radio button is unchecked by checking another one of its group"},
      {Set("OkButton", "1"), "--set OkButton=1: a TButton takes no value"},
      {DblClick("Units", "0"), "--dblclick Units=0: a TComboBox has no rows to double-click"},
      {DblClick("Rows", "9"), "--dblclick Rows=9: "},
      {Type("CopyItem", "x"), "--type CopyItem=x: a TMenuItem cannot be typed into"},
  };
  for (const auto& [action, message] : cases) {
    auto* window = new TToolFm(nullptr);
    // A fresh user for each case, because a recorded failure would make the next window fail as
    // well.
    TCommandLineUser& user = User({action});
    const ERunError error = Failure([&] { window->ShowModal(); });
    EXPECT_EQ(error.ExitStatus, kExitUsage) << message;
    // rfind with position 0 can match at the start alone, so this is a "begins with" test.
    EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
    EXPECT_TRUE(user.Failure());
    EXPECT_FALSE(window->Visible());
    // Deleted here rather than by the fixture, so the next case starts with just its own window.
    delete window;
  }
}

TEST_F(CommandLineUserTest, ADisabledControlCannotBeChanged) {
  auto* window = new TToolFm(nullptr);
  window->Width->SetEnabled(false);
  User({Set("Width", "5")});
  const ERunError error = Failure([&] { window->ShowModal(); });
  EXPECT_EQ(error.ExitStatus, kExitUsage);
  EXPECT_STREQ(error.what(), "--set Width=5: Width is disabled");
  // The field keeps the 10 it started with; the action is refused before the value is touched.
  EXPECT_DOUBLE_EQ(window->Width->Value(), 10);
}

TEST_F(CommandLineUserTest, AModalWindowWithoutAnOkButtonFailsTheRunNamingTheWindow) {
  auto* window = new TToolFm(nullptr, false);
  TCommandLineUser& user = User({Click("Elsewhere")});
  const ERunError error = Failure([&] { window->ShowModal(); });
  // A window that cannot be answered is a failed run, while an action that cannot be carried out
  // is a usage error.
  EXPECT_EQ(error.ExitStatus, kExitFailure);
  EXPECT_STREQ(error.what(),
               "TToolFm \"Vexa\" waits for the user, but it has no OK button and the next action "
               "(--click Elsewhere) is not for it");
  // The failure stays: a tool that caught it cannot go on with another window.
  auto* next = new TToolFm(nullptr);
  // This window does have an OK button, so the error can come from nothing but the recorded
  // failure.
  EXPECT_EQ(Failure([&] { next->ShowModal(); }).ExitStatus, kExitFailure);
  EXPECT_EQ(Failure([&] { user.RunRemainingActions(); }).ExitStatus, kExitFailure);
}

TEST_F(CommandLineUserTest, AWindowThatStaysOpenWhenConfirmedFailsTheRun) {
  auto* window = new TToolFm(nullptr);
  // caNone refuses the close, so clicking OK has no effect; the user must report this instead of
  // waiting on the window.
  window->OnClose = [](widgets::TObject*, widgets::TCloseAction& action) { action = widgets::caNone; };
  User({});
  const ERunError error = Failure([&] { window->ShowModal(); });
  EXPECT_EQ(error.ExitStatus, kExitFailure);
  EXPECT_STREQ(error.what(), "TToolFm \"Vexa\" stays open after its OK button was clicked");
}

TEST_F(CommandLineUserTest, LeftUnansweredAModalWindowGetsEscapeNotItsOkButton) {
  auto* window = new TToolFm(nullptr);
  TCommandLineUser& user = User({Set("Note", "door")});
  // Has to be called before ShowModal, which runs the actions and answers the window before it
  // returns.
  user.LeaveUnansweredWindows();
  EXPECT_EQ(window->ShowModal(), widgets::mrCancel);
  EXPECT_EQ(window->Events, std::vector<std::string>{"Note.OnChange"}) << "the actions for it still ran";
  // A message is still confirmed: it only asks to be read.
  EXPECT_TRUE(VexaDialogs::ShowMessage("Select objects!"));

  auto* stuck = new TToolFm(nullptr);
  stuck->OnClose = [](widgets::TObject*, widgets::TCloseAction& action) { action = widgets::caNone; };
  // With Escape as the answer, a refused close is reported with the key that was pressed instead
  // of the OK button.
  const ERunError error = Failure([&] { stuck->ShowModal(); });
  EXPECT_EQ(error.ExitStatus, kExitFailure);
  EXPECT_STREQ(error.what(), "TToolFm \"Vexa\" stays open after Escape was pressed");
}

TEST_F(CommandLineUserTest, AWindowWithARunningTimerIsLeftToItsTimer) {
  auto* window = new TBusyFm(nullptr);
  TCommandLineUser& user = User({Click("OkButton")});
  EXPECT_EQ(window->ShowModal(), widgets::mrCancel);  // closed by its timer
  EXPECT_EQ(window->Bar->Position(), 100);
  // The click is still pending: while the timer runs, the window is neither given actions nor
  // confirmed.
  EXPECT_EQ(user.PendingActions(), 1);
}

TEST_F(CommandLineUserTest, AMessageIsPrintedThenConfirmed) {
  User({});
  EXPECT_TRUE(VexaDialogs::ShowMessage("Select objects!"));
  EXPECT_TRUE(VexaDialogs::ShowMessage("Two\rlines"));
  // A carriage return inside a message is printed as a visible arrow, which keeps each message on
  // one line of the log.
  EXPECT_EQ(Err(), "message: Select objects!\nmessage: Two\u21B5lines\n");
}

TEST_F(CommandLineUserTest, AMessageTakesTheActionsAddressedToIt) {
  User({Escape()});
  // Escape answers the message in place of the usual confirmation, hence false; the text is
  // printed all the same.
  EXPECT_FALSE(VexaDialogs::ShowMessage("Select objects!"));
  EXPECT_EQ(Err(), "message: Select objects!\n");
}

TEST_F(CommandLineUserTest, TheInputDialogIsAnsweredNotPrinted) {
  TCommandLineUser& user = User({Set("VexaNumericEdit1", "7.25")});
  const double value = VexaDialogs::InputBoxDouble("Vexa", "Offset", 1, VexaNumericEdit::ctMM, 2, 0, 0);
  EXPECT_DOUBLE_EQ(value, 7.25);
  EXPECT_FALSE(VexaDialogs::InputBoxDoubleCancel);
  // Unlike a message, the input dialog leaves nothing on the error stream.
  EXPECT_EQ(Err(), "");
  EXPECT_EQ(user.PendingActions(), 0);
}

TEST_F(CommandLineUserTest, RemainingActionsGoToTheNewestOpenWindowThatHasTheControl) {
  auto* older = new TToolFm(nullptr);
  auto* newer = new TToolFm(nullptr);
  // The newest window, but not shown, so it must be passed over.
  auto* hidden = new TToolFm(nullptr);
  older->Show();
  newer->Show();
  // Added to the older window alone: Units goes to the newer one, which also has it, while this
  // click must search past that window.
  auto* onlyOlder = testing::AddControl<widgets::TButton>(*older, *older, "OnlyHere");
  onlyOlder->OnClick = older->Log("OnlyHere.OnClick");
  TCommandLineUser& user = User({Set("Units", "1"), Click("OnlyHere")});
  user.RunRemainingActions();
  EXPECT_EQ(newer->Units->ItemIndex(), 1);
  EXPECT_EQ(older->Units->ItemIndex(), 0);
  EXPECT_EQ(hidden->Units->ItemIndex(), 0);
  EXPECT_EQ(older->Events, std::vector<std::string>{"OnlyHere.OnClick"});
}

TEST_F(CommandLineUserTest, AModalWindowOpenedByARemainingActionTakesTheActionsAfterIt) {
  auto* report = new TToolFm(nullptr);
  report->Show();
  auto* editor = new TToolFm(nullptr);
  auto* edit = testing::AddControl<widgets::TButton>(*report, *report, "EditButton");
  int result = -1;
  // ShowModal runs inside the click, so the editor takes the two actions left in the list and is
  // confirmed before the handler returns to RunRemainingActions.
  edit->OnClick = [&](widgets::TObject*) { result = editor->ShowModal(); };
  User({Click("EditButton"), Set("Note", "line 2"), Set("Units", "2")}).RunRemainingActions();
  EXPECT_EQ(result, widgets::mrOk);
  EXPECT_EQ(editor->Note->Text(), "line 2");
  EXPECT_EQ(editor->Units->ItemIndex(), 2);
  // The report has a Units box too, but the modal editor comes first.
  EXPECT_EQ(report->Units->ItemIndex(), 0);
}

TEST_F(CommandLineUserTest, AnActionNoOpenWindowCanTakeIsAUsageError) {
  (new TToolFm(nullptr))->Show();
  // With no modal window open there is nothing later to wait for, so an action without a target is
  // an error instead of staying pending.
  TCommandLineUser& user = User({Click("Nowhere")});
  const ERunError error = Failure([&] { user.RunRemainingActions(); });
  EXPECT_EQ(error.ExitStatus, kExitUsage);
  EXPECT_STREQ(error.what(), "--click Nowhere: no open window has a control named Nowhere");
}

TEST_F(CommandLineUserTest, EscapeWithoutAnOpenWindowIsAUsageError) {
  TCommandLineUser& user = User({Escape()});
  const ERunError error = Failure([&] { user.RunRemainingActions(); });
  EXPECT_EQ(error.ExitStatus, kExitUsage);
  EXPECT_STREQ(error.what(), "--key esc: no window is open");
}

TEST_F(CommandLineUserTest, SaveDialogsGetTheNamesInOrderThenAreCancelled) {
  User({}, {"first.csv", "second"});
  widgets::TSaveDialog dialog(nullptr);
  dialog.SetDefaultExt("csv");
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "first.csv");
  ASSERT_TRUE(dialog.Execute());
  // The default extension is added to a name that has none; first.csv above stays as given.
  EXPECT_EQ(dialog.FileName(), "second.csv");
  // The two names are used up, so the third dialog is cancelled.
  EXPECT_FALSE(dialog.Execute());
}

}  // namespace
}  // namespace vexa::cli
