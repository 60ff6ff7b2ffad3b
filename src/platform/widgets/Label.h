// TLabel: a static text. With AutoSize (the default) the label sizes itself to its text
// whenever the caption, the font, AutoSize or WordWrap change, and, with WordWrap, when the
// program changes its width:
//  - without WordWrap: width = the widest line, height = lines x line height, the lines
//    being split only at explicit breaks ("\r\n", "\r" or "\n");
//  - with WordWrap: the text is broken at spaces to fit the wrap width (BreakLines), then
//    width = the widest line (a short text shrinks the label, an over-long word grows it)
//    and height = lines x line height.
// The wrap width is the width the program last gave the label (a SetBounds or SetWidth
// that changed it), not the width auto size made it; so the order in which Width,
// Caption and WordWrap are set does not matter, and a label that shrank to a short text
// wraps a longer one at the original width again.
// An empty caption measures as one space, so an empty label keeps one line's height.
// A right-justified label keeps its right edge; the others keep their left edge.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Control.h"

namespace vexa::widgets {

class TLabel : public TControl {
  VEXA_CLASS(TLabel, TCustomLabel)

 public:
  // 65 x 17 pixels, auto size on, word wrap off, left-justified, empty caption.
  explicit TLabel(TComponent* owner);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

  // The lines the label shows (broken at the wrap width when WordWrap is on).
  std::vector<std::string> Lines() const;

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void TextChanged() override { AdjustBounds(); }
  void FontChanged() override { AdjustBounds(); }

 private:
  void AdjustBounds();

  bool autoSize_ = true;
  bool wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
  bool adjusting_ = false;
  int wrapWidth_ = 65;  // the default width
};

}  // namespace vexa::widgets
