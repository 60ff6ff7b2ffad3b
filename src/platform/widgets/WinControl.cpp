/*
 * Keeps a parent's children in two lists, one of every child in insertion order and one of just
 * the window controls in tab order, and routes focus and keys for them. Joining and leaving update
 * both lists and the child's parent link before the hook runs, so a hook sees the finished state.
 * Focus is not stored here: the methods look up the parent form and ask or tell it which control
 * is active.
 */
#include "platform/widgets/WinControl.h"

#include <algorithm>

#include "platform/widgets/Errors.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Strings.h"

namespace vexa::widgets {

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  DropFocusWithin(false);
  DestroyComponents();
  // The links are cleared directly rather than through RemoveControl, which would erase from the
  // list being walked and run the ControlRemoved hook.
  for (TControl* child : controls_) child->parent_ = nullptr;
  controls_.clear();
  tabList_.clear();
  DetachFromParent();
}

TControl* TWinControl::Controls(int index) const {
  CheckListIndex(index, ControlCount());
  return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (TWinControl* win = control->AsWinControl()) tabList_.push_back(win);
  control->parent_ = this;
  ControlInserted(control);
}

void TWinControl::RemoveControl(TControl* control) {
  std::erase(controls_, control);
  if (TWinControl* win = control->AsWinControl()) std::erase(tabList_, win);
  control->parent_ = nullptr;
  ControlRemoved(control);
}

int TWinControl::TabOrder() const {
  const TWinControl* parent = Parent();
  if (!parent) return -1;
  const auto& list = parent->tabList_;
  const auto found = std::find(list.begin(), list.end(), this);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  TWinControl* parent = Parent();
  if (!parent) return;
  auto& list = parent->tabList_;
  std::erase(list, this);
  // The control is already out of the list, so its size is the last valid position: in A, B, C,
  // moving A to 5 leaves B, C, clamps to 2 and gives B, C, A.
  const int position = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + position, this);
}

bool TWinControl::CanFocus() const {
  const TForm* form = GetParentForm(*this);
  if (!form || form == this) return false;
  for (const TControl* c = this; c != form; c = c->Parent()) {
    if (!c->Visible() || !c->IsShownByParent() || !c->Enabled()) return false;
  }
  return form->Enabled();
}

void TWinControl::SetFocus() {
  TForm* form = GetParentForm(*this);
  if (!form) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  form->SetActiveControl(form == this ? nullptr : this);
}

bool TWinControl::Focused() const {
  const TForm* form = GetParentForm(*this);
  return form && form->ActiveControl() == this;
}

TWinControl* TWinControl::FindFirstTabStop() const {
  for (TWinControl* child : tabList_) {
    if (child->TabStop() && child->CanFocus()) return child;
    // Descends even into a child that cannot take the focus; CanFocus checks every parent, so
    // nothing inside a hidden or disabled container is returned.
    if (TWinControl* inner = child->FindFirstTabStop()) return inner;
  }
  return nullptr;
}

void TWinControl::KeyPress(char16_t& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::HandleCharacter(char16_t key) {
  TForm* form = GetParentForm(*this);
  if (form && form != this && form->KeyPreview()) {
    form->KeyPress(key);
    // The key is passed by reference, so a character replaced by the form is what this control
    // receives, and 0 ends the handling.
    if (key == 0) return;
  }
  KeyPress(key);
  if (key == 0) return;
  DefaultKeyHandling(key);
}

void TWinControl::KeyDown(TKey& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::HandleKeyDown(TKey key, TShiftState shift) {
  TForm* form = GetParentForm(*this);
  if (form && form != this && form->KeyPreview()) {
    form->KeyDown(key, shift);
    if (key == 0) return;
  }
  KeyDown(key, shift);
  if (key == 0) return;
  DefaultKeyDown(key, shift);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::GainFocus() { DoEnter(); }

void TWinControl::LoseFocus() {
  WMKillFocus();
  DoExit();
}

}  // namespace vexa::widgets
