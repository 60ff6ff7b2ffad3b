/*
 * Decodes and encodes single code points. The reader tells broken bytes (length 0) from a complete
 * sequence with a forbidden value (its length, but not valid), so a caller knows how far to skip.
 */
#include "platform/text/Utf8.h"

namespace vexa::text {

TUtf8Sequence ReadUtf8Sequence(std::string_view text) {
  if (text.empty()) return {};
  // Where char is signed, a byte such as 0xE2 would be negative and pass for ASCII without the
  // cast.
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead, true};
  std::size_t length = 0;
  char32_t codePoint = 0;
  // The least value that needs this length: C0 80 decodes to 0, below 0x80, and so is not valid.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  const bool valid = codePoint >= smallest && codePoint <= 0x10FFFF && !surrogate;
  return {length, codePoint, valid};
}

// Surrogates are not filtered: they come out as three bytes that ReadUtf8Sequence reports as not
// valid.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace vexa::text
