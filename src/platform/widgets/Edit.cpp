#include "platform/widgets/Edit.h"

#include "platform/text/Utf16.h"
#include "platform/widgets/Clipboard.h"

namespace vexa::widgets {

namespace {

constexpr char16_t kCopy = 3;    // Ctrl+C
constexpr char16_t kPaste = 22;  // Ctrl+V
constexpr char16_t kCut = 24;    // Ctrl+X

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
}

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
  if (key == kCopy) {
    if (field_.SelLength() > 0) Clipboard().SetAsText(SelText());
    return;
  }
  if (readOnly_) return;
  if (key == kCut) {
    if (field_.SelLength() == 0) return;
    Clipboard().SetAsText(SelText());
    SetSelText("");
    return;
  }
  if (key == kPaste) {
    PasteText(Clipboard().AsText());
    return;
  }
  if (std::optional<std::string> typed = field_.Type(Text(), key)) ApplyEdit(std::move(*typed));
}

void TEdit::ApplyEdit(std::string text) {
  if (text == Text()) return;
  StoreText(std::move(text));
  Change();
}

}  // namespace vexa::widgets
