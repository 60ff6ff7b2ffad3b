// Simple (one code point for one) case folding of the ASCII, Latin-1 Supplement, Latin
// Extended-A, Greek and Coptic, Cyrillic and Cyrillic Supplement blocks, with the
// mappings of the Unicode case-folding table. The dotted and dotless i (U+0130,
// U+0131) fold only in Turkish and stay as they are.
#include "platform/ini/NameFolding.h"

#include "platform/ini/IniFile.h"
#include "platform/text/Utf8.h"

namespace vexa::ini {

namespace {

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Upper and lower case alternate in these runs, the upper-case letter first on the
// parity `upperParity` (0 even, 1 odd).
char32_t FoldAlternating(char32_t c, char32_t upperParity) {
  return (c % 2 == upperParity) ? c + 1 : c;
}

char32_t FoldLatin(char32_t c) {
  if (InRange(c, 'A', 'Z')) return c + 0x20;
  if (c == 0x00B5) return 0x03BC;  // micro sign -> Greek mu
  if (InRange(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 0x20;
  if (InRange(c, 0x0100, 0x012F) || InRange(c, 0x0132, 0x0137) || InRange(c, 0x014A, 0x0177)) {
    return FoldAlternating(c, 0);
  }
  if (InRange(c, 0x0139, 0x0148) || InRange(c, 0x0179, 0x017E)) return FoldAlternating(c, 1);
  if (c == 0x0178) return 0x00FF;  // Y with diaeresis
  if (c == 0x017F) return 's';     // long s
  return c;
}

char32_t FoldGreek(char32_t c) {
  if (InRange(c, 0x0391, 0x03AB) && c != 0x03A2) return c + 0x20;
  if (InRange(c, 0x0370, 0x0373) || InRange(c, 0x03D8, 0x03EF)) return FoldAlternating(c, 0);
  if (InRange(c, 0x0388, 0x038A)) return c + 37;
  if (InRange(c, 0x038E, 0x038F)) return c + 63;
  if (InRange(c, 0x03FD, 0x03FF)) return c - 130;
  switch (c) {
    case 0x0376: return 0x0377;
    case 0x037F: return 0x03F3;
    case 0x0386: return 0x03AC;
    case 0x038C: return 0x03CC;
    case 0x03C2: return 0x03C3;  // final sigma
    case 0x03CF: return 0x03D7;
    case 0x03D0: return 0x03B2;
    case 0x03D1: return 0x03B8;
    case 0x03D5: return 0x03C6;
    case 0x03D6: return 0x03C0;
    case 0x03F0: return 0x03BA;
    case 0x03F1: return 0x03C1;
    case 0x03F4: return 0x03B8;
    case 0x03F5: return 0x03B5;
    case 0x03F7: return 0x03F8;
    case 0x03F9: return 0x03F2;
    case 0x03FA: return 0x03FB;
    default: return c;
  }
}

char32_t FoldCyrillic(char32_t c) {
  if (InRange(c, 0x0400, 0x040F)) return c + 0x50;  // Ѐ Ё Ђ ... Џ
  if (InRange(c, 0x0410, 0x042F)) return c + 0x20;  // А ... Я
  if (InRange(c, 0x0460, 0x0481) || InRange(c, 0x048A, 0x04BF) || InRange(c, 0x04D0, 0x052F)) {
    return FoldAlternating(c, 0);
  }
  if (c == 0x04C0) return 0x04CF;  // palochka
  if (InRange(c, 0x04C1, 0x04CE)) return FoldAlternating(c, 1);
  return c;
}

}  // namespace

char32_t FoldCodePoint(char32_t codePoint) {
  if (codePoint < 0x0180) return FoldLatin(codePoint);
  if (InRange(codePoint, 0x0370, 0x03FF)) return FoldGreek(codePoint);
  if (InRange(codePoint, 0x0400, 0x052F)) return FoldCyrillic(codePoint);
  return codePoint;
}

std::string FoldName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  while (!name.empty()) {
    const text::TUtf8Sequence sequence = text::ReadUtf8Sequence(name);
    if (!sequence.valid) {
      folded += name.front();
      name.remove_prefix(1);
      continue;
    }
    text::AppendUtf8(folded, FoldCodePoint(sequence.codePoint));
    name.remove_prefix(sequence.length);
  }
  return folded;
}

bool SameName(std::string_view a, std::string_view b) { return FoldName(a) == FoldName(b); }

}  // namespace vexa::ini
