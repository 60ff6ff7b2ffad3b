/*
 * Lets the model react to the pop-up first, then fills a temporary Qt menu and blocks until it
 * closes.
 */
#include "platform/qt/PopupMenu.h"

#include <QMenu>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MenuItems.h"
#include "platform/widgets/Menus.h"

namespace vexa::qt {

void ShowPopupMenu(widgets::TPopupMenu& menu, QPoint at) {
  Deliver([&menu, at] { menu.Popup(at.x(), at.y()); });
  QMenu shown;
  AddMenuItems(shown, *menu.Items());
  if (shown.isEmpty()) return;
  shown.exec(at);
}

}  // namespace vexa::qt
