// Case folding of ASCII letters only, for keywords, file names and locale names that
// compare without regard to case whatever the text's other bytes are.
#pragma once

#include <cstddef>
#include <string_view>

namespace vexa::text {

// The ASCII lower case of `c`; any other byte as it is.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether two texts are equal when ASCII letters are compared without regard to case.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace vexa::text
