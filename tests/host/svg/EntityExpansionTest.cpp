#include "host/svg/EntityExpansion.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace vexa::svg {
namespace {

// Entities as a DTD would declare them; "amp" as the predefined one.
EntityReplacement LookUp(const std::string& name) {
  static const std::map<std::string, std::string> kEntities{
      {"ns", "http://www.w3.org/2000/svg"},
      {"outer", "<&inner;>"},
      // Declared as "in&#38;#38;ner": the parser stores it with one reference expanded.
      {"inner", "in&#38;ner"},
      {"loop", "x&loop;"},
      {"ten", "0123456789"},
  };
  if (name == "amp") return {EntityReplacement::Kind::Characters, "&"};
  if (name == "external") return {};
  const auto found = kEntities.find(name);
  if (found == kEntities.end()) return {};
  return {EntityReplacement::Kind::Text, found->second};
}

std::optional<std::string> Expand(std::string_view text, std::size_t maxBytes = 1000) {
  ReferenceExpander expander(&LookUp, maxBytes, 40);
  if (!expander.ExpandText(text)) return std::nullopt;
  return expander.Take();
}

TEST(EntityExpansion, ExpandsEntityAndCharacterReferences) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"&ns;", "http://www.w3.org/2000/svg"},
      {"a&ns;b&ns;", "ahttp://www.w3.org/2000/svgbhttp://www.w3.org/2000/svg"},
      {"&outer;", "<in&ner>"},
      {"&amp;amp;", "&amp;"},  // a predefined entity's characters are not read again
      {"&#65;&#x42;&#X43;", "ABC"},
      {"&#xE9;&#8364;&#x1F600;", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"&#0;&#xD800;&#x110000;&#12a;&#;", ""},  // references to no character
      {"&undefined;&external;", ""},
      {"a & b", "a & b"},  // no complete reference
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Expand(text), expected) << text;
}

TEST(EntityExpansion, LiteralTextIsNotReadForReferences) {
  ReferenceExpander expander(&LookUp, 1000, 40);
  ASSERT_TRUE(expander.AppendLiteral("&ns;"));
  ASSERT_TRUE(expander.ExpandEntity("ten"));
  EXPECT_EQ(expander.Take(), "&ns;0123456789");
}

TEST(EntityExpansion, StopsAtTheBudgetAndTheNestingBound) {
  EXPECT_EQ(Expand("&ten;&ten;", 20), "01234567890123456789");
  EXPECT_EQ(Expand("&ten;&ten;x", 20), std::nullopt);
  EXPECT_EQ(Expand("&loop;"), std::nullopt);  // a loop meets the nesting bound
}

TEST(ExpansionBudget, AValueTakesItsShareUntilTheDocumentsBudgetRunsLow) {
  ExpansionBudget budget(10, 25);
  EXPECT_EQ(budget.NextValueBytes(), 10u);
  struct Booking {
    bool fitted;
    std::size_t bytes;
    std::size_t next;  // what the next value may take afterwards
    bool exhausted;
  };
  const Booking bookings[] = {
      {true, 10, 10, false},
      // Over its own bound while the budget still holds a share: not the budget's doing.
      {false, 10, 25 - 20, false},
      {true, 3, 25 - 23, false},  // fits in what is left
      {false, 2, 0, true},
      {true, 10, 0, true},  // spent past the budget: nothing left, not less than nothing
  };
  for (const Booking& b : bookings) {
    budget.Book(b.fitted, b.bytes);
    EXPECT_EQ(budget.NextValueBytes(), b.next) << b.bytes;
    EXPECT_EQ(budget.Exhausted(), b.exhausted) << b.bytes;
  }
}

}  // namespace
}  // namespace vexa::svg
