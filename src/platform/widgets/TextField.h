// TTextField: the caret, the selection and the typing rules of a single-line text field,
// shared by edits and the edit part of combo boxes. Positions count UTF-16 code units, as
// the platform's do; the text itself stays UTF-8 in the control.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::widgets {

class TTextField {
 public:
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  // Selects `length` units from `start`, both clamped to `text`.
  void Select(const std::string& text, int start, int length);
  void SelectAll(const std::string& text);
  // Caret at the start, nothing selected (after the program replaced the text).
  void Reset();
  std::string SelectedText(const std::string& text) const;

  // `text` with the selection replaced by `insertion`; the caret goes after it.
  std::string ReplaceSelection(const std::string& text, std::string_view insertion);
  // `text` after the character `key` was typed: a character of code 32 or more replaces
  // the selection, backspace (8) deletes the selection or else the character before the
  // caret. Other control characters change nothing; a high surrogate is held until its
  // low half arrives (anything else drops it). nullopt when the text does not change.
  std::optional<std::string> Type(const std::string& text, char16_t key);

 private:
  void Clamp(std::size_t length);

  int selStart_ = 0;
  int selLength_ = 0;
  char16_t pendingHighSurrogate_ = 0;
};

}  // namespace vexa::widgets
