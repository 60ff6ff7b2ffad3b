/*
 * Keeps the selected index and the text in step, whichever of them changes. Keys reach the box
 * through DefaultKeyHandling and DefaultKeyDown: edits go through field_ to ApplyTyped, arrow
 * steps go to UserSelect, and both end in Change. SetItemIndex, SetText and ItemsChanged never
 * call Change, but change observers still hear of every real difference through SetIndexField and
 * StoreText.
 */
#include "platform/widgets/ComboBox.h"

#include "platform/widgets/Changes.h"
#include "platform/widgets/ListNavigation.h"

namespace vexa::widgets {

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  items_.SetChangeHook([this](TStringsChange change, int index) { ItemsChanged(change, index); });
  field_.SetOnSelectionChange([this] { NotifyChange(*this, {TChange::Selection}); });
}

void TComboBox::SetIndexField(int index) {
  if (index == itemIndex_) return;
  itemIndex_ = index;
  NotifyChange(*this, {TChange::ItemIndex});
}

void TComboBox::SetItemIndex(int index) {
  SetIndexField((index >= 0 && index < items_.Count()) ? index : -1);
  // Runs even when the index stays the same, so picking the current item again replaces text typed
  // over it.
  StoreText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
  field_.Reset();
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  // Selecting the current index again drops free text: the item's text takes its place, or an
  // empty one at -1.
  if (!Editable()) SetItemIndex(itemIndex_);
}

void TComboBox::SetText(std::string_view text) {
  const int match = items_.IndexOf(text);
  if (!Editable()) {
    SetItemIndex(match);
    return;
  }
  SetIndexField(match);
  StoreText(std::string(text));
  field_.Reset();
}

void TComboBox::UserSelect(int index) {
  CheckListIndex(index, items_.Count());
  SetItemIndex(index);
  Click();
  Change();
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TComboBox::DefaultKeyHandling(char16_t key) {
  if (!Editable()) return;
  if (std::optional<std::string> typed = field_.Type(Text(), key)) {
    ApplyTyped(std::move(*typed));
  } else {
    field_.FlushSelectionNote();  // Ctrl+A selected all, or the ends were clamped to the text
  }
}

void TComboBox::DefaultKeyDown(TKey key, TShiftState shift) {
  // Alt with an arrow opens the list instead.
  if ((key == VK_UP || key == VK_DOWN) && !shift.Contains(ssAlt)) {
    const std::optional<int> to = NavigatedIndex(key, itemIndex_, items_.Count(), 1);
    // A step that stays on the same item fires no events.
    if (to && *to != itemIndex_) UserSelect(*to);
    return;
  }
  if (!Editable()) return;
  if (key != VK_DELETE) {
    field_.MoveCaret(Text(), key, shift);
    return;
  }
  if (std::optional<std::string> deleted = field_.DeleteForward(Text())) ApplyTyped(std::move(*deleted));
}

void TComboBox::ApplyTyped(std::string text) {
  const bool changed = text != Text();
  if (changed) {
    // Index and text are both stored before Change, so an OnChange handler sees them agree.
    SetIndexField(items_.IndexOf(text));
    StoreText(std::move(text));
  }
  field_.FlushSelectionNote();
  if (changed) Change();
}

void TComboBox::ItemsChanged(TStringsChange change, int index) {
  NotifyChange(*this, {TChange::Items, change, index});
  // Works on a copy so that SetIndexField can still compare with the old index and report a move.
  // Deleting item 0 while item 2 is selected gives 1.
  int selection = itemIndex_;
  FollowChange(selection, change, index);
  SetIndexField(selection);
  if (!Editable()) StoreText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
}

}  // namespace vexa::widgets
