// Putting a text on the system clipboard.
#pragma once

#include <string>

namespace vexa::CopyToClipboardUnit {

// Replaces the clipboard's content by Buffer as text.
void CopyToClipboard(const std::string& Buffer);

}  // namespace vexa::CopyToClipboardUnit
