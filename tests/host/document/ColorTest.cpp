/*
 * Checks how colours behave between the host's interface and the items that use them. A THostColor
 * wraps a TColor value and answers component reads only where its kind has that component,
 * throwing EHostError otherwise. Paths hand out copies of their fill and stroke colours, so an
 * edit reaches the path only when the colour is set on it again. The remaining tests cover refused
 * style writes: which error comes first, and that the path keeps its former state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/document/Color.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using Illustrator_TLB::EHostError;
using Illustrator_TLB::IColor;
using testing::PathFromText;

TEST(HostColor, ComponentsAnswerOnlyForTheirKind) {
  // Each kind of colour is tried with all seven component reads. Of the 49 reads, four succeed on
  // the CMYK colour and three on the RGB colour; the others must throw.
  struct Case {
    TColor color;
    const char* typeName;
    bool cmyk, rgb;
  };
  const Case cases[] = {
      {TColor::CMYK(10, 20, 30, 40), "CMYKColor", true, false},
      {TColor::RGB(200, 100, 50), "RGBColor", false, true},
      {TColor::Gray(50), "GrayColor", false, false},
      {TColor::Spot("PANTONE 485 C", 80), "SpotColor", false, false},
      {TColor::Gradient("Fade"), "GradientColor", false, false},
      {TColor::Pattern("Stripes"), "PatternColor", false, false},
      {TColor::None(), "NoColor", false, false},
  };
  using TRead = std::function<double(IColor&)>;
  const std::pair<const char*, TRead> cmykReads[] = {
      {"Cyan", [](IColor& c) { return c.Cyan(); }},
      {"Magenta", [](IColor& c) { return c.Magenta(); }},
      {"Yellow", [](IColor& c) { return c.Yellow(); }},
      {"Black", [](IColor& c) { return c.Black(); }},
  };
  const std::pair<const char*, TRead> rgbReads[] = {
      {"Red", [](IColor& c) { return c.Red(); }},
      {"Green", [](IColor& c) { return c.Green(); }},
      {"Blue", [](IColor& c) { return c.Blue(); }},
  };
  for (const Case& c : cases) {
    THostColor color(c.color);
    EXPECT_EQ(color.Typename(), c.typeName);
    // The parameter is generic because the two tables are arrays of different length, four and
    // three entries.
    auto check = [&](const auto& reads, bool answers) {
      for (const auto& [name, read] : reads) {
        if (answers) {
          EXPECT_NO_THROW(read(color)) << c.typeName << "." << name;
        } else {
          EXPECT_THROW(read(color), EHostError) << c.typeName << "." << name;
        }
      }
    };
    check(cmykReads, c.cmyk);
    check(rgbReads, c.rgb);
  }
}

TEST(HostColor, ValuesAreThoseOfTheColour) {
  // The four values differ, so a component that returned its neighbour's value would be noticed.
  THostColor cmyk(TColor::CMYK(10, 20, 30, 40));
  EXPECT_EQ(cmyk.Cyan(), 10);
  EXPECT_EQ(cmyk.Magenta(), 20);
  EXPECT_EQ(cmyk.Yellow(), 30);
  EXPECT_EQ(cmyk.Black(), 40);
  THostColor rgb(TColor::RGB(200, 100, 50));
  EXPECT_EQ(rgb.Red(), 200);
  EXPECT_EQ(rgb.Green(), 100);
  EXPECT_EQ(rgb.Blue(), 50);
}

// Both ends of the range 0 to 255 are accepted and fractions are kept as they are.
TEST(HostColor, ChannelsAreSetOnRgbColoursWithinTheirRange) {
  THostColor rgb(TColor::RGB(0, 0, 0));
  rgb.SetRed(255);
  rgb.SetGreen(0.5);
  rgb.SetBlue(0);
  EXPECT_EQ(rgb.Value(), TColor::RGB(255, 0.5, 0));
  EXPECT_THROW(rgb.SetRed(256), EHostError);
  EXPECT_THROW(rgb.SetGreen(-1), EHostError);
  // NaN compares false with every bound, so a check written as "below 0 or above 255" would let it
  // through.
  EXPECT_THROW(rgb.SetBlue(std::nan("")), EHostError);
  // A refused write leaves all channels as they were.
  EXPECT_EQ(rgb.Value(), TColor::RGB(255, 0.5, 0));
  THostColor cmyk(TColor::CMYK(0, 0, 0, 0));
  // Zero is within the range, so the refusal here can only come from the kind of colour.
  EXPECT_THROW(cmyk.SetRed(0), EHostError);
}

TEST(HostColor, ItemsHandOutCopiesAndTakeValues) {
  auto path = PathFromText("M 0,0 L 1,1");
  auto fill = path->FillColor();
  fill->SetRed(0);
  EXPECT_EQ(path->FillColor()->Red(), 255);  // the item is unchanged until it is given the colour
  path->SetFillColor(fill);
  EXPECT_EQ(path->FillColor()->Red(), 0);
  // The path took the value, not the object: changing the colour after it was set no longer
  // reaches the path.
  fill->SetGreen(0);
  EXPECT_EQ(path->FillColor()->Green(), 255);
  path->SetStrokeColor(std::make_shared<THostColor>(TColor::Spot("Cut", 100)));
  EXPECT_EQ(path->Style().strokeColor, TColor::Spot("Cut", 100));
  // Any kind of colour can be set on a path, but reading it back follows the rule for its kind,
  // and a spot colour has no red.
  EXPECT_THROW(path->StrokeColor()->Red(), EHostError);
}

TEST(HostColor, ForeignOrMissingColoursAreRefused) {
  auto path = PathFromText("M 0,0 L 1,1");
  // Implements the interface without being a THostColor. The path has to refuse it even though it
  // answers Red().
  struct TForeignColor : IColor {
    double Red() override { return 1; }
  };
  EXPECT_THROW(path->SetFillColor(std::make_shared<TForeignColor>()), EHostError);
  EXPECT_THROW(path->SetStrokeColor(nullptr), EHostError);
  // A refused colour must not leave the path marked as changed, or a writer would write a style
  // that is the same as before.
  EXPECT_FALSE(path->Changes().styleChanged);
}

TEST(HostColor, StyleWritesOnADeletedPathReportTheDeletionFirst) {
  auto path = PathFromText("M 0,0 L 1,1");
  path->Delete();
  // Every value written here is invalid as well, so two errors are possible each time. The exact
  // message shows that the deletion is checked before the value.
  const struct {
    const char* message;
    std::function<void()> write;
  } cases[] = {
      {"FillColor: the PathItem has been deleted", [&] { path->SetFillColor(nullptr); }},
      {"StrokeColor: the PathItem has been deleted", [&] { path->SetStrokeColor(nullptr); }},
      {"StrokeWidth: the PathItem has been deleted", [&] { path->SetStrokeWidth(-1); }},
  };
  for (const auto& c : cases) {
    try {
      c.write();
      // Reached only if the write did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const EHostError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(HostColor, NegativeStrokeWidthIsRefused) {
  auto path = PathFromText("M 0,0 L 1,1");
  EXPECT_THROW(path->SetStrokeWidth(-0.5), EHostError);
  TStyle style;
  style.strokeWidth = INFINITY;
  // Setting a whole style applies the width check too, so it is no way around the setter. The
  // width is still the default of 1 afterwards.
  EXPECT_THROW(path->SetStyle(style), EHostError);
  EXPECT_EQ(path->StrokeWidth(), 1);
}

}  // namespace
}  // namespace vexa::document
