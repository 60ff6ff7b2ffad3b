#include "platform/win32/PopupMenu.h"

#include "platform/widgets/Headless.h"
#include "platform/widgets/Menus.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/MenuItems.h"

namespace vexa::win32 {

void ShowPopupMenu(widgets::TPopupMenu& menu, int x, int y, HWND owner) {
  Deliver([&menu, x, y] { menu.Popup(x, y); });
  TShownMenu items;
  HMENU shown = CreatePopupMenu();
  items.Fill(shown, *menu.Items());
  // The model's timers go on while the menu is open, and may change its items: the one
  // picked is found again under the menu's root.
  const UINT picked = GetMenuItemCount(shown) <= 0
                          ? 0
                          : static_cast<UINT>(TrackPopupMenu(shown, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y,
                                                             0, GetAncestor(owner, GA_ROOT), nullptr));
  DestroyMenu(shown);
  if (widgets::TMenuItem* item = items.Picked(picked, *menu.Items())) {
    Deliver([item] { widgets::ClickMenuItem(*item); });
  }
}

}  // namespace vexa::win32
