// TForm: a top-level window. It carries its designed controls as owned components,
// keeps the keyboard focus (ActiveControl), and is shown modelessly (Show) or modally
// (ShowModal, which runs the modal loop described below) and closed as the platform does.
//
// Creating a window class. A window class derives from TForm, declares its names with
// VEXA_CLASS, builds its designed controls in its constructor and ends that constructor
// with DoCreate(), which fires OnCreate, so the creation handler always finds the controls:
//
//   class TDialogFm : public TForm {
//     VEXA_CLASS(TDialogFm, TForm)
//    public:
//     explicit TDialogFm(TComponent* owner) : TForm(owner) {
//       Button1 = new TButton(this);   // owned by the window, freed with it
//       Button1->SetParent(this);
//       OnCreate = BindEvent(this, &TDialogFm::FormCreate);
//       DoCreate();
//     }
//     ...
//
// Only the most derived class calls DoCreate (later calls do nothing), so a window class
// meant to be derived from leaves it to its subclasses.
//
// Frame: Width and Height are the outer size, ClientWidth and ClientHeight the inner one.
// The frame is that of classic Windows: a border of 3 pixels per side (4 for the sizeable
// styles, 0 for bsNone) and a caption bar of 19 pixels (15 for the tool-window styles and
// with WS_EX_TOOLWINDOW in ExStyle, 0 for bsNone), and a menu bar of 19 pixels under the
// caption while the window has a main menu. Changing the border style, ExStyle or the
// menu keeps the client size and changes the outer size.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/Types.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TMainMenu;

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
// Where the window goes when it is shown. All the centred kinds centre it on the screen
// (Screen().Width(), Height()) each time it is shown; the others leave it where it is.
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
  poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStateItem { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateItem>;

// The extended window style of a tool window: small caption, no task-bar button.
constexpr int WS_EX_TOOLWINDOW = 0x80;

// A window's new bounds on their way in; WMWindowPosChanging may adjust them.
struct TWindowPos {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

class TForm : public TWinControl {
  VEXA_CLASS(TForm, TCustomForm)

 public:
  // A hidden window of 320 x 240 pixels, registered in the screen's list of forms.
  // Defaults: sizeable border with all title-bar icons, normal style, designed position,
  // Tahoma 8, key preview off.
  explicit TForm(TComponent* owner);
  // Fires OnDestroy (the derived class's members are already gone by then; an exception
  // from the handler cannot leave a destructor and is dropped), then frees the owned
  // components and leaves the screen's list.
  ~TForm() override;

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style) { formStyle_ = style; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  int ExStyle() const { return exStyle_; }
  void SetExStyle(int exStyle);
  // The main menu shown in the window's menu bar, or null; cleared when the menu is
  // destroyed. Setting it tells the observers that the window is drawn again
  // (TChange::Repaint), as Repaint() does after a program changed the menu's entries.
  TMainMenu* Menu() const;
  void SetMenu(TMainMenu* menu);
  // Whether the window sees typed characters before its focused control does.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }

  TModalResult ModalResult() const { return modalResult_; }
  // A non-zero result ends the modal loop of a modal window; for a modeless one it is
  // only stored.
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool IsModal() const { return modal_; }
  TFormState FormState() const;

  // The control holding the keyboard focus, or null.
  TWinControl* ActiveControl() const { return activeControl_; }
  // Moves the focus: the old control loses it first (its kill-focus hook, then OnExit),
  // then the new one gains it (OnEnter). If a handler of the old control moves the focus
  // itself, its choice stands. Null (or the window itself) leaves no control focused.
  // Throws EInvalidOperation for a control of another window or one that cannot focus.
  void SetActiveControl(TWinControl* control);

  // Whether this is the screen's active window.
  bool Active() const;

  // Shows the window modelessly. A hidden window is centred when its Position asks for
  // it, becomes visible (OnShow) and active: its first tab stop takes the focus when no
  // control has it, then OnActivate runs. A visible window that is not the active one is
  // only activated again; showing the active window does nothing. Closing another window
  // does not reactivate this one, so OnActivate runs only through Show and ShowModal.
  void Show();
  // Shows the window modally and returns its modal result. Throws EInvalidOperation for a
  // visible window. After the window is shown and activated the modal result is set to 0
  // (so a close requested during OnShow or OnActivate is lost unless requested again, as
  // by a repeating timer); then, until the window closes:
  //   1. Application().ProcessMessages();
  //   2. a non-zero ModalResult runs OnClose with caHide: caNone keeps the window open
  //      (the result goes back to 0), caFree also releases it; otherwise the window is
  //      hidden and ShowModal returns the result;
  //   3. the user agent acts on the window (TUserAgent::Act);
  //   4. if it did nothing, the clock advances to the next enabled timer and fires it;
  //   5. if there is none, the agent is asked once to unstick the window; if that does
  //      not help either, EModalWindowLeftOpen is thrown. So is it after 100000 rounds.
  // Any enabled timer counts in step 4, also one of another window: a repeating timer
  // that never closes this window keeps the loop going until the round limit.
  // An exception leaving the loop hides the window and passes on. A window destroyed
  // while its loop runs ends the loop with mrCancel.
  int ShowModal();
  // A modal window: ModalResult becomes mrCancel (the modal loop closes it). A modeless
  // one: OnClose with caHide, which the handler may change; then caHide hides the window,
  // caFree releases it, caNone and caMinimize leave it open.
  void Close();
  // Makes the window invisible; its focused control loses the focus (hooks and OnExit).
  void Hide();
  // Destroys the window at the next Application().ProcessMessages(), or after its modal
  // loop has ended if it is showing modally. Deleting it earlier cancels the release.
  void Release();

  // Show() or Hide().
  void SetVisible(bool visible) override;
  // Passes the new bounds through WMWindowPosChanging first, as every move of a window does.
  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TCloseEvent OnClose;
  TNotifyEvent OnDestroy;

 protected:
  // Fires OnCreate once; the most derived constructor calls it last.
  void DoCreate();
  // Sees (and may change) every new position and size of the window before it applies.
  virtual void WMWindowPosChanging(TWindowPos&) {}
  int NonClientWidth() const override;
  int NonClientHeight() const override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TControl;
  void ClearFocus(bool runHooks);
  void Activate();
  void ApplyPosition();
  void CloseModal();
  void RunModalLoop(const std::shared_ptr<bool>& alive);
  int FrameBorder() const;
  int CaptionHeight() const;
  void ChangeFrame(const std::function<void()>& change);

  TBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  int exStyle_ = 0;
  TComponent* menu_ = nullptr;  // kept as a component: compared when it is destroyed
  bool keyPreview_ = false;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool created_ = false;
  TWinControl* activeControl_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The window that `control` lies on (following parents), the control itself when it is a
// window; null when it is on none.
TForm* GetParentForm(const TControl& control);

// Destroys every window that still exists, the most recently created first (the library's
// unload frees its floating windows with it; tests call it between cases). Only for
// windows created with new.
void DestroyAllForms();

// "ClassName "Caption"", how messages name a window.
std::string DescribeForm(const TForm& form);

}  // namespace vexa::widgets
