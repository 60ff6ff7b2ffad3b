// Menus: TMainMenu and TPopupMenu, each with a tree of TMenuItem. Menu items are
// components of their own (a window owns them and finds them by name); the tree is kept
// apart from ownership: a menu's Items() is the invisible root whose sub-items are the
// top-level entries.
#pragma once

#include <vector>

#include "platform/widgets/Component.h"
#include "platform/widgets/Types.h"

namespace vexa::widgets {

class TMenuItem : public TComponent {
  VEXA_CLASS(TMenuItem, TComponent)

 public:
  explicit TMenuItem(TComponent* owner);
  // Leaves its parent item and frees its sub-items (as the platform does), whoever owns them.
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption) { caption_ = std::string(caption); }
  // The default item of its menu level (shown in bold; a double click would choose it).
  bool Default() const { return default_; }
  void SetDefault(bool isDefault) { default_ = isDefault; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }

  // Sub-items, in order.
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws EListError when the index is out of range.
  TMenuItem* Items(int index) const;
  // Appends `item` (taken out of its previous parent item first).
  void Add(TMenuItem* item);
  // Inserts `item` before `index` (0..Count); throws EListError outside that range and
  // EInvalidOperation when `item` is this item or one of its ancestors.
  void Insert(int index, TMenuItem* item);
  // Takes `item` out of this item's sub-items (it is not freed).
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }
  // Position among the parent's sub-items, -1 without a parent.
  int MenuIndex() const;

  // Fires OnClick when the item is enabled.
  virtual void Click();

  TNotifyEvent OnClick;

 private:
  std::string caption_;
  bool default_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
  VEXA_CLASS(TMenu, TComponent)

 public:
  // Frees the root item and with it the whole tree.
  ~TMenu() override;
  // The root; its sub-items are the top-level entries.
  TMenuItem* Items() const { return items_; }

 protected:
  explicit TMenu(TComponent* owner);

 private:
  TMenuItem* items_;
};

class TMainMenu : public TMenu {
  VEXA_CLASS(TMainMenu, TMenu)

 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
};

class TPopupMenu : public TMenu {
  VEXA_CLASS(TPopupMenu, TMenu)

 public:
  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
  // Records that the menu popped up at the screen point and fires OnPopup; then returns
  // at once (the driver or the user then clicks one of its items).
  void Popup(int x, int y);
  int PopupCount() const { return popupCount_; }
  TPoint PopupPoint() const { return popupPoint_; }

  TNotifyEvent OnPopup;

 private:
  int popupCount_ = 0;
  TPoint popupPoint_{};
};

}  // namespace vexa::widgets
