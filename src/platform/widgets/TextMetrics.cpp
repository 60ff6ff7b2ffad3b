#include "platform/widgets/TextMetrics.h"

#include <array>
#include <cstdint>

namespace vexa::widgets {

namespace {

constexpr int kBaseSize = 8;         // points the table is measured at
constexpr int kBaseLineHeight = 13;  // pixels per line at 8 pt
constexpr int kOtherCharWidth = 6;   // any code point outside printable ASCII

// Pixel advances of Tahoma 8 pt for the characters 32 (space) to 126 (tilde).
constexpr std::array<std::uint8_t, 95> kAsciiWidths = {
    3, 4, 4, 8, 6, 10, 7, 2, 4, 4, 6, 8, 3, 4, 3, 4,  //   ! " # $ % & ' ( ) * + , - . /
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,                     // 0 - 9
    4, 4, 8, 8, 8, 5, 10,                             // : ; < = > ? @
    6, 6, 7, 7, 6, 6, 7, 7, 4, 5, 6, 5, 8,            // A - M
    7, 8, 6, 8, 7, 6, 6, 7, 6, 10, 6, 6, 6,           // N - Z
    4, 4, 4, 8, 6, 6,                                 // [ \ ] ^ _ `
    5, 6, 5, 6, 6, 3, 6, 6, 2, 3, 5, 2, 8,            // a - m
    6, 6, 6, 6, 4, 5, 4, 6, 5, 8, 5, 5, 5,            // n - z
    5, 4, 5, 8,                                       // { | } ~
};

int ScaleToSize(int pixelsAtBase, int size) {
  if (size <= 0) return 0;
  return (pixelsAtBase * size + kBaseSize / 2) / kBaseSize;
}

int CodePointWidth(char32_t cp) {
  if (cp < 32) return 0;
  if (cp <= 126) return kAsciiWidths[cp - 32];
  return kOtherCharWidth;
}

const TTextMetrics* installed = nullptr;

}  // namespace

int THeadlessTextMetrics::TextWidth(const TFont& font, std::string_view text) const {
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      width += CodePointWidth(byte);
    } else if ((byte & 0xC0) != 0x80) {
      width += kOtherCharWidth;  // the lead byte of a multi-byte code point
    }
  }
  return ScaleToSize(width, font.Size);
}

int THeadlessTextMetrics::LineHeight(const TFont& font) const {
  return ScaleToSize(kBaseLineHeight, font.Size);
}

const TTextMetrics& TextMetrics() {
  static const THeadlessTextMetrics headless;
  return installed ? *installed : headless;
}

void SetTextMetrics(const TTextMetrics* metrics) { installed = metrics; }

}  // namespace vexa::widgets
