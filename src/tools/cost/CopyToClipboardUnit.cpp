/*
 * Passes the whole string to the widget library's clipboard object in one call.
 */
#include "tools/cost/CopyToClipboardUnit.h"

#include "platform/widgets/Clipboard.h"

namespace vexa::CopyToClipboardUnit {

void CopyToClipboard(const std::string& Buffer) { widgets::Clipboard().SetAsText(Buffer); }

}  // namespace vexa::CopyToClipboardUnit
