/*
 * Runs ConditionsHold over a table of optional requiredFeatures, requiredExtensions and
 * systemLanguage values.
 */
#include "host/svg/Conditions.h"

#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

// A missing attribute sets no condition, but an empty one fails. Every listed feature must be
// known, while one matching language is enough: "EN-us" matches through its part before the
// hyphen, "eng" does not.
TEST(Conditions, HoldAsSvgEvaluatesThem) {
  const struct {
    ConditionalAttributes attributes;
    bool holds;
  } cases[] = {
      {{}, true},
      {{"http://www.w3.org/TR/SVG11/feature#Shape", {}, {}}, true},
      {{" http://www.w3.org/TR/SVG11/feature#Shape\torg.w3c.svg.static ", {}, {}}, true},
      {{"http://www.w3.org/TR/SVG11/feature#Shape urn:other", {}, {}}, false},
      {{"", {}, {}}, false},
      {{{}, "http://ns.adobe.com/AdobeIllustrator/10.0/", {}}, false},
      {{{}, "", {}}, false},
      {{{}, {}, "en"}, true},
      {{{}, {}, "fr, EN-us"}, true},
      {{{}, {}, "eng"}, false},
      {{{}, {}, "fr,de"}, false},
      {{{}, {}, " "}, false},
      {{"org.w3c.svg", {}, "en"}, true},
  };
  for (const auto& c : cases) {
    // The dash keeps a missing attribute apart from an empty one in the failure text.
    EXPECT_EQ(ConditionsHold(c.attributes), c.holds)
        << c.attributes.requiredFeatures.value_or("-") << " | " << c.attributes.requiredExtensions.value_or("-")
        << " | " << c.attributes.systemLanguage.value_or("-");
  }
}

}  // namespace
}  // namespace vexa::svg
