/*
 * Splits a text into paragraphs at its line breaks, then either copies each paragraph as a line or
 * fills lines word by word using the installed text metrics. Paragraphs are views into the
 * caller's text, while the finished lines are strings of their own.
 */
#include "platform/widgets/TextLayout.h"

#include "platform/widgets/TextMetrics.h"

namespace vexa::widgets {

std::vector<std::string_view> SplitAtLineBreaks(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    paragraphs.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The rest after the last break is added even when empty, so "a\r\n" gives "a" and an empty
  // part.
  paragraphs.push_back(text.substr(start));
  return paragraphs;
}

namespace {

void WrapParagraph(std::string_view paragraph, const TFont& font, int maxWidth,
                   std::vector<std::string>& lines) {
  const TTextMetrics& metrics = TextMetrics();
  std::string line;
  bool lineStarted = false;
  std::size_t start = 0;
  // The <= lets an empty paragraph run once and yield its empty line.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    // A flag is used rather than line.empty() because a leading space makes the first word empty,
    // and that space must still be kept when the next word joins.
    if (!lineStarted) {
      line = std::string(word);
      lineStarted = true;
    } else {
      std::string candidate = line + ' ' + std::string(word);
      // The whole candidate is measured, space included. In the headless metrics at size 8, "aa
      // bb" is 10 + 3 + 12 = 25 wide, so it stays together at 25 and breaks at 24.
      if (metrics.TextWidth(font, candidate) <= maxWidth) {
        line = std::move(candidate);
      } else {
        lines.push_back(std::move(line));
        line = std::string(word);
      }
    }
    start = end + 1;
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, const TFont& font, bool wordWrap,
                                    int maxWidth) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : SplitAtLineBreaks(text)) {
    if (wordWrap) {
      WrapParagraph(paragraph, font, maxWidth, lines);
    } else {
      lines.emplace_back(paragraph);
    }
  }
  return lines;
}

}  // namespace vexa::widgets
