/*
 * Checks the life of a form: creation, frame size, showing and activation, modal loops, closing,
 * release and the position hook. Modal tests install an agent through a TUserAgentScope before
 * ShowModal, because that call returns only once an agent step, the agent's unstick policy or a
 * timer has closed the window, and throws if nothing does. Queued steps act on the window from
 * inside the loop, so expectations on the result come after ShowModal. Forms that release or
 * delete themselves are made on the heap, the others mostly on the stack.
 */
#include <cstdlib>
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using Log = std::vector<std::string>;

// A small dialog as the system's windows are built: controls in the constructor, then
// DoCreate, whose handler finds them.
class TOkDialogFm : public TForm {
  VEXA_CLASS(TOkDialogFm, TForm)

 public:
  explicit TOkDialogFm(TComponent* owner) : TForm(owner) {
    SetCaption("Vexa");
    SetBorderStyle(bsSingle);
    SetBorderIcons({biSystemMenu});
    Edit1 = Place<TEdit>(*this, "Edit1");
    Button1 = Place<TButton>(*this, "Button1");
    Button1->SetModalResult(mrOk);
    OnCreate = BindEvent(this, &TOkDialogFm::FormCreate);
    OnKeyPress = BindEvent(this, &TOkDialogFm::FormKeyPress);
    // Has to come last: FormCreate looks up Button1 by name and is itself bound only two lines
    // above.
    DoCreate();
  }

  void FormCreate(TObject*) {
    createdWithButton = Button1 != nullptr && FindComponent("Button1") == Button1;
    // Adds one bit and keeps the other extended styles.
    SetExStyle(ExStyle() | WS_EX_TOOLWINDOW);
    SetClientHeight(ClientHeight() + 1);
    // Without key preview the focused edit would take the key and FormKeyPress would not see
    // Escape.
    SetKeyPreview(true);
  }
  void FormKeyPress(TObject*, char16_t& key) {
    if (key == 27) Close();
  }

  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;
  bool createdWithButton = false;
};

// The collector's progress window: works in OnActivate, letting messages run per item,
// and closes itself with its timer.
class TProgressFm : public TForm {
  VEXA_CLASS(TProgressFm, TForm)

 public:
  TProgressFm(int items, Log& log) : TForm(nullptr), items_(items), log_(log) {
    ProgressBar1 = Place<TProgressBar>(*this, "ProgressBar1");
    Timer1 = new TTimer(this);
    // Kept off until FormActivate starts it, so that it cannot close the window before the work
    // has begun.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(10);
    Timer1->OnTimer = [this](TObject*) {
      log_.push_back("timer");
      Close();
    };
    OnActivate = [this](TObject*) { FormActivate(); };
    DoCreate();
  }

  TProgressBar* ProgressBar1;
  TTimer* Timer1;

 private:
  // Does its work inside the activation, before the modal loop gets its turn. The timer is started
  // first but closes the window only after the last item, because a close requested during
  // activation would be lost.
  void FormActivate() {
    // A plain Show activates the window too, but then there is no modal loop to end, so neither
    // the work nor the timer starts.
    if (!IsModal()) return;
    Timer1->SetEnabled(true);
    for (int i = 0; i < items_; ++i) {
      // Integer division rounds down: with 3 items the positions are 0, 100 / 3 = 33 and 200 / 3 =
      // 66, so 100 is not reached. With no items the loop body is skipped and nothing is divided
      // by zero.
      ProgressBar1->SetPosition(i * 100 / items_);
      Application().ProcessMessages();
      log_.push_back("item " + std::to_string(ProgressBar1->Position()));
    }
    Repaint();
  }

  int items_;
  Log& log_;
};

using FormTest = WidgetsTest;

TEST_F(FormTest, CreationHandlersRunOnceAfterTheControlsExist) {
  TOkDialogFm dialog(nullptr);
  EXPECT_TRUE(dialog.createdWithButton);
  EXPECT_FALSE(dialog.FormState().Contains(fsCreating));
  EXPECT_TRUE(dialog.KeyPreview());
  EXPECT_EQ(dialog.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
}

// The client size stays fixed while the outer size follows the frame. A single border takes 3
// pixels on each side and the caption 19, so a client height of 35 gives 35 + 6 + 19 = 60. The
// tool window caption takes 15, which gives 56. A sizeable border takes 4 on each side, and
// without a border the outer and client sizes are equal.
TEST_F(FormTest, FrameSizesFollowTheBorderStyleAndKeepTheClientSize) {
  TForm form(nullptr);
  form.SetBorderStyle(bsSingle);
  form.SetClientWidth(300);
  form.SetClientHeight(35);
  EXPECT_EQ(form.Width(), 300 + 2 * 3);
  EXPECT_EQ(form.Height(), 35 + 2 * 3 + 19);
  form.SetExStyle(WS_EX_TOOLWINDOW);
  EXPECT_EQ(form.ClientHeight(), 35);
  EXPECT_EQ(form.Height(), 35 + 2 * 3 + 15);
  form.SetBorderStyle(bsSizeable);
  EXPECT_EQ(form.Width(), 300 + 2 * 4);
  form.SetBorderStyle(bsNone);
  EXPECT_EQ(form.Width(), 300);
  EXPECT_EQ(form.Height(), 35);
}

TEST_F(FormTest, AMainMenuAddsItsBarToTheFrameUntilItGoes) {
  TForm form(nullptr);
  form.SetBorderStyle(bsSingle);
  form.SetClientHeight(35);
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  EXPECT_EQ(form.Menu(), menu);
  EXPECT_EQ(form.ClientHeight(), 35);
  // The menu bar adds 19 pixels to the outer height only: 35 + 6 + 19 + 19 = 79, and 60 again once
  // the menu is deleted.
  EXPECT_EQ(form.Height(), 35 + 2 * 3 + 19 + 19);
  delete menu;  // the window lets go of it
  EXPECT_EQ(form.Menu(), nullptr);
  EXPECT_EQ(form.ClientHeight(), 35);
  EXPECT_EQ(form.Height(), 35 + 2 * 3 + 19);
  form.SetMenu(new TMainMenu(&form));  // freed with the window
}

TEST_F(FormTest, ShowMakesTheWindowVisibleCentredAndActive) {
  Log log;
  TForm form(nullptr);
  form.SetPosition(poScreenCenter);
  form.SetBounds(0, 0, 300, 100);
  auto* edit = Place<TEdit>(form, "Edit1");
  edit->OnEnter = [&](TObject*) { log.push_back("enter"); };
  form.OnShow = [&](TObject*) { log.push_back("show"); };
  form.OnActivate = [&](TObject*) { log.push_back("activate"); };
  // The order matters to handlers: OnShow runs first, then the first control gets the focus, and
  // OnActivate comes last, when ActiveControl is already set.
  form.Show();
  form.Show();  // already the active window: nothing
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Active());
  EXPECT_EQ(Screen().ActiveForm(), &form);
  // Centring replaces the 0, 0 given to SetBounds: (1920 - 300) / 2 = 810 and (1080 - 100) / 2 =
  // 490.
  EXPECT_EQ(form.Left(), (1920 - 300) / 2);
  EXPECT_EQ(form.Top(), (1080 - 100) / 2);
  EXPECT_EQ(log, (Log{"show", "enter", "activate"}));
  EXPECT_FALSE(form.IsModal());
}

TEST_F(FormTest, ShowingAnotherWindowMovesTheActivation) {
  TForm first(nullptr);
  TForm second(nullptr);
  int firstActivations = 0;
  first.OnActivate = [&](TObject*) { ++firstActivations; };
  first.Show();
  second.Show();
  EXPECT_EQ(Screen().ActiveForm(), &second);
  first.Show();  // visible but not active: activated again
  EXPECT_EQ(Screen().ActiveForm(), &first);
  EXPECT_EQ(firstActivations, 2);
  first.Hide();
  EXPECT_EQ(Screen().ActiveForm(), &second);
  second.Hide();
  EXPECT_EQ(Screen().ActiveForm(), nullptr);
  // The third and last counted activation. Hiding the second window afterwards makes this one the
  // active form again without running OnActivate.
  first.Show();
  second.Show();
  second.Hide();
  EXPECT_EQ(Screen().ActiveForm(), &first);
  EXPECT_EQ(firstActivations, 3);  // closing another window does not reactivate it
}

TEST_F(FormTest, ClosingAModelessWindowFollowsTheCloseAction) {
  struct Case {
    TCloseAction action;
    bool visibleAfter;
    bool destroyedAfterMessages;
  };
  const Case cases[] = {
      {caHide, false, false}, {caNone, true, false}, {caMinimize, true, false}, {caFree, true, true}};
  for (const Case& c : cases) {
    // On the heap because caFree makes the message loop delete the form.
    auto* form = new TForm(nullptr);
    bool destroyed = false;
    form->OnClose = [&](TObject*, TCloseAction& action) {
      // The handler is handed caHide as the default, so a handler that leaves the action alone
      // hides the window.
      EXPECT_EQ(action, caHide);
      action = c.action;
    };
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    form->Show();
    CloseByTitleBar(*form);
    EXPECT_EQ(form->Visible(), c.visibleAfter) << c.action;
    EXPECT_FALSE(destroyed) << c.action;  // a release waits for the message loop
    Application().ProcessMessages();
    EXPECT_EQ(destroyed, c.destroyedAfterMessages) << c.action;
    // With caFree the form is already gone by now, so the flag set by OnDestroy also guards
    // against deleting it twice.
    if (!destroyed) delete form;
  }
}

TEST_F(FormTest, AModalWindowReturnsTheResultOfItsButton) {
  TOkDialogFm dialog(nullptr);
  int closes = 0;
  // Counts the closes because a window ended by a button's modal result must still pass through
  // OnClose, and only once.
  dialog.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  TScriptedAgent agent;
  agent.Then("TOkDialogFm", [](TForm& window) { Click(Find<TButton>(window, "Button1")); });
  TUserAgentScope scope(agent);
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.IsModal());
  EXPECT_EQ(closes, 1);
  ASSERT_EQ(agent.ShownWindows().size(), 1u);
  EXPECT_EQ(agent.ShownWindows()[0].ClassName, "TOkDialogFm");
  EXPECT_EQ(agent.ShownWindows()[0].Caption, "Vexa");
}

TEST_F(FormTest, EscapeClosesAWindowThroughItsKeyHandler) {
  TOkDialogFm dialog(nullptr);
  TScriptedAgent agent;
  agent.Then([](TForm& window) {
    EXPECT_EQ(window.ActiveControl(), &Find<TEdit>(window, "Edit1"));  // the first tab stop
    // The edit has the focus, so the key gets to FormKeyPress through key preview. Close then ends
    // the loop with mrCancel.
    PressKey(window, 27);
  });
  TUserAgentScope scope(agent);
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST_F(FormTest, CaNoneKeepsAModalWindowOpen) {
  TOkDialogFm dialog(nullptr);
  int refusals = 1;
  dialog.OnClose = [&](TObject*, TCloseAction& action) {
    // Refuses the first close only: refusals is 1 on the first call and 0 on the second. After the
    // refusal the modal result is back at mrNone, so the loop goes on to the next step.
    if (refusals-- > 0) action = caNone;
  };
  TScriptedAgent agent;
  agent.Then([](TForm& window) { CloseByTitleBar(window); });
  agent.Then([](TForm& window) {
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.ModalResult(), mrNone);
    Click(Find<TButton>(window, "Button1"));
  });
  TUserAgentScope scope(agent);
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(agent.PendingSteps(), 0);
}

TEST_F(FormTest, AModalWindowFreedOnCloseIsReleasedAfterItsLoop) {
  auto* dialog = new TOkDialogFm(nullptr);
  bool destroyed = false;
  dialog->OnDestroy = [&](TObject*) { destroyed = true; };
  // The release has to wait until ShowModal has returned, since the call still needs the form for
  // its result. The pointer is dead after the ProcessMessages below.
  dialog->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  TScriptedAgent agent;  // unsticks by clicking the OK button
  TUserAgentScope scope(agent);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(destroyed);
  Application().ProcessMessages();
  EXPECT_TRUE(destroyed);
}

TEST_F(FormTest, AProgressWindowIsClosedByItsTimerAfterItsWork) {
  Log log;
  TProgressFm progress(3, log);
  int processed = 0;
  Application().SetOnProcessMessages([&] { ++processed; });
  const std::int64_t start = Application().Now();
  EXPECT_EQ(progress.ShowModal(), mrCancel);
  EXPECT_EQ(log, (Log{"item 0", "item 33", "item 66", "timer"}));
  // Application time moves on by just the timer's interval of 10. It stands still while the items
  // are worked on, which is why "timer" is logged after the last item although the timer was
  // started before the first.
  EXPECT_EQ(Application().Now(), start + 10);
  EXPECT_GE(processed, 3);
  EXPECT_EQ(progress.RepaintCount(), 1);
  EXPECT_FALSE(progress.Visible());
}

// Close is called before the modal loop runs, so it leaves no result behind and OnClose is not
// reached. With no agent and no timer to close the window later, ShowModal throws.
TEST_F(FormTest, ACloseRequestedWhileActivatingIsLost) {
  TForm form(nullptr);
  form.SetCaption("Busy");
  int closes = 0;
  form.OnActivate = [&](TObject*) { form.Close(); };
  form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  EXPECT_THROW(form.ShowModal(), EModalWindowLeftOpen);
  EXPECT_EQ(closes, 0);
}

TEST_F(FormTest, AModalWindowNothingClosesRaisesAnError) {
  TForm form(nullptr);
  form.SetCaption("Vexa");
  try {
    form.ShowModal();
    // Reached only if ShowModal returns normally, which would otherwise let the test pass without
    // checking the message.
    FAIL() << "ShowModal returned";
  } catch (const EModalWindowLeftOpen& error) {
    EXPECT_STREQ(error.what(), "TForm \"Vexa\" was left open: neither the user agent nor a timer closes it");
  }
  // The failed call must leave the form hidden and not modal, because the same form is shown
  // modally again below.
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.IsModal());
  TScriptedAgent agent;
  agent.SetUnstickPolicy([](TForm&) { return true; });  // claims to act, closes nothing
  TUserAgentScope scope(agent);
  EXPECT_THROW(form.ShowModal(), EModalWindowLeftOpen);
}

// An agent that claims to act on every round without ever closing the window.
class TBusyAgent : public TUserAgent {
 public:
  // Returning true reports progress, so the loop asks again instead of turning to Unstick or
  // giving up.
  bool Act(TForm&) override {
    ++rounds;
    return true;
  }
  bool Unstick(TForm&) override { return false; }
  std::optional<std::string> SaveFileName(const TSaveDialog&) override { return std::nullopt; }
  int rounds = 0;
};

TEST_F(FormTest, AnAgentThatActsForeverIsStopped) {
  TForm form(nullptr);
  TBusyAgent agent;
  TUserAgentScope scope(agent);
  EXPECT_THROW(form.ShowModal(), EModalWindowLeftOpen);
  // The loop gives up after 100000 rounds, so an agent that only claims to act ends in an
  // exception and not in a hang.
  EXPECT_EQ(agent.rounds, 100000);
}

// The first step opens a second modal window from inside the outer loop. The second step is bound
// to TOkDialogFm, so it is not used up on the inner TForm, which the unstick closes through its OK
// button. It runs once the inner loop has ended and the outer one goes on.
TEST_F(FormTest, NestedModalWindowsEachRunTheirLoop) {
  TOkDialogFm outer(nullptr);
  TModalResult inner = mrNone;
  TScriptedAgent agent;
  agent.Then("TOkDialogFm", [&](TForm&) {
    TForm message(nullptr);
    auto* ok = Place<TButton>(message, "OK");
    ok->SetModalResult(mrOk);
    inner = message.ShowModal();  // unstuck by its OK button
  });
  agent.Then("TOkDialogFm", [](TForm& window) { PressKey(window, 27); });
  TUserAgentScope scope(agent);
  EXPECT_EQ(outer.ShowModal(), mrCancel);
  EXPECT_EQ(inner, mrOk);
  EXPECT_EQ(agent.ShownWindows().size(), 2u);
}

TEST_F(FormTest, AnExceptionInTheLoopHidesTheWindowAndPassesOn) {
  TOkDialogFm dialog(nullptr);
  TScriptedAgent agent;
  // Thrown from within the modal loop, so ShowModal has to hide the window and end the modal state
  // while the exception passes through.
  agent.Then([](TForm&) { throw std::runtime_error("step failed"); });
  TUserAgentScope scope(agent);
  EXPECT_THROW(dialog.ShowModal(), std::runtime_error);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.IsModal());
}

TEST_F(FormTest, AWindowDestroyedDuringItsModalLoopEndsIt) {
  auto* dialog = new TOkDialogFm(nullptr);
  TScriptedAgent agent;
  // The loop must notice that its window is gone without touching it again, and reports mrCancel.
  // The dialog pointer dangles from here on, so the test asks the screen instead.
  agent.Then([](TForm& window) { delete &window; });
  TUserAgentScope scope(agent);
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(FormTest, AVisibleWindowCannotBeShownModally) {
  TForm form(nullptr);
  form.Show();
  EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

TEST_F(FormTest, ReleaseIsDeferredAndCancelledByAnEarlierDelete) {
  auto* released = new TForm(nullptr);
  auto* deletedFirst = new TForm(nullptr);
  released->Release();
  deletedFirst->Release();
  // Deleting the form must withdraw its pending release, or ProcessMessages would delete it a
  // second time. The count of 1 is the form whose release is still waiting.
  delete deletedFirst;
  EXPECT_EQ(Screen().FormCount(), 1);
  Application().ProcessMessages();
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(FormTest, TheScreenListsWindowsAndDestroyAllFormsFreesThem) {
  Log destroyed;
  auto* first = new TForm(nullptr);
  auto* owned = new TForm(first);
  auto* last = new TForm(nullptr);
  for (auto [form, name] : {std::pair{first, "first"}, std::pair{owned, "owned"}, std::pair{last, "last"}}) {
    // The name is copied into each handler, since the handlers run long after this loop has ended.
    form->OnDestroy = [&destroyed, name = std::string(name)](TObject*) { destroyed.push_back(name); };
  }
  ASSERT_EQ(Screen().FormCount(), 3);
  EXPECT_EQ(Screen().Forms(0), first);
  EXPECT_EQ(Screen().Forms(2), last);
  EXPECT_THROW(Screen().Forms(3), EListError);
  DestroyAllForms();
  EXPECT_EQ(Screen().FormCount(), 0);
  // Windows go in reverse order of creation, so the owned form is destroyed before its owner and
  // each one is logged once.
  EXPECT_EQ(destroyed, (Log{"last", "owned", "first"}));
}

// A window that snaps to the work area's edges as the cost report does.
class TSnappingFm : public TForm {
  VEXA_CLASS(TSnappingFm, TForm)

 public:
  using TForm::TForm;

 protected:
  // Changes the proposed position in place before it takes effect. A distance of exactly 10 still
  // snaps. The right and bottom checks run last and see the result of the left and top ones, so
  // they win when a window nearly fills the area.
  void WMWindowPosChanging(TWindowPos& position) override {
    const TRect area = Screen().WorkAreaRect();
    if (std::abs(position.Left - area.Left) <= 10) position.Left = area.Left;
    if (std::abs(position.Left - (area.Right - position.Width)) <= 10) position.Left = area.Right - position.Width;
    if (std::abs(position.Top - area.Top) <= 10) position.Top = area.Top;
    if (std::abs(position.Top - (area.Bottom - position.Height)) <= 10) position.Top = area.Bottom - position.Height;
  }
};

TEST_F(FormTest, EveryMoveOfAWindowPassesThroughItsPositionHook) {
  Screen().SetWorkAreaRect({0, 0, 1000, 700});
  TSnappingFm form(nullptr);
  form.SetBounds(100, 100, 200, 100);
  // Left 7 is within 10 of 0. The bottom target is 700 - 100 = 600, and 595 is 5 away from it.
  MoveWindow(form, 7, 595);
  EXPECT_EQ(form.Left(), 0);
  EXPECT_EQ(form.Top(), 700 - 100);
  // One pixel too far on both axes: the right target is 1000 - 200 = 800, which is 11 from 789,
  // and the top is 11 from 0. The next move, to 790 and 10, snaps on both.
  MoveWindow(form, 789, 11);
  EXPECT_EQ(form.Left(), 789);
  EXPECT_EQ(form.Top(), 11);
  MoveWindow(form, 790, 10);
  EXPECT_EQ(form.Left(), 1000 - 200);
  EXPECT_EQ(form.Top(), 0);
}

TEST_F(FormTest, AWindowWithoutCloseBoxCannotBeClosedByTheTitleBar) {
  TForm form(nullptr);
  form.SetBorderIcons({});
  // The refusal comes from the test driver, which does not press a close box the window lacks.
  EXPECT_THROW(CloseByTitleBar(form), EDriverError);
}

}  // namespace
}  // namespace vexa::widgets::testing
