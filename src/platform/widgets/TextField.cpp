/*
 * Turns selection calls, movement keys and typed characters into a new anchor and caret and, for
 * edits, a new text. The text is not kept here: the caller passes its UTF-8 text each time, it is
 * converted to UTF-16 so that positions can be counted, and an edit returns the result as UTF-8.
 * Plain moves go through Place, which tells the observer at once. Edits go through PlaceQuietly,
 * so the caller must store the returned text and then call FlushSelectionNote.
 */
#include "platform/widgets/TextField.h"

#include <algorithm>

#include "platform/text/Utf16.h"

namespace vexa::widgets {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsSpace(char16_t unit) { return unit == ' ' || unit == '\t' || unit == 0xA0 || unit == 0x3000; }

// Whether `position` lies between the two halves of a surrogate pair.
bool SplitsPair(const std::u16string& units, std::size_t position) {
  // The bounds are tested first because both neighbours are read; the start and the end of the
  // text never split a pair.
  return position > 0 && position < units.size() && IsHighSurrogate(units[position - 1]) &&
         IsLowSurrogate(units[position]);
}

// The caret position one character before / after `position`.
int PreviousStop(const std::u16string& units, int position) {
  if (position <= 0) return 0;
  auto p = static_cast<std::size_t>(position) - 1;
  // With one letter followed by a surrogate pair (3 units), stepping back from 3 reaches 2, which
  // is inside the pair, and so goes on to 1.
  if (SplitsPair(units, p)) --p;
  return static_cast<int>(p);
}

int NextStop(const std::u16string& units, int position) {
  auto p = static_cast<std::size_t>(position);
  if (p >= units.size()) return static_cast<int>(units.size());
  ++p;
  if (SplitsPair(units, p)) ++p;
  return static_cast<int>(p);
}

int Units(const std::string& text) { return static_cast<int>(text::Utf8ToUtf16(text).size()); }

}  // namespace

void TTextField::Select(const std::string& text, int start, int length) {
  const int size = Units(text);
  const int from = std::clamp(start, 0, size);
  // The length is limited to what remains after the start, so the sum cannot overflow: in 5 units,
  // start 3 and length 9 select 3 to 5.
  Place(from, from + std::clamp(length, 0, size - from), static_cast<std::size_t>(size));
}

void TTextField::SelectRange(const std::string& text, int anchor, int caret) {
  Place(anchor, caret, static_cast<std::size_t>(Units(text)));
}

void TTextField::SelectAll(const std::string& text) {
  const int size = Units(text);
  Place(0, size, static_cast<std::size_t>(size));
}

void TTextField::SelectWordAt(const std::string& text, int position) {
  const std::u16string units = text::Utf8ToUtf16(text);
  const int size = static_cast<int>(units.size());
  // An empty text has no character to hit, and the clamp below would get an upper bound of -1,
  // under its lower bound.
  if (size == 0) return Place(0, 0, 0);
  // A click past the end hits the last character.
  const int hit = std::clamp(position, 0, size - 1);
  // The run grows both ways while characters are of the same kind as the one hit. In "ab  cd",
  // position 2 selects the two spaces (2 to 4) and position 6 selects "cd" (4 to 6).
  const bool space = IsSpace(units[static_cast<std::size_t>(hit)]);
  int start = hit;
  int end = hit + 1;
  while (start > 0 && IsSpace(units[static_cast<std::size_t>(start - 1)]) == space) --start;
  while (end < size && IsSpace(units[static_cast<std::size_t>(end)]) == space) ++end;
  Place(start, end, units.size());
}

void TTextField::Reset() {
  pendingHighSurrogate_ = 0;
  Place(0, 0, 0);
}

std::string TTextField::SelectedText(const std::string& text) const {
  const std::u16string units = text::Utf8ToUtf16(text);
  // The text may be shorter than when the selection was placed, and substr throws for a start past
  // the end. It cuts an overlong length by itself.
  const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(SelStart()), units.size());
  return text::Utf16ToUtf8(std::u16string_view(units).substr(start, static_cast<std::size_t>(SelLength())));
}

std::string TTextField::ReplaceSelection(const std::string& text, std::string_view insertion) {
  std::u16string units = text::Utf8ToUtf16(text);
  // Fits the old selection to the current text before its offsets are used. With anchor 3 and
  // caret 1, inserting "X" into "abcd" replaces units 1 and 2, giving "aXd" with the caret at 2.
  PlaceQuietly(anchor_, caret_, units.size());
  const std::u16string inserted = text::Utf8ToUtf16(insertion);
  const auto start = static_cast<std::size_t>(SelStart());
  units.replace(start, static_cast<std::size_t>(SelLength()), inserted);
  const int caret = static_cast<int>(start + inserted.size());
  PlaceQuietly(caret, caret, units.size());
  return text::Utf16ToUtf8(units);
}

std::optional<std::string> TTextField::Type(const std::string& text, char16_t key) {
  const char16_t pending = pendingHighSurrogate_;
  // Cleared before any branch, so a held high half survives only until the next character,
  // whatever that is.
  pendingHighSurrogate_ = 0;
  if (IsHighSurrogate(key)) {
    pendingHighSurrogate_ = key;
    return std::nullopt;
  }
  if (key == kSelectAllChar) {
    const int size = Units(text);
    // The text stays the same but the selection may have moved, so a flush is needed even though
    // nullopt is returned.
    PlaceQuietly(0, size, static_cast<std::size_t>(size));
    return std::nullopt;
  }
  std::u16string units = text::Utf8ToUtf16(text);
  PlaceQuietly(anchor_, caret_, units.size());
  auto start = static_cast<std::size_t>(SelStart());
  auto length = static_cast<std::size_t>(SelLength());
  std::u16string insertion;
  if (key == 8) {
    if (length == 0) {
      if (start == 0) return std::nullopt;
      // Without a selection, backspace widens the range to the previous stop, which removes both
      // halves of a surrogate pair together.
      const auto before = static_cast<std::size_t>(PreviousStop(units, static_cast<int>(start)));
      length = start - before;
      start = before;
    }
  } else if (IsLowSurrogate(key)) {
    if (pending == 0) return std::nullopt;
    insertion = {pending, key};
  } else if (key >= 32) {
    insertion = {key};
  } else {
    return std::nullopt;
  }
  // For backspace the insertion is empty, so this only erases the range.
  units.replace(start, length, insertion);
  const int caret = static_cast<int>(start + insertion.size());
  PlaceQuietly(caret, caret, units.size());
  return text::Utf16ToUtf8(units);
}

std::optional<std::string> TTextField::DeleteForward(const std::string& text) {
  std::u16string units = text::Utf8ToUtf16(text);
  PlaceQuietly(anchor_, caret_, units.size());
  const int start = SelStart();
  // With nothing selected at the end of the text, NextStop returns the same position and nothing
  // is deleted.
  const int end = SelLength() > 0 ? start + SelLength() : NextStop(units, start);
  if (end == start) return std::nullopt;
  units.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
  PlaceQuietly(start, start, units.size());
  return text::Utf16ToUtf8(units);
}

bool TTextField::MoveCaret(const std::string& text, TKey key, TShiftState shift) {
  const std::u16string units = text::Utf8ToUtf16(text);
  const int size = static_cast<int>(units.size());
  const bool extend = shift.Contains(ssShift);
  // Left or Right without Shift only drops an existing selection: with 2 to 5 selected, Left goes
  // to 2 and Right to 5, not one character further.
  const bool collapse = !extend && anchor_ != caret_;
  int caret = caret_;
  switch (key) {
    case VK_LEFT:
      caret = collapse ? SelStart() : PreviousStop(units, caret_);
      break;
    case VK_RIGHT:
      caret = collapse ? SelStart() + SelLength() : NextStop(units, caret_);
      break;
    case VK_HOME:
      caret = 0;
      break;
    case VK_END:
      caret = size;
      break;
    default:
      return false;
  }
  Place(extend ? anchor_ : caret, caret, units.size());
  return true;
}

void TTextField::Place(int anchor, int caret, std::size_t length) {
  PlaceQuietly(anchor, caret, length);
  FlushSelectionNote();
}

void TTextField::PlaceQuietly(int anchor, int caret, std::size_t length) {
  const int size = static_cast<int>(length);
  anchor = std::clamp(anchor, 0, size);
  caret = std::clamp(caret, 0, size);
  // An unchanged position raises no note, but it also leaves an earlier unsent one pending.
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  notePending_ = true;
}

void TTextField::FlushSelectionNote() {
  if (!notePending_) return;
  // Cleared before the call, so an observer that moves the caret again raises a new note instead
  // of having it wiped afterwards.
  notePending_ = false;
  if (onSelectionChange_) onSelectionChange_();
}

}  // namespace vexa::widgets
