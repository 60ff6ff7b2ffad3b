// The `viewBox` and `preserveAspectRatio` attributes, and the transform they make from
// the view box's user space to the page.
#pragma once

#include <optional>
#include <string_view>

#include "host/svg/Transform.h"

namespace vexa::svg {

struct ViewBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  friend bool operator==(const ViewBox&, const ViewBox&) = default;
};

// Four numbers separated by white space and/or a comma. Empty when the text is not that,
// or when the width or the height is zero or negative (the view box is then ignored).
std::optional<ViewBox> ParseViewBox(std::string_view text);

enum class AspectAlign {
  None,
  XMinYMin,
  XMidYMin,
  XMaxYMin,
  XMinYMid,
  XMidYMid,
  XMaxYMid,
  XMinYMax,
  XMidYMax,
  XMaxYMax,
};

enum class MeetOrSlice { Meet, Slice };

struct PreserveAspectRatio {
  AspectAlign align = AspectAlign::XMidYMid;
  MeetOrSlice meetOrSlice = MeetOrSlice::Meet;

  friend bool operator==(const PreserveAspectRatio&, const PreserveAspectRatio&) = default;
};

// "[defer] <align> [meet|slice]" ("defer" is read and ignored). Empty on anything else;
// the attribute then takes its default, xMidYMid meet.
std::optional<PreserveAspectRatio> ParsePreserveAspectRatio(std::string_view text);

// The transform that maps the view box onto a page of the given size, whose top-left
// corner is the origin, in the unit the result should have (points for the page). The
// identity for a view box without a positive size.
Transform ViewBoxTransform(const ViewBox& viewBox, const PreserveAspectRatio& aspect, double pageWidth,
                           double pageHeight);

}  // namespace vexa::svg
