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

TEST(XmlDocument, SavesADeclarationOnlyWhenTheFileHadOne) {
  EXPECT_EQ(Saved(Loaded("<svg/>")), "<svg/>");
  EXPECT_EQ(Saved(Loaded("<?xml version=\"1.0\" encoding=\"utf-8\"?><svg/>")),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><svg/>");
  // A UTF-8 file keeps its head as it was, byte order mark included.
  EXPECT_EQ(Saved(Loaded("\xEF\xBB\xBF<?xml version=\"1.0\"?><svg a=\"\xC3\xA9\"/>")),
            "\xEF\xBB\xBF<?xml version=\"1.0\"?><svg a=\"\xC3\xA9\"/>");
  // Text is saved as UTF-8 and declared so, whatever the file's encoding was.
  EXPECT_EQ(Saved(Loaded("<svg a=\"\xC3\xA9\"/>")), "<svg a=\"\xC3\xA9\"/>");
  EXPECT_EQ(Saved(Loaded("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><svg a=\"\xE9\"/>")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg a=\"\xC3\xA9\"/>\n");
}

TEST(XmlDocument, SavingKeepsTheFilesTextWhereNothingChanged) {
  // The drawing host and editors lay out their document types and tags their own way.
  constexpr std::string_view kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                     "<!DOCTYPE svg [\n\t<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">\n"
                                     "\t<!-- ] > -->\n\t<!ENTITY q 'a>b'>\n]>\n"
                                     "<svg version=\"1.1\" xmlns=\"&ns_svg;\"\n\t x=\"0px\" a='>'>";
  constexpr std::string_view kBody = "\n  <g\n     id=\"a\"\n     style=\"fill:red\" >&q;<![CDATA[<x>]]></g >\n"
                                     "  <rect id=\"gone\"\n    width='1'/><!-- c -->\n  <g id=\"b\"><path/></g>\n"
                                     "</svg>\n<!-- after -->";
  const std::string text = std::string(kHead) + std::string(kBody);
  XmlDocument document = Loaded(text);
  EXPECT_EQ(Saved(document), text);
  // A changed start tag is written anew; the rest keeps its text.
  ASSERT_TRUE(document.ElementById("a").SetAttribute("", "transform", "scale(2)"));
  ASSERT_TRUE(document.ElementById("gone").Remove());
  ASSERT_TRUE(document.ElementById("b").FirstChild().Rename("circle"));
  ASSERT_TRUE(document.ElementById("b").AppendChild(kSvgNamespace, "rect"));
  ASSERT_TRUE(document.ElementById("a").InsertBefore(kSvgNamespace, "line"));
  EXPECT_EQ(Saved(document), std::string(kHead) +
                                 "\n  <line/><g id=\"a\" style=\"fill:red\" transform=\"scale(2)\">&q;<![CDATA[<x>]]></g >\n"
                                 "  <!-- c -->\n  <g id=\"b\"><circle/><rect/></g>\n"
                                 "</svg>\n<!-- after -->");
  // An empty root that gains content opens a start tag instead.
  XmlDocument empty = Loaded("<svg  a=\"1\" />");
  ASSERT_TRUE(empty.Root().AppendChild("", "g"));
  EXPECT_EQ(Saved(empty), "<svg  a=\"1\" ><g/></svg>");
  // Values keep their references; new ones are escaped.
  ASSERT_TRUE(document.Root().SetAttribute("", "x", "1\"px<"));
  EXPECT_THAT(Saved(document), HasSubstr("<svg xmlns=\"&ns_svg;\" version=\"1.1\" x=\"1&quot;px&lt;\" a=\"&gt;\">"));
  // New elements between a file's nodes that are not elements are written in place.
  XmlDocument mixed = Loaded("<svg><a/>text<!--c--><b/></svg>");
  XmlElement b = mixed.Root().FirstChild().NextSibling();
  ASSERT_TRUE(mixed.Root().FirstChild().InsertAfter("", "new"));
  ASSERT_TRUE(b.InsertBefore("", "late"));
  EXPECT_EQ(Saved(mixed), "<svg><a/><new/>text<!--c--><late/><b/></svg>");
}

}  // namespace
}  // namespace vexa::svg
