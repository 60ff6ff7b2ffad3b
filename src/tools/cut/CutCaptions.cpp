/*
 * Looks up the cut tool's captions, with the enumerator's value as the entry number in one group.
 */
#include "tools/cut/CutCaptions.h"

#include "ui/TranslateForm.h"

namespace vexa::CutCaptions {

namespace {

constexpr std::size_t kCaptionGroup = 40;

}  // namespace

std::string CutCaption(TCutCaption entry) { return TranslateForm::ProcCaption(kCaptionGroup, entry); }

}  // namespace vexa::CutCaptions
