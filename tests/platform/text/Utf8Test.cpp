/*
 * Checks how ReadUtf8Sequence decodes the first sequence of a text and how AppendUtf8 writes one.
 * The reader's result has three outcomes: valid with a code point and length, invalid with the
 * length of a sequence whose value is not allowed, and invalid with length 0 when the bytes form
 * no sequence. The last test feeds the writer's output back to the reader.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vexa::text {
namespace {

TEST(ReadUtf8Sequence, ReadsTheFirstCodePointOfEachLength) {
  // The trailing letters show that the length covers the first code point only. The NUL case gives
  // its size explicitly, since a view made from the bare literal would end at the NUL and be
  // empty.
  const struct {
    std::string_view text;
    char32_t codePoint;
    std::size_t length;
  } cases[] = {
      {"Ab", U'A', 1},
      {std::string_view("\0x", 2), 0, 1},
      {"\xC3\xA9x", 0xE9, 2},            // é
      {"\xE2\x84\x96", 0x2116, 3},       // the numero sign
      {"\xF0\x9F\x98\x80", 0x1F600, 4},  // outside the BMP
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
  };
  for (const auto& c : cases) {
    const TUtf8Sequence sequence = ReadUtf8Sequence(c.text);
    EXPECT_TRUE(sequence.valid) << c.text;
    EXPECT_EQ(sequence.codePoint, c.codePoint) << c.text;
    EXPECT_EQ(sequence.length, c.length) << c.text;
  }
}

// The length stays usable although valid is false, so a caller can step over the whole bad
// sequence at once.
TEST(ReadUtf8Sequence, SpansWellFormedBytesWithABadValue) {
  const struct {
    std::string_view text;
    std::size_t length;
  } cases[] = {
      {"\xC0\xAF", 2},          // overlong
      {"\xE0\x80\x80", 3},      // overlong
      {"\xED\xA0\x80", 3},      // encoded surrogate
      {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    const TUtf8Sequence sequence = ReadUtf8Sequence(c.text);
    EXPECT_FALSE(sequence.valid) << c.text;
    EXPECT_EQ(sequence.length, c.length) << c.text;
  }
}

// A loop that advances by the length alone would stand still on these inputs, so a caller must
// test for 0.
TEST(ReadUtf8Sequence, HasNoLengthForBrokenBytes) {
  const std::string_view cases[] = {
      "",
      "\x80",      // a continuation byte first
      "\xFF",      // no lead byte
      "\xD0",      // cut short
      "\xE2\x84",  // cut short
      "\xD0x",     // a continuation byte missing
  };
  for (std::string_view text : cases) {
    const TUtf8Sequence sequence = ReadUtf8Sequence(text);
    EXPECT_FALSE(sequence.valid) << text;
    EXPECT_EQ(sequence.length, 0u) << text;
  }
}

TEST(AppendUtf8, WritesEachLengthAndReadsBack) {
  // The values sit at the edges where the length changes: U+07FF is the last of two bytes, U+0800
  // the first of three, U+10000 the first of four.
  for (char32_t codePoint : {U'\0', U'~', U'\u00E9', U'\u07FF', U'\u0800', U'\uFFFD',
                             U'\U00010000', U'\U0010FFFF'}) {
    // Existing text must survive, so the new sequence is read from index 1.
    std::string text = "x";
    AppendUtf8(text, codePoint);
    const TUtf8Sequence sequence = ReadUtf8Sequence(std::string_view(text).substr(1));
    EXPECT_TRUE(sequence.valid) << static_cast<std::uint32_t>(codePoint);
    EXPECT_EQ(sequence.codePoint, codePoint);
    EXPECT_EQ(sequence.length, text.size() - 1);
  }
}

}  // namespace
}  // namespace vexa::text
