// Breaking a text into the lines a label shows: at explicit line breaks ("\r\n", "\r" or
// "\n") and, with word wrap, at spaces so that each line fits a width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Font.h"

namespace vexa::widgets {

// The parts of `text` between its explicit line breaks ("\r\n" counts as one break); a
// text without breaks is one part, an empty text one empty part. The parts view `text`.
std::vector<std::string_view> SplitAtLineBreaks(std::string_view text);

// The lines of `text`. Without `wordWrap` only explicit breaks split it. With `wordWrap`
// each paragraph is filled greedily word by word: a line takes the next word (joined by
// the space that separated them) while its measured width stays within `maxWidth`; the
// space at a break is dropped; a word wider than `maxWidth` stands on a line of its own
// and is not split. An empty text is one empty line.
std::vector<std::string> BreakLines(std::string_view text, const TFont& font, bool wordWrap,
                                    int maxWidth);

}  // namespace vexa::widgets
