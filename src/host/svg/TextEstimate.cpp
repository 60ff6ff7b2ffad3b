/*
 * Estimates a line's box from a single pass that counts its visible characters and a width
 * proportional to that count.
 */
#include "host/svg/TextEstimate.h"

namespace vexa::svg {

std::size_t DisplayedCharacterCount(std::string_view text) {
  std::size_t count = 0;
  bool pendingSpace = false;
  for (char c : text) {
    if (c == '\n' || c == '\r') continue;
    if (c == ' ' || c == '\t') {
      // A space is only noted here and counted once a visible character follows, so "a  b " gives
      // 3.
      pendingSpace = count > 0;
      continue;
    }
    // A UTF-8 continuation byte is part of the character before it.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    if (pendingSpace) ++count;
    pendingSpace = false;
    ++count;
  }
  return count;
}

UserBox TextLineBox(Point start, std::size_t characters, double fontSize, TextAnchor anchor) {
  const double width = kCharacterWidthEm * fontSize * static_cast<double>(characters);
  double left = start.x;
  // Ten characters at size 20 are 120 wide; centred on x = 100 they span 40 to 160.
  if (anchor == TextAnchor::Middle) left -= width / 2;
  if (anchor == TextAnchor::End) left -= width;
  return {left, start.y - kAscentEm * fontSize, left + width, start.y + kDescentEm * fontSize};
}

}  // namespace vexa::svg
