// A model pop-up menu as a Win32 pop-up menu at a screen point: the model hears the
// Popup first (its OnPopup may change the items), then the item picked is clicked.
#pragma once

#include "platform/win32/Win32.h"

namespace vexa::widgets {
class TPopupMenu;
}

namespace vexa::win32 {

void ShowPopupMenu(widgets::TPopupMenu& menu, int x, int y, HWND owner);

}  // namespace vexa::win32
