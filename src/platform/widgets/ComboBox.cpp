#include "platform/widgets/ComboBox.h"

namespace vexa::widgets {

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  items_.SetChangeHook([this](TStringsChange change, int index) { ItemsChanged(change, index); });
}

void TComboBox::SetItemIndex(int index) {
  itemIndex_ = (index >= 0 && index < items_.Count()) ? index : -1;
  StoreText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
  field_.Reset();
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  if (!Editable()) SetItemIndex(itemIndex_);
}

void TComboBox::SetText(std::string_view text) {
  const int match = items_.IndexOf(text);
  if (!Editable()) {
    SetItemIndex(match);
    return;
  }
  itemIndex_ = match;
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
  std::optional<std::string> typed = field_.Type(Text(), key);
  if (!typed || *typed == Text()) return;
  itemIndex_ = items_.IndexOf(*typed);
  StoreText(std::move(*typed));
  Change();
}

void TComboBox::ItemsChanged(TStringsChange change, int index) {
  FollowChange(itemIndex_, change, index);
  if (!Editable()) StoreText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
}

}  // namespace vexa::widgets
