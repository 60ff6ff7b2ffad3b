/*
 * The text of a style attribute is split into declarations, each a property, a value and an
 * important mark. Order and duplicates are kept, so choosing the winner is left to whoever uses
 * the list.
 */
#include "host/svg/StyleAttribute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

using testing::ElementsAre;

StyleDeclaration D(std::string property, std::string value, bool important = false) {
  return {std::move(property), std::move(value), important};
}

TEST(StyleAttribute, ReadsDeclarationsInOrder) {
  EXPECT_THAT(ParseStyleAttribute("fill: red; stroke-width: 2px"), ElementsAre(D("fill", "red"), D("stroke-width", "2px")));
  // Property names are lowercased, and empty declarations between or after semicolons vanish.
  EXPECT_THAT(ParseStyleAttribute("  FILL:red;;stroke:none;  "), ElementsAre(D("fill", "red"), D("stroke", "none")));
  EXPECT_THAT(ParseStyleAttribute("fill:red;fill:blue"), ElementsAre(D("fill", "red"), D("fill", "blue")));
  EXPECT_THAT(ParseStyleAttribute(""), ElementsAre());
}

TEST(StyleAttribute, DropsCommentsAndKeepsQuotedOrBracketedSemicolons) {
  EXPECT_THAT(ParseStyleAttribute("/* a; b */fill: /* c */ red /* d */; stroke: blue"),
              ElementsAre(D("fill", "red"), D("stroke", "blue")));
  // A semicolon ends a declaration only outside quotes and brackets.
  EXPECT_THAT(ParseStyleAttribute("fill: url(\"#a;b\") red; stroke: url(#c;d)"),
              ElementsAre(D("fill", "url(\"#a;b\") red"), D("stroke", "url(#c;d)")));
  // Inside quotes, comment marks are ordinary text.
  EXPECT_THAT(ParseStyleAttribute("font-family: 'a/*b*/;c'"), ElementsAre(D("font-family", "'a/*b*/;c'")));
  // An unclosed comment runs to the end of the text and takes the stroke declaration with it.
  EXPECT_THAT(ParseStyleAttribute("fill: red /* never closed; stroke: blue"), ElementsAre(D("fill", "red")));
}

TEST(StyleAttribute, MarksImportantDeclarations) {
  // The mark is cut from the value, in either case and with or without spaces around the "!".
  EXPECT_THAT(ParseStyleAttribute("fill: red !important; stroke: blue!IMPORTANT; color: green ! important"),
              ElementsAre(D("fill", "red", true), D("stroke", "blue", true), D("color", "green", true)));
  EXPECT_THAT(ParseStyleAttribute("fill: important"), ElementsAre(D("fill", "important")));
}

TEST(StyleAttribute, SkipsDeclarationsWithoutNameOrValue) {
  // "color:!important" is dropped because nothing remains of its value once the mark is removed.
  EXPECT_THAT(ParseStyleAttribute("fill; : red; stroke: ; color:!important; opacity: 1"),
              ElementsAre(D("opacity", "1")));
}

}  // namespace
}  // namespace vexa::svg
