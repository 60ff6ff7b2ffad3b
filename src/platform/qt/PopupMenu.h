// A model pop-up menu as a Qt menu: the model hears that it popped up (Popup, OnPopup),
// then the user picks from the items as they are then (visible ones, enabled and checked
// as the model has them, the default one in bold); the pick is the driver's ClickMenuItem.
#pragma once

#include <QPoint>

namespace vexa::widgets {
class TPopupMenu;
}

namespace vexa::qt {

// Returns once the menu has closed, picked or not.
void ShowPopupMenu(widgets::TPopupMenu& menu, QPoint at);

}  // namespace vexa::qt
