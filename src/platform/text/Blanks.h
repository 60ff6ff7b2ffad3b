// Blanks as the platform's profile and number readers skip them: spaces and tabs.
#pragma once

#include <string_view>

namespace vexa::text {

bool IsBlank(char c);

// The text without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view text);

}  // namespace vexa::text
