#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// In a file of their own, so that no caller sees malloc and free through them.
namespace {
std::int64_t gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vexa::bench {

std::int64_t AllocationCount() { return gAllocations; }

}  // namespace vexa::bench
