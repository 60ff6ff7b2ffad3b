/*
 * Checks the path of a colour from text to Color and back. ParseColor reads plain colours, and
 * ParsePaint also takes none and url references with a fallback. ResolveCurrentColor and
 * FallbackOf then reduce a paint to something that can be used, and FormatPaint writes it out
 * again. Expected values come from the small builders below, so a change in how Color stores a
 * reference has to be made there too.
 */
#include "host/svg/Color.h"

#include <gtest/gtest.h>

#include <string>

#include "host/svg/NamedColors.h"

namespace vexa::svg {
namespace {

// The expected value for a url paint. The reference and its fallback share one Color: the
// fallback's components stay in their usual fields, and only its kind moves to a field of its own.
Color UrlPaint(std::string id, std::optional<Color> fallback = std::nullopt) {
  Color paint = fallback.value_or(Color{});
  paint.fallback = fallback ? std::optional<ColorKind>(fallback->kind) : std::nullopt;
  // Replaces the kind copied from the fallback. For "url(#g) red" the result has kind Url, the id
  // g, red's kind as fallback and red's components.
  paint.kind = ColorKind::Url;
  paint.urlId = std::move(id);
  return paint;
}

Color Current() {
  Color color;
  color.kind = ColorKind::CurrentColor;
  return color;
}

struct ColorCase {
  std::string_view text;
  Color expected;
};

// Some values need working out. A short hex digit is doubled, so #0A8 is 00, AA, 88. 50% of 255 is
// 127.5 and rounds to 128, as does the green of hsl(120, 100%, 25%). A hue of -120 is the same as
// 240. Inks are fractions in the text but percentages in Color, so 0.1 becomes 10, and 2 and -1
// are clamped to 100 and 0.
TEST(Color, ParsesEveryColourForm) {
  const ColorCase cases[] = {
      {"#f00", RgbColor(255, 0, 0)},
      {"#0A8", RgbColor(0, 0xAA, 0x88)},
      {"#ff000080", RgbColor(255, 0, 0)},  // alpha ignored
      {"#f008", RgbColor(255, 0, 0)},
      {"#12aBcD", RgbColor(0x12, 0xAB, 0xCD)},
      {" #123456 ", RgbColor(0x12, 0x34, 0x56)},
      {"rgb(255, 128, 0)", RgbColor(255, 128, 0)},
      {"rgb(255,128,0)", RgbColor(255, 128, 0)},
      {"RGB( 1 , 2 , 3 )", RgbColor(1, 2, 3)},
      {"rgb(100%, 50%, 0%)", RgbColor(255, 128, 0)},
      {"rgb(300, -5, 127.6)", RgbColor(255, 0, 128)},  // clamped and rounded
      {"rgb(120% 0% 0%)", RgbColor(255, 0, 0)},
      {"rgba(1, 2, 3, 0.5)", RgbColor(1, 2, 3)},
      {"rgb(1 2 3 / 50%)", RgbColor(1, 2, 3)},
      {"hsl(0, 100%, 50%)", RgbColor(255, 0, 0)},
      {"hsl(120, 100%, 25%)", RgbColor(0, 128, 0)},
      {"HSL(240deg 100% 50%)", RgbColor(0, 0, 255)},
      {"hsla(60, 100%, 50%, 0.3)", RgbColor(255, 255, 0)},
      {"hsl(-120, 100%, 50%)", RgbColor(0, 0, 255)},
      {"hsl(30, 0%, 100%)", RgbColor(255, 255, 255)},
      {"red", RgbColor(255, 0, 0)},
      {"CornflowerBlue", RgbColor(100, 149, 237)},
      {"grey", RgbColor(128, 128, 128)},
      {"rebeccapurple", RgbColor(102, 51, 153)},
      {"transparent", NoColor()},
      {"currentColor", Current()},
      {"currentcolor", Current()},
      {"device-cmyk(0.1 0.2 0.3 0.4)", CmykColor(10, 20, 30, 40)},
      {"device-cmyk(0.1, 0.2, 0.3, 0.4)", CmykColor(10, 20, 30, 40)},
      {"device-cmyk(10% 20% 30% 40%)", CmykColor(10, 20, 30, 40)},
      {"device-cmyk(2 -1 0 1)", CmykColor(100, 0, 0, 100)},
      // An ICC colour with four components gives CMYK; any other count keeps the sRGB one.
      {"#CD853F icc-color(acmecmyk, 0.11, 0.48, 0.83, 0.00)", CmykColor(11, 48, 83, 0)},
      {"red icc-color(profile,1,0,0,0)", CmykColor(100, 0, 0, 0)},
      {"#CD853F icc-color(acmergb, 0.8, 0.5, 0.2)", RgbColor(0xCD, 0x85, 0x3F)},
      {"blue icc-color(named)", RgbColor(0, 0, 255)},
  };
  for (const ColorCase& c : cases) {
    const Color parsed = ParseColor(c.text);
    // The kind has its own check, so a failure tells the wrong sort of colour from wrong
    // components.
    EXPECT_EQ(parsed.kind, c.expected.kind) << c.text;
    EXPECT_EQ(parsed, c.expected) << c.text;
  }
}

// "none" and "url(#a)" are refused here although ParsePaint takes them. Hex needs 3, 4, 6 or 8
// digits, hsl needs its percent signs, and icc-color needs a real sRGB colour before it, for which
// transparent does not serve.
TEST(Color, InvalidTextIsAnInvalidColour) {
  for (std::string_view text : {
           "", "none", "inherit", "#", "#ff", "#ff000", "#fffffff", "#ggg", "#fff0000x", "rgb(1,2)", "rgb(1,2,3,4,5)",
           "rgb(1,2,3", "rgb(1,2,3,)", "hsl(0, 100, 50)", "hsl(0, 100%)", "hsl(120)", "rgb(,1,2,3)", "rgb(a,b,c)", "reddish", "red blue", "device-cmyk(0 0 0)",
           "device-cmyk(0 0 0 0 0 0)", "icc-color(p, 0, 0, 0, 1)", "red icc-color(p, 0, 0, 0, 1", "red icc-color()",
           "transparent icc-color(p,0,0,0,1)", "url(#a)",
       }) {
    EXPECT_EQ(ParseColor(text).kind, ColorKind::Invalid) << text;
  }
}

// A local reference loses its "#", while "other.svg#g" is kept whole. No fallback and a fallback
// of none are different paints, so "url(#g)" and "url(#g) none" have different expected values.
TEST(Color, ParsesPaints) {
  const ColorCase cases[] = {
      {"none", NoColor()},
      {" None ", NoColor()},
      {"#00ff00", RgbColor(0, 255, 0)},
      {"currentColor", Current()},
      {"url(#gradient1)", UrlPaint("gradient1")},
      {"url( '#g' )", UrlPaint("g")},
      {"url(\"#g\")", UrlPaint("g")},
      {"url(other.svg#g)", UrlPaint("other.svg#g")},
      {"url(#g) none", UrlPaint("g", NoColor())},
      {"url(#g) red", UrlPaint("g", RgbColor(255, 0, 0))},
      {"url(#g) currentColor", UrlPaint("g", Current())},
      {"url(#g) device-cmyk(0 0 0 1)", UrlPaint("g", CmykColor(0, 0, 0, 100))},
      {"url(#g) #fff icc-color(p, 0, 0, 0, 0.5)", UrlPaint("g", CmykColor(0, 0, 0, 50))},
  };
  for (const ColorCase& c : cases) EXPECT_EQ(ParsePaint(c.text), c.expected) << c.text;
  // A bad or second fallback makes the whole paint invalid; the reference in front of it is not
  // kept.
  for (std::string_view text : {"", "inherit", "url(#g", "url()", "url(#)", "url(#g) bogus", "url(#g) red blue",
                                "none red", "nonesuch", "url(#g) url(#h)"}) {
    EXPECT_EQ(ParsePaint(text).kind, ColorKind::Invalid) << text;
  }
}

TEST(Color, CurrentColorResolvesFromTheColorProperty) {
  const Color blue = RgbColor(0, 0, 255);
  EXPECT_EQ(ResolveCurrentColor(Current(), blue), blue);
  EXPECT_EQ(ResolveCurrentColor(RgbColor(1, 2, 3), blue), RgbColor(1, 2, 3));
  // Only the fallback changes: the paint is still a reference to g, now with blue's kind and
  // components behind it.
  EXPECT_EQ(ResolveCurrentColor(UrlPaint("g", Current()), blue), UrlPaint("g", blue));
  EXPECT_EQ(ResolveCurrentColor(UrlPaint("g", RgbColor(1, 2, 3)), blue), UrlPaint("g", RgbColor(1, 2, 3)));
}

TEST(Color, FallbackOfAReferenceIsItsColourOrNone) {
  EXPECT_EQ(FallbackOf(UrlPaint("g", RgbColor(1, 2, 3))), RgbColor(1, 2, 3));
  EXPECT_EQ(FallbackOf(UrlPaint("g", CmykColor(1, 2, 3, 4))), CmykColor(1, 2, 3, 4));
  // A reference without a fallback gives none here, so callers need not tell the two apart.
  EXPECT_EQ(FallbackOf(UrlPaint("g")), NoColor());
  EXPECT_EQ(FallbackOf(RgbColor(1, 2, 3)), RgbColor(1, 2, 3));
}

TEST(NamedColors, KnowsTheKeywordsInAnyCase) {
  EXPECT_EQ(NamedColor("aliceblue"), (RgbTriple{240, 248, 255}));
  EXPECT_EQ(NamedColor("YellowGreen"), (RgbTriple{154, 205, 50}));
  // The web colours that differ from the X11 ones of the same name.
  EXPECT_EQ(NamedColor("gray"), (RgbTriple{128, 128, 128}));
  EXPECT_EQ(NamedColor("green"), (RgbTriple{0, 128, 0}));
  EXPECT_EQ(NamedColor("maroon"), (RgbTriple{128, 0, 0}));
  EXPECT_EQ(NamedColor("purple"), (RgbTriple{128, 0, 128}));
  EXPECT_EQ(NamedColor("lightgoldenrodyellow"), (RgbTriple{250, 250, 210}));
  EXPECT_FALSE(NamedColor(""));
  // ParseColor takes this keyword as no colour, but it has no RGB triple, so the table does not
  // hold it.
  EXPECT_FALSE(NamedColor("transparent"));
  EXPECT_FALSE(NamedColor("zzz"));
}

// A CMYK colour is written as an sRGB approximation followed by its exact inks. For the inks 7,
// 29, 0.1, 55.5 the red is 255 * 0.93 * 0.445 = 105.5, rounded to 106 or 6A. Reading takes the
// four inks and ignores the approximation.
TEST(Color, FormatPaintWritesWhatParsePaintReadsBack) {
  const struct {
    Color paint;
    std::string_view text;
  } cases[] = {
      {NoColor(), "none"},
      {RgbColor(255, 8, 171), "#FF08AB"},
      {CmykColor(0, 0, 0, 100), "#000000 icc-color(cmyk, 0, 0, 0, 1)"},
      {CmykColor(7, 29, 0.1, 55.5), "#6A5171 icc-color(cmyk, 0.07, 0.29, 0.001, 0.555)"},
      {CmykColor(1e-7, 100, 33.333333333333336, 0), "#FF00AA icc-color(cmyk, 1e-9, 1, 0.33333333333333336, 0)"},
      {ParsePaint("url(#grad)"), "url(#grad)"},
      {ParsePaint("url(#grad) red"), "url(#grad) #FF0000"},
      {ParsePaint("url(other.svg#grad) none"), "url(other.svg#grad) none"},
      {ParsePaint("currentColor"), "currentColor"},
      {Color{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPaint(c.paint), c.text);
    // An invalid paint has no text that could be read back, so it is left out of the round trip.
    if (c.paint.kind != ColorKind::Invalid) {
      EXPECT_EQ(ParsePaint(FormatPaint(c.paint)), c.paint) << c.text;
    }
  }
  // Inks read back exactly, although their hundredths are not exact in binary.
  for (double ink : {7.0, 29.0, 0.1, 57.0, 99.99, 14.000000000000002}) {
    // Compared without tolerance. In doubles 0.07 * 100 is 7.000000000000001, so dividing on the
    // way out and multiplying on the way in is not enough by itself. The last ink is a neighbour
    // of 14 and must not turn into it.
    EXPECT_EQ(ParsePaint(FormatPaint(CmykColor(ink, ink, ink, ink))), CmykColor(ink, ink, ink, ink)) << ink;
  }
}

}  // namespace
}  // namespace vexa::svg
