// How wide a text is and how high a line is, in pixels: the one seam through which the
// layer measures text (label auto size, list rows). The headless metrics are built in and
// deterministic; a desktop backend installs the toolkit's real metrics with SetTextMetrics.
#pragma once

#include <string_view>

#include "platform/widgets/Font.h"

namespace vexa::widgets {

class TTextMetrics {
 public:
  virtual ~TTextMetrics() = default;
  // Advance width of a single line of UTF-8 text (line breaks measure nothing).
  virtual int TextWidth(const TFont& font, std::string_view text) const = 0;
  // Height of one line of text.
  virtual int LineHeight(const TFont& font) const = 0;
};

// The built-in metrics approximating Tahoma 8 pt on a 96 dpi screen. The text is
// measured per Unicode code point: printable ASCII from a table of Tahoma's pixel
// advances (digits 6, "i" 2, "m" 8, space 3, ...), characters below 32 as 0, every other
// code point as 6. A line is 13 pixels high. Other sizes scale both linearly from 8 pt,
// rounded to the nearest pixel; the font name and style are ignored.
class THeadlessTextMetrics : public TTextMetrics {
 public:
  int TextWidth(const TFont& font, std::string_view text) const override;
  int LineHeight(const TFont& font) const override;
};

// The metrics in use: the headless ones unless SetTextMetrics installed others.
const TTextMetrics& TextMetrics();
// Installs metrics (not owned; must outlive their use); null restores the headless ones.
void SetTextMetrics(const TTextMetrics* metrics);

}  // namespace vexa::widgets
