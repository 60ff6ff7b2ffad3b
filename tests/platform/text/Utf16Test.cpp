#include "platform/text/Utf16.h"

#include <gtest/gtest.h>

namespace vexa::text {
namespace {

TEST(Utf16, CountsCodeUnitsAsThePlatformDoes) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"Button1", u"Button1"},
      {"\xE2\x84\x96", u"\u2116"},                // the numero sign: one unit
      {"\xD0\x9E\xD1\x82\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB0", u"\u041E\u0442\u043C\u0435\u043D\u0430"},
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},      // outside the BMP: a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");                 // truncated sequence
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD");             // overlong form
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD");         // encoded surrogate
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");       // unpaired surrogate
}

}  // namespace
}  // namespace vexa::text
