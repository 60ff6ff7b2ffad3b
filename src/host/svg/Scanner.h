// A cursor over the text of an SVG attribute value: whitespace, comma separators and
// the SVG/CSS number grammar, shared by the micro-syntaxes (path data, transform lists,
// lengths, view boxes, colours).
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text/Ascii.h"

namespace vexa::svg {

// SVG white space: space, tab, line feed, carriage return, form feed.
bool IsSvgWhitespace(char c);
// The text without SVG white space at either end.
std::string_view TrimSvgWhitespace(std::string_view text);

// Keywords, property and function names of the micro-syntaxes compare without regard to
// ASCII case.
using text::EqualsIgnoringAsciiCase;
using text::LowerAscii;

// What reading a number found.
enum class NumberStatus {
  Ok,
  NotANumber,  // the text at the cursor does not start a number; the cursor stays
  OutOfRange,  // a well-formed number too large for a double (1e400); the cursor moves past it
};

struct ScannedNumber {
  NumberStatus status = NumberStatus::NotANumber;
  double value = 0;
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The character at the cursor; '\0' at the end.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  // Byte offset of the cursor in the text.
  std::size_t Position() const { return pos_; }
  // The text from the cursor on.
  std::string_view Rest() const { return text_.substr(pos_); }
  // Moves the cursor on by `count` characters, at most to the end.
  void Advance(std::size_t count = 1);

  void SkipWhitespace();
  // Skips the separator between two values: white space with at most one comma in it.
  // True when a comma was skipped.
  bool SkipCommaWhitespace();
  // Consumes `c` when it is at the cursor.
  bool Consume(char c);
  // Consumes `word` (ASCII case-insensitive) when it is at the cursor.
  bool ConsumeWord(std::string_view word);

  // Whether the character at the cursor can begin a number (digit, sign or point).
  bool AtNumberStart() const;
  // Reads a number: sign? (digits ("." digits?)? | "." digits) exponent?, where an
  // exponent is e/E, an optional sign and at least one digit ("1em" reads 1, leaving
  // "em"). Values that underflow read as 0.
  ScannedNumber Number();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace vexa::svg
