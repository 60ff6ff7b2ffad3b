// Plain containers and decoration: TPanel, TGroupBox (a framed container with a caption)
// and TBevel (a drawn frame without children).
#pragma once

#include "platform/widgets/Control.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TPanel : public TWinControl {
  VEXA_CLASS(TPanel, TCustomPanel)

 public:
  // 185 x 41 pixels.
  explicit TPanel(TComponent* owner);
};

class TGroupBox : public TWinControl {
  VEXA_CLASS(TGroupBox, TCustomGroupBox)

 public:
  // 185 x 105 pixels.
  explicit TGroupBox(TComponent* owner);
};

class TBevel : public TControl {
  VEXA_CLASS(TBevel, TGraphicControl)

 public:
  // 50 x 50 pixels.
  explicit TBevel(TComponent* owner);
};

}  // namespace vexa::widgets
