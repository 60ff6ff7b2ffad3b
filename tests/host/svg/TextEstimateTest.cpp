/*
 * Pins the text estimate with exact values. Counting drops newlines, turns tabs into spaces,
 * collapses and trims spaces, and takes a multibyte UTF-8 sequence as one character; a count and a
 * font size then give a box.
 */
#include "host/svg/TextEstimate.h"

#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

TEST(TextEstimate, CountsTheCharactersSvgShows) {
  const struct {
    std::string_view text;
    std::size_t count;
  } cases[] = {
      {"", 0},          {"abc", 3},         {"  a  b  ", 3},      {"a\nb", 2},
      {"a \n b", 3},    {"a\tb", 3},        {"\xC3\xA9t\xC3\xA9", 3}, {"\xF0\x9F\x98\x80!", 2},
      {" \t\n ", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayedCharacterCount(c.text), c.count) << c.text;
}

TEST(TextEstimate, LineBoxesSitOnTheBaselineAsTheAnchorSays) {
  // Five characters at size 10 come out 30 wide, 0.6 of the size each.
  EXPECT_EQ(TextLineBox({10, 50}, 5, 10, TextAnchor::Start), (UserBox{10, 50 - 8, 10 + 30, 50 + 2}));
  EXPECT_EQ(TextLineBox({10, 50}, 5, 10, TextAnchor::Middle), (UserBox{10 - 15, 42, 10 + 15, 52}));
  EXPECT_EQ(TextLineBox({10, 50}, 5, 10, TextAnchor::End), (UserBox{10 - 30, 42, 10, 52}));
  EXPECT_EQ(TextLineBox({0, 0}, 0, 20, TextAnchor::Start), (UserBox{0, -16, 0, 4}));
}

}  // namespace
}  // namespace vexa::svg
