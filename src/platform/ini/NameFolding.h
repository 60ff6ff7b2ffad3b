// Case folding of section and key names, so that names can be compared and hashed.
#pragma once

#include <string>
#include <string_view>

namespace vexa::ini {

// The lower-case letter of an upper-case one of the ASCII, Latin-1, Latin Extended-A,
// Greek and Cyrillic blocks (one code point for one); any other code point unchanged.
char32_t FoldCodePoint(char32_t codePoint);

// The name with every letter folded (FoldCodePoint). Bytes that are not valid UTF-8
// are kept as they are, so such names compare byte for byte.
std::string FoldName(std::string_view name);

}  // namespace vexa::ini
