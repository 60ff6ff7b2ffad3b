// TWinControl: a control that holds child controls and can take the keyboard focus.
// The focus itself lives in the window (TForm::ActiveControl); typed characters reach the
// focused control through HandleCharacter.
#pragma once

#include <vector>

#include "platform/widgets/Control.h"
#include "platform/widgets/Keys.h"

namespace vexa::widgets {

class TForm;

class TWinControl : public TControl {
  VEXA_CLASS(TWinControl, TControl)

 public:
  explicit TWinControl(TComponent* owner);
  // Frees the owned components, then lets go of the remaining children (they are not
  // owned, so they are not freed; they are left without a parent).
  ~TWinControl() override;

  // Child controls in the order they were given this parent.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Throws EListError when the index is out of range.
  TControl* Controls(int index) const;

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  // Position among the parent's window controls in tab order (insertion order unless
  // changed), -1 without a parent.
  int TabOrder() const;
  // Moves the control to that position in its parent's tab order (clamped to the range);
  // ignored without a parent.
  void SetTabOrder(int order);

  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width) { bevelWidth_ = width; }

  // Whether the control can take the focus: it has a window, and it and every parent up to
  // that window are visible, shown by their parents and enabled, and the window is enabled.
  // The window itself need not be shown, so tests may type into windows they never show.
  bool CanFocus() const;
  // Makes this control the window's focused control (see TForm::SetActiveControl);
  // throws EInvalidOperation without a window or when the control cannot take the focus.
  void SetFocus();
  bool Focused() const;
  // Whether a user's click on the control focuses it first (buttons, check boxes, edits,
  // lists); panels, group boxes and pages do not.
  virtual bool TakesFocusOnClick() const { return false; }
  // The first control, in tab order through nested containers, with TabStop on that can
  // take the focus; null when there is none.
  TWinControl* FindFirstTabStop() const;

  // Fires OnKeyPress; controls override it to filter characters (set key to 0 to swallow).
  virtual void KeyPress(char16_t& key);
  // A typed character arriving at this control: the window sees it first when its
  // KeyPreview is on, then this control's KeyPress, then, unless one of them set it to 0,
  // the control's own handling (an edit inserts it). Character 27 does nothing by itself.
  void HandleCharacter(char16_t key);
  // Fires OnKeyDown; set key to 0 to keep the control from handling it.
  virtual void KeyDown(TKey& key, TShiftState shift);
  // A key-down arriving at this control, in the same order as a character: the window
  // first when its KeyPreview is on, then this control's KeyDown, then, unless one of
  // them set the key to 0, the control's own handling (an edit moves its caret).
  void HandleKeyDown(TKey key, TShiftState shift);

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;

 protected:
  // The control's own handling of a typed character that nobody swallowed.
  virtual void DefaultKeyHandling(char16_t) {}
  // The control's own handling of a key-down that nobody swallowed.
  virtual void DefaultKeyDown(TKey, TShiftState) {}
  // Fire OnEnter / OnExit.
  virtual void DoEnter();
  virtual void DoExit();
  // Runs when the control loses the focus, after the platform's own handling and before
  // OnExit (the numeric edit re-renders its value here).
  virtual void WMKillFocus() {}
  // Run after a child joined or left this control.
  virtual void ControlInserted(TControl*) {}
  virtual void ControlRemoved(TControl*) {}
  TWinControl* AsWinControl() override { return this; }

 private:
  friend class TControl;
  friend class TForm;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void GainFocus();
  void LoseFocus();

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  int bevelWidth_ = 1;
};

}  // namespace vexa::widgets
