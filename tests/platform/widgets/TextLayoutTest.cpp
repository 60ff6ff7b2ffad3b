/*
 * Checks that text is split at CR, LF and CR LF, with the pair taken as a single break.
 */
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/TextLayout.h"

namespace vexa::widgets {
namespace {

TEST(TextLayout, SplitAtLineBreaksCountsCrLfAsOneBreak) {
  struct TCase {
    std::string_view text;
    std::vector<std::string_view> parts;
  };
  // There is one part more than there are breaks, so empty text gives one empty part and a
  // trailing break adds another.
  const TCase cases[] = {
      {"", {""}},
      {"Units", {"Units"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two breaks
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\n", {"a", ""}},
      {"\n", {"", ""}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SplitAtLineBreaks(c.text), c.parts) << "text: " << c.text;
  }
}

}  // namespace
}  // namespace vexa::widgets
