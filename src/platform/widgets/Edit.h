// TEdit: a single-line text field. Setting Text by program reports a change (Change, then
// OnChange) only when the text differs, and puts the caret at the start. A user's typing
// reports one change per character that changed the text; see TTextField for what a typed
// character does. A read-only edit never changes through typing or pasting.
// The typed shortcuts Ctrl+C (3), Ctrl+X (24) and Ctrl+V (22) copy, cut and paste through
// the clipboard (a pasted text stops at its first line break), Ctrl+A (1) selects all.
// The key-downs Delete, Left, Right, Home and End edit and move as TTextField says; a
// read-only edit moves its caret but Delete changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/TextField.h"
#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TEdit : public TWinControl {
  VEXA_CLASS(TEdit, TCustomEdit)

 public:
  // 121 x 21 pixels, tab stop on, empty text.
  explicit TEdit(TComponent* owner);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Stored only; the length of the text is not limited.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

  // Length of the text in UTF-16 code units, the unit of SelStart and SelLength.
  int GetTextLen() const;
  int SelStart() const { return field_.SelStart(); }
  int SelLength() const { return field_.SelLength(); }
  void SetSelStart(int start) { field_.Select(Text(), start, 0); }
  void SetSelLength(int length) { field_.Select(Text(), field_.SelStart(), length); }
  // The ends of the selection: the caret moves with Shift+arrows, the anchor stays.
  int Caret() const { return field_.Caret(); }
  int Anchor() const { return field_.Anchor(); }
  // Selects from `anchor` to `caret` (a drag of the mouse over the text).
  void SelectRange(int anchor, int caret) { field_.SelectRange(Text(), anchor, caret); }
  // Selects the word at `position` (a double-click on the text; see TTextField).
  void SelectWordAt(int position) { field_.SelectWordAt(Text(), position); }
  void SelectAll() { field_.SelectAll(Text()); }
  std::string SelText() const { return field_.SelectedText(Text()); }
  // Replaces the selection by program (also in a read-only edit); a change is reported
  // when the text differs.
  void SetSelText(std::string_view text);
  // A user's paste: as SetSelText with the text cut at its first line break; nothing in a
  // read-only edit.
  void PasteText(std::string_view text);

  // Fires OnChange; the numeric edit overrides it to parse what was typed.
  virtual void Change();
  bool TakesFocusOnClick() const override { return true; }

  TNotifyEvent OnChange;

 protected:
  void TextChanged() override;
  void DefaultKeyHandling(char16_t key) override;
  void DefaultKeyDown(TKey key, TShiftState shift) override;

 private:
  void ApplyEdit(std::string text);

  bool readOnly_ = false;
  int maxLength_ = 0;
  TTextField field_;
};

}  // namespace vexa::widgets
