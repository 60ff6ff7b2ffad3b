// TFont: the typeface of a control's text. Every control starts with Tahoma 8 pt, the
// font of all of the system's windows.
#pragma once

#include <string>

#include "platform/widgets/Color.h"

namespace vexa::widgets {

struct TFont {
  std::string Name = "Tahoma";
  int Size = 8;  // points
  TColor Color = clBlack;
  bool Bold = false;
  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace vexa::widgets
