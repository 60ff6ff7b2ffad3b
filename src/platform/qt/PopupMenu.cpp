#include "platform/qt/PopupMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/FaceCore.h"
#include "platform/qt/Mirror.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Menus.h"

namespace vexa::qt {

namespace {

// Fills `shown` with the sub-items of `item`.
void AddItems(QMenu& shown, widgets::TMenuItem& item) {
  for (int i = 0; i < item.Count(); ++i) {
    widgets::TMenuItem& entry = *item.Items(i);
    if (!entry.Visible()) continue;
    if (entry.Caption() == "-") {
      shown.addSeparator();
      continue;
    }
    if (entry.Count() > 0) {
      QMenu* sub = shown.addMenu(CaptionText(entry.Caption()));
      sub->setEnabled(entry.Enabled());
      AddItems(*sub, entry);
      continue;
    }
    QAction* action = shown.addAction(CaptionText(entry.Caption()));
    action->setEnabled(entry.Enabled());
    action->setCheckable(entry.Checked());
    action->setChecked(entry.Checked());
    if (entry.Default()) {
      QFont bold = action->font();
      bold.setBold(true);
      action->setFont(bold);
    }
    // However the action is triggered (a click, the keys), the model item is clicked.
    QObject::connect(action, &QAction::triggered, [item = &entry] { Deliver([item] { widgets::ClickMenuItem(*item); }); });
  }
}

}  // namespace

void ShowPopupMenu(widgets::TPopupMenu& menu, QPoint at) {
  Deliver([&menu, at] { menu.Popup(at.x(), at.y()); });
  QMenu shown;
  AddItems(shown, *menu.Items());
  if (shown.isEmpty()) return;
  shown.exec(at);
}

}  // namespace vexa::qt
