/*
 * Checks text measurement and the line breaking built on it. Built-in metrics give fixed widths
 * per character, scaled by font size, until a test installs its own through a global pointer. That
 * pointer is shared state, so it is set back to null before the local metrics object goes out of
 * scope.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using TextMetricsTest = WidgetsTest;

int Width(std::string_view text) { return TextMetrics().TextWidth(TFont{}, text); }

TEST_F(TextMetricsTest, HeadlessMetricsApproximateTahoma8) {
  EXPECT_EQ(TextMetrics().LineHeight(TFont{}), 13);
  EXPECT_EQ(Width(""), 0);
  EXPECT_EQ(Width(" "), 3);
  EXPECT_EQ(Width("0123456789"), 10 * 6);
  EXPECT_EQ(Width("il"), 2 + 2);
  EXPECT_EQ(Width("mW"), 8 + 10);
  EXPECT_EQ(Width("\t\r"), 0);
  // Each sign takes three bytes in UTF-8 but counts once, giving 12 and not 36.
  EXPECT_EQ(Width("€№"), 6 + 6);  // every other code point, however many bytes
}

TEST_F(TextMetricsTest, SizesScaleFromEightPoint) {
  TFont big;
  big.Size = 16;
  // Size 16 doubles the 8-point figures: 13 becomes 26, and two digits of 6 become 24.
  EXPECT_EQ(TextMetrics().LineHeight(big), 26);
  EXPECT_EQ(TextMetrics().TextWidth(big, "00"), 24);
}

// Metrics that count every character as 10 pixels, standing in for a toolkit's.
class TFixedMetrics : public TTextMetrics {
 public:
  int TextWidth(const TFont&, std::string_view text) const override { return 10 * static_cast<int>(text.size()); }
  int LineHeight(const TFont&) const override { return 20; }
};

TEST_F(TextMetricsTest, InstalledMetricsReplaceTheHeadlessOnes) {
  TFixedMetrics fixed;
  SetTextMetrics(&fixed);
  TLabel label(nullptr);
  label.SetCaption("abc");
  // No size was set: the label takes it from the installed metrics, three characters of 10.
  EXPECT_EQ(label.Width(), 30);
  EXPECT_EQ(label.Height(), 20);
  SetTextMetrics(nullptr);
  EXPECT_EQ(TextMetrics().LineHeight(TFont{}), 13);
}

TEST(TextLayout, BreaksAtExplicitLineBreaksAndAtSpacesToFit) {
  TFixedMetrics fixed;
  SetTextMetrics(&fixed);
  struct Case {
    const char* text;
    bool wordWrap;
    int width;
    std::vector<std::string> lines;
  };
  // At 10 pixels a character, "aa bb" needs exactly 50, so it fits in 50 and breaks at 49. Without
  // wrapping the width is ignored, and a word wider than the line stays whole.
  const Case cases[] = {
      {"", false, 100, {""}},
      {"one\rtwo\nthree\r\nfour", false, 0, {"one", "two", "three", "four"}},
      {"aa bb cc", false, 30, {"aa bb cc"}},
      {"aa bb cc", true, 50, {"aa bb", "cc"}},
      {"aa bb cc", true, 49, {"aa", "bb", "cc"}},
      {"aa verylongword b", true, 40, {"aa", "verylongword", "b"}},
      {"aa\r\nbb cc", true, 50, {"aa", "bb cc"}},
      {"a  b", true, 40, {"a  b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BreakLines(c.text, TFont{}, c.wordWrap, c.width), c.lines) << c.text << " at " << c.width;
  }
  // This test does not use the fixture, so no teardown would remove the pointer to the local
  // metrics.
  SetTextMetrics(nullptr);
}

}  // namespace
}  // namespace vexa::widgets::testing
