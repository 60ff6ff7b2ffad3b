/*
 * Holds a control's place in the parent tree and its basic state, and reports changes to the
 * change observers. A setter typically returns early when nothing differs, stores the value, calls
 * NotifyChange and then runs its hook, if it has one. Moving, hiding or disabling a control first
 * takes the focus away from it and from whatever lies inside it.
 */
#include "platform/widgets/Control.h"

#include <algorithm>

#include "platform/widgets/Changes.h"
#include "platform/widgets/Errors.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() { DetachFromParent(); }

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // A loop in the parent chain would keep ContainsControl climbing forever. A null parent passes,
  // since nothing contains it.
  if (ContainsControl(parent)) throw EInvalidOperation("A control cannot be placed inside itself");
  // Runs while the control still has its old parent, because the form holding the focus is looked
  // up from the control.
  DropFocusWithin(true);
  DetachFromParent();
  if (parent) parent->InsertControl(this);
  NotifyChange(*this, {TChange::Parent});
}

void TControl::DetachFromParent() {
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect before = BoundsRect();
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Compared after clamping, so asking for width -5 on a control of width 0 reports nothing.
  if (BoundsRect() != before) NotifyChange(*this, {TChange::Bounds});
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  // The focus goes before the flag changes, so the exit hooks still find the control visible.
  if (!visible) DropFocusWithin(true);
  visible_ = visible;
  NotifyChange(*this, {TChange::Visible});
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (!enabled) DropFocusWithin(true);
  enabled_ = enabled;
  NotifyChange(*this, {TChange::Enabled});
}

void TControl::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  NotifyChange(*this, {TChange::Text});
  TextChanged();
}

void TControl::SetFont(const TFont& font) {
  if (font == font_) return;
  font_ = font;
  NotifyChange(*this, {TChange::Font});
  FontChanged();
}

// The cast holds because SetPopupMenu, which takes a TPopupMenu, is the only place that stores a
// menu here.
TPopupMenu* TControl::PopupMenu() const { return static_cast<TPopupMenu*>(popupMenu_); }

void TControl::SetPopupMenu(TPopupMenu* menu) {
  popupMenu_ = menu;
  if (menu) FreeNotification(menu);
}

bool TControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->parent_) {
    if (c == this) return true;
  }
  return false;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::UserClick() { Click(); }

// Observers are told as in SetText, but TextChanged does not run.
void TControl::StoreText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  NotifyChange(*this, {TChange::Text});
}

void TControl::Repaint() {
  ++repaintCount_;
  NotifyChange(*this, {TChange::Repaint});
}

void TControl::DropFocusWithin(bool runHooks) {
  TForm* form = GetParentForm(*this);
  if (!form) return;
  const TWinControl* focused = form->ActiveControl();
  if (focused && ContainsControl(focused)) form->ClearFocus(runHooks);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // By now just the TComponent part of the menu is left, so its address is compared and nothing is
  // called on it.
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

}  // namespace vexa::widgets
