/*
 * Replaces the one in-memory clipboard's text before calling the observer with the stored copy.
 */
#include "platform/widgets/Clipboard.h"

namespace vexa::widgets {

void TClipboard::SetAsText(std::string_view text) {
  text_ = std::string(text);
  if (observer_) observer_(text_);
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace vexa::widgets
