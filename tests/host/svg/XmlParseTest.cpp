/*
 * Exercises the parser with broken, hostile and very large texts. Small cases pin down the status,
 * line and message of an error; larger ones are generated to cross limits on nesting, entity
 * expansion and size. Large texts are loaded both for saving and for reading only where the two
 * must agree. A failed load has to leave the document without a root, and files named by a
 * document type must not be read.
 */
#include "host/svg/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

using testing::HasSubstr;
using testing::Not;

using namespace xmltesting;

// A text that must not load and the whole message it must give, line prefix included.
struct BadInput {
  std::string_view text;
  std::string_view message;
};

TEST(XmlDocument, AParseErrorKeepsItsLineApartFromTheMessage) {
  XmlDocument document;
  const XmlResult result = document.LoadFromMemory("<svg>\n<g>\n\n</svg>");
  // The root is closed on the fourth line while g is still open, and the error is reported there,
  // not where g began.
  EXPECT_EQ(result.line, 4u);
  EXPECT_THAT(result.message, testing::StartsWith("line 4: "));
  EXPECT_EQ(document.LoadFromMemory("").line, 1u);
  EXPECT_EQ(document.LoadFromMemory("<svg/>").line, 0u);
}

TEST(XmlDocument, BadInputGivesOneLineErrors) {
  // Apart from the line prefix the wording is libxml2's own, so another release of the library may
  // need other texts here.
  const BadInput cases[] = {
      {"", "line 1: Document is empty"},
      {"hello world", "line 1: Start tag expected, '<' not found"},
      {"<svg><g><path d=\"M0 0\"/>", "line 1: Premature end of data in tag g line 1"},
      {"<svg>\n<g>\n</svg>", "line 3: Opening and ending tag mismatch: g line 2 and svg"},
      {"<svg a=\"1\" a=\"2\"/>", "line 1: Attribute a redefined"},
      {"<svg/><svg/>", "line 1: Extra content at the end of the document"},
      {"<svg>&undefined;</svg>", "line 1: Entity 'undefined' not defined"},
  };
  for (const BadInput& c : cases) {
    XmlDocument document;
    const XmlResult result = document.LoadFromMemory(c.text);
    EXPECT_EQ(result.status, XmlStatus::Malformed) << c.text;
    EXPECT_EQ(result.message, c.message) << c.text;
    EXPECT_FALSE(document.Root());
    // Nothing of the elements read before the error may be saved.
    EXPECT_FALSE(document.SaveToString());
  }
}

TEST(XmlDocument, ErrorsAndWarningsNeverReachStandardError) {
  // Capturing has to start before the first load, or output from it would be missed.
  testing::internal::CaptureStderr();
  XmlDocument document;
  EXPECT_FALSE(document.LoadFromMemory("<svg><g></svg>"));
  // Loaded despite a namespace URI that is not absolute and an entity declared nowhere
  // (the external subset might have declared it).
  EXPECT_TRUE(document.LoadFromMemory("<!DOCTYPE svg SYSTEM \"x.dtd\"><svg xmlns=\"x\">&nowhere;</svg>"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Builds a document type in which each entity refers ten times to the one before. lol0 is 3 bytes,
// so lol9 stands for 10^9 copies of it, about 3 GB, from a text of about a kilobyte. The caller
// supplies the markup that uses it.
std::string BillionLaughs(std::string_view use) {
  std::string text = "<!DOCTYPE svg [\n<!ENTITY lol0 \"lol\">\n";
  for (int i = 1; i < 10; ++i) {
    text += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) text += "&lol" + std::to_string(i - 1) + ";";
    text += "\">\n";
  }
  return text + "]>\n" + std::string(use) + "\n";
}

TEST(XmlDocument, BillionLaughsIsRefused) {
  // Text and attribute values are tried separately, since the reference must be refused in both
  // places.
  for (std::string_view use : {"<svg>&lol9;</svg>", "<svg a=\"&lol9;\"/>"}) {
    XmlDocument document;
    const XmlResult result = document.LoadFromMemory(BillionLaughs(use));
    EXPECT_EQ(result.status, XmlStatus::Malformed) << use;
    EXPECT_THAT(result.message, testing::EndsWith(": entity references loop or expand too much")) << use;
  }
}

TEST(XmlDocument, LargeFilesEndingInALongAttributeAreRead) {
  // More than 10 MB, ending inside an embedded image.
  std::string text = "<svg>";
  while (text.size() < 11'000'000) text += "<rect width=\"1\" height=\"1\"/>\n";
  text += "<image href=\"data:image/png;base64," + std::string(1'000'000, 'A') + "\"/></svg>";
  const XmlDocument document = Loaded(text);
  XmlElement last;
  // Walks to the last child, which proves that the elements before the long value were all linked
  // in as well.
  for (XmlElement child = document.Root().FirstChild(); child; child = child.NextSibling()) last = child;
  EXPECT_EQ(last.LocalName(), "image");
  // 22 is the length of "data:image/png;base64,".
  EXPECT_EQ(last.Attribute("", "href")->size(), 1'000'000 + 22);
  // Errors in such files are still found.
  XmlDocument truncated;
  // Cutting three characters leaves "</s" at the end, so the root is never closed.
  EXPECT_FALSE(truncated.LoadFromMemory(text.substr(0, text.size() - 3)));
}

// A text past libxml2's lookahead limit, the same text up to `tail` at its end.
std::string LargeText(std::string_view head, std::string_view tail) {
  // Fills up with small elements, one to a line, so the size comes from many nodes and the tail
  // lands on the last line.
  std::string text(head);
  while (text.size() < 11'000'000) text += "<rect width='1' height='1'/>\n";
  return text.append(tail);
}

TEST(XmlDocument, LargeFilesAreReadOnceWithTheirOwnText) {
  // One that ends inside a long value was read again by the push parser, which kept
  // no text: saving rewrote every quote.
  const std::string text = LargeText("<svg xmlns='http://www.w3.org/2000/svg'>",
                                     "<image id='end' href='data:," + std::string(1'000'000, 'A') + "' />\n</svg>");
  const XmlDocument document = Loaded(text);
  EXPECT_EQ(document.ElementById("end").LocalName(), "image");
  EXPECT_TRUE(Saved(document) == text);  // not EXPECT_EQ: its diff of 11 MB texts takes all memory
  // Read only, into the compact tree, with its long value whole.
  XmlDocument read;
  // The second load takes the same text by the other path; the values are compared as a bool for
  // the same reason as above.
  ASSERT_TRUE(read.LoadFromMemory(text, XmlUse::ReadOnly));
  EXPECT_TRUE(read.ElementById("end").Attribute("", "href") == document.ElementById("end").Attribute("", "href"));
}

// The text in UTF-16 (little-endian, with its byte order mark); ASCII only.
std::string Utf16(std::string_view ascii) {
  std::string text = "\xFF\xFE";
  text.reserve(2 + 2 * ascii.size());
  // ASCII codes fit in the low byte, which comes first in little-endian order, so a zero byte
  // follows each character.
  for (char c : ascii) text.append({c, '\0'});
  return text;
}

TEST(XmlDocument, LargeFilesKeepTheLimitsOnNestingAndEntities) {
  std::string deep;
  // 300 levels are past the limit of 256. The elements are never closed, so the nesting error must
  // be reported before the missing end tags.
  for (int i = 0; i < 300; ++i) deep += "<g>";
  const std::string laughs(BillionLaughs("<svg>&lol9;"));
  struct Case {
    std::string text;
    std::string_view message;
  };
  const Case cases[] = {
      {LargeText("<svg>", deep), ": elements are nested more than 256 levels deep"},
      {LargeText(laughs, "</svg>"), ": entity references loop or expand too much"},
      // Its declarations are not found in its bytes.
      {Utf16(LargeText(laughs, "</svg>")), ": entity references loop or expand too much"},
  };
  for (const Case& c : cases) {
    // The limits must hold with the same messages whether or not the document is to be saved.
    for (XmlUse use : {XmlUse::ReadAndSave, XmlUse::ReadOnly}) {
      XmlDocument document;
      const XmlResult result = document.LoadFromMemory(c.text, use);
      EXPECT_EQ(result.status, XmlStatus::Malformed) << c.message;
      EXPECT_THAT(result.message, testing::EndsWith(c.message));
    }
  }
  // The line of the element too deep: the last.
  XmlDocument document;
  const std::string tooDeep = LargeText("<svg>", deep);
  // Lines count from 1, and the nested elements follow the last line break, so their line is the
  // number of breaks plus one.
  EXPECT_EQ(document.LoadFromMemory(tooDeep).line, std::count(tooDeep.begin(), tooDeep.end(), '\n') + 1u);
  // Entities of a large file still expand.
  const std::string declared = LargeText("<!DOCTYPE svg [<!ENTITY w '5'>]><svg>", "<rect id='e' width='&w;'/></svg>");
  // Looking up the id at the very end also shows that the whole text was read.
  for (XmlUse use : {XmlUse::ReadAndSave, XmlUse::ReadOnly}) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadFromMemory(declared, use));
    EXPECT_EQ(document.ElementById("e").Attribute("", "width"), "5");
  }
}

TEST(XmlDocument, DeepNestingIsRefused) {
  std::string text = "<svg>";
  // All elements are closed again, so the text is well-formed and only the depth limit can refuse
  // it.
  for (int i = 0; i < 10000; ++i) text += "<g>";
  for (int i = 0; i < 10000; ++i) text += "</g>";
  text += "</svg>";
  XmlDocument document;
  const XmlResult result = document.LoadFromMemory(text);
  EXPECT_EQ(result.status, XmlStatus::Malformed);
  EXPECT_EQ(result.message, "line 1: elements are nested more than 256 levels deep");
}

TEST(XmlDocument, ExternalEntitiesAndDtdsAreNeverLoaded) {
  // These files really exist and hold the marker, so if the parser did open one of them, the
  // marker would turn up below.
  const TempFile secret("secret.txt", "TOPSECRET");
  const TempFile entities("secret.ent", "<!ENTITY secret \"TOPSECRET\">");
  const TempFile dtd("secret.dtd", "<!ATTLIST svg leaked CDATA \"TOPSECRET\">");
  // Three ways to reach a file are combined: the external subset, a parameter entity used inside
  // the internal subset, and a general entity used in the text.
  const std::string text = "<!DOCTYPE svg SYSTEM \"" + dtd.Path().string() + "\" [\n<!ENTITY % ext SYSTEM \"" +
                           entities.Path().string() + "\">\n%ext;\n<!ENTITY file SYSTEM \"" + secret.Path().string() +
                           "\">\n]>\n<svg id=\"&secret;\"><text>&file;</text></svg>";
  XmlDocument document;
  const XmlResult result = document.LoadFromMemory(text);
  // Loading succeeds all the same: the outside parts are left unread, which is not an error.
  ASSERT_TRUE(result) << result.message;
  // The attribute would exist only as a default declared in the external subset.
  EXPECT_EQ(document.Root().Attribute("", "leaked"), std::nullopt);
  EXPECT_THAT(document.Root().Attribute("", "id").value_or(""), Not(HasSubstr("TOPSECRET")));
  EXPECT_THAT(Saved(document), Not(HasSubstr("TOPSECRET")));
}

}  // namespace
}  // namespace vexa::svg
