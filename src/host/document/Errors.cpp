/*
 * Words the document host's errors in one place and translates between the host's 1-based, 32-bit
 * counting and the 0-based sizes of C++ containers. The Require checks just return when the value
 * is good.
 */
#include "host/document/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/Illustrator_TLB.h"

namespace vexa::document {

using Illustrator_TLB::EHostError;

void RaiseDeleted(std::string_view member, std::string_view typeName) {
  throw EHostError(std::string(member) + ": the " + std::string(typeName) + " has been deleted");
}

void RequireFinite(std::string_view member, double value) {
  if (!std::isfinite(value)) {
    throw EHostError(std::string(member) + ": " + FormatNumber(value) + " is not a finite number");
  }
}

void RequireSize(std::string_view member, double value) {
  // NaN compares false with everything, so value < 0 alone would let it through.
  if (!std::isfinite(value) || value < 0) {
    throw EHostError(std::string(member) + ": " + FormatNumber(value) + " is not a size");
  }
}

std::size_t ItemIndex(std::string_view typeName, std::int32_t index, std::size_t count) {
  // With a count of 3, index 3 gives 2, while 0 and 4 raise. Testing for less than 1 first keeps
  // negative values out of the unsigned cast.
  if (index < 1 || static_cast<std::size_t>(index) > count) {
    throw EHostError("Item: " + std::string(typeName) + " has no item " + std::to_string(index) +
                     " (it has " + std::to_string(count) + ")");
  }
  return static_cast<std::size_t>(index) - 1;
}

std::int32_t CollectionCount(std::size_t count) {
  return static_cast<std::int32_t>(
      std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max()));
}

std::string FormatNumber(double value) {
  char buffer[32];
  // The shortest form of a double fits in 32 characters. to_chars writes no terminator, so
  // result.ptr marks the end.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace vexa::document
