/*
 * Converts whole texts one code point at a time, with the Utf8 helpers reading and writing the
 * UTF-8 side. Malformed input never stops a conversion; the loop puts in a replacement and moves
 * on.
 */
#include "platform/text/Utf16.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace vexa::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, as no sequence yields more units than it has bytes.
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const TUtf8Sequence sequence = ReadUtf8Sequence(utf8.substr(pos));
    // A broken sequence costs one byte; a well-formed one with a bad value all of its own.
    pos += std::max<std::size_t>(sequence.length, 1);
    const char32_t cp = sequence.valid ? sequence.codePoint : kReplacement;
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 leaves v = 0xF600, whose upper bits 0x3D give 0xD83D and lower bits 0x200 give
      // 0xDE00.
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    char32_t cp = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
        cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
        ++i;
      } else {
        // Only this unit is consumed; the next one is read on its own.
        cp = kReplacement;
      }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace vexa::text
