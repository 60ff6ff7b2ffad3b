// Model menus as Qt menus: the visible items, enabled and checked as the model has them,
// the default one in bold; picking an item, however (a click, the keys), is the driver's
// ClickMenuItem on the model item.
#pragma once

class QMenu;

namespace vexa::widgets {
class TMenuItem;
}  // namespace vexa::widgets

namespace vexa::qt {

// Fills `shown` with the sub-items of `item` as they are now.
void AddMenuItems(QMenu& shown, widgets::TMenuItem& item);

}  // namespace vexa::qt
