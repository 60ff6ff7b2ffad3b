// Simple (one code point for one) case folding of the ASCII, Latin-1 Supplement, Latin
// Extended-A, Greek and Coptic, Cyrillic and Cyrillic Supplement blocks, with the
// mappings of the Unicode case-folding table. The dotted and dotless i (U+0130,
// U+0131) fold only in Turkish and stay as they are.
#include "platform/ini/NameFolding.h"

#include "platform/ini/IniFile.h"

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

// The code point of the UTF-8 sequence at the start of `text` and its length in bytes;
// length 0 when the bytes there are no valid, shortest-form sequence.
struct Decoded {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

Decoded DecodeUtf8(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  if (codePoint < smallest || codePoint > 0x10FFFF || InRange(codePoint, 0xD800, 0xDFFF)) return {};
  return {codePoint, length};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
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
    const Decoded decoded = DecodeUtf8(name);
    if (decoded.length == 0) {
      folded += name.front();
      name.remove_prefix(1);
      continue;
    }
    AppendUtf8(folded, FoldCodePoint(decoded.codePoint));
    name.remove_prefix(decoded.length);
  }
  return folded;
}

bool SameName(std::string_view a, std::string_view b) { return FoldName(a) == FoldName(b); }

}  // namespace vexa::ini
