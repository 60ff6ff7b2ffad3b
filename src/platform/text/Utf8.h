// Reading and writing single UTF-8 sequences, for the conversions and name comparisons
// that work code point by code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexa::text {

// The UTF-8 sequence at the start of a text.
struct TUtf8Sequence {
  // Bytes of its lead byte and continuation bytes; 0 when the text is empty or does not
  // start with a lead byte followed by all its continuation bytes.
  std::size_t length = 0;
  // The value the bytes encode; meaningful only when `valid`.
  char32_t codePoint = 0;
  // The bytes are the shortest form of a code point that is no surrogate and at most
  // U+10FFFF.
  bool valid = false;
};

// Reads the sequence at the start of `text`.
TUtf8Sequence ReadUtf8Sequence(std::string_view text);

// Appends the UTF-8 bytes of `codePoint`, which must be at most U+10FFFF.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace vexa::text
