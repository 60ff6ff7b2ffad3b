#include "host/svg/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace vexa::svg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What the drawing host writes: its generator comment, entities for the namespaces and
// a style, and the namespace declarations written as entity references.
constexpr std::string_view kIllustratorFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Generator: Adobe Illustrator 16.0.0, SVG Export Plug-In . SVG Version: 6.00 Build 0)  -->
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
<!ENTITY ns_svg "http://www.w3.org/2000/svg">
<!ENTITY ns_xlink "http://www.w3.org/1999/xlink">
<!ENTITY st0 "fill:#FF0000;">
]>
<svg xmlns="&ns_svg;" xmlns:xlink="&ns_xlink;" version="1.1" id="Layer_1" width="100px" height="50px" viewBox="0 0 100 50" xml:space="preserve">
<?xpacket begin="x"?>
<g id="g1">
	<path id="p1" style="&st0;" d="M10,10h20v20H10z"/>
	<use xlink:href="#p1"/>
	<![CDATA[ raw <text> ]]>
</g>
</svg>
)";

XmlDocument Loaded(std::string_view text) {
  XmlDocument document;
  const XmlResult result = document.LoadFromMemory(text);
  EXPECT_TRUE(result) << result.message;
  return document;
}

std::string Saved(const XmlDocument& document) {
  const std::optional<std::string> text = document.SaveToString();
  EXPECT_TRUE(text);
  return text.value_or("");
}

// The local names of all elements in document order.
std::vector<std::string> Walk(const XmlDocument& document) {
  std::vector<std::string> names;
  for (XmlElement element = document.Root(); element; element = element.NextInDocument()) {
    names.push_back(element.LocalName());
  }
  return names;
}

// A file in the temporary folder, removed at the end of the test.
class TempFile {
 public:
  TempFile(const std::string& name, std::string_view contents)
      : path_(std::filesystem::temp_directory_path() / ("vexa-xml-" + std::to_string(::getpid()) + "-" + name)) {
    std::ofstream(path_, std::ios::binary) << contents;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(XmlDocument, DrawingHostFileRoundTripsUnchanged) {
  const XmlDocument document = Loaded(kIllustratorFile);
  EXPECT_EQ(Saved(document), kIllustratorFile);
}

TEST(XmlDocument, EntityDeclaredNamespacesResolve) {
  const XmlDocument document = Loaded(kIllustratorFile);
  const XmlElement root = document.Root();
  EXPECT_TRUE(root.Is(kSvgNamespace, "svg"));
  EXPECT_EQ(root.NamespaceUri(), kSvgNamespace);
  const XmlElement use = document.ElementById("p1").NextSibling();
  EXPECT_TRUE(use.Is(kSvgNamespace, "use"));
  EXPECT_EQ(use.Attribute(kXlinkNamespace, "href"), "#p1");
  EXPECT_EQ(use.Attribute("", "href"), std::nullopt);
  EXPECT_EQ(root.Attribute(kXmlNamespace, "space"), "preserve");
}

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

TEST(XmlDocument, NamespacesResolveWhateverThePrefix) {
  const XmlDocument document = Loaded(R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" xmlns:x="urn:x">
<svg:g><x:thing/><s:path xmlns:s="http://www.w3.org/2000/svg" d="M0 0"/><rect/></svg:g></svg:svg>)");
  std::vector<std::string> seen;
  for (XmlElement e = document.Root(); e; e = e.NextInDocument()) seen.push_back(e.NamespaceUri() + " " + e.LocalName());
  EXPECT_THAT(seen, ElementsAre("http://www.w3.org/2000/svg svg", "http://www.w3.org/2000/svg g", "urn:x thing",
                                "http://www.w3.org/2000/svg path", " rect"));
}

TEST(XmlDocument, WalksElementsInDocumentOrderPastOtherNodes) {
  const XmlDocument document = Loaded(R"(<!DOCTYPE svg [<!ENTITY e "<text/>">]>
<svg><!-- c --><g>text<a><b/></a><?pi x?><c/></g>&e;<d/></svg>)");
  EXPECT_THAT(Walk(document), ElementsAre("svg", "g", "a", "b", "c", "d"));
  const XmlElement g = document.Root().FirstChild();
  EXPECT_EQ(g.LocalName(), "g");
  EXPECT_EQ(g.Parent(), document.Root());
  EXPECT_EQ(g.NextSibling().LocalName(), "d");
  EXPECT_FALSE(g.NextSibling().NextSibling());
  EXPECT_FALSE(document.Root().Parent());
}

TEST(XmlDocument, CommentsOutsideTheRootAreListed) {
  const XmlDocument document = Loaded("<!--a--><?pi?><!-- b --><svg><!--inside--></svg><!--c-->");
  EXPECT_THAT(document.Comments(), ElementsAre("a", " b ", "c"));
}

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
  ASSERT_TRUE(a.SetAttribute("", "fill", "lime"));
  ASSERT_TRUE(a.SetAttribute("", "transform", "matrix(1 0 0 1 0 0)"));
  ASSERT_TRUE(document.ElementById("b").RemoveAttribute("", "stroke"));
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
  ASSERT_TRUE(root.SetAttribute("", "a", "x & <y> \"z\" &ns_svg;"));
  EXPECT_EQ(root.Attribute("", "a"), "x & <y> \"z\" &ns_svg;");
  EXPECT_THAT(Saved(document), HasSubstr(R"(a="x &amp; &lt;y&gt; &quot;z&quot; &amp;ns_svg;")"));
  EXPECT_FALSE(root.SetAttribute("", "", "v"));
  EXPECT_FALSE(root.SetAttribute("", "1a", "v"));
  EXPECT_FALSE(root.SetAttribute("", "a:b", "v"));
  EXPECT_FALSE(root.SetAttribute("", "a", std::string_view("nul\0", 4)));
  EXPECT_FALSE(root.SetAttribute("", "a", "bell\x07"));
  EXPECT_FALSE(root.SetAttribute("", "a", "bad \xC3 utf-8"));
  EXPECT_EQ(root.Attribute("", "a"), "x & <y> \"z\" &ns_svg;");
}

TEST(XmlDocument, NamespacedAttributesUseOrDeclareAPrefix) {
  XmlDocument document = Loaded(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xl="http://www.w3.org/1999/xlink"><use/><g xmlns:xl="urn:other"><use/></g></svg>)");
  XmlElement first = document.Root().FirstChild();
  ASSERT_TRUE(first.SetAttribute(kXlinkNamespace, "href", "#a"));
  // Under a redeclared prefix the namespace needs a prefix of its own.
  XmlElement second = first.NextSibling().FirstChild();
  ASSERT_TRUE(second.SetAttribute(kXlinkNamespace, "href", "#b"));
  ASSERT_TRUE(second.SetAttribute("urn:new", "mark", "1"));
  ASSERT_TRUE(second.SetAttribute(kXmlNamespace, "space", "preserve"));
  EXPECT_EQ(second.Attribute(kXlinkNamespace, "href"), "#b");
  EXPECT_THAT(Saved(document),
              HasSubstr(R"(<use xl:href="#a"/><g xmlns:xl="urn:other"><use xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(xmlns:ns1="urn:new" xlink:href="#b" ns1:mark="1" xml:space="preserve"/>)"));
}

TEST(XmlDocument, NewElementsTakeTheirNamespaceFromScope) {
  XmlDocument document = Loaded(R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:g/></svg:svg>)");
  XmlElement g = document.Root().FirstChild();
  XmlElement path = g.AppendChild(kSvgNamespace, "path");
  ASSERT_TRUE(path);
  ASSERT_TRUE(path.SetAttribute("", "d", "M0 0"));
  EXPECT_TRUE(path.Is(kSvgNamespace, "path"));
  EXPECT_EQ(path.Parent(), g);
  ASSERT_TRUE(g.InsertBefore(kSvgNamespace, "rect"));
  ASSERT_TRUE(g.InsertAfter("urn:x", "thing"));
  ASSERT_TRUE(path.AppendChild("", "plain"));
  EXPECT_EQ(Saved(document),
            "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\"><svg:rect/><svg:g><svg:path d=\"M0 0\"><plain/></svg:path>"
            "</svg:g><thing xmlns=\"urn:x\"/></svg:svg>");
}

TEST(XmlDocument, NewElementUnderADefaultNamespace) {
  XmlDocument document = Loaded(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
  ASSERT_TRUE(document.Root().AppendChild(kSvgNamespace, "g"));
  ASSERT_TRUE(document.Root().AppendChild("", "plain"));
  EXPECT_EQ(Saved(document), "<svg xmlns=\"http://www.w3.org/2000/svg\"><g/><plain xmlns=\"\"/></svg>");
  EXPECT_EQ(document.Root().FirstChild().NextSibling().NamespaceUri(), "");
}

TEST(XmlDocument, NewElementsRefuseBadNamesAndSiblingsOfTheRoot) {
  XmlDocument document = Loaded("<svg/>");
  EXPECT_FALSE(document.Root().AppendChild("", "not a name"));
  EXPECT_FALSE(document.Root().AppendChild("", ""));
  EXPECT_FALSE(document.Root().InsertBefore("", "g"));
  EXPECT_FALSE(document.Root().InsertAfter("", "g"));
  EXPECT_FALSE(document.Root().Remove());
  EXPECT_EQ(Saved(document), "<svg/>");
}

TEST(XmlDocument, HandlesStayValidUntilTheirElementGoes) {
  XmlDocument document = Loaded(R"(<svg><g id="g"><path id="p"/></g><rect id="r"/></svg>)");
  const ElementHandle g = document.ElementById("g").Handle();
  const ElementHandle p = document.ElementById("p").Handle();
  const ElementHandle r = document.ElementById("r").Handle();
  EXPECT_NE(g, 0u);
  EXPECT_NE(g, p);
  EXPECT_EQ(document.ElementById("g").Handle(), g);  // the same element, the same number
  EXPECT_EQ(document.ElementByHandle(p).Attribute("", "id"), "p");

  XmlElement path = document.ElementByHandle(p);
  ASSERT_TRUE(document.ElementByHandle(g).Remove());
  EXPECT_FALSE(document.ElementByHandle(g));
  EXPECT_FALSE(document.ElementByHandle(p));
  EXPECT_FALSE(path);  // a copy held elsewhere tests false too
  EXPECT_EQ(path.Attribute("", "id"), std::nullopt);
  EXPECT_FALSE(path.SetAttribute("", "id", "x"));
  EXPECT_EQ(path.Handle(), 0u);
  EXPECT_EQ(document.ElementByHandle(r).Attribute("", "id"), "r");
  EXPECT_FALSE(document.ElementByHandle(0));
  EXPECT_FALSE(document.ElementByHandle(123456));

  // Loading again invalidates every element of the old tree, and numbers are not reused.
  const XmlElement rect = document.ElementByHandle(r);
  ASSERT_TRUE(document.LoadFromMemory(R"(<svg><rect id="r"/></svg>)"));
  EXPECT_FALSE(rect);
  EXPECT_FALSE(document.ElementByHandle(r));
  EXPECT_GT(document.ElementById("r").Handle(), r);
  EXPECT_EQ(Saved(document), "<svg><rect id=\"r\"/></svg>");
}

TEST(XmlDocument, ElementsSurviveMovingTheDocument) {
  XmlDocument document = Loaded(R"(<svg id="root"/>)");
  const XmlElement root = document.Root();
  XmlDocument moved = std::move(document);
  EXPECT_EQ(root.Attribute("", "id"), "root");
  EXPECT_EQ(moved.Root(), root);
}

TEST(XmlDocument, ElementByIdFindsTheFirstInDocumentOrder) {
  const XmlDocument document = Loaded(R"(<svg><g><a id="x" n="1"/></g><b id="x" n="2"/><c i:id="y" xmlns:i="urn:i"/></svg>)");
  EXPECT_EQ(document.ElementById("x").Attribute("", "n"), "1");
  EXPECT_FALSE(document.ElementById("y"));
  EXPECT_FALSE(document.ElementById(""));
}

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

TEST(XmlDocument, RenameKeepsNamespaceAttributesAndContent) {
  XmlDocument document = Loaded(R"(<s:svg xmlns:s="http://www.w3.org/2000/svg"><s:rect id="r" x="1"><s:title/></s:rect></s:svg>)");
  XmlElement rect = document.ElementById("r");
  ASSERT_TRUE(rect.Rename("path"));
  EXPECT_TRUE(rect.Is(kSvgNamespace, "path"));
  EXPECT_FALSE(rect.Rename("no name"));
  EXPECT_EQ(Saved(document),
            "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"><s:path id=\"r\" x=\"1\"><s:title/></s:path></s:svg>");
}

TEST(XmlDocument, TextOfAnElementExpandsReferences) {
  const XmlDocument document = Loaded(R"(<!DOCTYPE svg [<!ENTITY who "World">]>
<svg><text>Hello <tspan>&who;</tspan><![CDATA[ & ]]>&#x41;<!-- not text --></text></svg>)");
  const XmlElement text = document.Root().FirstChild();
  EXPECT_EQ(text.TextContent(), "Hello World & A");
  EXPECT_EQ(text.OwnText(), "Hello  & A");
  EXPECT_EQ(XmlElement().TextContent(), "");
}

struct BadInput {
  std::string_view text;
  std::string_view message;
};

TEST(XmlDocument, BadInputGivesOneLineErrors) {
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
    EXPECT_FALSE(document.SaveToString());
  }
}

TEST(XmlDocument, ErrorsAndWarningsNeverReachStandardError) {
  testing::internal::CaptureStderr();
  XmlDocument document;
  EXPECT_FALSE(document.LoadFromMemory("<svg><g></svg>"));
  // Loaded despite a namespace URI that is not absolute and an entity declared nowhere
  // (the external subset might have declared it).
  EXPECT_TRUE(document.LoadFromMemory("<!DOCTYPE svg SYSTEM \"x.dtd\"><svg xmlns=\"x\">&nowhere;</svg>"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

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
  for (std::string_view use : {"<svg>&lol9;</svg>", "<svg a=\"&lol9;\"/>"}) {
    XmlDocument document;
    const XmlResult result = document.LoadFromMemory(BillionLaughs(use));
    EXPECT_EQ(result.status, XmlStatus::Malformed) << use;
    EXPECT_THAT(result.message, testing::EndsWith(": entity references loop or expand too much")) << use;
  }
}

TEST(XmlDocument, ManyReferencesToALargeEntityAreNotExpandedBeyondTheBudget) {
  // 1000 references to 50 kB: the tree keeps the references, reading refuses 50 MB.
  std::string text = "<!DOCTYPE svg [<!ENTITY big \"" + std::string(50000, 'x') + "\">]>\n<svg a=\"";
  for (int i = 0; i < 1000; ++i) text += "&big;";
  text += "\" b=\"&big;\"/>";
  const XmlDocument document = Loaded(text);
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
  EXPECT_EQ(read, (64 << 20) / 500000);
  EXPECT_TRUE(document.ExpansionLimitReached());
  // Values without references still read.
  EXPECT_EQ(document.Root().LocalName(), "svg");
}

TEST(XmlDocument, LargeFilesEndingInALongAttributeAreRead) {
  // More than 10 MB, ending inside an embedded image.
  std::string text = "<svg>";
  while (text.size() < 11'000'000) text += "<rect width=\"1\" height=\"1\"/>\n";
  text += "<image href=\"data:image/png;base64," + std::string(1'000'000, 'A') + "\"/></svg>";
  const XmlDocument document = Loaded(text);
  XmlElement last;
  for (XmlElement child = document.Root().FirstChild(); child; child = child.NextSibling()) last = child;
  EXPECT_EQ(last.LocalName(), "image");
  EXPECT_EQ(last.Attribute("", "href")->size(), 1'000'000 + 22);
  // Errors in such files are still found.
  XmlDocument truncated;
  EXPECT_FALSE(truncated.LoadFromMemory(text.substr(0, text.size() - 3)));
}

TEST(XmlDocument, DeepNestingIsRefused) {
  std::string text = "<svg>";
  for (int i = 0; i < 10000; ++i) text += "<g>";
  for (int i = 0; i < 10000; ++i) text += "</g>";
  text += "</svg>";
  XmlDocument document;
  const XmlResult result = document.LoadFromMemory(text);
  EXPECT_EQ(result.status, XmlStatus::Malformed);
  EXPECT_EQ(result.message, "line 1: elements are nested more than 256 levels deep");
}

TEST(XmlDocument, ExternalEntitiesAndDtdsAreNeverLoaded) {
  const TempFile secret("secret.txt", "TOPSECRET");
  const TempFile entities("secret.ent", "<!ENTITY secret \"TOPSECRET\">");
  const TempFile dtd("secret.dtd", "<!ATTLIST svg leaked CDATA \"TOPSECRET\">");
  const std::string text = "<!DOCTYPE svg SYSTEM \"" + dtd.Path().string() + "\" [\n<!ENTITY % ext SYSTEM \"" +
                           entities.Path().string() + "\">\n%ext;\n<!ENTITY file SYSTEM \"" + secret.Path().string() +
                           "\">\n]>\n<svg id=\"&secret;\"><text>&file;</text></svg>";
  XmlDocument document;
  const XmlResult result = document.LoadFromMemory(text);
  ASSERT_TRUE(result) << result.message;
  EXPECT_EQ(document.Root().Attribute("", "leaked"), std::nullopt);
  EXPECT_THAT(document.Root().Attribute("", "id").value_or(""), Not(HasSubstr("TOPSECRET")));
  EXPECT_THAT(Saved(document), Not(HasSubstr("TOPSECRET")));
}

TEST(XmlDocument, LoadReadsAFile) {
  const TempFile file("drawing.svg", kIllustratorFile);
  XmlDocument document;
  ASSERT_TRUE(document.Load(file.Path()));
  EXPECT_TRUE(document.Root().Is(kSvgNamespace, "svg"));
  EXPECT_THAT(document.Comments(), ElementsAre(HasSubstr("Generator: Adobe Illustrator")));
}

TEST(XmlDocument, LoadOfAMissingFileOrAFolderFails) {
  XmlDocument document = Loaded("<svg/>");
  const XmlResult missing = document.Load(std::filesystem::temp_directory_path() / "vexa-no-such-file.svg");
  EXPECT_EQ(missing.status, XmlStatus::FileUnreadable);
  EXPECT_EQ(missing.message, "cannot open the file");
  EXPECT_FALSE(document.Root());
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
