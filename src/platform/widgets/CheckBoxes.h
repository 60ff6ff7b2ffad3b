// Check boxes and radio buttons. Both fire OnClick when their checked state changes,
// whether the user or the program changed it, as the platform does.
#pragma once

#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
  VEXA_CLASS(TCheckBox, TCustomCheckBox)

 public:
  // 97 x 17 pixels, tab stop on, unchecked.
  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  // A change of state fires OnClick.
  void SetState(TCheckBoxState state);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool allowGrayed) { allowGrayed_ = allowGrayed; }

  // The user's click toggles: unchecked -> checked -> grayed (only with AllowGrayed) ->
  // unchecked; the change fires OnClick once.
  void UserClick() override;
  bool TakesFocusOnClick() const override { return true; }

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
};

class TRadioButton : public TWinControl {
  VEXA_CLASS(TRadioButton, TButtonControl)

 public:
  // 113 x 17 pixels, unchecked.
  explicit TRadioButton(TComponent* owner);

  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent (without events on
  // them) and fires OnClick; unchecking fires nothing; no change fires nothing.
  void SetChecked(bool checked);

  // The user's click checks the button.
  void UserClick() override { SetChecked(true); }
  bool TakesFocusOnClick() const override { return true; }

 private:
  bool checked_ = false;
};

}  // namespace vexa::widgets
