// TToolBar with its TToolButton children. Tool buttons are graphic controls: clicking
// one fires its OnClick without taking the focus.
#pragma once

#include "platform/widgets/Control.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TImageList;

class TToolButton : public TControl {
  VEXA_CLASS(TToolButton, TGraphicControl)

 public:
  // 23 x 22 pixels, no icon.
  explicit TToolButton(TComponent* owner);

  // Icon in the tool bar's image list, -1 for none.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int imageIndex) { imageIndex_ = imageIndex; }

 private:
  int imageIndex_ = -1;
};

class TToolBar : public TWinControl {
  VEXA_CLASS(TToolBar, TToolWindow)

 public:
  // 150 x 29 pixels.
  explicit TToolBar(TComponent* owner);

  // The tool buttons: the TToolButton children, in order.
  int ButtonCount() const;
  // Throws EListError when the index is out of range.
  TToolButton* Buttons(int index) const;

  // The buttons' icons; cleared when that image list is destroyed.
  TImageList* Images() const;
  void SetImages(TImageList* images);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* images_ = nullptr;  // kept as a component: compared when it is destroyed
};

}  // namespace vexa::widgets
