/*
 * User clicks and program changes both go through SetState or SetChecked, which ignore an
 * unchanged value, store the new one, notify observers and then call Click.
 */
#include "platform/widgets/CheckBoxes.h"

#include "platform/widgets/Changes.h"

namespace vexa::widgets {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 97, 17);
  SetTabStop(true);
}

void TCheckBox::SetState(TCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  NotifyChange(*this, {TChange::Checked});
  Click();
}

// SetState already calls Click, so calling it here as well would fire the event twice.
void TCheckBox::UserClick() {
  switch (state_) {
    case cbUnchecked:
      SetState(cbChecked);
      break;
    case cbChecked:
      SetState(allowGrayed_ ? cbGrayed : cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbUnchecked);
      break;
  }
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  NotifyChange(*this, {TChange::Checked});
  if (!checked_) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
      if (!sibling || sibling == this || !sibling->checked_) continue;
      sibling->checked_ = false;
      NotifyChange(*sibling, {TChange::Checked});
    }
  }
  // Comes last, so the click handler finds the siblings already unchecked.
  Click();
}

}  // namespace vexa::widgets
