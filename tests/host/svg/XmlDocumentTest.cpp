/*
 * Covers loading, walking, looking up and saving a document, and above all how long elements and
 * their numeric handles stay usable. Tests load a text, take elements or handles from it, then
 * remove, reload, release or move the tree and ask the same questions again. An element whose node
 * is gone tests false and gives empty answers instead of failing, and several tests lean on that.
 */
#include "host/svg/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using namespace xmltesting;

TEST(XmlDocument, DrawingHostFileRoundTripsUnchanged) {
  const XmlDocument document = Loaded(kIllustratorFile);
  // The comparison is byte for byte, so quotes, whitespace and entity references must come back as
  // they were written.
  EXPECT_EQ(Saved(document), kIllustratorFile);
}

TEST(XmlDocument, WalksElementsInDocumentOrderPastOtherNodes) {
  // The entity's replacement holds an element, yet the walk must not enter it: "text" is missing
  // from the expected names, and the reference is stepped over between g and d.
  const XmlDocument document = Loaded(R"(<!DOCTYPE svg [<!ENTITY e "<text/>">]>
<svg><!-- c --><g>text<a><b/></a><?pi x?><c/></g>&e;<d/></svg>)");
  EXPECT_THAT(Walk(document), ElementsAre("svg", "g", "a", "b", "c", "d"));
  const XmlElement g = document.Root().FirstChild();
  EXPECT_EQ(g.LocalName(), "g");
  EXPECT_EQ(g.Parent(), document.Root());
  EXPECT_EQ(g.NextSibling().LocalName(), "d");
  // A missing sibling or parent is an element that tests false, which is what ends loops over
  // siblings.
  EXPECT_FALSE(g.NextSibling().NextSibling());
  EXPECT_FALSE(document.Root().Parent());
}

TEST(XmlDocument, CommentsOutsideTheRootAreListed) {
  const XmlDocument document = Loaded("<!--a--><?pi?><!-- b --><svg><!--inside--></svg><!--c-->");
  // Comment text keeps its own spaces, as " b " shows, and the comment inside the root is left
  // out.
  EXPECT_THAT(document.Comments(), ElementsAre("a", " b ", "c"));
}

TEST(XmlDocument, HandlesStayValidUntilTheirElementGoes) {
  XmlDocument document = Loaded(R"(<svg><g id="g"><path id="p"/></g><rect id="r"/></svg>)");
  // Handles are taken for a parent, its child and an unrelated sibling, so that removing the
  // parent shows which of them survive.
  const ElementHandle g = document.ElementById("g").Handle();
  const ElementHandle p = document.ElementById("p").Handle();
  const ElementHandle r = document.ElementById("r").Handle();
  EXPECT_NE(g, 0u);
  EXPECT_NE(g, p);
  EXPECT_EQ(document.ElementById("g").Handle(), g);  // the same element, the same number
  EXPECT_EQ(document.ElementByHandle(p).Attribute("", "id"), "p");

  XmlElement path = document.ElementByHandle(p);
  // Removing g takes its whole subtree along, so the handle of p must die too although p was not
  // removed by name.
  ASSERT_TRUE(document.ElementByHandle(g).Remove());
  EXPECT_FALSE(document.ElementByHandle(g));
  EXPECT_FALSE(document.ElementByHandle(p));
  EXPECT_FALSE(path);  // a copy held elsewhere tests false too
  EXPECT_EQ(path.Attribute("", "id"), std::nullopt);
  EXPECT_FALSE(path.SetAttribute("", "id", "x"));
  // Zero is the handle of no element, so looking it up below finds nothing either.
  EXPECT_EQ(path.Handle(), 0u);
  EXPECT_EQ(document.ElementByHandle(r).Attribute("", "id"), "r");
  EXPECT_FALSE(document.ElementByHandle(0));
  EXPECT_FALSE(document.ElementByHandle(123456));

  // Loading again invalidates every element of the old tree, and numbers are not reused.
  const XmlElement rect = document.ElementByHandle(r);
  ASSERT_TRUE(document.LoadFromMemory(R"(<svg><rect id="r"/></svg>)"));
  EXPECT_FALSE(rect);
  EXPECT_FALSE(document.ElementByHandle(r));
  // Numbering goes on past the old tree's handles, so a stale one cannot hit an element of the new
  // tree by chance.
  EXPECT_GT(document.ElementById("r").Handle(), r);
  EXPECT_EQ(Saved(document), "<svg><rect id=\"r\"/></svg>");
}

TEST(XmlDocument, AReleasedTreeIsParsedAgainWithTheSameHandles) {
  const std::string text = "<!--note-->\n<svg><g id=\"g\">  <path id=\"p\" d=\"M 0 0\"/></g>\n</svg>";
  XmlDocument document = Loaded("<svg><a/><b/></svg>");
  // The first load used up some numbers. Parsing again after a release must therefore restart at
  // this load's first handle, not at the document's very first.
  ASSERT_TRUE(document.LoadFromMemory(text));  // handles no longer start at the first
  const ElementHandle p = document.ElementById("p").Handle();
  const ElementHandle root = document.Root().Handle();

  document.ReleaseTree();
  const XmlDocument copy = document.Clone();  // parsed from the text, this one stays freed
  EXPECT_EQ(copy.ElementByHandle(p).Attribute("", "id"), "p");
  EXPECT_EQ(Saved(copy), text);
  // The first query after the release brings the tree back, and the handle taken before it still
  // finds the same path.
  EXPECT_EQ(document.ElementByHandle(p).Attribute("", "d"), "M 0 0");
  EXPECT_EQ(document.Root().Handle(), root);
  EXPECT_THAT(document.Comments(), ElementsAre("note"));
  EXPECT_EQ(Saved(document), text);
}

TEST(XmlDocument, ATreeWhoseTextIsNotKeptIsNotReleased) {
  // \xE9 is é in ISO-8859-1, so the text in memory is not UTF-8.
  XmlDocument document = Loaded("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><svg id=\"\xE9\"/>");
  const XmlElement root = document.Root();
  document.ReleaseTree();
  // The release did nothing here: the element taken before it is still alive, and its value reads
  // as UTF-8, where é is the two bytes C3 A9.
  EXPECT_TRUE(root);
  EXPECT_EQ(root.Attribute("", "id"), "\xC3\xA9");
}

TEST(XmlDocument, ElementsSurviveMovingTheDocument) {
  XmlDocument document = Loaded(R"(<svg id="root"/>)");
  const XmlElement root = document.Root();
  XmlDocument moved = std::move(document);
  // The element was taken from the source of the move, so it must not depend on the address of the
  // document object.
  EXPECT_EQ(root.Attribute("", "id"), "root");
  EXPECT_EQ(moved.Root(), root);
}

TEST(XmlDocument, ElementByIdFindsTheFirstInDocumentOrder) {
  // The id x occurs twice, first on the deeper element, so document order decides and not depth.
  // The third id is in a namespace and does not count as an id.
  const XmlDocument document = Loaded(R"(<svg><g><a id="x" n="1"/></g><b id="x" n="2"/><c i:id="y" xmlns:i="urn:i"/></svg>)");
  EXPECT_EQ(document.ElementById("x").Attribute("", "n"), "1");
  EXPECT_FALSE(document.ElementById("y"));
  // An empty id matches nothing.
  EXPECT_FALSE(document.ElementById(""));
}

TEST(XmlDocument, LoadReadsAFile) {
  const TempFile file("drawing.svg", kIllustratorFile);
  XmlDocument document;
  ASSERT_TRUE(document.Load(file.Path()));
  EXPECT_TRUE(document.Root().Is(kSvgNamespace, "svg"));
  EXPECT_THAT(document.Comments(), ElementsAre(HasSubstr("Generator: Adobe Illustrator")));
}

TEST(XmlDocument, LoadOfAMissingFileOrAFolderFails) {
  // Starts with content, to show that a failed load leaves the document empty instead of keeping
  // the old tree.
  XmlDocument document = Loaded("<svg/>");
  const XmlResult missing = document.Load(std::filesystem::temp_directory_path() / "vexa-no-such-file.svg");
  EXPECT_EQ(missing.status, XmlStatus::FileUnreadable);
  EXPECT_EQ(missing.message, "cannot open the file");
  EXPECT_FALSE(document.Root());
  // A folder gives the same status and message as a missing file.
  const XmlResult folder = document.Load(std::filesystem::temp_directory_path());
  EXPECT_EQ(folder.status, XmlStatus::FileUnreadable);
  EXPECT_EQ(folder.message, "cannot open the file");
}

TEST(XmlDocument, EmptyDocumentAnswersEmpty) {
  XmlDocument document;
  EXPECT_FALSE(document.Root());
  EXPECT_FALSE(document.ElementById("a"));
  EXPECT_TRUE(document.Comments().empty());
  EXPECT_FALSE(document.SaveToString());
  // A default-constructed element belongs to no document; reading it gives empty values and
  // changing it reports failure.
  XmlElement none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.LocalName(), "");
  EXPECT_FALSE(none.FirstChild());
  EXPECT_FALSE(none.NextInDocument());
  EXPECT_TRUE(none.Attributes().empty());
  EXPECT_FALSE(none.AppendChild("", "g"));
  EXPECT_FALSE(none.Remove());
}

}  // namespace
}  // namespace vexa::svg
