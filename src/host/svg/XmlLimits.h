// The bounds the XML layer puts on what a file may cost, and how messages write a size.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vexa::svg {

// libxml2 takes a text's length as an int: a file or text of this size or more is refused.
inline constexpr std::uintmax_t kXmlTextSizeLimit = std::uintmax_t{INT_MAX} + 1;

// An attribute value or namespace URI may grow this much by entity expansion before
// reading it fails: far above any real use, low enough that many references to a large
// entity cannot exhaust memory.
inline constexpr std::size_t kMaxExpandedValueBytes = std::size_t{1} << 20;
// All the values and texts of one document that need expanding may come to this much.
inline constexpr std::size_t kMaxExpandedDocumentBytes = std::size_t{64} << 20;
// Entity references nested deeper than this are not expanded (the parser refuses
// loops; this bounds the work whatever the tree holds).
inline constexpr std::size_t kMaxEntityNesting = 40;

// A size as messages write it: in GiB or MiB when it is a whole number of them ("64 MiB"),
// else in bytes.
std::string ByteSizeText(std::uintmax_t bytes);

}  // namespace vexa::svg
