// TComboBox and its kinds TComboBoxEx and TColorBox: a list of items with one selected
// item (ItemIndex) and a text. A drop-down list (csDropDownList) shows the selected
// item's text; an editable box (csDropDown, csSimple) has a text of its own that the user
// can type into.
//
// Events: selections and texts set by program never fire OnChange (nor OnClick). The
// user picking an item (UserSelect) sets ItemIndex, then fires OnClick and OnChange; the
// user typing into an editable box fires OnChange once per changed character. Its editing
// keys are those of an edit (see TEdit). Up and Down (without Alt) step through the items as picks of
// the user do (OnClick, then OnChange); a box whose text is no item starts at the first
// (see ListNavigation.h).
#pragma once

#include <string_view>

#include "platform/widgets/Strings.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl {
  VEXA_CLASS(TComboBox, TCustomComboBox)

 public:
  // 145 x 21 pixels, tab stop on, csDropDown, no items.
  explicit TComboBox(TComponent* owner);

  // The items. When they change the selection stays on the same item (FollowChange);
  // a drop-down list then shows the selected item's text, an editable box keeps its text.
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }

  // The selected item, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  // Selects by program: the text becomes the item's; an index outside 0..Count-1
  // (including -1) leaves no selection and an empty text. Fires nothing.
  void SetItemIndex(int index);

  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);

  // A drop-down list selects the item equal to `text` without regard to ASCII case (none
  // when there is no such item); an editable box takes the text and selects the equal
  // item, or none. Fires nothing.
  void SetText(std::string_view text) override;

  // Caret and selection of the editable text, in UTF-16 code units.
  int SelStart() const { return field_.SelStart(); }
  int SelLength() const { return field_.SelLength(); }
  void SelectAll() { field_.SelectAll(Text()); }
  int Caret() const { return field_.Caret(); }
  int Anchor() const { return field_.Anchor(); }
  void SelectRange(int anchor, int caret) { field_.SelectRange(Text(), anchor, caret); }

  // The user picked item `index` from the list: ItemIndex, then Click() and Change().
  // Throws EListError when the index is out of range.
  void UserSelect(int index);

  // Fires OnChange.
  virtual void Change();
  bool TakesFocusOnClick() const override { return true; }

  TNotifyEvent OnChange;

 protected:
  // Typing into an editable box edits its text (TTextField rules), selects the item
  // equal to the new text or none, then Change(). A drop-down list ignores typing.
  void DefaultKeyHandling(char16_t key) override;
  void DefaultKeyDown(TKey key, TShiftState shift) override;

 private:
  bool Editable() const { return style_ != csDropDownList; }
  void ItemsChanged(TStringsChange change, int index);
  // Stores a typed text and selects the item equal to it; Change() when it differs.
  void ApplyTyped(std::string text);
  void SetIndexField(int index);

  TStrings items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  TTextField field_;
};

class TComboBoxEx : public TComboBox {
  VEXA_CLASS(TComboBoxEx, TCustomComboBoxEx)

 public:
  explicit TComboBoxEx(TComponent* owner) : TComboBox(owner) {}
};

class TColorBox : public TComboBox {
  VEXA_CLASS(TColorBox, TCustomColorBox)

 public:
  explicit TColorBox(TComponent* owner) : TComboBox(owner) {}
};

}  // namespace vexa::widgets
