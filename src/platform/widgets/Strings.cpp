/*
 * Holds a list of texts in a vector and reports each change to one optional hook. The index checks
 * run before anything is touched, so a rejected call neither changes the list nor calls the hook.
 * The hook runs after the vector is updated and so sees the new contents. Bulk assignment is built
 * from Clear and Add, and FollowChange lets a selection index be adjusted from the same change
 * reports.
 */
#include "platform/widgets/Strings.h"

#include "platform/text/Ascii.h"
#include "platform/widgets/Errors.h"

namespace vexa::widgets {

bool SameText(std::string_view a, std::string_view b) { return text::EqualsIgnoringAsciiCase(a, b); }

std::string ListIndexError(int index) {
  return "List index out of bounds (" + std::to_string(index) + ")";
}

void CheckListIndex(int index, int count) {
  if (index < 0 || index >= count) throw EListError(ListIndexError(index));
}

int TStrings::Add(std::string_view text) {
  items_.emplace_back(text);
  const int index = Count() - 1;
  Changed(TStringsChange::Inserted, index);
  return index;
}

void TStrings::Insert(int index, std::string_view text) {
  // Count() + 1 admits the position just past the last item: with 3 items, 0 to 3 are accepted and
  // 3 appends.
  CheckListIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, std::string(text));
  Changed(TStringsChange::Inserted, index);
}

void TStrings::Delete(int index) {
  CheckListIndex(index, Count());
  items_.erase(items_.begin() + index);
  Changed(TStringsChange::Deleted, index);
}

void TStrings::Clear() {
  items_.clear();
  Changed(TStringsChange::Cleared, -1);
}

const std::string& TStrings::Strings(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void TStrings::SetStrings(int index, std::string_view text) {
  CheckListIndex(index, Count());
  items_[static_cast<std::size_t>(index)] = std::string(text);
  Changed(TStringsChange::Replaced, index);
}

int TStrings::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameText(items_[static_cast<std::size_t>(i)], text)) return i;
  }
  return -1;
}

void TStrings::Assign(const TStrings& other) {
  if (&other == this) return;
  // Two lists never share a vector, but the self-check above still matters: it spares the hook a
  // clear and a refill.
  Assign(other.items_);
}

void TStrings::Assign(const std::vector<std::string>& items) {
  const std::vector<std::string> copy = items;  // `items` may be this list's own
  Clear();
  for (const std::string& item : copy) Add(item);
}

void TStrings::Changed(TStringsChange change, int index) {
  if (hook_) hook_(change, index);
}

void FollowChange(int& selection, TStringsChange change, int index) {
  switch (change) {
    case TStringsChange::Inserted:
      // An insertion at the selected index pushes that item down too: selection 2 becomes 3 after
      // an insertion at 2. An empty selection (-1) stays as it is.
      if (selection >= index && selection >= 0) ++selection;
      break;
    case TStringsChange::Deleted:
      if (selection == index) {
        selection = -1;
      } else if (selection > index) {
        --selection;
      }
      break;
    case TStringsChange::Cleared:
      selection = -1;
      break;
    case TStringsChange::Replaced:
      break;
  }
}

}  // namespace vexa::widgets
