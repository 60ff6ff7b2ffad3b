/*
 * Push buttons pass their modal result to the window before the click event, and speed buttons
 * keep their group's pressed state by walking the parent's controls.
 */
#include "platform/widgets/Buttons.h"

#include "platform/widgets/Form.h"

namespace vexa::widgets {

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::Click() {
  if (modalResult_ != mrNone) {
    if (TForm* form = GetParentForm(*this)) form->SetModalResult(modalResult_);
  }
  TWinControl::Click();
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 23, 22); }

void TSpeedButton::SetGroupIndex(int groupIndex) {
  groupIndex_ = groupIndex;
  if (groupIndex_ == 0) down_ = false;
}

void TSpeedButton::SetDown(bool down) {
  if (groupIndex_ == 0) down = false;
  if (down == down_) return;
  if (!down && !allowAllUp_) return;
  down_ = down;
  if (!down_ || !Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    // Cleared directly, as SetDown(false) would refuse when that button does not allow all up.
    if (other && other != this && other->groupIndex_ == groupIndex_) other->down_ = false;
  }
}

void TSpeedButton::UserClick() {
  // Without allowAllUp_ this always asks for down, so clicking a pressed button leaves it pressed.
  if (groupIndex_ != 0) SetDown(!down_ || !allowAllUp_);
  Click();
}

}  // namespace vexa::widgets
