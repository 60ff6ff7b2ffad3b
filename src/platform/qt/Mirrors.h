// The mirror of each kind of control. A kind without a mirror of its own gets a plain
// widget at its geometry, so the controls on it still show.
#pragma once

#include <memory>

#include "platform/qt/Mirror.h"

namespace vexa::qt {

// The mirror of `control`, its widget made under `parent` (null for a window).
std::unique_ptr<TMirror> MakeMirror(widgets::TControl& control, QWidget* parent);

}  // namespace vexa::qt
