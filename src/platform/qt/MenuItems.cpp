/*
 * Builds Qt menu entries from a model menu item, calling itself for entries with sub-items and
 * wiring each remaining entry to a click on its model item.
 */
#include "platform/qt/MenuItems.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/FaceCore.h"
#include "platform/qt/Mirror.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Menus.h"

namespace vexa::qt {

namespace {

// The connection keeps a plain pointer, so the model item must still exist whenever the action is
// triggered.
void ClickOnPick(QAction& action, widgets::TMenuItem& item) {
  QObject::connect(&action, &QAction::triggered,
                   [item = &item] { Deliver([item] { widgets::ClickMenuItem(*item); }); });
}

}  // namespace

void AddMenuItems(QMenu& shown, widgets::TMenuItem& item) {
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
      AddMenuItems(*sub, entry);
      continue;
    }
    QAction* action = shown.addAction(CaptionText(entry.Caption()));
    action->setEnabled(entry.Enabled());
    // Qt ignores setChecked(true) on an action that is not checkable, so this comes first.
    action->setCheckable(entry.Checked());
    action->setChecked(entry.Checked());
    if (entry.Default()) {
      QFont bold = action->font();
      bold.setBold(true);
      action->setFont(bold);
    }
    ClickOnPick(*action, entry);
  }
}

}  // namespace vexa::qt
