// A document loaded for reading only answers every query as the same text loaded for
// saving does (libxml2's tree), and refuses every change.
#include "host/svg/XmlCompactTree.h"
#include "host/svg/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

using namespace xmltesting;

// Every element's answers, in document order, with its neighbours' handles.
struct ElementAnswers {
  ElementHandle handle, parent, firstChild, nextSibling;
  std::string namespaceUri, localName, ownText, textContent;
  std::vector<XmlAttribute> attributes;
  std::optional<std::string> id, href, svgWidth;
  bool isSvg;

  friend bool operator==(const ElementAnswers&, const ElementAnswers&) = default;
};

std::vector<ElementAnswers> AnswersOf(const XmlDocument& document) {
  std::vector<ElementAnswers> answers;
  for (XmlElement e = document.Root(); e; e = e.NextInDocument()) {
    answers.push_back({e.Handle(), e.Parent().Handle(), e.FirstChild().Handle(), e.NextSibling().Handle(),
                       e.NamespaceUri(), e.LocalName(), e.OwnText(), e.TextContent(), e.Attributes(),
                       e.Attribute("", "id"), e.Attribute(std::string(kXlinkNamespace), "href"),
                       e.Attribute(std::string(kSvgNamespace), "width"), e.Is(kSvgNamespace, "svg")});
  }
  return answers;
}

void ExpectSameAnswers(std::string_view text) {
  XmlDocument saved;
  XmlDocument read;
  const XmlResult savedResult = saved.LoadFromMemory(text);
  const XmlResult readResult = read.LoadFromMemory(text, XmlUse::ReadOnly);
  ASSERT_EQ(readResult.status, savedResult.status) << text;
  EXPECT_EQ(readResult.message, savedResult.message) << text;
  EXPECT_EQ(readResult.line, savedResult.line) << text;
  if (!savedResult) return;
  const std::vector<ElementAnswers> expected = AnswersOf(saved);
  const std::vector<ElementAnswers> actual = AnswersOf(read);
  ASSERT_EQ(actual.size(), expected.size()) << text;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_TRUE(actual[i] == expected[i]) << text << "\nelement " << i << " (" << expected[i].localName << ")";
    if (expected[i].id) {
      EXPECT_EQ(read.ElementById(*expected[i].id).Handle(), saved.ElementById(*expected[i].id).Handle());
    }
  }
  EXPECT_EQ(read.Comments(), saved.Comments()) << text;
  EXPECT_EQ(read.ExpansionLimitReached(), saved.ExpansionLimitReached());
}

TEST(CompactTree, AnswersAsLibxml2sTreeDoes) {
  const std::string longText(std::size_t{1} << 20, 'x');
  const std::string cases[] = {
      "<svg xmlns='http://www.w3.org/2000/svg' width='10'><g id='a'><rect id='r' x='1'/></g><g/></svg>",
      // Namespaces: prefixed, default undeclared, a prefix that is not declared (its
      // name keeps it), an attribute in the XML namespace.
      "<s:svg xmlns:s='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
      "<s:use xlink:href='#a' s:width='3'/><g xmlns=''><q:x q:y='1'/></g><t xml:space='preserve'/></s:svg>",
      // References: predefined and character ones in values, URIs and text.
      "<svg xmlns='http://www.w3.org/2000/svg?a=1&amp;b=&#60;' id='&amp;&#38;&lt;&#x41;&quot;&apos;'>"
      "<title>a &amp; b &#38;#60; &lt;c&gt;</title></svg>",
      // Text nodes: split by elements, comments and processing instructions, CDATA
      // apart from text, adjacent CDATA sections as one.
      "<svg><text>one <tspan>two</tspan> three<!--c--> four<?pi x?> five<![CDATA[ <six> ]]><![CDATA[seven]]>"
      " eight</text>\n<style><![CDATA[rect{fill:red}]]></style></svg>",
      // Comments outside the root, before and after it; a document type without a subset.
      "<?xml version='1.0'?><!--first--><!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN' "
      "'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'><svg><!--inner--></svg><!--last-->",
      // Character data stops at the bound of one value, a whole text node at a time.
      "<svg><text>" + longText + "<tspan>y</tspan>z</text><desc>" + longText.substr(1) + "</desc></svg>",
      // Whitespace and attribute value normalization.
      "<svg a=' x\ty\nz ' b='&#9;&#10;'>\n\t <g>\r\n</g></svg>",
      // Names used again, duplicate ids.
      "<svg><g id='d'/><g id='d'/><g id=''/></svg>",
      // One attribute under two prefixes of the same namespace; xml:id given twice.
      "<svg xmlns:a='urn:u' xmlns:b='urn:u' a:x='1' b:x='2'><g xml:id='i'/><g xml:id='i'/></svg>",
  };
  for (const std::string& text : cases) ExpectSameAnswers(text);
}

// The same answers whatever the file's encoding, and where libxml2 puts what the
// document type holds.
TEST(CompactTree, AnswersAsLibxml2sTreeDoesForOtherEncodingsAndDocumentTypes) {
  const std::string svg = "<svg id='\xE9t\xE9'><text>caf\xE9</text><!--\xE9--></svg>";
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("<svg id='a'><text>b</text></svg>")) utf16 += std::string{c, '\0'};
  const std::string cases[] = {
      "<?xml version='1.0' encoding='ISO-8859-1'?>" + svg,
      "\xEF\xBB\xBF<svg id='bom'><!--c--></svg>",
      utf16,
      // Declarations and references that are not '<' or '&' in the file's bytes.
      "<?xml version='1.0' encoding='UTF-7'?><!DOCTYPE svg [+ADw-!ENTITY w '5'>]><svg id='+ACY-w;'>+ACY-w;</svg>",
      // Comments and processing instructions inside the document type are its own.
      "<!DOCTYPE svg [<!--in the subset--><?pi x?>]><!--after--><svg/>",
      // Valid XML that is no drawing.
      "<html xmlns='http://www.w3.org/1999/xhtml'><body>x</body></html>",
  };
  for (const std::string& text : cases) ExpectSameAnswers(text);
}

TEST(CompactTree, RefusesWhatLibxml2Refuses) {
  std::string deep = "<svg>";
  for (int i = 0; i < 300; ++i) deep += "<g>";
  const std::string_view cases[] = {
      "", "<svg>", "<svg></g>", "<svg a='1' a='2'/>", "<svg/><svg/>", "<svg>&nbsp;</svg>", "<svg>\n<g>\n\n</svg>",
      "no markup", "<?xml version='1.0'?>",
      // An error well inside the file, after elements were read.
      "<svg><g id='a'><rect/></g>\n<g>\n<rect x='1' x='2'/></g></svg>", "<svg><g></svg>\n<g/>",
  };
  for (std::string_view text : cases) ExpectSameAnswers(text);
  ExpectSameAnswers(deep);
}

TEST(CompactTree, ChangesFailAndNothingIsWritten) {
  XmlDocument read;
  ASSERT_TRUE(read.LoadFromMemory("<svg><g id='a'/></svg>", XmlUse::ReadOnly));
  XmlElement g = read.ElementById("a");
  ASSERT_TRUE(g);
  EXPECT_FALSE(g.SetAttribute("", "id", "b"));
  EXPECT_FALSE(g.RemoveAttribute("", "id"));
  EXPECT_FALSE(g.AppendChild("", "rect"));
  EXPECT_FALSE(g.InsertCopyBefore(g));
  EXPECT_FALSE(g.Rename("h"));
  EXPECT_FALSE(g.Remove());
  EXPECT_EQ(g.Attribute("", "id"), "a");
  EXPECT_FALSE(read.SaveToString());
  EXPECT_FALSE(read.Clone().Root());
}

TEST(CompactTree, LoadingAnotherTextGivesNewHandles) {
  XmlDocument read;
  ASSERT_TRUE(read.LoadFromMemory("<svg><g/></svg>", XmlUse::ReadOnly));
  const XmlElement first = read.Root();
  const ElementHandle firstG = first.FirstChild().Handle();
  ASSERT_TRUE(read.LoadFromMemory("<svg><g/></svg>", XmlUse::ReadOnly));
  EXPECT_FALSE(first);
  EXPECT_GT(read.Root().Handle(), firstG);
  EXPECT_FALSE(read.ElementByHandle(firstG));
}

TEST(CompactTree, ReadsOnlyTextsWhoseReferencesAreCharacters) {
  struct Case {
    std::string_view text;
    bool readable;
  };
  const Case cases[] = {
      {"<svg a='&amp;&lt;&gt;&quot;&apos;&#38;&#x26;'/>", true},
      {"<svg>&amp</svg>", false},
      {"<svg>&ns;</svg>", false},
      {"<!DOCTYPE svg [<!ENTITY a 'b'>]><svg/>", false},
      {"<!DOCTYPE svg [<!ATTLIST svg a CDATA 'b'>]><svg/>", false},
      {"<!--&--><svg/>", false},
      {"<svg/>", true},
  };
  for (const Case& c : cases) EXPECT_EQ(CompactReadable(c.text), c.readable) << c.text;
  // Texts it cannot read are read into libxml2's tree, entities and all.
  ExpectSameAnswers(kIllustratorFile);
  ExpectSameAnswers("<!DOCTYPE svg [<!ATTLIST rect fill CDATA 'red'>]><svg><rect/></svg>");
}

}  // namespace
}  // namespace vexa::svg
