#include "host/svg/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

using testing::HasSubstr;

using namespace xmltesting;

TEST(XmlDocument, CloneSavesTheSameTextAndKeepsTheHandles) {
  const XmlDocument document = Loaded(kIllustratorFile);
  const ElementHandle path = document.ElementById("p1").Handle();
  XmlDocument copy = document.Clone();
  EXPECT_EQ(Saved(copy), kIllustratorFile);
  XmlElement twin = copy.ElementByHandle(path);
  EXPECT_EQ(twin.Attribute("", "id"), "p1");
  EXPECT_EQ(twin.Attribute("", "style"), "fill:#FF0000;");
  // The copy changes on its own.
  ASSERT_TRUE(twin.Remove());
  EXPECT_EQ(document.ElementByHandle(path).Attribute("", "id"), "p1");
  EXPECT_FALSE(copy.ElementById("p1"));
  EXPECT_FALSE(XmlDocument().Clone().Root());
}

TEST(XmlDocument, CopiesOfElementsReuseTheNamespacesInScope) {
  XmlDocument document = Loaded(kIllustratorFile);
  XmlElement g = document.ElementById("g1");
  XmlElement copy = document.Root().AppendCopyOf(g);
  ASSERT_TRUE(copy);
  ASSERT_TRUE(copy.SetAttribute("", "id", "g2"));
  ASSERT_TRUE(g.InsertCopyBefore(g.FirstChild()));
  const std::string saved = Saved(document);
  EXPECT_THAT(saved, HasSubstr("<g id=\"g2\">\n\t<path id=\"p1\" style=\"&st0;\" d=\"M10,10h20v20H10z\"/>\n\t"
                               "<use xlink:href=\"#p1\"/>"));
  EXPECT_THAT(saved, HasSubstr("<path id=\"p1\" style=\"&st0;\" d=\"M10,10h20v20H10z\"/><g id=\"g1\">"));
  // The copy's elements are new ones, side by side with the source's.
  EXPECT_NE(copy.Handle(), g.Handle());
  EXPECT_NE(copy.FirstChild().Handle(), g.FirstChild().Handle());
  EXPECT_EQ(copy.FirstChild().NextSibling().Attribute(kXlinkNamespace, "href"), "#p1");
  EXPECT_FALSE(document.Root().InsertCopyBefore(g));

  XmlDocument other = Loaded("<svg/>");
  EXPECT_FALSE(other.Root().AppendCopyOf(g));
}

// Declarations whose URIs held "&lt;", "&amp;" or quotes were written with those
// characters bare, in copies and in changed start tags, and the file did not read again.
TEST(XmlDocument, NamespaceUrisWithEscapedCharactersReadBackFromCopiesAndChanges) {
  struct Case {
    const char* declaration;  // as the file has it
    const char* uri;          // what it means
  };
  const Case cases[] = {
      {R"(xmlns:x="urn:a&lt;b")", "urn:a<b"},
      {R"(xmlns:x="urn:a&amp;b")", "urn:a&b"},
      {R"(xmlns:x="urn:&quot;a'")", "urn:\"a'"},
      {R"(xmlns:x="&ns_x;")", "urn:entity"},  // the document's own entity stays a reference
  };
  for (const Case& c : cases) {
    const std::string file = std::string("<!DOCTYPE svg [<!ENTITY ns_x \"urn:entity\">]>\n") +
                             "<svg xmlns=\"http://www.w3.org/2000/svg\"><g id=\"g\" " + c.declaration +
                             " x:a=\"1\"><path id=\"p\"/></g></svg>";
    XmlDocument document = Loaded(file);
    XmlElement g = document.ElementById("g");
    ASSERT_TRUE(g) << c.declaration;
    ASSERT_TRUE(document.Root().AppendCopyOf(g)) << c.declaration;  // written by libxml2
    ASSERT_TRUE(g.SetAttribute("", "fill", "red")) << c.declaration;  // its start tag rewritten
    const std::string saved = Saved(document);
    XmlDocument again = Loaded(saved);
    ASSERT_TRUE(again.Root()) << c.declaration << "\n" << saved;
    int copies = 0;
    for (XmlElement each = again.Root().FirstChild(); each; each = each.NextSibling()) {
      EXPECT_EQ(each.Attribute(c.uri, "a"), "1") << c.declaration << "\n" << saved;
      ++copies;
    }
    EXPECT_EQ(copies, 2) << saved;
    EXPECT_EQ(Saved(document), saved) << "the URIs are put back after saving";
  }
}

}  // namespace
}  // namespace vexa::svg
