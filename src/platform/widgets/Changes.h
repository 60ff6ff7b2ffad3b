// Change notifications: a control tells the observers what about it changed, so that a
// face mirroring the model updates only that (one row of a list of thousands, not the
// list). Nothing is sent while no observer is installed, so the headless layer pays
// nothing for them. Observers are told after the change, while the model is consistent.
#pragma once

#include <vector>

#include "platform/widgets/Strings.h"

namespace vexa::widgets {

class TComponent;

enum class TChange {
  Parent,      // joined or left a parent
  Bounds,      // position or size
  Visible,
  Enabled,
  Text,        // the caption or text
  Font,
  Selection,   // caret and selection of a text field
  Items,       // the item list of a combo box or list box, or a tree view's nodes (Index:
               // the node's overall index); How and Index tell how
  ItemIndex,   // the selected item or row
  Checked,     // a check box or radio button; for a check list, Index is the item
  Rows,        // the rows of a list view; Items and Index tell how
  Columns,     // the columns of a list view (added, removed, captions, widths)
  Position,    // a progress bar's range or position
  ActivePage,  // a page control's shown page
  Focus,       // a window's focused control (ActiveControl)
  Repaint,     // drawn again on request: pictures and glyphs, which report nothing else
  Timer,       // a timer was armed or stopped (the next due time may have moved)
  Destroyed,   // the component is being destroyed: compare it, never use it
};

struct TChangeNote {
  TChange What;
  // For Items and Rows: how the list changed and at which index (as TStrings reports it).
  TStringsChange How = TStringsChange::Replaced;
  int Index = -1;
};

class TChangeObserver {
 public:
  virtual ~TChangeObserver() = default;
  virtual void Changed(TComponent& component, const TChangeNote& note) = 0;
};

// Installs an observer (not owned) for the lifetime of the scope.
class TChangeObserverScope {
 public:
  explicit TChangeObserverScope(TChangeObserver& observer);
  ~TChangeObserverScope();
  TChangeObserverScope(const TChangeObserverScope&) = delete;
  TChangeObserverScope& operator=(const TChangeObserverScope&) = delete;

 private:
  TChangeObserver* observer_;
};

// Whether anyone listens; a control checks it before working out what to report.
bool HasChangeObservers();
// Tells every observer, in the order they were installed.
void NotifyChange(TComponent& component, const TChangeNote& note);

}  // namespace vexa::widgets
