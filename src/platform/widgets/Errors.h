// The errors of the window layer, its one error channel. A call that the model cannot
// honour (an index out of range, a component name taken twice, focusing a hidden control,
// a modal window that nothing closes, a driver action no user could do) raises one of
// these; nothing in the layer fails silently.
#pragma once

#include <stdexcept>

namespace vexa::widgets {

class EWidgetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A call the object's current state does not allow (showing a visible window modally,
// focusing a disabled or invisible control, a parent cycle).
class EInvalidOperation : public EWidgetError {
 public:
  using EWidgetError::EWidgetError;
};

// A component name already used by another component of the same owner.
class EComponentError : public EWidgetError {
 public:
  using EWidgetError::EWidgetError;
};

// An item index outside a list: "List index out of bounds (5)".
class EListError : public EWidgetError {
 public:
  using EWidgetError::EWidgetError;
};

// A modal window that neither the user agent nor a timer closes; the message names the
// window's class and caption.
class EModalWindowLeftOpen : public EWidgetError {
 public:
  using EWidgetError::EWidgetError;
};

// The headless driver was asked for something a user could not do (click a disabled
// button, select item 7 of a three-item list, find a control that does not exist).
class EDriverError : public EWidgetError {
 public:
  using EWidgetError::EWidgetError;
};

}  // namespace vexa::widgets
