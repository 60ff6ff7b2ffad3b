/*
 * Joins a text held by the control to a caret and selection held by field_, which works out the
 * new text for each edit. Typing, Delete, cut, paste and SetSelText all end in ApplyEdit, which
 * stores the result and reports it once.
 */
#include "platform/widgets/Edit.h"

#include "platform/text/Utf16.h"
#include "platform/widgets/Changes.h"
#include "platform/widgets/Clipboard.h"

namespace vexa::widgets {

namespace {

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  field_.SetOnSelectionChange([this] { NotifyChange(*this, {TChange::Selection}); });
}

// Counts after conversion, so an "é" of two UTF-8 bytes gives 1 and a character outside the basic
// plane gives 2.
int TEdit::GetTextLen() const { return static_cast<int>(text::Utf8ToUtf16(Text()).size()); }

void TEdit::SetSelText(std::string_view text) { ApplyEdit(field_.ReplaceSelection(Text(), text)); }

void TEdit::PasteText(std::string_view text) {
  if (readOnly_) return;
  SetSelText(FirstLine(text));
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

void TEdit::TextChanged() {
  field_.Reset();
  Change();
}

void TEdit::DefaultKeyHandling(char16_t key) {
  if (key == kSelectAllChar) {
    SelectAll();
    return;
  }
  if (key == kCopyChar) {
    if (field_.SelLength() > 0) Clipboard().SetAsText(SelText());
    return;
  }
  if (readOnly_) return;
  if (key == kCutChar) {
    // With nothing selected this returns before the clipboard is touched, so Ctrl+X keeps what was
    // copied earlier.
    if (field_.SelLength() == 0) return;
    Clipboard().SetAsText(SelText());
    SetSelText("");
    return;
  }
  if (key == kPasteChar) {
    PasteText(Clipboard().AsText());
    return;
  }
  if (std::optional<std::string> typed = field_.Type(Text(), key)) {
    ApplyEdit(std::move(*typed));
  } else {
    field_.FlushSelectionNote();  // no new text, yet the ends may have been clamped to it
  }
}

void TEdit::DefaultKeyDown(TKey key, TShiftState shift) {
  if (key != VK_DELETE) {
    field_.MoveCaret(Text(), key, shift);
    return;
  }
  if (readOnly_) return;
  if (std::optional<std::string> deleted = field_.DeleteForward(Text())) ApplyEdit(std::move(*deleted));
}

void TEdit::ApplyEdit(std::string text) {
  // Compared before the move, while Text() is still the old text. The selection note follows the
  // store, so its observers find the new text, and Change comes last.
  const bool changed = text != Text();
  if (changed) StoreText(std::move(text));
  field_.FlushSelectionNote();
  if (changed) Change();
}

}  // namespace vexa::widgets
