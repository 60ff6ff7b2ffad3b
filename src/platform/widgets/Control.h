// TControl: a component that sits inside a parent window control and has bounds, a
// visible and an enabled state, one text (Caption and Text are the same string, as the
// platform keeps one text per control), a hint, a font and click events.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Types.h"

namespace vexa::widgets {

class TWinControl;
class TPopupMenu;

class TControl : public TComponent {
  VEXA_CLASS(TControl, TComponent)

 public:
  explicit TControl(TComponent* owner);
  // Leaves the parent; a focused control leaves the focus without any event.
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  // Moves the control to the end of `parent`'s children (null: no parent). A control that
  // holds the focus, or contains the focused control, loses it first. Throws
  // EInvalidOperation when `parent` is the control itself or lies inside it.
  void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  // Every change of position or size ends here; a negative size is taken as 0.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }

  // The inner size: the bounds less the frame (only windows have a frame).
  int ClientWidth() const { return width_ - NonClientWidth(); }
  int ClientHeight() const { return height_ - NonClientHeight(); }
  void SetClientWidth(int width) { SetWidth(width + NonClientWidth()); }
  void SetClientHeight(int height) { SetHeight(height + NonClientHeight()); }

  bool Visible() const { return visible_; }
  // Hiding a control that holds or contains the focus moves the focus to nothing first.
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  // Disabling a control that holds or contains the focus moves the focus to nothing first.
  void SetEnabled(bool enabled);
  // Whether the parent currently shows this control; false only for the pages of a page
  // control other than its active one.
  virtual bool IsShownByParent() const { return true; }

  const std::string& Text() const { return text_; }
  // Replaces the text; only a text that differs counts as a change (TextChanged runs).
  virtual void SetText(std::string_view text);
  const std::string& Caption() const { return text_; }
  void SetCaption(std::string_view caption) { SetText(caption); }

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view hint) { hint_ = std::string(hint); }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint) { showHint_ = showHint; }

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align) { align_ = align; }

  // The menu that pops up on a right click; cleared when that menu is destroyed.
  TPopupMenu* PopupMenu() const;
  void SetPopupMenu(TPopupMenu* menu);

  // Whether `control` is this control or lies inside it.
  bool ContainsControl(const TControl* control) const;

  // Fires OnClick; buttons extend it (a button also sets its window's modal result).
  virtual void Click();
  // Fires OnDblClick.
  virtual void DblClick();
  // What the control does when the user clicks it: Click() here; a check box toggles, a
  // radio button checks itself. The focus is the driver's or the toolkit's business.
  virtual void UserClick();

  // Repaint requests are counted (tests read the count) and reported (Changes.h: a face
  // draws the control again, pictures included); nothing is drawn here.
  void Repaint();
  void Invalidate() { Repaint(); }
  int RepaintCount() const { return repaintCount_; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

 protected:
  // Runs after the text changed (labels resize, edits report the change).
  virtual void TextChanged() {}
  // Runs after the font changed.
  virtual void FontChanged() {}
  // Width and height of the frame around the client area.
  virtual int NonClientWidth() const { return 0; }
  virtual int NonClientHeight() const { return 0; }
  // Stores a text without counting it as a change (edits apply typed text this way).
  void StoreText(std::string text);
  // This control as a window control, or null.
  virtual TWinControl* AsWinControl() { return nullptr; }
  // Moves the focus to nothing when it lies in this control; with `runHooks` the
  // focused control's kill-focus hook and OnExit run.
  void DropFocusWithin(bool runHooks);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TWinControl;
  void DetachFromParent();

  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  std::string hint_;
  bool showHint_ = false;
  TFont font_;
  TAlign align_ = alNone;
  TComponent* popupMenu_ = nullptr;  // kept as a component: compared when it is destroyed
  int repaintCount_ = 0;
};

}  // namespace vexa::widgets
