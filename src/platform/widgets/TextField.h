// TTextField: the caret, the selection and the typing and editing rules of a single-line
// text field, shared by edits and the edit part of combo boxes. Positions count UTF-16
// code units, as the platform's do; the text itself stays UTF-8 in the control.
//
// The selection runs from an anchor to the caret (the end that Shift+arrow moves);
// SelStart and SelLength describe it whichever way round it lies. The caret never stops
// between the two halves of a surrogate pair when it moves by keys.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/Keys.h"

namespace vexa::widgets {

class TTextField {
 public:
  int SelStart() const { return std::min(anchor_, caret_); }
  int SelLength() const { return anchor_ > caret_ ? anchor_ - caret_ : caret_ - anchor_; }
  int Caret() const { return caret_; }
  int Anchor() const { return anchor_; }
  // Selects `length` units from `start` (caret at the end), both clamped to `text`.
  void Select(const std::string& text, int start, int length);
  // Selects from `anchor` to `caret`, both clamped to `text`; either may come first.
  void SelectRange(const std::string& text, int anchor, int caret);
  void SelectAll(const std::string& text);
  // Selects the word around `position`: the run of characters that are not white space,
  // or the run of white space when `position` lies in one (a double-click on the text).
  void SelectWordAt(const std::string& text, int position);
  // Caret at the start, nothing selected (after the program replaced the text).
  void Reset();
  std::string SelectedText(const std::string& text) const;
  // Called whenever the caret or the anchor moves; for the edits that produce a new text
  // (ReplaceSelection, Type, DeleteForward) only at FlushSelectionNote, which the control
  // calls once it has stored that text, so the observer sees text and caret agree.
  void SetOnSelectionChange(std::function<void()> observer) { onSelectionChange_ = std::move(observer); }
  void FlushSelectionNote();

  // `text` with the selection replaced by `insertion`; the caret goes after it.
  std::string ReplaceSelection(const std::string& text, std::string_view insertion);
  // `text` after the character `key` was typed: a character of code 32 or more replaces
  // the selection, backspace (8) deletes the selection or else the character before the
  // caret, Ctrl+A (1) selects the whole text. Other control characters change nothing; a
  // high surrogate is held until its low half arrives (anything else drops it). nullopt
  // when the text does not change.
  std::optional<std::string> Type(const std::string& text, char16_t key);
  // Delete: `text` without the selection or else without the character after the caret;
  // nullopt when there is nothing to delete.
  std::optional<std::string> DeleteForward(const std::string& text);
  // Moves the caret for Left, Right, Home and End; with Shift the anchor stays, so the
  // selection grows or shrinks, without it the selection collapses (Left and Right onto
  // its near end when there is one). Returns false for every other key.
  bool MoveCaret(const std::string& text, TKey key, TShiftState shift);

 private:
  // Sets both ends, clamped to `length` units, and tells the observer when they moved.
  void Place(int anchor, int caret, std::size_t length);
  // As Place, but the observer is told at the next FlushSelectionNote.
  void PlaceQuietly(int anchor, int caret, std::size_t length);

  int anchor_ = 0;
  int caret_ = 0;
  char16_t pendingHighSurrogate_ = 0;
  bool notePending_ = false;
  std::function<void()> onSelectionChange_;
};

}  // namespace vexa::widgets
