/*
 * Breaks the caption into lines and fits the label around them. Changes of text, font, AutoSize or
 * WordWrap lead to AdjustBounds, which resizes through SetBounds; adjusting_ marks that inner
 * call, so the measured width is not taken for the program's wrap width and no second round
 * starts.
 */
#include "platform/widgets/Label.h"

#include <algorithm>

#include "platform/widgets/TextLayout.h"
#include "platform/widgets/TextMetrics.h"

namespace vexa::widgets {

TLabel::TLabel(TComponent* owner) : TControl(owner) { TControl::SetBounds(0, 0, 65, 17); }

void TLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  AdjustBounds();
}

std::vector<std::string> TLabel::Lines() const {
  return BreakLines(Caption(), Font(), wordWrap_, wrapWidth_);
}

void TLabel::SetBounds(int left, int top, int width, int height) {
  const int oldWidth = Width();
  TControl::SetBounds(left, top, width, height);
  // A move or a change of height alone leaves the wrap width as it was.
  if (adjusting_ || Width() == oldWidth) return;
  wrapWidth_ = Width();
  if (wordWrap_) AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_ || adjusting_) return;
  const std::string measured = Caption().empty() ? std::string(" ") : Caption();
  const std::vector<std::string> lines = BreakLines(measured, Font(), wordWrap_, wrapWidth_);
  const TTextMetrics& metrics = TextMetrics();
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, metrics.TextWidth(Font(), line));
  const int height = static_cast<int>(lines.size()) * metrics.LineHeight(Font());
  int left = Left();
  // With left 10, width 65 and a widest line of 40, left becomes 35 and the right edge stays at
  // 75.
  if (alignment_ == taRightJustify) left += Width() - widest;
  adjusting_ = true;
  SetBounds(left, Top(), widest, height);
  adjusting_ = false;
}

}  // namespace vexa::widgets
