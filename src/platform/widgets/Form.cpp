/*
 * Runs a window from construction through showing, focus and closing to destruction. Show and
 * ShowModal both go through Activate, which registers the window with the screen and picks a first
 * focus; ShowModal then loops over messages, the user agent and timers until modalResult_ stays
 * non-zero. Handlers may delete the window at many of these points, so the modal code holds its
 * own reference to the alive_ flag and tests it before touching members again. Size changes pass
 * through SetBounds, where WMWindowPosChanging can alter them.
 */
#include "platform/widgets/Form.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Changes.h"
#include "platform/widgets/Errors.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/UserAgent.h"

namespace vexa::widgets {

namespace {

// Classic Windows frame metrics, in pixels.
constexpr int kFixedBorder = 3;
constexpr int kSizingBorder = 4;
constexpr int kCaptionHeight = 19;
constexpr int kToolCaptionHeight = 15;
constexpr int kMenuBarHeight = 19;

// Rounds of a modal loop after which a window that still does not close counts as stuck
// (a misbehaving agent that claims to act forever, a timer that never closes it).
constexpr int kModalRoundLimit = 100000;

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  TControl::SetVisible(false);
  TWinControl::SetBounds(0, 0, 320, 240);
  Screen().AddForm(this);
}

// The order matters. Clearing alive_ first tells a modal loop still on the stack, and
// Notification, that the window is going. OnDestroy then runs while the owned controls still
// exist. The focus is dropped without hooks before DestroyComponents frees the control it points
// to.
TForm::~TForm() {
  NoteDestruction();  // while the window and its controls are whole
  *alive_ = false;
  try {
    if (OnDestroy) OnDestroy(this);
  } catch (...) {
    // Nothing can leave a destructor; the window is destroyed regardless.
  }
  ClearFocus(false);
  Application().CancelRelease(*this);
  Screen().RemoveForm(this);
  DestroyComponents();
}

void TForm::DoCreate() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void TForm::SetBorderStyle(TBorderStyle style) {
  ChangeFrame([&] { borderStyle_ = style; });
}

void TForm::SetExStyle(int exStyle) {
  ChangeFrame([&] { exStyle_ = exStyle; });
}

TMainMenu* TForm::Menu() const { return static_cast<TMainMenu*>(menu_); }

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  ChangeFrame([&] { menu_ = menu; });
  // Asks to be told when the menu is destroyed, so that Notification can clear menu_ before it
  // dangles.
  if (menu) FreeNotification(menu);
  NotifyChange(*this, {TChange::Repaint});
}

void TForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove || component != menu_) return;
  if (*alive_) {
    SetMenu(nullptr);
  } else {
    menu_ = nullptr;  // freed with the window, which is going: nothing to show again
  }
}

// Measures the client area under the old frame, applies the change, then adds the new frame around
// the same client area. A sizeable 320 x 240 window has a frame of 8 x 27 and so a client area of
// 312 x 213; switched to bsDialog, with a frame of 6 x 25, it becomes 318 x 238.
void TForm::ChangeFrame(const std::function<void()>& change) {
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  change();
  SetBounds(Left(), Top(), clientWidth + NonClientWidth(), clientHeight + NonClientHeight());
}

int TForm::FrameBorder() const {
  switch (borderStyle_) {
    case bsNone:
      return 0;
    case bsSizeable:
    case bsSizeToolWin:
      return kSizingBorder;
    default:
      return kFixedBorder;
  }
}

int TForm::CaptionHeight() const {
  if (borderStyle_ == bsNone) return 0;
  const bool tool = borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin ||
                    (exStyle_ & WS_EX_TOOLWINDOW) != 0;
  return tool ? kToolCaptionHeight : kCaptionHeight;
}

int TForm::NonClientWidth() const { return 2 * FrameBorder(); }

int TForm::NonClientHeight() const {
  return 2 * FrameBorder() + CaptionHeight() + (menu_ ? kMenuBarHeight : 0);
}

TFormState TForm::FormState() const {
  TFormState state;
  if (!created_) state.Include(fsCreating);
  if (Visible()) state.Include(fsVisible);
  if (modal_) state.Include(fsModal);
  return state;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == this) control = nullptr;
  if (control == activeControl_) return;
  if (control) {
    if (GetParentForm(*control) != this) {
      throw EInvalidOperation("Control '" + control->Name() + "' is not on this window");
    }
    if (!control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  }
  TWinControl* old = activeControl_;
  // Emptied before the old control's hooks run, so that a non-null value afterwards can only come
  // from a handler that moved the focus itself.
  activeControl_ = nullptr;
  if (old) {
    old->LoseFocus();
    if (activeControl_) return;  // the old control's handler chose where the focus goes
  }
  // Set before GainFocus, so the control's handlers already see it as the active one.
  activeControl_ = control;
  if (control != old) NotifyChange(*this, {TChange::Focus});
  if (control) control->GainFocus();
}

// Unlike SetActiveControl, this reports the change before the old control's hooks run; the
// destructor passes false to skip them.
void TForm::ClearFocus(bool runHooks) {
  TWinControl* old = activeControl_;
  activeControl_ = nullptr;
  if (old) NotifyChange(*this, {TChange::Focus});
  if (old && runHooks) old->LoseFocus();
}

bool TForm::Active() const { return Screen().ActiveForm() == this; }

void TForm::Show() {
  if (!Visible()) {
    ApplyPosition();
    TControl::SetVisible(true);
    if (OnShow) OnShow(this);
    Activate();
  } else if (!Active()) {
    Activate();
  }
}

void TForm::Activate() {
  Screen().FormActivated(this);
  // A control that already holds the focus keeps it; the search for a tab stop is for a window
  // without one.
  if (!activeControl_) {
    if (TWinControl* first = FindFirstTabStop()) SetActiveControl(first);
  }
  if (OnActivate) OnActivate(this);
}

void TForm::ApplyPosition() {
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
    case poMainFormCenter:
    case poOwnerFormCenter:
      // A 320 x 240 window on a 1024 x 768 screen lands at (352, 264).
      SetBounds((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2, Width(), Height());
      break;
    default:
      break;
  }
}

void TForm::Hide() {
  if (!Visible()) return;
  // The base version is named because this class's SetVisible(false) calls Hide, which would
  // recurse while the window is still visible.
  TControl::SetVisible(false);  // drops the focus, with the hooks
  Screen().FormHidden(this);
}

void TForm::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWindowPos position{left, top, width, height};
  // The position goes by reference, so what an override writes into it is what gets applied.
  WMWindowPosChanging(position);
  TWinControl::SetBounds(position.Left, position.Top, position.Width, position.Height);
}

int TForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  // A copy of the shared pointer outlives the window, so the flag can be read after a handler has
  // deleted it.
  const std::shared_ptr<bool> alive = alive_;
  // Set before Show, so a Close from OnShow merely stores mrCancel, which the reset below wipes
  // out.
  modal_ = true;
  try {
    Show();
    if (!*alive) return mrCancel;
    modalResult_ = mrNone;
    if (TUserAgent* agent = Application().UserAgent()) agent->ModalShown(*this);
    if (!*alive) return mrCancel;
    RunModalLoop(alive);
  } catch (...) {
    if (*alive) {
      modal_ = false;
      Hide();
    }
    throw;
  }
  if (!*alive) return mrCancel;
  // Read before Hide, whose focus hooks run handlers that could still change modalResult_.
  const TModalResult result = modalResult_;
  Hide();
  modal_ = false;
  return result;
}

void TForm::RunModalLoop(const std::shared_ptr<bool>& alive) {
  bool unstickTried = false;
  for (int round = 0;; ++round) {
    Application().ProcessMessages();
    if (!*alive) return;
    if (modalResult_ != mrNone) {
      CloseModal();
      // CloseModal puts the result back to mrNone when OnClose answers caNone; the loop then
      // carries on with this same round.
      if (!*alive || modalResult_ != mrNone) return;
    }
    if (round >= kModalRoundLimit) {
      throw EModalWindowLeftOpen(DescribeForm(*this) + " was left open: still open after " +
                                 std::to_string(kModalRoundLimit) + " rounds of its modal loop");
    }
    TUserAgent* agent = Application().UserAgent();
    const bool acted = agent && agent->Act(*this);
    if (!*alive) return;
    // The timer is tried only when the agent did nothing. Progress of either kind clears
    // unstickTried, so the agent may be asked again at the next standstill; two standstills in a
    // row end in the exception.
    if (acted || Application().AdvanceToNextTimer()) {
      unstickTried = false;
    } else if (!unstickTried && agent && agent->Unstick(*this)) {
      unstickTried = true;
    } else {
      throw EModalWindowLeftOpen(DescribeForm(*this) +
                                 " was left open: neither the user agent nor a timer closes it");
    }
    if (!*alive) return;
  }
}

void TForm::CloseModal() {
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) {
    modalResult_ = mrNone;
  } else if (action == caFree) {
    Release();
  }
}

void TForm::Close() {
  if (modal_) {
    // OnClose is not fired here: the modal loop does that through CloseModal when it sees the
    // result, so one close request runs the handler once.
    modalResult_ = mrCancel;
    return;
  }
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caHide) {
    Hide();
  } else if (action == caFree) {
    Release();
  }
}

void TForm::Release() { Application().PostRelease(*this); }

TForm* GetParentForm(const TControl& control) {
  // Parents are reached through non-const pointers; only the start may be const.
  const TControl* top = &control;
  while (top->Parent()) top = top->Parent();
  // The cast gives null when the topmost parent is not a window, as for a control not yet placed
  // on one.
  return const_cast<TForm*>(dynamic_cast<const TForm*>(top));
}

// The count is read afresh each time, since a destructor takes its window off the list and may
// free other windows it owns.
void DestroyAllForms() {
  while (Screen().FormCount() > 0) delete Screen().Forms(Screen().FormCount() - 1);
}

std::string DescribeForm(const TForm& form) {
  return form.ClassName() + " \"" + form.Caption() + "\"";
}

}  // namespace vexa::widgets
