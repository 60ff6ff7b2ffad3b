/*
 * Checks that elements and attributes are identified by namespace URI and local name, whatever
 * prefix the text gives them.
 */
#include "host/svg/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

using testing::ElementsAre;

using namespace xmltesting;

TEST(XmlDocument, EntityDeclaredNamespacesResolve) {
  const XmlDocument document = Loaded(kIllustratorFile);
  const XmlElement root = document.Root();
  EXPECT_TRUE(root.Is(kSvgNamespace, "svg"));
  EXPECT_EQ(root.NamespaceUri(), kSvgNamespace);
  const XmlElement use = document.ElementById("p1").NextSibling();
  EXPECT_TRUE(use.Is(kSvgNamespace, "use"));
  EXPECT_EQ(use.Attribute(kXlinkNamespace, "href"), "#p1");
  // An attribute with a prefix is not found under the empty namespace, so a caller must ask for
  // the XLink one.
  EXPECT_EQ(use.Attribute("", "href"), std::nullopt);
  EXPECT_EQ(root.Attribute(kXmlNamespace, "space"), "preserve");
}

TEST(XmlDocument, NamespacesResolveWhateverThePrefix) {
  const XmlDocument document = Loaded(R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" xmlns:x="urn:x">
<svg:g><x:thing/><s:path xmlns:s="http://www.w3.org/2000/svg" d="M0 0"/><rect/></svg:g></svg:svg>)");
  std::vector<std::string> seen;
  for (XmlElement e = document.Root(); e; e = e.NextInDocument()) seen.push_back(e.NamespaceUri() + " " + e.LocalName());
  // Two prefixes for one URI give the same namespace. The last entry starts with a space because
  // rect has no prefix and no default namespace is declared, which leaves its URI empty.
  EXPECT_THAT(seen, ElementsAre("http://www.w3.org/2000/svg svg", "http://www.w3.org/2000/svg g", "urn:x thing",
                                "http://www.w3.org/2000/svg path", " rect"));
}

}  // namespace
}  // namespace vexa::svg
