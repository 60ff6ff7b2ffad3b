#include "platform/widgets/TextField.h"

#include <algorithm>

#include "platform/text/Utf16.h"

namespace vexa::widgets {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void TTextField::Select(const std::string& text, int start, int length) {
  selStart_ = start;
  selLength_ = length;
  Clamp(text::Utf8ToUtf16(text).size());
}

void TTextField::SelectAll(const std::string& text) {
  selStart_ = 0;
  selLength_ = static_cast<int>(text::Utf8ToUtf16(text).size());
}

void TTextField::Reset() {
  selStart_ = 0;
  selLength_ = 0;
  pendingHighSurrogate_ = 0;
}

std::string TTextField::SelectedText(const std::string& text) const {
  const std::u16string units = text::Utf8ToUtf16(text);
  const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(selStart_), units.size());
  return text::Utf16ToUtf8(std::u16string_view(units).substr(start, static_cast<std::size_t>(selLength_)));
}

std::string TTextField::ReplaceSelection(const std::string& text, std::string_view insertion) {
  std::u16string units = text::Utf8ToUtf16(text);
  Clamp(units.size());
  const std::u16string inserted = text::Utf8ToUtf16(insertion);
  units.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), inserted);
  selStart_ += static_cast<int>(inserted.size());
  selLength_ = 0;
  return text::Utf16ToUtf8(units);
}

std::optional<std::string> TTextField::Type(const std::string& text, char16_t key) {
  const char16_t pending = pendingHighSurrogate_;
  pendingHighSurrogate_ = 0;
  if (IsHighSurrogate(key)) {
    pendingHighSurrogate_ = key;
    return std::nullopt;
  }
  std::u16string units = text::Utf8ToUtf16(text);
  Clamp(units.size());
  auto start = static_cast<std::size_t>(selStart_);
  auto length = static_cast<std::size_t>(selLength_);
  std::u16string insertion;
  if (key == 8) {
    if (length == 0) {
      if (start == 0) return std::nullopt;
      length = (start >= 2 && IsLowSurrogate(units[start - 1]) && IsHighSurrogate(units[start - 2])) ? 2 : 1;
      start -= length;
    }
  } else if (IsLowSurrogate(key)) {
    if (pending == 0) return std::nullopt;
    insertion = {pending, key};
  } else if (key >= 32) {
    insertion = {key};
  } else {
    return std::nullopt;
  }
  units.replace(start, length, insertion);
  selStart_ = static_cast<int>(start + insertion.size());
  selLength_ = 0;
  return text::Utf16ToUtf8(units);
}

void TTextField::Clamp(std::size_t length) {
  const int size = static_cast<int>(length);
  selStart_ = std::clamp(selStart_, 0, size);
  selLength_ = std::clamp(selLength_, 0, size - selStart_);
}

}  // namespace vexa::widgets
