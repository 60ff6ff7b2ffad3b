// Model menus as Win32 menus. A shown menu keeps which model item each command and each
// list stands for; an item is found again by its place under the menu's root when used,
// so a command of an item deleted (or a menu changed) while the menu showed does nothing
// rather than reach a freed item.
#pragma once

#include "platform/win32/Win32.h"

#include <unordered_map>
#include <vector>

namespace vexa::widgets {
class TMenuItem;
}  // namespace vexa::widgets

namespace vexa::win32 {

class TShownMenu {
 public:
  // Appends the visible sub-items of `parent` to `menu`: enabled, checked and default as
  // the model has them now, "-" a separator, an item with sub-items a list of them.
  void Fill(HMENU menu, widgets::TMenuItem& parent);
  // Fills a list filled before (as it opens: WM_INITMENU, WM_INITMENUPOPUP) again with its
  // item's sub-items as they are now; false when `menu` stands for no item under `root`.
  bool Refill(HMENU menu, const widgets::TMenuItem& root);
  // The item of command `id`, when it is still under `root`; else null.
  widgets::TMenuItem* Picked(UINT id, const widgets::TMenuItem& root) const;

 private:
  UINT IdOf(widgets::TMenuItem& item);
  // Whether `menu` has an entry of the same kind (separator, list, command) for each of
  // `entries`, so that they can be shown in place.
  bool SameShape(HMENU menu, const std::vector<widgets::TMenuItem*>& entries) const;
  void Update(HMENU menu, UINT position, widgets::TMenuItem& entry);

  std::vector<widgets::TMenuItem*> commands_;  // command id - 1
  std::unordered_map<const widgets::TMenuItem*, UINT> ids_;
  std::unordered_map<HMENU, widgets::TMenuItem*> lists_;
};

}  // namespace vexa::win32
