/*
 * Works out list positions from plain numbers, without touching a control: PageRows turns pixel
 * heights into a row count, and NavigatedIndex uses such a count to turn a key and the current
 * index into the next one.
 */
#include "platform/widgets/ListNavigation.h"

#include <algorithm>

namespace vexa::widgets {

namespace {

// The sunken edge around a list, on each side.
constexpr int kListEdge = 2;

}  // namespace

bool IsNavigationKey(TKey key) {
  return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT;
}

std::optional<int> NavigatedIndex(TKey key, int current, int count, int pageRows) {
  if (count <= 0 || !IsNavigationKey(key)) return std::nullopt;
  const int last = count - 1;
  if (current < 0 || current > last) return key == VK_END ? last : 0;
  // At least 1, so PageDown still moves in a list one row high. With 7 rows shown a page is 6;
  // from index 3 of 8 items, PageDown aims at 9 and stops at 7.
  const int page = std::max(pageRows - 1, 1);
  switch (key) {
    case VK_UP: return std::max(current - 1, 0);
    case VK_DOWN: return std::min(current + 1, last);
    case VK_HOME: return 0;
    case VK_END: return last;
    case VK_PRIOR: return std::max(current - page, 0);
    default: return std::min(current + page, last);  // VK_NEXT
  }
}

int PageRows(int height, int above, int rowHeight) {
  if (rowHeight <= 0) return 1;
  // A list 97 pixels high with 13-pixel rows and no header has 93 pixels inside its edges, which
  // is 7 full rows; a partly shown row does not count.
  return std::max((height - 2 * kListEdge - above) / rowHeight, 1);
}

}  // namespace vexa::widgets
