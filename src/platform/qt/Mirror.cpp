/*
 * Keeps one widget and one model control in step in both directions. Model changes enter through
 * Sync or SyncAll and run inside Quietly; user input enters through eventFilter or a subclass's
 * HandOver and reaches the model through Deliver. The syncing_ flag keeps the two apart, so events
 * raised while the widget is being updated are not taken for input.
 */
#include "platform/qt/Mirror.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QFocusEvent>

#include "platform/qt/DesignFont.h"
#include "platform/qt/FaceCore.h"
#include "platform/qt/KeyTranslation.h"
#include "platform/qt/PopupMenu.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/WinControl.h"

namespace vexa::qt {

TMirror::TMirror(widgets::TControl& control, QWidget* widget)
    : control_(control), widget_(widget), className_(control.ClassName()) {
  widget->installEventFilter(this);
  // A list's right clicks land on its viewport.
  if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget)) scrolled->viewport()->installEventFilter(this);
}

TMirror::~TMirror() {
  if (!widget_) return;
  // The filter comes off before hide(), whose events would otherwise reach a mirror that is being
  // destroyed.
  widget_->removeEventFilter(this);
  widget_->hide();
  widget_->deleteLater();
}

void TMirror::Sync(const widgets::TChangeNote& note) {
  if (!widget_) return;
  switch (note.What) {
    case widgets::TChange::Bounds:
      Quietly([&] { SyncGeometry(); });
      break;
    case widgets::TChange::Visible:
      Quietly([&] { SyncVisibility(); });
      break;
    case widgets::TChange::Enabled:
      Quietly([&] {
        // Index -1 means the control itself; another index means one of its items, which is left
        // to SyncChange.
        if (note.Index == -1) widget_->setEnabled(control_.Enabled());
        SyncChange(note);
      });
      break;
    case widgets::TChange::Font:
      Quietly([&] { widget_->setFont(DesignFont(control_.Font())); });
      break;
    default:
      Quietly([&] { SyncChange(note); });
      break;
  }
}

void TMirror::SyncAll() {
  if (!widget_) return;
  Quietly([&] {
    widget_->setFont(DesignFont(control_.Font()));
    widget_->setEnabled(control_.Enabled());
    SyncGeometry();
    SyncState();
    // Visibility comes last, so the widget appears with its font, size and content already in
    // place.
    SyncVisibility();
  });
}

void TMirror::SyncGeometry() {
  widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void TMirror::SyncVisibility() { widget_->setVisible(control_.Visible() && control_.IsShownByParent()); }

bool TMirror::eventFilter(QObject* watched, QEvent* event) {
  if (syncing_ || !widget_) return false;
  // Handled before the test of the watched object, since a list's right click comes from its
  // viewport.
  if (event->type() == QEvent::ContextMenu && control_.PopupMenu()) {
    ShowPopupMenu(*control_.PopupMenu(), static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  if (watched != widget_) return false;
  auto* win = dynamic_cast<widgets::TWinControl*>(&control_);
  widgets::TForm* form = widgets::GetParentForm(control_);
  if (!win || !form) return false;
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus moved by code or by window activation is not the user's choice and is not reported; a
    // form mirror's own setFocus, for one, gives OtherFocusReason.
    const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                        reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (byUser && form->ActiveControl() != win && win != form) Deliver([win] { widgets::Focus(*win); });
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const TModelKey translated = TranslateKey(*key);
    if (!translated.Down && translated.Characters.empty()) return false;  // Tab: Qt moves the focus
    const QPointer<TMirror> self = this;  // the key may close the window and end the mirror
    Deliver([form, &translated] { PressModelKey(*form, translated); });
    if (!self || !widget_) return true;
    // True keeps the key from the widget. Text controls never get it; others do only when they
    // ask, as a list view does for Left and Right to scroll its columns.
    return ModelEditsText() || !WidgetUsesKey(*key);
  }
  return false;
}

void TMirror::HandOver(const std::function<void()>& action, const std::function<void()>& reshow) {
  const QPointer<TMirror> self = this;  // the action may close the window and end the mirror
  Deliver(action);
  if (self && widget_) Quietly(reshow);
}

QString CaptionText(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Stepping over the "&" copies the next character unexamined: "A&&B" gives "A&B" and "&Open"
    // gives "Open". A final "&" has nothing to mark and is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

}  // namespace vexa::qt
