// Conversions between the system's UTF-8 strings and UTF-16, for the places that count
// or compare UTF-16 code units as the platform does.
#pragma once

#include <string>
#include <string_view>

namespace vexa::text {

// UTF-16 code units of a UTF-8 text. A malformed byte sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// UTF-8 of UTF-16 code units. An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace vexa::text
