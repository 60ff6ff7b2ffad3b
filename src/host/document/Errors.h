// The host errors the document host raises, worded once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::document {

// "<member>: the <typeName> has been deleted".
[[noreturn]] void RaiseDeleted(std::string_view member, std::string_view typeName);
// Raises "<member>: <value> is not a finite number" unless `value` is finite.
void RequireFinite(std::string_view member, double value);
// Raises "<member>: <value> is not a size" unless `value` is finite and not negative.
void RequireSize(std::string_view member, double value);
// The 0-based place of `Item(index)` in a collection of `count` items counted from 1.
// Raises "Item: <typeName> has no item <index> (it has <count>)".
std::size_t ItemIndex(std::string_view typeName, std::int32_t index, std::size_t count);
// A count as a collection's Count gives it (capped at the largest 32-bit value).
std::int32_t CollectionCount(std::size_t count);
// Shortest text that reads back as the same number ("1.5", "1e+300").
std::string FormatNumber(double value);

}  // namespace vexa::document
