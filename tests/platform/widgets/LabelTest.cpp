/*
 * Checks how a label sizes itself to its caption, with and without word wrap. Expected widths come
 * from the same text metrics, and heights are multiples of one line, so no text width is written
 * down as a number. Several tests turn on the difference between the label's current width, which
 * shrinks to the text, and the width it was given, which decides where lines break.
 */
#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using LabelTest = WidgetsTest;

// Measures with a default font, so it fits only labels whose font has not been changed.
int Width(std::string_view text) { return TextMetrics().TextWidth(TFont{}, text); }
constexpr int kLine = 13;

TEST_F(LabelTest, WithoutWordWrapTheLabelTakesItsTextsSize) {
  TLabel label(nullptr);
  label.SetCaption("Units");
  EXPECT_EQ(label.Width(), Width("Units"));
  EXPECT_EQ(label.Height(), kLine);
  // Two carriage returns make three lines, the middle one empty; the longest line sets the width.
  label.SetCaption("Vexa\r\rversion: 1.0.0.0");
  EXPECT_EQ(label.Width(), Width("version: 1.0.0.0"));
  EXPECT_EQ(label.Height(), 3 * kLine);
}

TEST_F(LabelTest, AnEmptyCaptionKeepsOneLine) {
  TLabel label(nullptr);
  label.SetCaption("x");
  label.SetCaption("");
  // An empty caption is measured as one space, so the label does not shrink to nothing.
  EXPECT_EQ(label.Width(), Width(" "));
  EXPECT_EQ(label.Height(), kLine);
}

TEST_F(LabelTest, AShortWrappedTextEndsNarrowerAndCanBeCentred) {
  TLabel label(nullptr);
  label.SetBounds(20, 10, 260, 17);
  label.SetWordWrap(true);
  label.SetAlignment(taCenter);
  label.SetCaption("Select objects!");
  EXPECT_EQ(label.Width(), Width("Select objects!"));
  EXPECT_EQ(label.Left(), 20);
  EXPECT_EQ(label.Height(), kLine);
  label.SetLeft(150 - label.Width() / 2);  // the message dialog centres it so
  // Holds for odd widths too, because the same rounded-down half is subtracted and then added.
  EXPECT_EQ(label.Left() + label.Width() / 2, 150);
}

TEST_F(LabelTest, ALongWrappedTextBreaksWithinTheWidth) {
  TLabel label(nullptr);
  label.SetWidth(260);
  label.SetWordWrap(true);
  label.SetCaption("The selection holds objects that are not curves and could not be measured at all");
  const auto lines = label.Lines();
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(label.Height(), static_cast<int>(lines.size()) * kLine);
  EXPECT_LE(label.Width(), 260);
  for (const std::string& line : lines) EXPECT_LE(Width(line), 260) << line;
}

TEST_F(LabelTest, TheOrderOfWidthCaptionAndWordWrapDoesNotMatter) {
  const std::string text = "A long message that certainly needs more than one line of two hundred and sixty pixels";
  TLabel widthFirst(nullptr);
  widthFirst.SetWidth(260);
  // Without word wrap yet, the label grows to the whole text here. Turning the wrap on must go
  // back to the 260 it was given.
  widthFirst.SetCaption(text);
  widthFirst.SetWordWrap(true);
  TLabel wrapFirst(nullptr);
  wrapFirst.SetWordWrap(true);
  wrapFirst.SetWidth(260);
  wrapFirst.SetCaption(text);
  EXPECT_GT(widthFirst.Height(), kLine);
  EXPECT_LE(widthFirst.Width(), 260);
  EXPECT_EQ(wrapFirst.Width(), widthFirst.Width());
  EXPECT_EQ(wrapFirst.Height(), widthFirst.Height());
}

TEST_F(LabelTest, AShrunkLabelWrapsALongerTextAtItsOriginalWidth) {
  TLabel label(nullptr);
  label.SetWidth(260);
  label.SetWordWrap(true);
  label.SetCaption("OK");
  label.SetLeft(150 - label.Width() / 2);  // moving keeps the wrap width
  label.SetCaption("A long message that certainly needs more than one line of two hundred and sixty pixels");
  // Wrapping at the narrow width left by "OK" would break this text after nearly every word and
  // keep the label far below 200.
  EXPECT_GT(label.Width(), 200);
  EXPECT_LE(label.Width(), 260);
}

TEST_F(LabelTest, AnOverLongWordStandsAloneAndWidensTheLabel) {
  TLabel label(nullptr);
  label.SetWidth(40);
  label.SetWordWrap(true);
  // The long word is not split: "a", the word and "b" take one line each, and the label grows past
  // 40.
  label.SetCaption("a Abcdefghijklmnop b");
  EXPECT_EQ(label.Width(), Width("Abcdefghijklmnop"));
  EXPECT_EQ(label.Height(), 3 * kLine);
}

TEST_F(LabelTest, ChangingTheWidthRewrapsAWrappedLabel) {
  TLabel label(nullptr);
  label.SetWidth(1000);
  label.SetWordWrap(true);
  label.SetCaption("one two three");
  EXPECT_EQ(label.Height(), kLine);
  // A line exactly as wide as the limit still fits, so only "three" moves down.
  label.SetWidth(Width("one two"));
  EXPECT_EQ(label.Height(), 2 * kLine);
  EXPECT_EQ(label.Width(), Width("one two"));
}

TEST_F(LabelTest, ARightJustifiedLabelKeepsItsRightEdge) {
  TLabel label(nullptr);
  label.SetAlignment(taRightJustify);
  label.SetBounds(100, 0, 50, 13);
  label.SetCaption("OK");
  // The right edge was 100 + 50 = 150, so the left edge moves as the label shrinks.
  EXPECT_EQ(label.Left() + label.Width(), 150);
}

TEST_F(LabelTest, WithoutAutoSizeTheBoundsStay) {
  TLabel label(nullptr);
  label.SetAutoSize(false);
  label.SetBounds(0, 0, 77, 33);
  label.SetCaption("A rather long caption");
  EXPECT_EQ(label.Width(), 77);
  EXPECT_EQ(label.Height(), 33);
  // Takes effect at once, without a new caption.
  label.SetAutoSize(true);
  EXPECT_EQ(label.Width(), Width("A rather long caption"));
}

}  // namespace
}  // namespace vexa::widgets::testing
