/*
 * Checks the cascade that makes a ComputedStyle out of an element's presentation attributes, its
 * style text and its parent's computed style. Inheritance is tested by passing a hand-built
 * parent, or the result of one Compute call, to the next. A value that cannot be read falls away
 * and leaves the decision to the next lower source, down to the inherited one. currentColor passes
 * through unresolved, and ResolveCurrentColor is applied to the result.
 */
#include "host/svg/ComputedStyle.h"

#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

// A parent written as {} has the initial values, so such a call stands for a root element.
ComputedStyle Compute(const ComputedStyle& parent, std::vector<StyleDeclaration> attributes,
                      std::string_view style = "", const LengthContext& lengths = {}) {
  return ComputeStyle(parent, attributes, style, lengths);
}

TEST(ComputedStyle, InitialValuesAreSvgs) {
  const ComputedStyle initial;
  EXPECT_EQ(initial.fill, RgbColor(0, 0, 0));
  EXPECT_EQ(initial.fillRule, FillRule::NonZero);
  EXPECT_EQ(initial.stroke, NoColor());
  EXPECT_EQ(initial.strokeWidth, 1);
  EXPECT_TRUE(initial.displayed);
  EXPECT_TRUE(initial.visible);
}

TEST(ComputedStyle, StyleAttributeWinsOverPresentationAttributes) {
  const ComputedStyle style = Compute({}, {{"fill", "red"}, {"stroke", "blue"}}, "fill: lime");
  EXPECT_EQ(style.fill, RgbColor(0, 255, 0));
  // The cascade decides property by property: the style text says nothing of stroke, so the
  // attribute keeps it.
  EXPECT_EQ(style.stroke, RgbColor(0, 0, 255));
}

TEST(ComputedStyle, LaterDeclarationsWinAndImportantOnesWinOverAll) {
  EXPECT_EQ(Compute({}, {}, "fill: red; fill: blue").fill, RgbColor(0, 0, 255));
  EXPECT_EQ(Compute({}, {}, "fill: red !important; fill: blue").fill, RgbColor(255, 0, 0));
  // Between two important declarations the order decides again.
  EXPECT_EQ(Compute({}, {}, "fill: red !important; fill: blue !important").fill, RgbColor(0, 0, 255));
}

TEST(ComputedStyle, InvalidValuesAreDroppedForTheNextLowerOne) {
  // The style attribute's bad value leaves the presentation attribute in force...
  EXPECT_EQ(Compute({}, {{"fill", "red"}}, "fill: bogus").fill, RgbColor(255, 0, 0));
  // A negative width is dropped, not clamped to 0, so the attribute's 3 holds.
  EXPECT_EQ(Compute({}, {{"stroke-width", "3"}}, "stroke-width: -1").strokeWidth, 3);
  EXPECT_EQ(Compute({}, {{"fill-rule", "evenodd"}}, "fill-rule: odd").fillRule, FillRule::EvenOdd);
  // ...and a bad presentation attribute leaves the inherited value.
  ComputedStyle parent;
  parent.fill = RgbColor(1, 2, 3);
  // A presentation attribute cannot carry "!important", which makes the whole value invalid
  // instead of being cut off.
  EXPECT_EQ(Compute(parent, {{"fill", "red !important"}}).fill, RgbColor(1, 2, 3));
  EXPECT_FALSE(Compute({}, {{"display", "none"}}, "display: 12").displayed);
}

TEST(ComputedStyle, InheritsAndTakesTheParentsValueOnInherit) {
  ComputedStyle parent;
  parent.fill = RgbColor(1, 2, 3);
  parent.stroke = CmykColor(1, 2, 3, 4);
  parent.strokeWidth = 7;
  parent.fillRule = FillRule::EvenOdd;
  parent.color = RgbColor(9, 9, 9);
  parent.visible = false;
  // The whole style can be compared because parent.displayed is left at true: display is not
  // inherited, and false would make the two differ.
  EXPECT_EQ(Compute(parent, {}), parent);
  // "inherit" overrides the element's own lower declarations.
  const ComputedStyle explicitInherit =
      Compute(parent, {{"fill", "red"}, {"stroke", "red"}, {"stroke-width", "1"}, {"fill-rule", "nonzero"}},
              "fill: inherit; stroke: INHERIT; stroke-width: inherit; fill-rule: inherit; color: red; color: inherit; "
              "visibility: visible; visibility: inherit");
  // Each inherit here follows or outranks another value for the same property, so one that was
  // ignored would show up as a difference.
  EXPECT_EQ(explicitInherit, parent);
}

TEST(ComputedStyle, DisplayIsNotInheritedButVisibilityIs) {
  ComputedStyle parent;
  parent.displayed = false;
  parent.visible = false;
  const ComputedStyle child = Compute(parent, {});
  // A child does not show that its parent is not displayed, so code that walks the tree has to act
  // on the parent itself.
  EXPECT_TRUE(child.displayed);
  EXPECT_FALSE(child.visible);
  // Unlike display, a child can turn visibility back on under a hidden parent.
  EXPECT_TRUE(Compute(parent, {}, "visibility: visible").visible);
  EXPECT_FALSE(Compute({}, {{"display", "none"}}).displayed);
  EXPECT_TRUE(Compute({}, {{"display", "none"}}, "display: inline").displayed);
  EXPECT_FALSE(Compute({}, {{"visibility", "hidden"}}).visible);
  EXPECT_FALSE(Compute({}, {}, "visibility: collapse").visible);
}

TEST(ComputedStyle, StrokeWidthIsInUserUnitsOfTheFile) {
  EXPECT_DOUBLE_EQ(Compute({}, {{"stroke-width", "2"}}).strokeWidth, 2);
  // A point is 1/72 inch, so its size in user units depends on the file's pixels per inch: 1 here,
  // 96 / 72 with the CSS value below.
  EXPECT_DOUBLE_EQ(Compute({}, {}, "stroke-width: 1pt", {kIllustratorPxPerInch}).strokeWidth, 1);
  EXPECT_DOUBLE_EQ(Compute({}, {}, "stroke-width: 1pt", {kCssPxPerInch}).strokeWidth, 96.0 / 72);
  // The third member of the context is what a percentage refers to: 10% of 50 is 5.
  EXPECT_DOUBLE_EQ(Compute({}, {}, "stroke-width: 10%", {kCssPxPerInch, 16, 50}).strokeWidth, 5);
}

TEST(ComputedStyle, CurrentColorStaysForTheUserToResolve) {
  const ComputedStyle style = Compute({}, {{"fill", "currentColor"}, {"color", "blue"}});
  EXPECT_EQ(style.fill.kind, ColorKind::CurrentColor);
  EXPECT_EQ(ResolveCurrentColor(style.fill, style.color), RgbColor(0, 0, 255));
  // A child inheriting currentColor resolves it against its own colour.
  const ComputedStyle child = Compute(style, {{"color", "red"}});
  // Had the parent stored its fill as blue, the child would inherit blue; because the keyword
  // itself is inherited, it becomes red.
  EXPECT_EQ(ResolveCurrentColor(child.fill, child.color), RgbColor(255, 0, 0));
  // currentColor in `color` itself is the parent's colour; none is no colour.
  EXPECT_EQ(Compute(style, {{"color", "currentColor"}}).color, RgbColor(0, 0, 255));
  // "none" is a paint but not a colour, so the declaration is dropped and the parent's blue stays.
  EXPECT_EQ(Compute(style, {{"color", "none"}}).color, RgbColor(0, 0, 255));
}

TEST(ComputedStyle, PaintsOfEveryKind) {
  const ComputedStyle style =
      Compute({}, {}, "fill: url(#grad) device-cmyk(0 0 0 1); stroke: #CD853F icc-color(p, 0.1, 0.2, 0.3, 0.4)");
  EXPECT_EQ(style.fill.kind, ColorKind::Url);
  EXPECT_EQ(style.fill.urlId, "grad");
  EXPECT_EQ(FallbackOf(style.fill), CmykColor(0, 0, 0, 100));
  EXPECT_EQ(style.stroke, CmykColor(10, 20, 30, 40));
}

TEST(ComputedStyle, FontSizeIsInheritedAndRelativeToTheParents) {
  ComputedStyle parent;
  parent.fontSize = 20;
  const struct {
    std::string_view value;
    double size;
  } cases[] = {
      {"", 20},        {"12", 12},        {"12px", 12},    {"9pt", 12},     {"2em", 40},
      {"1ex", 10},     {"150%", 30},      {"medium", 16},  {"xx-large", 32}, {"larger", 24},
      {"smaller", 20 / 1.2}, {"inherit", 20}, {"-3", 20},  {"big", 20},
  };
  for (const auto& c : cases) {
    std::vector<StyleDeclaration> attributes;
    // An empty value means no font-size attribute at all, which tests plain inheritance.
    if (!c.value.empty()) attributes.push_back({"font-size", std::string(c.value)});
    EXPECT_DOUBLE_EQ(Compute(parent, attributes).fontSize, c.size) << c.value;
  }
  // em in other properties refers to the element's own font size.
  EXPECT_DOUBLE_EQ(Compute(parent, {{"stroke-width", "0.5em"}}, "font-size: 10px").strokeWidth, 5);
}

TEST(ComputedStyle, TextAnchorIsReadAndInherited) {
  EXPECT_EQ(ComputedStyle().textAnchor, TextAnchor::Start);
  EXPECT_EQ(Compute({}, {{"text-anchor", "middle"}}).textAnchor, TextAnchor::Middle);
  const ComputedStyle end = Compute({}, {}, "text-anchor: end");
  EXPECT_EQ(end.textAnchor, TextAnchor::End);
  EXPECT_EQ(Compute(end, {}).textAnchor, TextAnchor::End);
  // An unknown keyword falls back to the inherited End, not to the initial Start.
  EXPECT_EQ(Compute(end, {{"text-anchor", "left"}}).textAnchor, TextAnchor::End);
}

}  // namespace
}  // namespace vexa::svg
