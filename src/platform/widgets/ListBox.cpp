/*
 * Keeps the selection, and in a check list the state of each item, in step with the items. Changes
 * to items_ come through the hook set in the constructor to the virtual ItemsChanged, where the
 * check list updates states_ before the base class tells observers and moves the selection.
 * Setters only notify observers; the User methods and key handlers also fire the user's events.
 */
#include "platform/widgets/ListBox.h"

#include "platform/widgets/Changes.h"
#include "platform/widgets/ListNavigation.h"
#include "platform/widgets/TextMetrics.h"

namespace vexa::widgets {

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  // The hook keeps `this`, so the list box must stay at its address while items_ can change.
  items_.SetChangeHook([this](TStringsChange change, int index) { ItemsChanged(change, index); });
}

void TListBox::SetItemIndex(int index) {
  const int selection = (index >= 0 && index < items_.Count()) ? index : -1;
  if (selection == itemIndex_) return;
  itemIndex_ = selection;
  NotifyChange(*this, {TChange::ItemIndex});
}

void TListBox::UserSelect(int index) {
  CheckListIndex(index, items_.Count());
  SetItemIndex(index);
  Click();
}

int TListBox::ItemHeight() const { return TextMetrics().LineHeight(Font()); }

void TListBox::DefaultKeyDown(TKey key, TShiftState) {
  const std::optional<int> to = NavigatedIndex(key, itemIndex_, items_.Count(), PageRows(Height(), 0, ItemHeight()));
  // Down on the last item stays put and fires no OnClick, whereas UserSelect clicks even on the
  // row already selected.
  if (!to || *to == itemIndex_) return;
  SetItemIndex(*to);
  Click();
}

void TListBox::ItemsChanged(TStringsChange change, int index) {
  NotifyChange(*this, {TChange::Items, change, index});
  // The new position is worked out in a copy, so that SetItemIndex still sees a difference and
  // notifies. Inserting an item at 0 while item 2 is selected makes it 3.
  int selection = itemIndex_;
  FollowChange(selection, change, index);
  SetItemIndex(selection);
}

bool TCheckListBox::Checked(int index) const { return State(index).Checked; }

void TCheckListBox::SetChecked(int index, bool checked) {
  TItemState& state = State(index);
  if (state.Checked == checked) return;
  state.Checked = checked;
  NotifyChange(*this, {TChange::Checked, TStringsChange::Replaced, index});
}

bool TCheckListBox::ItemEnabled(int index) const { return State(index).Enabled; }

void TCheckListBox::SetItemEnabled(int index, bool enabled) {
  TItemState& state = State(index);
  if (state.Enabled == enabled) return;
  state.Enabled = enabled;
  NotifyChange(*this, {TChange::Enabled, TStringsChange::Replaced, index});
}

void TCheckListBox::UserToggle(int index) {
  TItemState& state = State(index);
  if (!state.Enabled) return;
  state.Checked = !state.Checked;
  // Observers hear of the new check before OnClickCheck runs, so a handler finds them up to date.
  NotifyChange(*this, {TChange::Checked, TStringsChange::Replaced, index});
  if (OnClickCheck) OnClickCheck(this);
}

void TCheckListBox::DefaultKeyHandling(char16_t key) {
  // With nothing selected the index is -1, for which UserToggle would throw, so Space is ignored.
  if (key == u' ' && ItemIndex() >= 0) UserToggle(ItemIndex());
}

void TCheckListBox::ItemsChanged(TStringsChange change, int index) {
  // The states follow first: an observer told of a new item reads its check.
  switch (change) {
    case TStringsChange::Inserted:
      states_.insert(states_.begin() + index, TItemState{});
      break;
    case TStringsChange::Deleted:
      states_.erase(states_.begin() + index);
      break;
    case TStringsChange::Cleared:
      states_.clear();
      break;
    // An item whose text is replaced keeps its check and its enabled state.
    case TStringsChange::Replaced:
      break;
  }
  TListBox::ItemsChanged(change, index);
}

TCheckListBox::TItemState& TCheckListBox::State(int index) {
  CheckListIndex(index, static_cast<int>(states_.size()));
  return states_[static_cast<std::size_t>(index)];
}

const TCheckListBox::TItemState& TCheckListBox::State(int index) const {
  CheckListIndex(index, static_cast<int>(states_.size()));
  return states_[static_cast<std::size_t>(index)];
}

}  // namespace vexa::widgets
