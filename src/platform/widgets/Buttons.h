// Push buttons (TButton, TBitBtn) and speed buttons (TSpeedButton).
#pragma once

#include "platform/widgets/Control.h"
#include "platform/widgets/Graphics.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TButton : public TWinControl {
  VEXA_CLASS(TButton, TButtonControl)

 public:
  // 75 x 25 pixels, tab stop on, no modal result.
  explicit TButton(TComponent* owner);

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  // Marks only: Enter and Esc do not click Default and Cancel buttons in this layer
  // (windows close on Esc through their own key handler).
  bool Default() const { return default_; }
  void SetDefault(bool isDefault) { default_ = isDefault; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }

  // Sets the window's ModalResult to the button's when that is not mrNone, then OnClick.
  void Click() override;
  bool TakesFocusOnClick() const override { return true; }

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

// A push button with a picture; behaves as TButton.
class TBitBtn : public TButton {
  VEXA_CLASS(TBitBtn, TButton)

 public:
  explicit TBitBtn(TComponent* owner) : TButton(owner) {}
  TBitmap& Glyph() { return glyph_; }
  const TBitmap& Glyph() const { return glyph_; }

 private:
  TBitmap glyph_;
};

// A flat button that never takes the focus. With a GroupIndex other than 0 it stays down
// when clicked and releases the other buttons of its group under the same parent; a
// button of group 0 is never down.
class TSpeedButton : public TControl {
  VEXA_CLASS(TSpeedButton, TGraphicControl)

 public:
  // 23 x 22 pixels.
  explicit TSpeedButton(TComponent* owner);

  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex);
  bool Down() const { return down_; }
  // Pressing releases the group's other buttons; releasing the pressed button of a group
  // is refused unless AllowAllUp.
  void SetDown(bool down);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
  bool Flat() const { return flat_; }
  void SetFlat(bool flat) { flat_ = flat; }
  TBitmap& Glyph() { return glyph_; }
  const TBitmap& Glyph() const { return glyph_; }

  // Presses (or, with AllowAllUp, releases) a grouped button, then Click().
  void UserClick() override;

 private:
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  bool flat_ = false;
  TBitmap glyph_;
};

}  // namespace vexa::widgets
