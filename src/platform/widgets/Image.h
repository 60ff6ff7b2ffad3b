// TImage: a control that shows a picture.
#pragma once

#include "platform/widgets/Control.h"
#include "platform/widgets/Graphics.h"

namespace vexa::widgets {

class TImage : public TControl {
  VEXA_CLASS(TImage, TGraphicControl)

 public:
  // 105 x 105 pixels, an empty picture.
  explicit TImage(TComponent* owner);

  TBitmap& Picture() { return picture_; }
  const TBitmap& Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch) { stretch_ = stretch; }

 private:
  TBitmap picture_;
  bool stretch_ = false;
};

}  // namespace vexa::widgets
