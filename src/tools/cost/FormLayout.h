// Building the designed controls of the cost windows.
#pragma once

#include <string_view>

#include "platform/widgets/WinControl.h"

namespace vexa::CostForm {

// A new control of kind T owned by `owner` (the window, which frees it), named and placed
// on `parent` at left, top with width and height.
template <class T>
T* AddControl(widgets::TComponent* owner, widgets::TWinControl* parent, std::string_view name, int left, int top,
              int width, int height) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

}  // namespace vexa::CostForm
