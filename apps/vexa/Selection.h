// The --select action: the document's selection from a list of element ids.
#pragma once

#include <string>

namespace vexa::svg {
class TSvgFile;
}

namespace vexa::cli {

// Selects the items named by `ids`, comma-separated element ids, in that order; "all"
// selects every top-level item of every layer in document order (layers bottom first,
// each from its bottom item up); an empty list selects nothing. The earlier selection
// is dropped. An item inside a group or compound path that is named too is left out: the
// group holds it already. Raises a usage error naming the ids the document does not have
// (and then leaves the selection as it was).
void SelectItems(const svg::TSvgFile& file, const std::string& ids);

}  // namespace vexa::cli
