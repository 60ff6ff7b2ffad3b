// TMirror: one widget showing one model control. The base keeps what every control has
// (geometry, visibility, enabled state, font) and hands focus moves and key presses to
// the model; each kind of control adds its own state in a subclass (Mirrors.h).
//
// The mirror is a QObject so that Qt drops its signal connections and its event filter
// when it goes; the widget belongs to its parent widget (or, for a window, to the mirror)
// and is deleted later, never inside the event that led to it.
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/widgets/Changes.h"
#include "platform/widgets/Control.h"

namespace vexa::qt {

class TMirror : public QObject {
 public:
  TMirror(widgets::TControl& control, QWidget* widget);
  ~TMirror() override;

  widgets::TControl& Control() const { return control_; }
  // The control's class name, as it was when the mirror was made (a window being
  // destroyed no longer knows its own).
  const std::string& ClassName() const { return className_; }
  // Null once Qt has deleted the widget (with a parent that went first).
  QWidget* Widget() const { return widget_; }
  // Where the widgets of the controls on this one go.
  virtual QWidget* ChildArea() const { return widget_; }

  // Brings the widget up to date with one change of the model.
  void Sync(const widgets::TChangeNote& note);
  // Brings everything up to date (a new mirror).
  void SyncAll();

 protected:
  // The kind's own state: all of it, or what one note says changed (all by default).
  virtual void SyncState() {}
  virtual void SyncChange(const widgets::TChangeNote&) { SyncState(); }
  virtual void SyncGeometry();
  virtual void SyncVisibility();
  // Whether the widget needs the key itself (Space on a button, arrows in a list) after
  // the model has seen it; other keys go to the model only.
  virtual bool WidgetUsesKey(const QKeyEvent&) const { return false; }
  // Whether the widget's own handling of keys is replaced by the model's (text fields:
  // the model edits, the widget shows the result).
  virtual bool ModelEditsText() const { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Runs `update` with the mirror's signal handlers muted, so a change the model made is
  // not reported back to it as the user's.
  template <class Update>
  void Quietly(Update&& update) {
    const bool was = syncing_;
    syncing_ = true;
    update();
    syncing_ = was;
  }
  bool Syncing() const { return syncing_; }
  // Hands the user's action to the model (Deliver), then, when the mirror is still
  // there, shows `reshow`: the state the model decided on, which need not be what the
  // widget did by itself (a check box Qt toggled, a pick the model refused).
  void HandOver(const std::function<void()>& action, const std::function<void()>& reshow);

 private:
  widgets::TControl& control_;
  QPointer<QWidget> widget_;
  std::string className_;
  bool syncing_ = false;
};

// Caption text as the widget shows it: "&&" is one "&", a single "&" marks the next
// character as the shortcut and is not shown.
QString CaptionText(const std::string& caption);

}  // namespace vexa::qt
