// How an element reader has content read that only counts for its bounds (what a `use`
// shows, what a clip path draws): the walk reads the frame's elements into the frame's
// target group without recording them as the document's.
#pragma once

#include <functional>

#include "host/svg/ReadFrame.h"

namespace vexa::svg {

using ContentWalk = std::function<void(const Frame& frame)>;

}  // namespace vexa::svg
