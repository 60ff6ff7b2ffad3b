/*
 * Finds a tool bar's buttons by walking its child controls on each call, so no separate button
 * list has to be kept in step. The image list is only referenced, and the removal notification
 * clears that reference.
 */
#include "platform/widgets/ToolBar.h"

#include "platform/widgets/Errors.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Strings.h"

namespace vexa::widgets {

TToolButton::TToolButton(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 23, 22); }

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 29); }

int TToolBar::ButtonCount() const {
  int count = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    if (dynamic_cast<TToolButton*>(Controls(i))) ++count;
  }
  return count;
}

TToolButton* TToolBar::Buttons(int index) const {
  int count = 0;
  for (int i = 0; i < ControlCount() && index >= 0; ++i) {
    if (auto* button = dynamic_cast<TToolButton*>(Controls(i))) {
      // Only tool buttons advance the count: with children button, other control, button, index 1
      // gives the third child.
      if (count++ == index) return button;
    }
  }
  throw EListError(ListIndexError(index));
}

TImageList* TToolBar::Images() const { return static_cast<TImageList*>(images_); }

void TToolBar::SetImages(TImageList* images) {
  images_ = images;
  // Asks to be told when the list goes away, which Notification relies on to avoid a dangling
  // pointer.
  if (images) FreeNotification(images);
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  // A list replaced earlier no longer equals images_, so its removal leaves the current one in
  // place.
  if (operation == opRemove && component == images_) images_ = nullptr;
}

}  // namespace vexa::widgets
