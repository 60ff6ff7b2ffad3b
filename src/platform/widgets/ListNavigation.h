// Where the navigation keys move the selection of a list (list box, list view, combo
// box): Up and Down by one, Home and End to the ends, PageUp and PageDown by a page less
// one row (the row at the edge stays in sight), never past the ends. With nothing
// selected, every key but End starts at the first item.
#pragma once

#include <optional>

#include "platform/widgets/Keys.h"

namespace vexa::widgets {

// Up, Down, Home, End, PageUp, PageDown: the keys a list moves its selection with.
bool IsNavigationKey(TKey key);

// The index the key moves the selection to; nullopt when the key moves nothing (not a
// navigation key, or an empty list). `pageRows` is how many rows the list shows at once.
std::optional<int> NavigatedIndex(TKey key, int current, int count, int pageRows);

// How many rows of `rowHeight` pixels fit in a list `height` pixels high with `above`
// pixels taken above the rows (a header); at least one.
int PageRows(int height, int above, int rowHeight);

}  // namespace vexa::widgets
