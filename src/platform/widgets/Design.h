// Building a window's designed controls in its constructor.
#pragma once

#include <string_view>

#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

// A new control of kind T owned by `owner` (the window, which frees it), named and placed
// on `parent` at left, top with width and height.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, std::string_view name, int left, int top, int width,
         int height) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

}  // namespace vexa::widgets
