// TStrings: the list of texts behind combo boxes, list boxes, check lists and list-item
// sub-items, and the platform's case-insensitive name comparison.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::widgets {

// Whether two texts are equal when ASCII letters are compared without regard to case
// (the platform's comparison of component names and list entries).
bool SameText(std::string_view a, std::string_view b);

// The message of an out-of-range list index: "List index out of bounds (5)".
std::string ListIndexError(int index);
// Throws EListError with that message unless 0 <= index < count.
void CheckListIndex(int index, int count);

// What changed in a TStrings; `index` is the item concerned (unused for a clear).
enum class TStringsChange { Inserted, Deleted, Replaced, Cleared };

class TStrings {
 public:
  TStrings() = default;
  // Lists are not copied (a control's list carries its control's hook); use Assign.
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Appends; returns the new item's index.
  int Add(std::string_view text);
  // Inserts before `index` (0..Count); throws EListError outside that range.
  void Insert(int index, std::string_view text);
  // Throws EListError when the index is out of range.
  void Delete(int index);
  void Clear();
  // Item access; throws EListError when the index is out of range.
  const std::string& operator[](int index) const { return Strings(index); }
  const std::string& Strings(int index) const;
  void SetStrings(int index, std::string_view text);
  // Index of the first item equal to `text` without regard to ASCII case, or -1.
  int IndexOf(std::string_view text) const;
  // All items, in order.
  const std::vector<std::string>& All() const { return items_; }
  // Replaces all items by those of `other` (one Cleared change, then one Inserted each).
  void Assign(const TStrings& other);
  void Assign(const std::vector<std::string>& items);

  // For the control that owns the list: called after every change.
  void SetChangeHook(std::function<void(TStringsChange change, int index)> hook) {
    hook_ = std::move(hook);
  }

 private:
  void Changed(TStringsChange change, int index);

  std::vector<std::string> items_;
  std::function<void(TStringsChange, int)> hook_;
};

// Keeps a single selection `index` on the same item when a list changes: an insertion
// before it moves it down, a deletion before it moves it up, deleting the selected item
// or clearing the list leaves no selection (-1).
void FollowChange(int& selection, TStringsChange change, int index);

}  // namespace vexa::widgets
