// Counts every allocation of the program through the global operator new, so that a
// benchmark can show a pass that allocates nothing.
#pragma once

#include <cstdint>

namespace vexa::bench {

// How many times operator new has run so far.
std::int64_t AllocationCount();

}  // namespace vexa::bench
