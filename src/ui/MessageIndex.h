// Names of the entries of the message table ErrorStrAI that the tools show.
#pragma once

#include <cstddef>

namespace vexa::MessageIndex {

inline constexpr std::size_t kCreateDocument = 0;  // "Create document!"
inline constexpr std::size_t kSelectObjects = 1;   // "Select objects!"
inline constexpr std::size_t kLostObjects = 29;    // "Lost object not in curves", then the count

}  // namespace vexa::MessageIndex
