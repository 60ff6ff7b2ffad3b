#include "platform/win32/PopupMenu.h"

#include <vector>

#include "platform/widgets/Headless.h"
#include "platform/widgets/Menus.h"
#include "platform/win32/FaceCore.h"

namespace vexa::win32 {

namespace {

// Fills `shown` with the sub-items of `item`; an entry's command is its place in `items`
// plus one.
void AddItems(HMENU shown, widgets::TMenuItem& item, std::vector<widgets::TMenuItem*>& items) {
  for (int i = 0; i < item.Count(); ++i) {
    widgets::TMenuItem& entry = *item.Items(i);
    if (!entry.Visible()) continue;
    if (entry.Caption() == "-") {
      AppendMenuW(shown, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT state = (entry.Enabled() ? MF_ENABLED : MF_GRAYED) | (entry.Checked() ? MF_CHECKED : MF_UNCHECKED);
    const std::wstring caption = Wide(entry.Caption());
    if (entry.Count() > 0) {
      HMENU sub = CreatePopupMenu();
      AddItems(sub, entry, items);
      AppendMenuW(shown, MF_POPUP | state, reinterpret_cast<UINT_PTR>(sub), caption.c_str());
      continue;
    }
    items.push_back(&entry);
    AppendMenuW(shown, MF_STRING | state, items.size(), caption.c_str());
    if (entry.Default()) SetMenuDefaultItem(shown, static_cast<UINT>(items.size()), FALSE);
  }
}

}  // namespace

void ShowPopupMenu(widgets::TPopupMenu& menu, int x, int y, HWND owner) {
  Deliver([&menu, x, y] { menu.Popup(x, y); });
  std::vector<widgets::TMenuItem*> items;
  HMENU shown = CreatePopupMenu();
  AddItems(shown, *menu.Items(), items);
  const int picked = items.empty() ? 0
                                   : TrackPopupMenu(shown, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, 0,
                                                    GetAncestor(owner, GA_ROOT), nullptr);
  DestroyMenu(shown);
  if (picked > 0 && picked <= static_cast<int>(items.size())) {
    widgets::TMenuItem* item = items[picked - 1];
    Deliver([item] { widgets::ClickMenuItem(*item); });
  }
}

}  // namespace vexa::win32
