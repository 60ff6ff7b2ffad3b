#include <cstdlib>

#include "QtTestSupport.h"
#include "platform/qt/DesignFont.h"

namespace vexa::qt::testing {
namespace {

// The windows are laid out for Tahoma 8 at 96 dpi, which the headless metrics copy; the
// font that stands in for it must measure close to them, or captions are cut off.
TEST(DesignFont, TheStandInMeasuresCloseToTheDesign) {
  const widgets::TFont design;  // Tahoma 8
  const widgets::THeadlessTextMetrics headless;
  const TQtTextMetrics real;
  EXPECT_EQ(DesignFont(design).pixelSize(), 11);
  EXPECT_NEAR(real.LineHeight(design), headless.LineHeight(design), 1);
  for (const char* caption : {"Columns count", "Cell height", "Common price", "0123456789", "Save to file (CSV)"}) {
    const int designed = headless.TextWidth(design, caption);
    const int measured = real.TextWidth(design, caption);
    EXPECT_LE(std::abs(measured - designed), designed / 8 + 2) << caption << ": " << measured << " for " << designed;
  }
}

TEST(DesignFont, LineBreaksMeasureNothingAndBoldIsWider) {
  const TQtTextMetrics real;
  widgets::TFont bold;
  bold.Bold = true;
  EXPECT_EQ(real.TextWidth({}, "ab\r\ncd"), real.TextWidth({}, "abcd"));
  EXPECT_GT(real.TextWidth(bold, "Total"), real.TextWidth({}, "Total"));
}

}  // namespace
}  // namespace vexa::qt::testing
