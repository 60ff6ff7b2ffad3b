/*
 * Changes documents through their elements and compares the saved text, mostly in full, to show
 * that only the touched parts differ. Edits report failure through their result, and a refused one
 * leaves the tree as it was. Namespaces are passed as URIs, not prefixes, so many cases turn on
 * which prefix the saved text uses and whether a declaration has to be added for it.
 */
#include "host/svg/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

using testing::HasSubstr;

using namespace xmltesting;

TEST(XmlDocument, ChangesLeaveEverythingElseAsItWas) {
  XmlDocument document = Loaded(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- top -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:i="urn:ink" i:version="1">
  <?pi data?>
  <i:extension><i:data a="1"/></i:extension>
  <g id="a" fill="red"><![CDATA[<keep>]]></g>
  <g id="b" stroke="blue"/>
</svg>
)");
  XmlElement a = document.ElementById("a");
  // A changed attribute stays in its place within the tag, while a new one goes after those
  // already there.
  ASSERT_TRUE(a.SetAttribute("", "fill", "lime"));
  ASSERT_TRUE(a.SetAttribute("", "transform", "matrix(1 0 0 1 0 0)"));
  ASSERT_TRUE(document.ElementById("b").RemoveAttribute("", "stroke"));
  // The attribute is already gone, and removing one that is absent reports false.
  EXPECT_FALSE(document.ElementById("b").RemoveAttribute("", "stroke"));
  EXPECT_EQ(Saved(document), R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- top -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:i="urn:ink" i:version="1">
  <?pi data?>
  <i:extension><i:data a="1"/></i:extension>
  <g id="a" fill="lime" transform="matrix(1 0 0 1 0 0)"><![CDATA[<keep>]]></g>
  <g id="b"/>
</svg>
)svg");
}

TEST(XmlDocument, SetAttributeTakesValuesLiterallyAndRefusesWhatXmlCannotHold) {
  XmlDocument document = Loaded("<svg/>");
  XmlElement root = document.Root();
  // The value is plain text, not markup: "&ns_svg;" is no entity reference here, so its ampersand
  // is escaped on saving and the value reads back unchanged.
  ASSERT_TRUE(root.SetAttribute("", "a", "x & <y> \"z\" &ns_svg;"));
  EXPECT_EQ(root.Attribute("", "a"), "x & <y> \"z\" &ns_svg;");
  EXPECT_THAT(Saved(document), HasSubstr(R"(a="x &amp; &lt;y&gt; &quot;z&quot; &amp;ns_svg;")"));
  EXPECT_FALSE(root.SetAttribute("", "", "v"));
  EXPECT_FALSE(root.SetAttribute("", "1a", "v"));
  // A prefix cannot be given in the name; the first argument decides the namespace.
  EXPECT_FALSE(root.SetAttribute("", "a:b", "v"));
  // The explicit length of 4 keeps the NUL in the view, which would otherwise end at "nul".
  EXPECT_FALSE(root.SetAttribute("", "a", std::string_view("nul\0", 4)));
  EXPECT_FALSE(root.SetAttribute("", "a", "bell\x07"));
  // \xC3 opens a two-byte UTF-8 sequence, but a space follows where the second byte belongs.
  EXPECT_FALSE(root.SetAttribute("", "a", "bad \xC3 utf-8"));
  // The refused calls have not touched the earlier value.
  EXPECT_EQ(root.Attribute("", "a"), "x & <y> \"z\" &ns_svg;");
}

TEST(XmlDocument, NamespacedAttributesUseOrDeclareAPrefix) {
  XmlDocument document = Loaded(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xl="http://www.w3.org/1999/xlink"><use/><g xmlns:xl="urn:other"><use/></g></svg>)");
  XmlElement first = document.Root().FirstChild();
  // The root binds xl to the XLink namespace and nothing hides it here, so that prefix is used
  // without a new declaration.
  ASSERT_TRUE(first.SetAttribute(kXlinkNamespace, "href", "#a"));
  // Under a redeclared prefix the namespace needs a prefix of its own.
  XmlElement second = first.NextSibling().FirstChild();
  // Here xl means urn:other, so writing xl:href would put the attribute in the wrong namespace. A
  // new prefix is declared on the element itself.
  ASSERT_TRUE(second.SetAttribute(kXlinkNamespace, "href", "#b"));
  // A namespace with no familiar prefix gets a made-up one, ns1.
  ASSERT_TRUE(second.SetAttribute("urn:new", "mark", "1"));
  // The xml prefix is bound by the XML standard, so no declaration appears for it in the saved
  // text.
  ASSERT_TRUE(second.SetAttribute(kXmlNamespace, "space", "preserve"));
  EXPECT_EQ(second.Attribute(kXlinkNamespace, "href"), "#b");
  EXPECT_THAT(Saved(document),
              HasSubstr(R"(<use xl:href="#a"/><g xmlns:xl="urn:other"><use xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(xmlns:ns1="urn:new" xlink:href="#b" ns1:mark="1" xml:space="preserve"/>)"));
}

TEST(XmlDocument, NewElementsTakeTheirNamespaceFromScope) {
  XmlDocument document = Loaded(R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:g/></svg:svg>)");
  XmlElement g = document.Root().FirstChild();
  // The SVG namespace is in scope only under the prefix svg, so the new element is written as
  // svg:path.
  XmlElement path = g.AppendChild(kSvgNamespace, "path");
  ASSERT_TRUE(path);
  ASSERT_TRUE(path.SetAttribute("", "d", "M0 0"));
  EXPECT_TRUE(path.Is(kSvgNamespace, "path"));
  EXPECT_EQ(path.Parent(), g);
  ASSERT_TRUE(g.InsertBefore(kSvgNamespace, "rect"));
  // Nothing in scope binds urn:x, so the element declares it as its own default namespace.
  ASSERT_TRUE(g.InsertAfter("urn:x", "thing"));
  // No default namespace is in force at this point, so an element without a namespace needs no
  // declaration.
  ASSERT_TRUE(path.AppendChild("", "plain"));
  EXPECT_EQ(Saved(document),
            "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\"><svg:rect/><svg:g><svg:path d=\"M0 0\"><plain/></svg:path>"
            "</svg:g><thing xmlns=\"urn:x\"/></svg:svg>");
}

TEST(XmlDocument, NewElementUnderADefaultNamespace) {
  XmlDocument document = Loaded(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
  ASSERT_TRUE(document.Root().AppendChild(kSvgNamespace, "g"));
  // The root's default namespace would otherwise apply to an unprefixed child, so xmlns="" is
  // written to cancel it.
  ASSERT_TRUE(document.Root().AppendChild("", "plain"));
  EXPECT_EQ(Saved(document), "<svg xmlns=\"http://www.w3.org/2000/svg\"><g/><plain xmlns=\"\"/></svg>");
  EXPECT_EQ(document.Root().FirstChild().NextSibling().NamespaceUri(), "");
}

TEST(XmlDocument, NewElementsRefuseBadNamesAndSiblingsOfTheRoot) {
  XmlDocument document = Loaded("<svg/>");
  EXPECT_FALSE(document.Root().AppendChild("", "not a name"));
  EXPECT_FALSE(document.Root().AppendChild("", ""));
  // A document has exactly one root element, so siblings of the root are refused, and so is
  // removing it.
  EXPECT_FALSE(document.Root().InsertBefore("", "g"));
  EXPECT_FALSE(document.Root().InsertAfter("", "g"));
  EXPECT_FALSE(document.Root().Remove());
  EXPECT_EQ(Saved(document), "<svg/>");
}

TEST(XmlDocument, RenameKeepsNamespaceAttributesAndContent) {
  XmlDocument document = Loaded(R"(<s:svg xmlns:s="http://www.w3.org/2000/svg"><s:rect id="r" x="1"><s:title/></s:rect></s:svg>)");
  XmlElement rect = document.ElementById("r");
  // Only the local name is given; the prefix s stays because the namespace does.
  ASSERT_TRUE(rect.Rename("path"));
  EXPECT_TRUE(rect.Is(kSvgNamespace, "path"));
  // A name with a space is refused, and the element keeps the name path.
  EXPECT_FALSE(rect.Rename("no name"));
  EXPECT_EQ(Saved(document),
            "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"><s:path id=\"r\" x=\"1\"><s:title/></s:path></s:svg>");
}

}  // namespace
}  // namespace vexa::svg
