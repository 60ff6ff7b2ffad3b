/*
 * Checks how references to entities and characters expand when values are read, while the saved
 * text keeps them as written. Documents are loaded from literal text, read through their elements
 * and turned back into text for comparison. The last two tests build documents whose expansion
 * would be huge and pin down where reading gives up, for one value and for a document as a whole.
 */
#include "host/svg/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using namespace xmltesting;

TEST(XmlDocument, AttributesReadWithEntitiesExpandedAndSaveWithThemKept) {
  XmlDocument document = Loaded(kIllustratorFile);
  XmlElement path = document.ElementById("p1");
  EXPECT_EQ(path.Attribute("", "style"), "fill:#FF0000;");
  EXPECT_EQ(path.Attribute("", "d"), "M10,10h20v20H10z");
  ASSERT_TRUE(path.SetAttribute("", "d", "M0,0h1v1H0z"));
  const std::string saved = Saved(document);
  EXPECT_THAT(saved, HasSubstr(R"(<path id="p1" style="&st0;" d="M0,0h1v1H0z"/>)"));
  EXPECT_THAT(saved, HasSubstr(R"(<svg xmlns="&ns_svg;" xmlns:xlink="&ns_xlink;")"));
}

TEST(XmlDocument, ReferencesInsideEntitiesAndCharacterReferencesExpand) {
  // The character reference &#38; is resolved when the entity is declared, so inner holds b&#38;c
  // and gives b&c on use. Outer then becomes a, b&c, d, which is ab&cd.
  const XmlDocument document = Loaded(R"(<!DOCTYPE svg [
<!ENTITY inner "b&#38;#38;c">
<!ENTITY outer "a&inner;d">
]>
<svg a="&outer;" b="x&amp;y&#65;" c="&outer;&amp;&inner;"/>)");
  const XmlElement root = document.Root();
  EXPECT_EQ(root.Attribute("", "a"), "ab&cd");
  EXPECT_EQ(root.Attribute("", "b"), "x&yA");
  EXPECT_EQ(root.Attribute("", "c"), "ab&cd&b&c");
  EXPECT_THAT(root.Attributes(),
              ElementsAre(XmlAttribute{"", "a", "ab&cd"}, XmlAttribute{"", "b", "x&yA"}, XmlAttribute{"", "c", "ab&cd&b&c"}));
}

TEST(XmlDocument, TextOfAnElementExpandsReferences) {
  const XmlDocument document = Loaded(R"(<!DOCTYPE svg [<!ENTITY who "World">]>
<svg><text>Hello <tspan>&who;</tspan><![CDATA[ & ]]>&#x41;<!-- not text --></text></svg>)");
  const XmlElement text = document.Root().FirstChild();
  EXPECT_EQ(text.TextContent(), "Hello World & A");
  EXPECT_EQ(text.OwnText(), "Hello  & A");
  EXPECT_EQ(XmlElement().TextContent(), "");
}

TEST(XmlDocument, ManyReferencesToALargeEntityAreNotExpandedBeyondTheBudget) {
  // 1000 references to 50 kB: the tree keeps the references, reading refuses 50 MB.
  std::string text = "<!DOCTYPE svg [<!ENTITY big \"" + std::string(50000, 'x') + "\">]>\n<svg a=\"";
  for (int i = 0; i < 1000; ++i) text += "&big;";
  text += "\" b=\"&big;\"/>";
  const XmlDocument document = Loaded(text);
  // 50 MB is below the 64 MiB a whole document may expand to in the next test, so a single value
  // has a smaller limit of its own. Refusing it leaves b readable.
  EXPECT_EQ(document.Root().Attribute("", "a"), std::nullopt);
  EXPECT_EQ(document.Root().Attribute("", "b"), std::string(50000, 'x'));
  EXPECT_THAT(Saved(document), HasSubstr("<svg a=\"&big;&big;&big;"));
}

TEST(XmlDocument, ExpansionsOfTheWholeDocumentHaveABudget) {
  // 200 values of 500 kB each: 100 MB, more than a document may expand to.
  std::string text = "<!DOCTYPE svg [<!ENTITY big \"" + std::string(500000, 'x') + "\">]>\n<svg>";
  for (int i = 0; i < 200; ++i) text += "<g a=\"&big;\"/>";
  text += "</svg>";
  const XmlDocument document = Loaded(text);
  EXPECT_FALSE(document.ExpansionLimitReached());
  int read = 0;
  for (XmlElement g = document.Root().FirstChild(); g; g = g.NextSibling()) read += g.Attribute("", "a") ? 1 : 0;
  // 64 MiB is 67108864 bytes and holds 134 whole values of 500000. The 135th would reach 67500000,
  // so it and the later ones read as nullopt.
  EXPECT_EQ(read, (64 << 20) / 500000);
  EXPECT_TRUE(document.ExpansionLimitReached());
  // Values without references still read.
  EXPECT_EQ(document.Root().LocalName(), "svg");
}

}  // namespace
}  // namespace vexa::svg
