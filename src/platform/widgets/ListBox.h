// TListBox, and TCheckListBox, a list box with a check box per item. Selections, checks
// and items set by program fire nothing; the user's selection fires OnClick, the user's
// check click fires OnClickCheck. The navigation keys move the selection as a click does
// (see ListNavigation.h), firing OnClick when it moves; Space toggles a check list's
// selected item as a click on its check box does.
#pragma once

#include <vector>

#include "platform/widgets/Strings.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TListBox : public TWinControl {
  VEXA_CLASS(TListBox, TCustomListBox)

 public:
  // 121 x 97 pixels, tab stop on, no items.
  explicit TListBox(TComponent* owner);

  // The items; the selection stays on the same item when they change (FollowChange).
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // The selected item, -1 for none; an index out of range selects none.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // Distance between tab stops in the items' text, in dialog units; 0 is the default.
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int tabWidth) { tabWidth_ = tabWidth; }
  // Height of one item: a line of the list's font (13 pixels for Tahoma 8).
  int ItemHeight() const;

  // The user clicked item `index`: ItemIndex, then Click(). Throws EListError when the
  // index is out of range.
  void UserSelect(int index);
  bool TakesFocusOnClick() const override { return true; }

 protected:
  // Runs after every change of the items.
  virtual void ItemsChanged(TStringsChange change, int index);
  void DefaultKeyDown(TKey key, TShiftState shift) override;

 private:
  TStrings items_;
  int itemIndex_ = -1;
  int tabWidth_ = 0;
};

class TCheckListBox : public TListBox {
  VEXA_CLASS(TCheckListBox, TCustomListBox)

 public:
  explicit TCheckListBox(TComponent* owner) : TListBox(owner) {}

  // Per-item state, following its item when the items change; new items are unchecked
  // and enabled. All throw EListError when the index is out of range.
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool enabled);

  // The user clicked the check box of item `index`: an enabled item toggles, then
  // OnClickCheck; a disabled item does nothing. Throws EListError when out of range.
  void UserToggle(int index);

  TNotifyEvent OnClickCheck;

 protected:
  void ItemsChanged(TStringsChange change, int index) override;
  void DefaultKeyHandling(char16_t key) override;

 private:
  struct TItemState {
    bool Checked = false;
    bool Enabled = true;
  };
  TItemState& State(int index);
  const TItemState& State(int index) const;

  std::vector<TItemState> states_;
};

}  // namespace vexa::widgets
