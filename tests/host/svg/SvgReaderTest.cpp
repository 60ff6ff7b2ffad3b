/*
 * Feeds small SVG texts to the reader and checks the document that comes out: page, layers, items,
 * styles, clips and the warning about what was left out. Many tests are tables of cases whose text
 * is wrapped by PointFile, so that one user unit is one point on a page 100 high, then read with
 * Read and looked up by id. Expected rectangles are left, top, right, bottom with y pointing up,
 * so a y in the file becomes 100 - y. The last test calls ReadSvg directly to see the element
 * records kept beside the document.
 */
#include "host/svg/SvgReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/document/BoxItem.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/GroupItem.h"
#include "host/document/Shapes.h"
#include "host/svg/SvgTesting.h"

namespace vexa::svg {
namespace {

using document::TColor;
using document::TItem;
using document::TRect;
using testing::ExpectPointNear;
using testing::ExpectRectNear;
using testing::ItemWithId;
using testing::PathWithId;
using testing::PointFile;
using testing::TopItems;
using testing::Read;

// The root tag is left open and ends in a space, so a test can append attributes and must close
// the tag itself, either with "/>" or with ">" and an end tag.
constexpr std::string_view kSvgOpen = R"svg(<svg xmlns="http://www.w3.org/2000/svg" )svg";

// Records a non-fatal failure and returns a default rectangle when the id is unknown or the item
// has no bounds, because the ASSERT macros cannot be used in a function that returns a value. The
// test goes on, and the message with the id tells why the comparison that follows is off.
TRect BoundsOf(const TSvgFile& file, std::string_view id) {
  std::shared_ptr<TItem> item = ItemWithId(file, id);
  if (!item || !item->Bounds()) {
    ADD_FAILURE() << id << " has no bounds";
    return {};
  }
  return *item->Bounds();
}

// Gives one shared default style when the id is unknown or its item carries no style, without
// recording a failure. The default is static because the function returns a reference, which must
// not point to a local.
const document::TStyle& StyleOf(const TSvgFile& file, std::string_view id) {
  static const document::TStyle kNone;
  auto styled = std::dynamic_pointer_cast<document::TStyledItem>(ItemWithId(file, id));
  return styled ? styled->Style() : kNone;
}

// Counts groups as well as what they hold, so a group with one rect counts 2. This catches items
// that have no id to look up.
std::size_t ItemCount(const TSvgFile& file) {
  std::size_t count = 0;
  file.Document()->ForEachItem([&](TItem&) { ++count; });
  return count;
}

// Text to put before the root element, the root's size attributes, and the page size expected in
// points.
struct PageCase {
  std::string_view comment;
  std::string_view attributes;
  double width;
  double height;
};

// Without the Illustrator comment a file has 96 px per inch, so a px is 0.75 pt; with it a px is
// one pt. Absolute units do not depend on that: 2in is 144 pt in both kinds of file.
TEST(SvgReader, PageSizeFromUnitsAndViewBoxAtTheFilesPixelsPerInch) {
  const std::string_view ai = testing::kIllustratorComment;
  // A missing side follows the view box's proportions: width 192 is 144 pt, and 144 * 48 / 96
  // gives a height of 72. Percentages, zero and negative sizes count as missing, so the case with
  // -5 and 0 takes both sides from the view box, 96 * 0.75 by 48 * 0.75. With neither sizes nor a
  // view box the page is 300 x 150 px.
  const PageCase cases[] = {
      {"", R"svg(width="100" height="50")svg", 100 * 0.75, 50 * 0.75},
      {ai, R"svg(width="100" height="50")svg", 100, 50},
      {"", R"svg(width="100px" height="50px")svg", 75, 37.5},
      {"", R"svg(width="2in" height="1in")svg", 144, 72},
      {ai, R"svg(width="2in" height="1in")svg", 144, 72},
      {"", R"svg(width="50.8mm" height="2.54cm")svg", 144, 72},
      {"", R"svg(width="144pt" height="6pc")svg", 144, 72},
      {"", R"svg(viewBox="0 0 96 48")svg", 72, 36},
      {ai, R"svg(viewBox="0 0 96 48")svg", 96, 48},
      {"", R"svg(width="192" viewBox="0 0 96 48")svg", 144, 72},
      {"", R"svg(height="1in" viewBox="0 0 96 48")svg", 144, 72},
      {"", R"svg(width="50%" height="1in" viewBox="0 0 200 100")svg", 144, 72},
      {"", R"svg(width="-5" height="0" viewBox="0,0,96,48")svg", 72, 36},
      {"", "", 300 * 0.75, 150 * 0.75},
      {ai, "", 300, 150},
  };
  for (const PageCase& c : cases) {
    const std::string text = std::string(c.comment) + std::string(kSvgOpen) + std::string(c.attributes) + "/>";
    std::unique_ptr<TSvgFile> file = Read(text);
    // These two checks are fatal because the lines below dereference the file and index the first
    // artboard.
    ASSERT_TRUE(file) << text;
    ASSERT_EQ(file->Document()->ArtboardRects().size(), 1u);
    // The artboard's lower left corner is the origin, so its top equals the page height and its
    // bottom is 0.
    ExpectRectNear(file->Document()->ArtboardRects()[0], {0, c.height, c.width, 0});
    EXPECT_EQ(file->Document()->FilePath(), "drawing.svg");
  }
}

// The whole preserveAspectRatio attribute, or nothing for SVG's default of xMidYMid meet, and the
// bounds expected for a rect that fills the view box.
struct ViewBoxCase {
  std::string_view aspect;
  TRect bounds;
};

// The page allows a scale of 20 across and 10 down. "meet" takes the smaller, so the box is 100
// wide and is centred at 50..150 or pushed left to 0..100. "slice" takes the larger, so the box is
// 200 high and, aligned at the top, runs from 100 down to -100, past the page. "none" uses both
// scales and stretches the box over the page.
TEST(SvgReader, ViewBoxMapsOntoThePageWithYUp) {
  // A 200 x 100 pt page showing a 10 x 10 view box, and a rect that fills the box.
  const ViewBoxCase cases[] = {
      {"", {50, 100, 150, 0}},
      {R"svg(preserveAspectRatio="xMinYMid meet")svg", {0, 100, 100, 0}},
      {R"svg(preserveAspectRatio="xMinYMin slice")svg", {0, 100, 200, -100}},
      {R"svg(preserveAspectRatio="none")svg", {0, 100, 200, 0}},
  };
  for (const ViewBoxCase& c : cases) {
    std::unique_ptr<TSvgFile> file = Read(std::string(kSvgOpen) + R"svg(width="200pt" height="100pt" viewBox="0 0 10 10" )svg" +
                                          std::string(c.aspect) + R"svg(><rect id="r" width="10" height="10"/></svg>)svg");
    ASSERT_TRUE(file);
    ExpectRectNear(BoundsOf(*file, "r"), c.bounds);
  }
  // Here the view box does not start at the origin. Both scales are 10, so no alignment offset
  // mixes with the shift by (-10, 5): x -9..-7 becomes 10..30, and y 6..9 lies 10..40 below the
  // top, which is 90..60.
  std::unique_ptr<TSvgFile> shifted = Read(std::string(kSvgOpen) +
                                           R"svg(width="200pt" height="100pt" viewBox="-10 5 20 10">)svg"
                                           R"svg(<rect id="r" x="-9" y="6" width="2" height="3"/></svg>)svg");
  ASSERT_TRUE(shifted);
  ExpectRectNear(BoundsOf(*shifted, "r"), {(-9 + 10) * 10.0, 100 - (6 - 5) * 10.0, (-7 + 10) * 10.0, 100 - (9 - 5) * 10.0});
}

// The element under test must carry the id "e", by which the loop finds its item. The type name is
// the one the item reports, and the bounds are in points.
struct KindCase {
  std::string_view element;
  std::string_view typeName;
  TRect bounds;
};

// Some kinds depend on more than the element's name. A path with two subpaths becomes a compound
// path, and an image is a raster item when its href is a data URL, recognised despite the leading
// space and the capitals, and a placed item otherwise. The nested svg scales its 2 x 2 view box by
// 10, so its unit rect covers 10..20 on both axes. The text's width is an estimate: 5 characters *
// 0.6 * 10 = 30.
TEST(SvgReader, EachElementKindBecomesItsItem) {
  // One user unit is one point; the page is 100 pt high, so y = 100 - y in the file.
  const KindCase cases[] = {
      {R"svg(<path id="e" d="M10 10 L30 10 L30 20 Z"/>)svg", "PathItem", {10, 90, 30, 80}},
      {R"svg(<path id="e" d="m10 10 h20 v10 z"/>)svg", "PathItem", {10, 90, 30, 80}},
      {R"svg(<rect id="e" x="10" y="10" width="20" height="10"/>)svg", "PathItem", {10, 90, 30, 80}},
      {R"svg(<rect id="e" x="10" y="10" width="20" height="10" rx="3"/>)svg", "PathItem", {10, 90, 30, 80}},
      {R"svg(<circle id="e" cx="50" cy="50" r="10"/>)svg", "PathItem", {40, 60, 60, 40}},
      {R"svg(<ellipse id="e" cx="50" cy="50" rx="20" ry="10"/>)svg", "PathItem", {30, 60, 70, 40}},
      {R"svg(<line id="e" x1="0" y1="0" x2="10" y2="20"/>)svg", "PathItem", {0, 100, 10, 80}},
      {R"svg(<polyline id="e" points="0,0 10,10 20,0"/>)svg", "PathItem", {0, 100, 20, 90}},
      {R"svg(<polygon id="e" points="0 0, 10 10, 20 0"/>)svg", "PathItem", {0, 100, 20, 90}},
      {R"svg(<path id="e" d="M0 0 H50 V50 H0 Z M10 10 H40 V40 H10 Z"/>)svg", "CompoundPathItem", {0, 100, 50, 50}},
      {R"svg(<g id="e"><rect width="5" height="5"/><rect x="20" y="20" width="5" height="5"/></g>)svg", "GroupItem",
       {0, 100, 25, 75}},
      {R"svg(<a id="e"><rect width="5" height="5"/></a>)svg", "GroupItem", {0, 100, 5, 95}},
      {R"svg(<svg id="e" x="10" y="10" width="20" height="20" viewBox="0 0 2 2"><rect width="1" height="1"/></svg>)svg",
       "GroupItem", {10, 90, 20, 80}},
      {R"svg(<text id="e" x="10" y="50" font-size="10">Hello</text>)svg", "TextFrame", {10, 58, 40, 48}},
      {R"svg(<image id="e" xlink:href="logo.png" x="10" y="10" width="20" height="30"/>)svg", "PlacedItem", {10, 90, 30, 60}},
      {R"svg(<image id="e" href=" DATA:image/png;base64,AAAA" width="20" height="30"/>)svg", "RasterItem", {0, 100, 20, 70}},
      {R"svg(<defs><rect id="src" width="10" height="10"/></defs><use id="e" xlink:href="#src" x="100"/>)svg", "GroupItem",
       {100, 100, 110, 90}},
      {R"svg(<foreignObject id="e" x="5" width="50" height="50"><p xmlns="urn:html">x</p></foreignObject>)svg",
       "NonNativeItem", {5, 100, 55, 50}},
  };
  for (const KindCase& c : cases) {
    std::unique_ptr<TSvgFile> file = Read(PointFile(c.element));
    ASSERT_TRUE(file) << c.element;
    std::shared_ptr<TItem> item = ItemWithId(*file, "e");
    ASSERT_TRUE(item) << c.element;
    EXPECT_EQ(item->Typename(), c.typeName) << c.element;
    // Bounds are optional, so they are checked before the next line dereferences them.
    ASSERT_TRUE(item->Bounds()) << c.element;
    ExpectRectNear(*item->Bounds(), c.bounds, 1e-9);
    // A non-zero reference ties the item to the element it was read from; items of every kind in
    // the table must have one.
    EXPECT_NE(item->SourceRef(), 0) << c.element;
  }
}

// Markup in which one element has the id "e", and that element's expected bounds in points.
struct FontRelativeCase {
  std::string_view elements;
  TRect bounds;
};

// Without a font size an em is 16 units, and an ex is half an em, so 2em by 1ex is 32 x 8. An
// element's own font-size already counts for its own lengths, and a percentage is taken of the
// inherited size: 50% of 20px makes 1em equal 10. Other percentages refer to the nearest viewport,
// so inside the nested svg of 2em = 20 units, 100% by 50% is 20 x 10, while on the page 10% of the
// width is 20.
TEST(SvgReader, FontRelativeLengthsFollowTheInheritedFontSizeAndPercentagesTheViewport) {
  // The page is 200 x 100 user units, one point each; y = 100 - y in the file.
  const FontRelativeCase cases[] = {
      {R"svg(<rect id="e" width="2em" height="1ex"/>)svg", {0, 100, 2 * 16, 100 - 8}},
      {R"svg(<rect id="e" font-size="10" x="1em" width="2em" height="1ex"/>)svg", {10, 100, 10 + 20, 100 - 5}},
      {R"svg(<g font-size="20"><rect id="e" width="1em" height="1em"/></g>)svg", {0, 100, 20, 80}},
      {R"svg(<g style="font-size:20px"><rect id="e" style="font-size:50%" width="1em" height="1em"/></g>)svg",
       {0, 100, 10, 90}},
      {R"svg(<g font-size="4"><circle id="e" cx="5em" cy="5em" r="1em"/></g>)svg", {16, 84, 24, 76}},
      {R"svg(<g font-size="4"><use id="e" xlink:href="#src" x="10em"/></g><defs><rect id="src" width="1" height="1"/></defs>)svg",
       {40, 100, 41, 99}},
      {R"svg(<g font-size="10"><svg id="e" x="1em" width="2em" height="2em"><rect width="100%" height="50%"/></svg></g>)svg",
       {10, 100, 30, 90}},
      {R"svg(<rect id="e" x="10%" y="50%" width="50%" height="10%"/>)svg", {20, 50, 20 + 100, 50 - 10}},
  };
  for (const FontRelativeCase& c : cases) {
    std::unique_ptr<TSvgFile> file = Read(PointFile(c.elements));
    ASSERT_TRUE(file) << c.elements;
    ExpectRectNear(BoundsOf(*file, "e"), c.bounds);
  }
}

// The outline decides the anchors. A rounded corner needs two, giving 8, and none of them is
// smooth because each has a straight edge on one side. In the pill the radii are cut to half the
// sides, 10 and 5, so neighbouring corners meet and 4 smooth anchors remain. The triangle's last
// coordinate, 30, has no partner and is dropped.
TEST(SvgReader, ShapesGiveTheAnchorsAndPointTypesOfTheirOutlines) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <rect id="rect" x="10" y="10" width="20" height="10"/>
    <rect id="rounded" x="10" y="10" width="20" height="10" rx="2"/>
    <rect id="pill" width="20" height="10" ry="10"/>
    <circle id="circle" cx="50" cy="50" r="10"/>
    <polygon id="triangle" points="0 0 10 10 20 0 30"/>
    <polyline id="open" points="0 0 10 10 20 0"/>
    <line id="line" x2="10"/>)svg"));
  ASSERT_TRUE(file);
  // What an outline must give for one id; "smooth" is the number of anchors of the smooth point
  // type.
  struct Expected {
    std::string_view id;
    std::size_t anchors;
    bool closed;
    int smooth;
  };
  for (const Expected& e : {Expected{"rect", 4, true, 0}, Expected{"rounded", 8, true, 0},
                            Expected{"pill", 4, true, 4}, Expected{"circle", 4, true, 4},
                            Expected{"triangle", 3, true, 0}, Expected{"open", 3, false, 0},
                            Expected{"line", 2, false, 0}}) {
    std::shared_ptr<document::TPathItem> path = PathWithId(*file, e.id);
    ASSERT_TRUE(path) << e.id;
    EXPECT_EQ(path->Anchors().size(), e.anchors) << e.id;
    EXPECT_EQ(path->IsClosed(), e.closed) << e.id;
    const auto smooth = std::count_if(path->Anchors().begin(), path->Anchors().end(),
                                      [](const document::TAnchor& a) { return a.pointType == Illustrator_TLB::aiSmooth; });
    EXPECT_EQ(smooth, e.smooth) << e.id;
  }
  // The rect starts at its top-left corner and runs clockwise on screen.
  const auto& rect = PathWithId(*file, "rect")->Anchors();
  // The file's y of 10 is 90 in the document, and the second corner lies to the right of the
  // first. Starting elsewhere or turning the other way would change these points but not the
  // bounds.
  ExpectPointNear(rect[0].anchor, {10, 90});
  ExpectPointNear(rect[1].anchor, {30, 90});
  ExpectPointNear(rect[2].anchor, {30, 80});
  // The circle's arcs reach as far as the host's own ellipses do.
  const auto& circle = PathWithId(*file, "circle")->Anchors();
  ExpectPointNear(circle[0].anchor, {60, 50});
  // The circle starts at its rightmost point. The leaving handle points to a smaller y, which is
  // downwards in the document, so the circle also runs clockwise on screen.
  ExpectPointNear(circle[0].rightDirection, {60, 50 - 10 * document::kEllipseKappa});
  ExpectPointNear(circle[0].leftDirection, {60, 50 + 10 * document::kEllipseKappa});
}

// One path passes through each situation that decides a point type, so the type of an anchor can
// be read off its two handles. The anchors in the file are (0,0), (30,10), (60,0), (70,10),
// (80,10) and (100,10).
TEST(SvgReader, PointTypesFollowTheHandles) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <path id="p" d="M0 0 C 10 0 20 10 30 10 C 40 10 50 0 60 0 L 70 10 C 70 20 80 20 80 10 C 90 20 100 20 100 10"/>)svg"));
  ASSERT_TRUE(file);
  const auto& anchors = PathWithId(*file, "p")->Anchors();
  ASSERT_EQ(anchors.size(), 6u);
  const std::int32_t smooth = Illustrator_TLB::aiSmooth, corner = Illustrator_TLB::aiCorner;
  // Start without an arriving handle; collinear opposite handles; a line arriving; a
  // cusp (both handles on the same side); the end without a leaving handle.
  EXPECT_EQ(anchors[0].pointType, corner);
  // The handles (20,10) and (40,10) lie on one line through (30,10), on opposite sides of it.
  EXPECT_EQ(anchors[1].pointType, smooth);
  EXPECT_EQ(anchors[2].pointType, corner);
  EXPECT_EQ(anchors[3].pointType, corner);
  EXPECT_EQ(anchors[4].pointType, corner);
  EXPECT_EQ(anchors[5].pointType, corner);
  ExpectPointNear(anchors[1].leftDirection, {20, 90});
  ExpectPointNear(anchors[1].rightDirection, {40, 90});
}

// A path element with several subpaths becomes one compound item with a path for each subpath, and
// each member checked here carries the element's fill rule itself. With a single subpath the item
// stays a plain path, which must still take the rule, here from the style attribute.
TEST(SvgReader, SubpathsMakeACompoundPathWithTheFillRule) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <path id="evenodd" fill-rule="evenodd" d="M0 0 H50 V50 H0 Z M10 10 H40 V40 H10 Z"/>
    <path id="nonzero" d="M0 0 H50 V50 H0 Z M10 10 V40 H40 V10 Z M60 0 h1 v1 z"/>
    <path id="single" style="fill-rule:evenodd" d="M0 0 H50 V50 Z"/>)svg"));
  ASSERT_TRUE(file);
  std::shared_ptr<TItem> evenOdd = ItemWithId(*file, "evenodd");
  ASSERT_EQ(evenOdd->Typename(), "CompoundPathItem");
  ASSERT_EQ(evenOdd->Members()->Count(), 2u);
  for (const auto& member : evenOdd->Members()->Items()) {
    auto path = std::static_pointer_cast<document::TPathItem>(member);
    EXPECT_TRUE(path->IsEvenOdd());
    EXPECT_TRUE(path->IsClosed());
    // The closing Z marks the path as closed and adds no fifth anchor.
    EXPECT_EQ(path->Anchors().size(), 4u);
    // One element produced all these items, so the members refer to the same source as the
    // compound path.
    EXPECT_EQ(member->SourceRef(), evenOdd->SourceRef());
  }
  std::shared_ptr<TItem> nonZero = ItemWithId(*file, "nonzero");
  ASSERT_EQ(nonZero->Members()->Count(), 3u);
  EXPECT_FALSE(std::static_pointer_cast<document::TPathItem>(nonZero->Members()->At(0))->IsEvenOdd());
  EXPECT_TRUE(PathWithId(*file, "single")->IsEvenOdd());
}

// The innermost transform is applied to the points first and the outermost last; another order
// would put the rect elsewhere. In the group with the bogus function the valid scale(2) is dropped
// as well, otherwise its unit rect would be 2 wide.
TEST(SvgReader, NestedTransformsApplyInsideOut) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <g transform="translate(10 20)"><g transform="scale(2)">
      <rect id="r" x="1" y="1" width="2" height="3" transform="rotate(90)"/>
    </g></g>
    <g transform="matrix(1 0 0 1 5 5) skewX(45)"><path id="skewed" d="M0 0 L0 10"/></g>
    <g transform="scale(2) bogus(1)"><rect id="inError" width="1" height="1"/></g>)svg"));
  ASSERT_TRUE(file);
  // (1, 1) turns to (-1, 1), doubles to (-2, 2), moves to (8, 22): y 100 - 22.
  const auto& anchors = PathWithId(*file, "r")->Anchors();
  ExpectPointNear(anchors[0].anchor, {8, 78});
  // The rect spans x 1..3 and y 1..4. Turned by 90 degrees it spans x -4..-1 and y 1..3, doubled
  // -8..-2 and 2..6, moved 2..8 and 22..26, and so 78..74 in the document.
  ExpectRectNear(BoundsOf(*file, "r"), {2, 78, 8, 74});
  // skewX(45) sends (0, 10) to (10, 10).
  ExpectPointNear(PathWithId(*file, "skewed")->Anchors()[1].anchor, {5 + 10, 100 - 15}, 1e-12);
  // A transform list in error is drawn as none.
  ExpectRectNear(BoundsOf(*file, "inError"), {0, 100, 1, 99});
}

// A value for the fill attribute, whether the item counts as filled, and the colour it must hold.
// An unfilled item is expected to hold the None colour.
struct ColorCase {
  std::string_view fill;
  bool filled;
  TColor color;
};

// A url that names a gradient or pattern wins over the fallback written after it. The fallback is
// used when the id is missing or names something else, such as the clip path, and without a
// fallback nothing is filled. A four-part icc-color is read as CMYK in place of the hex colour
// before it, with 0.1 becoming 10. Half a channel is 127.5 and rounds to 128.
TEST(SvgReader, FillColoursOfEveryForm) {
  const ColorCase cases[] = {
      {"#ff0000", true, TColor::RGB(255, 0, 0)},
      {"#F00", true, TColor::RGB(255, 0, 0)},
      {"rgb(0, 128, 255)", true, TColor::RGB(0, 128, 255)},
      {"rgb(100%, 0%, 50%)", true, TColor::RGB(255, 0, 128)},
      {"navy", true, TColor::RGB(0, 0, 128)},
      {"hsl(120, 100%, 25%)", true, TColor::RGB(0, 128, 0)},
      {"device-cmyk(0.1 0.2 0.3 0.4)", true, TColor::CMYK(10, 20, 30, 40)},
      {"#CD853F icc-color(FOGRA39, 0.1, 0.2, 0.3, 0.4)", true, TColor::CMYK(10, 20, 30, 40)},
      {"url(#lin)", true, TColor::Gradient("lin")},
      {"url(#rad) red", true, TColor::Gradient("rad")},
      {"url(#pat)", true, TColor::Pattern("pat")},
      {"url(#nothing) #00ff00", true, TColor::RGB(0, 255, 0)},
      {"url(#clip) blue", true, TColor::RGB(0, 0, 255)},
      {"url(#nothing)", false, TColor::None()},
      {"none", false, TColor::None()},
      {"transparent", false, TColor::None()},
      {"currentColor", true, TColor::RGB(0, 0, 255)},
      {"bogus", true, TColor::RGB(0, 0, 0)},  // the initial black
  };
  for (const ColorCase& c : cases) {
    // The definitions give the url cases something to find, and color="blue" is what currentColor
    // must resolve to. The raw string ends inside the fill attribute, so the value and the closing
    // quote are added after it.
    std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<defs><linearGradient id="lin"/><radialGradient id="rad"/>
      <pattern id="pat"/><clipPath id="clip"/></defs><rect id="r" width="1" height="1" color="blue" fill=")svg" +
                                                    std::string(c.fill) + "\"/>"));
    ASSERT_TRUE(file) << c.fill;
    EXPECT_EQ(StyleOf(*file, "r").filled, c.filled) << c.fill;
    EXPECT_EQ(StyleOf(*file, "r").fillColor, c.color) << c.fill;
  }
}

// The average scale is the square root of the area scale, not the mean of the two axes: scale(2 8)
// gives sqrt(16) = 4, where the mean would be 5. In a point file 0.5pt is half a unit, so the
// uneven rect's stroke is 2 wide.
TEST(SvgReader, StrokeWidthScalesWithTheTransformsAverageScale) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <rect id="plain" width="1" height="1"/>
    <rect id="stroked" width="1" height="1" stroke="red" stroke-width="2"/>
    <g transform="scale(3)"><rect id="scaled" width="1" height="1" stroke="red" stroke-width="2"/></g>
    <g transform="scale(2 8)"><rect id="uneven" width="1" height="1" style="stroke:red;stroke-width:0.5pt"/></g>)svg"));
  ASSERT_TRUE(file);
  EXPECT_FALSE(StyleOf(*file, "plain").stroked);
  EXPECT_EQ(StyleOf(*file, "plain").strokeColor, TColor::None());
  EXPECT_TRUE(StyleOf(*file, "stroked").stroked);
  EXPECT_EQ(StyleOf(*file, "stroked").strokeColor, TColor::RGB(255, 0, 0));
  EXPECT_DOUBLE_EQ(StyleOf(*file, "stroked").strokeWidth, 2);
  EXPECT_DOUBLE_EQ(StyleOf(*file, "scaled").strokeWidth, 6);
  EXPECT_DOUBLE_EQ(StyleOf(*file, "uneven").strokeWidth, 0.5 * 4);

  // In a CSS file the page counts 96 px per inch: 4 px are 3 pt.
  std::unique_ptr<TSvgFile> css = Read(std::string(kSvgOpen) +
                                       R"svg(width="100" height="100"><rect id="r" width="1" height="1" stroke="red" stroke-width="4"/></svg>)svg");
  ASSERT_TRUE(css);
  EXPECT_DOUBLE_EQ(StyleOf(*css, "r").strokeWidth, 3);
}

// The style attribute beats the presentation attribute on the same element, so "own" is lime
// although its fill says inherit. For "deeper" the fill comes from the nearest group, while
// inherit passes the stroke width of 3 down through a group that does not set it.
TEST(SvgReader, StyleComesFromAttributesStyleAndInheritance) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <g fill="red" stroke="blue" style="stroke-width:3">
      <rect id="inherits" width="1" height="1"/>
      <rect id="own" width="1" height="1" fill="inherit" stroke="none" style="fill:lime"/>
      <g style="fill:none"><rect id="deeper" width="1" height="1" stroke-width="inherit"/></g>
    </g>)svg"));
  ASSERT_TRUE(file);
  EXPECT_EQ(StyleOf(*file, "inherits").fillColor, TColor::RGB(255, 0, 0));
  EXPECT_EQ(StyleOf(*file, "inherits").strokeColor, TColor::RGB(0, 0, 255));
  EXPECT_DOUBLE_EQ(StyleOf(*file, "inherits").strokeWidth, 3);
  EXPECT_EQ(StyleOf(*file, "own").fillColor, TColor::RGB(0, 255, 0));
  EXPECT_FALSE(StyleOf(*file, "own").stroked);
  EXPECT_FALSE(StyleOf(*file, "deeper").filled);
  EXPECT_DOUBLE_EQ(StyleOf(*file, "deeper").strokeWidth, 3);
}

// Content before, inside and after the layers, one layer inside another, a layer with a label and
// one with only an id. CURRENT is a placeholder that Layered replaces with the id of the layer to
// make current.
constexpr std::string_view kLayeredFile = R"svg(<svg xmlns="http://www.w3.org/2000/svg"
    xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
    xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" id="drawing" width="100" height="100">
  <sodipodi:namedview id="view" inkscape:current-layer="CURRENT"/>
  <rect id="loose" width="1" height="1"/>
  <g id="layer1" inkscape:groupmode="layer" inkscape:label="Back"><rect id="a" width="1" height="1"/></g>
  <g id="layer2" inkscape:groupmode="layer"><g id="sub" inkscape:groupmode="layer"><rect id="b" width="1" height="1"/></g></g>
  <g id="plain"><rect id="c" width="1" height="1"/></g>
</svg>)svg";

// The 7 is the length of the placeholder. If kLayeredFile lost that word, find would return npos
// and replace would throw std::out_of_range.
std::string Layered(std::string_view current) {
  std::string text(kLayeredFile);
  text.replace(text.find("CURRENT"), 7, current);
  return text;
}

// The elements must spell the rect's start exactly as <rect id="e", because the test searches for
// those characters to insert the size.
struct SheetCase {
  std::string_view sheet;
  std::string_view elements;  // the rect "e" among them
  TColor fill;
};

// Each case checks one rule of the cascade by the colour that wins. An id beats a class, a type
// with a class beats the class alone, and of equal selectors the later one wins. Any matching rule
// beats the fill attribute, the style attribute beats a normal rule, and !important turns that
// round unless the style attribute is important too.
TEST(SvgReader, StyleSheetRulesColourByTheCascade) {
  // Black is the initial fill, so a case that expects it checks that no rule matched.
  const TColor black = TColor::RGB(0, 0, 0);
  const TColor red = TColor::RGB(255, 0, 0);
  const TColor blue = TColor::RGB(0, 0, 255);
  // Selectors the reader does not support, such as :hover, > and [id], match nothing, but only
  // that selector is lost: in "rect:first-child, .a" the class still applies. At-rules are skipped
  // with their whole block, and a brace inside a quoted string does not end one. Comment marks and
  // CDATA around a sheet do not hide its rules, while a rule inside a CSS comment is ignored. A
  // block still open at the end of the sheet counts.
  const SheetCase cases[] = {
      {".st0{fill:#E30613}", R"svg(<rect id="e" class="st0"/>)svg", TColor::RGB(0xE3, 0x06, 0x13)},
      {"rect { fill: red }", R"svg(<rect id="e"/>)svg", red},
      {"* { fill: red }", R"svg(<rect id="e"/>)svg", red},
      {"#e{fill:blue} .a{fill:red}", R"svg(<rect id="e" class="a"/>)svg", blue},
      {".a{fill:red} .a{fill:blue}", R"svg(<rect id="e" class="a"/>)svg", blue},
      {"rect.a{fill:red} .a{fill:blue}", R"svg(<rect id="e" class="a"/>)svg", red},
      {".b.a{fill:red} .a{fill:blue}", R"svg(<rect id="e" class=" a  b "/>)svg", red},
      {".x, .a {fill:blue}", R"svg(<rect id="e" class="a"/>)svg", blue},
      {"g.k rect{fill:blue}", R"svg(<g class="k"><g><rect id="e"/></g></g>)svg", blue},
      {"g.k rect{fill:blue}", R"svg(<g class="other"><rect id="e"/></g>)svg", black},
      {"svg g.k g rect{fill:blue}", R"svg(<g class="k"><rect id="e"/></g>)svg", black},
      {".a{fill:blue}", R"svg(<rect id="e" class="a" fill="red"/>)svg", blue},
      {".a{fill:blue}", R"svg(<rect id="e" class="a" style="fill:red"/>)svg", red},
      {".a{fill:blue !important}", R"svg(<rect id="e" class="a" style="fill:red"/>)svg", blue},
      {"#e{fill:blue !important} .a{fill:lime !important}", R"svg(<rect id="e" class="a" style="fill:red !important"/>)svg",
       red},
      {".a{fill:blue}", R"svg(<g class="a"><rect id="e"/></g>)svg", blue},  // inherited from the group
      {"rect:hover{fill:blue} g > rect{fill:blue} [id]{fill:blue} svg|rect{fill:blue}", R"svg(<g><rect id="e"/></g>)svg",
       black},
      {"rect:first-child, .a {fill:blue}", R"svg(<rect id="e" class="a"/>)svg", blue},
      {"@import url(x.css); @media print { rect { fill: blue } } /* .a{fill:red} */ <![CDATA[<!-- .a { fill : lime } -->]]>",
       R"svg(<rect id="e" class="a"/>)svg", TColor::RGB(0, 255, 0)},
      {"@font-face { font-family: \"a}b\" } .a{fill:blue}", R"svg(<rect id="e" class="a"/>)svg", blue},
      {".a{fill:blue", R"svg(<rect id="e" class="a"/>)svg", blue},  // a sheet cut short
  };
  for (const SheetCase& c : cases) {
    std::string elements(c.elements);
    // The size is added here to keep the table short; without it the rect would have no area and
    // would not become an item. The 12 is the length of the text being replaced.
    elements.replace(elements.find("<rect id=\"e\""), 12, R"svg(<rect id="e" width="1" height="1")svg");
    const std::string body = "<style>" + std::string(c.sheet) + "</style>" + elements;
    std::unique_ptr<TSvgFile> file = Read(PointFile(body));
    ASSERT_TRUE(file) << c.sheet;
    EXPECT_EQ(StyleOf(*file, "e").fillColor, c.fill) << c.sheet << " " << c.elements;
  }
}

// A rule with display: none removes an element and what it holds, while visibility: hidden leaves
// the item in the document. Sheets are taken from inside defs and from the middle of the drawing
// alike, but a style element of another type, here text/sass, is not applied, so "ignored" must
// still be found.
TEST(SvgReader, StyleSheetsHideAndStrokeAndAreReadFromEveryStyleElement) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<defs><style type="text/css"><![CDATA[
      .hidden { display: none }  .ghost { visibility: hidden }
      .line { fill: none; stroke: #0000ff; stroke-width: 3 }  .holes { fill-rule: evenodd }
    ]]></style><style type="text/sass">.ignored { display: none }</style></defs>
    <rect id="hidden" class="hidden" width="1" height="1"/><g class="hidden"><rect id="inHidden" width="1" height="1"/></g>
    <rect id="ghost" class="ghost" width="1" height="1"/><rect id="line" class="line" width="1" height="1"/>
    <path id="holes" class="holes" d="M0 0 H50 V50 Z"/><rect id="ignored" class="ignored" width="1" height="1"/>
    <style>#late { stroke: red }</style><rect id="late" width="1" height="1"/>)svg"));
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->FindById("hidden"));
  EXPECT_FALSE(file->FindById("inHidden"));
  EXPECT_TRUE(file->FindById("ignored"));
  EXPECT_TRUE(file->FindById("ghost"));
  const document::TStyle& line = StyleOf(*file, "line");
  EXPECT_FALSE(line.filled);
  EXPECT_TRUE(line.stroked);
  EXPECT_EQ(line.strokeColor, TColor::RGB(0, 0, 255));
  EXPECT_DOUBLE_EQ(line.strokeWidth, 3);
  EXPECT_TRUE(PathWithId(*file, "holes")->IsEvenOdd());
  EXPECT_EQ(StyleOf(*file, "late").strokeColor, TColor::RGB(255, 0, 0));
}

// The implicit layer for loose content is the lowest and takes the root's id as its name. "plain"
// joins it although it stands after both layers in the file. A layer is named by its label or,
// failing that, by its id.
TEST(SvgReader, LayersAreMarkedGroupsAndLooseContentGoesIntoOneBelowThem) {
  std::unique_ptr<TSvgFile> file = Read(Layered("layer2"));
  ASSERT_TRUE(file);
  const auto& layers = file->Document()->Layers();
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0]->Name(), "drawing");
  EXPECT_EQ(layers[1]->Name(), "Back");
  EXPECT_EQ(layers[2]->Name(), "layer2");
  EXPECT_EQ(layers[0]->Items().Count(), 2u);  // loose and plain
  EXPECT_EQ(ItemWithId(*file, "loose")->Layer(), layers[0].get());
  EXPECT_EQ(ItemWithId(*file, "plain")->Typename(), "GroupItem");
  EXPECT_EQ(ItemWithId(*file, "a")->Layer(), layers[1].get());
  // A layer inside a layer is a group of it.
  EXPECT_EQ(ItemWithId(*file, "sub")->Typename(), "GroupItem");
  EXPECT_EQ(ItemWithId(*file, "b")->Layer(), layers[2].get());
  // A top-level layer element becomes a layer and not an item, so its id finds nothing.
  EXPECT_EQ(file->FindById("layer1"), nullptr);
  EXPECT_EQ(file->Document()->ActiveLayerIndex(), 2u);
}

// The current id may name a layer or something inside one: "sub" and "a" select the layer that
// holds them. An id that is missing, that is the root's, or that names loose content does not
// select the implicit layer at 0, and the topmost layer, 2, is active instead.
TEST(SvgReader, TheActiveLayerIsTheOneNamedCurrentElseTheTopmost) {
  const struct {
    std::string_view current;
    std::size_t active;
  } cases[] = {{"layer1", 1}, {"layer2", 2}, {"sub", 2}, {"a", 1}, {"missing", 2}, {"drawing", 2}, {"loose", 2}};
  for (const auto& c : cases) {
    std::unique_ptr<TSvgFile> file = Read(Layered(c.current));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Document()->ActiveLayerIndex(), c.active) << c.current;
  }
  // Without loose content there is no implicit layer; without layers it is the only one.
  std::unique_ptr<TSvgFile> layersOnly = Read(R"svg(<svg xmlns="http://www.w3.org/2000/svg"
      xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape">
      <g inkscape:groupmode="layer" inkscape:label="One"/><g inkscape:groupmode="layer"/></svg>)svg");
  ASSERT_TRUE(layersOnly);
  ASSERT_EQ(layersOnly->Document()->Layers().size(), 2u);
  // With neither label nor id, a layer is named after its position, counted from 1.
  EXPECT_EQ(layersOnly->Document()->Layers()[1]->Name(), "Layer 2");
  EXPECT_EQ(layersOnly->Document()->ActiveLayerIndex(), 1u);
  std::unique_ptr<TSvgFile> empty = Read(std::string(kSvgOpen) + "/>");
  ASSERT_TRUE(empty);
  ASSERT_EQ(empty->Document()->Layers().size(), 1u);
  // The root has no id here to lend its name, so the only layer gets the general name.
  EXPECT_EQ(empty->Document()->Layers()[0]->Name(), "Layer");
}

// Children are tried in order, and those that cannot be drawn, like the title, are passed over. A
// language list holds if one of its entries fits, so "de, en-GB" is chosen where "fr" was not. The
// same conditions also count outside a switch, which is why "german" is left out.
TEST(SvgReader, SwitchShowsItsFirstChildWhoseConditionsHold) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <switch>
      <foreignObject id="adobe" requiredExtensions="http://ns.adobe.com/AdobeIllustrator/10.0/" width="10" height="10"/>
      <title>not a candidate</title>
      <g id="chosen"><rect id="inChosen" width="1" height="1"/></g>
      <rect id="second" width="1" height="1"/>
    </switch>
    <switch>
      <rect id="french" systemLanguage="fr" width="1" height="1"/>
      <rect id="english" systemLanguage="de, en-GB" width="1" height="1"/>
    </switch>
    <switch transform="translate(10 0)">
      <rect id="unknownFeature" requiredFeatures="urn:x" width="1" height="1"/>
      <rect id="feature" requiredFeatures="http://www.w3.org/TR/SVG11/feature#Shape" width="1" height="1"/>
    </switch>
    <rect id="german" systemLanguage="de" width="1" height="1"/>)svg"));
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->FindById("chosen"));
  EXPECT_TRUE(file->FindById("inChosen"));
  EXPECT_TRUE(file->FindById("english"));
  ASSERT_TRUE(file->FindById("feature"));
  // The transform belongs to the switch, which leaves no item behind, so it must be carried over
  // to the chosen child: x 0..1 becomes 10..11.
  ExpectRectNear(BoundsOf(*file, "feature"), {10, 100, 11, 99});
  for (std::string_view id : {"adobe", "second", "french", "unknownFeature", "german"}) {
    EXPECT_FALSE(file->FindById(id)) << id;
  }
  // The switch itself is no item: its choice stands in its place.
  EXPECT_EQ(file->Document()->Layers()[0]->Items().Count(), 3u);
}

// A use that can be resolved becomes a group holding copies. One that refers to itself, to a
// missing id or to another file becomes a symbol item that stands for the lost object. "cycle" is
// resolved at first and meets the cycle deeper down: a shows b, and b shows a again.
TEST(SvgReader, UseIsACloneOfWhatItShowsOrALostObjectSayingWhy) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <defs>
      <g id="shape"><rect width="10" height="10" transform="translate(5 0)"/></g>
      <symbol id="symbol" viewBox="0 0 10 10"><rect width="10" height="10"/></symbol>
      <g id="a"><use id="toB" xlink:href="#b"/><rect width="1" height="1"/></g>
      <g id="b"><use id="toA" xlink:href="#a"/></g>
    </defs>
    <use id="moved" xlink:href="#shape" x="20" y="30" transform="scale(2)"/>
    <use id="fitted" href="#symbol" x="0" y="0" width="50" height="50"/>
    <use id="cycle" xlink:href="#a" x="100" y="50"/>
    <use id="self" xlink:href="#self" x="7" y="8"/>
    <use id="missing" xlink:href="#nowhere" x="3" y="4"/>
    <use id="external" xlink:href="other.svg#shape" x="3" y="4"/>)svg"));
  ASSERT_TRUE(file);
  EXPECT_EQ(ItemWithId(*file, "moved")->Typename(), "GroupItem");
  EXPECT_EQ(ItemWithId(*file, "fitted")->Typename(), "GroupItem");
  for (std::string_view lost : {"self", "missing", "external"}) {
    EXPECT_EQ(ItemWithId(*file, lost)->Typename(), "SymbolItem") << lost;
  }
  // (5..15, 0..10) at (20, 30), doubled: x 50..70, y 60..80.
  ExpectRectNear(BoundsOf(*file, "moved"), {50, 100 - 60, 70, 100 - 80});
  // The symbol's 10 x 10 view box is fitted into the 50 x 50 given on the use, a scale of 5.
  ExpectRectNear(BoundsOf(*file, "fitted"), {0, 100, 50, 50});
  // A cycle stops where it would come round again; the rect inside still counts.
  ExpectRectNear(BoundsOf(*file, "cycle"), {100, 50, 101, 49});
  // A lost object has a place but no size, so its bounds are the point given by the use's x and y.
  ExpectRectNear(BoundsOf(*file, "self"), {7, 92, 7, 92});
  ExpectRectNear(BoundsOf(*file, "missing"), {3, 96, 3, 96});
  ExpectRectNear(BoundsOf(*file, "external"), {3, 96, 3, 96});
  // What a use shows is inside its clone.
  EXPECT_EQ(file->Document()->Layers()[0]->Items().Count(), 6u);
  // The cycle's clone holds the lost object where it comes round again.
  EXPECT_EQ(file->ReadWarning(),
            "4 use elements are lost objects (another file: 1, a missing id: 1, a reference cycle: 2)");
}

// No level refers back to itself, so the check for cycles cannot stop this; only a limit on the
// expansion can. The use at the top then becomes one lost object instead of a clone filled in
// part.
TEST(SvgReader, UseExpansionIsBoundedOnNestedReferences) {
  // Ten levels of ten uses each would show 10^10 rects.
  std::string defs = R"svg(<rect id="l0" width="1" height="1"/>)svg";
  // Level n holds ten uses of level n - 1, and level 0 is the single rect, so the number of rects
  // grows tenfold with each level.
  for (int level = 1; level <= 10; ++level) {
    defs += "<g id=\"l" + std::to_string(level) + "\">";
    for (int i = 0; i < 10; ++i) {
      defs += "<use xlink:href=\"#l" + std::to_string(level - 1) + "\" x=\"" + std::to_string(i) + "\"/>";
    }
    defs += "</g>";
  }
  std::unique_ptr<TSvgFile> file = Read(PointFile("<defs>" + defs + R"svg(</defs><use id="bomb" xlink:href="#l10"/>)svg"));
  ASSERT_TRUE(file);
  EXPECT_EQ(ItemWithId(*file, "bomb")->Typename(), "SymbolItem");
}

// White space is collapsed and trimmed before the characters are counted. The anchor shifts the
// estimated width: "abcd" at size 20 is 48 wide, so "middle" reaches 24 to each side of x = 100.
// "end" counts its tspan's text too and uses only the first x of its list.
TEST(SvgReader, TextBoundsAreEstimatedFromFontSizeAndCharacters) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <text id="plain" x="10" y="50" style="font-size:10px">  Hello
       World  </text>
    <text id="middle" x="100" y="50" font-size="20" text-anchor="middle">abcd</text>
    <text id="end" x="100 5 6" y="50" font-size="10" style="text-anchor:end">ab<tspan>cd</tspan></text>
    <g font-size="10"><text id="lines" x="10" y="20"><tspan x="10" y="20">abc</tspan><tspan x="10" y="40" font-size="20">a</tspan></text></g>
    <text id="empty" x="10" y="20" font-size="10"></text>
    <text id="unicode" font-size="10">&#xE9;t&#xE9;</text>)svg"));
  ASSERT_TRUE(file);
  // "Hello World": 11 characters of 0.6 em; 0.8 em above the baseline, 0.2 em below.
  ExpectRectNear(BoundsOf(*file, "plain"), {10, 100 - (50 - 8), 10 + 11 * 6, 100 - (50 + 2)});
  ExpectRectNear(BoundsOf(*file, "middle"), {100 - 24, 100 - (50 - 16), 100 + 24, 100 - (50 + 4)});
  ExpectRectNear(BoundsOf(*file, "end"), {100 - 24, 100 - 42, 100, 100 - 52});
  EXPECT_EQ(ItemWithId(*file, "lines")->Typename(), "TextFrame");
  // The bounds join both lines. The first, 3 * 6 = 18, is the wider; its top is 20 - 8 = 12, and
  // the bottom of the second, at size 20, is 40 + 4 = 44.
  ExpectRectNear(BoundsOf(*file, "lines"), {10, 100 - 12, 10 + 18, 100 - 44});
  // An empty text keeps the height of its line but has no width.
  ExpectRectNear(BoundsOf(*file, "empty"), {10, 100 - 12, 10, 100 - 22});
  // Characters are counted and not bytes: the word has 3 characters and is 18 wide, although it
  // takes 5 bytes in UTF-8.
  ExpectRectNear(BoundsOf(*file, "unicode"), {0, 100 + 8, 18, 100 - 2});
}

// The text holds definitions, metadata, foreign and unknown elements, shapes without extent and
// groups with nothing to show, next to a single rect that only has its visibility switched off.
// That rect must be the one item left.
TEST(SvgReader, WhatDrawsNothingIsNotRead) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <defs><rect id="inDefs" width="1" height="1"/></defs>
    <clipPath id="clip"><rect width="1" height="1"/></clipPath>
    <mask><rect width="1" height="1"/></mask><pattern><rect width="1" height="1"/></pattern>
    <marker><path d="M0 0 L1 1"/></marker><symbol id="sym"><rect width="1" height="1"/></symbol>
    <linearGradient><stop offset="0"/></linearGradient><title>t</title><desc>d</desc><metadata><x/></metadata>
    <style>rect { fill: red }</style><script>var x;</script><filter><feGaussianBlur/></filter>
    <i:pgf xmlns:i="http://ns.adobe.com/AdobeIllustrator/10.0/">data</i:pgf>
    <sodipodi:namedview xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"/>
    <other:rect xmlns:other="urn:other" width="1" height="1"/>
    <rect id="hidden" width="1" height="1" style="display:none"/>
    <g display="none"><rect id="inHidden" width="1" height="1"/></g>
    <rect id="empty" width="0" height="1"/><circle r="-1"/><path d=""/><path d="M 5 5"/><polyline points="1 1"/>
    <rect id="invisible" width="1" height="1" visibility="hidden"/>
    <g id="emptyGroup"/><g id="holdsOnlyEmpty"><g/><svg width="5" height="5"/><g><rect style="display:none"/></g></g>
    <a id="emptyLink"/><video id="unknown" width="5" height="5"/><namedview/><author>someone</author>)svg"));
  ASSERT_TRUE(file);
  // Many of the elements above have no id, so only the count can show that none of them became an
  // item.
  EXPECT_EQ(ItemCount(*file), 1u);
  EXPECT_TRUE(file->FindById("invisible"));
  for (std::string_view id : {"emptyGroup", "holdsOnlyEmpty", "emptyLink", "unknown"}) {
    EXPECT_FALSE(file->FindById(id)) << id;
  }
}

// Empty groups are dropped at each depth, and what remains must keep its order, its nesting and
// its link to its id. The empty siblings stand before and after the kept item, so a wrong removal
// on either side would show.
TEST(SvgReader, AGroupHoldingAnItemAmongEmptyGroupsKeepsItsPlace) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<rect id="below" width="1" height="1"/>
    <g id="outer"><g/><g id="inner"><g/><rect id="r" x="2" width="1" height="1"/></g><g/></g>
    <rect id="above" width="1" height="1"/>)svg"));
  ASSERT_TRUE(file);
  const auto items = TopItems(*file->Document()->Layers()[0]);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], ItemWithId(*file, "below"));
  EXPECT_EQ(items[1], ItemWithId(*file, "outer"));
  EXPECT_EQ(items[2], ItemWithId(*file, "above"));
  ASSERT_EQ(items[1]->Members()->Count(), 1u);
  EXPECT_EQ(items[1]->Members()->At(0), ItemWithId(*file, "inner"));
  // The parent must be the inner group that stayed, not the outer one.
  EXPECT_EQ(ItemWithId(*file, "r")->ParentItem(), ItemWithId(*file, "inner").get());
  EXPECT_EQ(file->IdOf(*ItemWithId(*file, "r")), "r");
}

// A root svg without the SVG namespace, in the forms producers write.
constexpr std::string_view kRootsWithoutTheNamespace[] = {
    R"svg(<svg width="200pt" height="100pt" viewBox="0 0 200 100">)svg",
    R"svg(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
<svg width="200pt" height="100pt" viewBox="0 0 200 100">)svg",
    R"svg(<svg xmlns:svg="http://www.w3.org/2000/svg" width="200pt" height="100pt" viewBox="0 0 200 100">)svg",
};

// The root without the namespace is read as SVG, and so are its unprefixed descendants. The xlink
// and sodipodi prefixes are declared in none of the roots, yet the use must find its path and the
// named view must give no item. Unknown elements and the empty group give none either.
TEST(SvgReader, ARootWithoutTheNamespaceIsReadAsSvg) {
  constexpr std::string_view kBody = R"svg(
<g id="g" fill="#ff0000"><rect id="r" x="10" y="10" width="20" height="10"/><svg:circle id="c" cx="50" cy="50" r="5"/></g>
<defs><path id="p" d="M0 0 H5 V5 Z"/></defs><use id="u" xlink:href="#p" x="100"/>
<g id="empty"/><sodipodi:namedview id="nv"/><other id="o" width="1" height="1"/>
</svg>)svg";
  for (std::string_view root : kRootsWithoutTheNamespace) {
    std::string text = std::string(root) + std::string(kBody);
    // Only the last root declares the svg prefix; for the others the circle is written without it.
    // The 11 is the length of the text replaced.
    if (root.find("xmlns:svg") == std::string_view::npos) {
      text.replace(text.find("<svg:circle"), 11, "<circle");  // the prefix must be declared
    }
    std::unique_ptr<TSvgFile> file = Read(text);
    ASSERT_TRUE(file) << root;
    EXPECT_EQ(ItemCount(*file), 5u) << root;  // the group, its rect and circle, the use's clone of the path
    ExpectRectNear(BoundsOf(*file, "r"), {10, 100 - 10, 30, 100 - 20});
    ExpectRectNear(BoundsOf(*file, "c"), {45, 100 - 45, 55, 100 - 55});
    ExpectRectNear(BoundsOf(*file, "u"), {100, 100, 105, 100 - 5});
    EXPECT_EQ(StyleOf(*file, "r").fillColor, TColor::RGB(255, 0, 0));
    // Saving an unchanged file gives back its text exactly, so the reader must not add the missing
    // namespace.
    EXPECT_EQ(file->SaveToText(), text) << root;
  }
}

// Only an element that would be drawn and is lost because of a number is counted. 1e400 exceeds
// the range of a double, about 1.8e308, and 1e308 scaled by 10 does so only after the transform. A
// path is counted when too little remains before the bad number, as in "M 0 0 L NaN 5", but one
// that has a full segment by then is drawn without a warning.
TEST(SvgReader, ElementsLeftOutForARefusedNumberAreCountedInOneLine) {
  // The wording for a single element; the case with three checks the plural and that they share
  // one line.
  const std::string one = "left out 1 element whose numbers are out of range or not numbers";
  const struct {
    std::string_view body;
    std::string warning;
  } cases[] = {
      {R"svg(<path d="M 1e400 0 L 5 0 L 5 5 Z"/>)svg", one},
      {R"svg(<path d="M 0 0 L NaN 5"/>)svg", one},
      {R"svg(<path d="M 1e308 0 L 5 0" transform="scale(10)"/>)svg", one},  // not finite in points
      {R"svg(<rect width="1e400" height="5"/>)svg", one},
      {R"svg(<circle cx="5" cy="5" r="NaN"/>)svg", one},
      {R"svg(<polygon points="0,0 1e400,4 5,5"/>)svg", one},
      {R"svg(<image width="5" height="5" transform="matrix(1e308 0 0 1e308 1e308 0)"/>)svg", one},
      {R"svg(<path d="M 1e400 0"/><rect width="NaN" height="1"/><ellipse rx="1e999" ry="2"/><rect width="1" height="1"/>)svg",
       "left out 3 elements whose numbers are out of range or not numbers"},
      // Drawn after all: at the attribute's default, or up to the error.
      {R"svg(<rect x="1e400" width="5" height="5"/><path d="M 0 0 L 5 5 L 1e400 0"/>)svg", ""},
      // Drawing nothing by what they say, or not drawn at all.
      {R"svg(<rect width="0" height="5"/><path d=""/><path d="M 5 5"/><path d="hello"/><polyline points="1 1"/>)svg",
       ""},
      {R"svg(<defs><path d="M 1e400 0 L 1 1"/></defs><path display="none" d="M 1e400 0 L 1 1"/>)svg", ""},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TSvgFile> file = Read(PointFile(c.body));
    ASSERT_TRUE(file) << c.body;
    EXPECT_EQ(file->ReadWarning(), c.warning) << c.body;
  }
}

// A 40 x 40 square at (10, 10) in user units, `clip` on its own element or its group's.
struct ClipCase {
  const char* what;
  std::string_view body;
  std::optional<TRect> visible;  // in document points (y up from the page's bottom at 100)
  // Nearly the whole table uses this default, the square as drawn. The case that moves the element
  // sets its own.
  TRect geometry{10, 90, 50, 50};
};

TEST(SvgReader, ClipPathsGiveTheVisibleBounds) {
  const ClipCase cases[] = {
      {"a group", R"svg(<clipPath id="c"><rect x="20" y="20" width="10" height="10"/></clipPath>
         <g id="it" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{20, 80, 30, 70}},
      {"a single element", R"svg(<clipPath id="c"><rect x="20" y="20" width="10" height="10"/></clipPath>
         <rect id="it" x="10" y="10" width="40" height="40" clip-path="url(#c)"/>)svg",
       TRect{20, 80, 30, 70}},
      {"in the style attribute", R"svg(<clipPath id="c"><circle cx="25" cy="25" r="5"/></clipPath>
         <rect id="it" x="10" y="10" width="40" height="40" style="clip-path: url('#c')"/>)svg",
       TRect{20, 80, 30, 70}},
      {"the element's transform moves the clip too",
       R"svg(<clipPath id="c"><rect x="20" y="20" width="10" height="10"/></clipPath>
         <g id="it" clip-path="url(#c)" transform="translate(100 0)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{120, 80, 130, 70}, TRect{110, 90, 150, 50}},
      {"the clip path's own transform", R"svg(<clipPath id="c" transform="translate(5 5)">
         <rect x="20" y="20" width="10" height="10"/></clipPath>
         <g id="it" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{25, 75, 35, 65}},
      {"in object bounding box units",
       R"svg(<clipPath id="c" clipPathUnits="objectBoundingBox"><rect width="0.5" height="0.25"/></clipPath>
         <g id="it" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{10, 90, 30, 80}},
      {"a use in the clip path, as the drawing host exports it",
       R"svg(<defs><rect id="r" x="20" y="20" width="10" height="10"/></defs><clipPath id="c"><use href="#r"/></clipPath>
         <g id="it" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{20, 80, 30, 70}},
      {"a window over one corner", R"svg(<clipPath id="c"><rect x="40" y="0" width="100" height="20"/></clipPath>
         <g id="it" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{40, 90, 50, 80}},
      {"a clip path that shows nothing",
       R"svg(<clipPath id="c"/><g id="it" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       std::nullopt},
      // As browsers draw them: unclipped.
      {"no such clip path", R"svg(<g id="it" clip-path="url(#missing)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{10, 90, 50, 50}},
      {"something else than a clip path", R"svg(<linearGradient id="c"/>
         <g id="it" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{10, 90, 50, 50}},
      {"none", R"svg(<g id="it" clip-path="none"><rect x="10" y="10" width="40" height="40"/></g>)svg",
       TRect{10, 90, 50, 50}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TSvgFile> file = Read(PointFile(c.body));
    ASSERT_TRUE(file) << c.what;
    std::shared_ptr<TItem> item = ItemWithId(*file, "it");
    ASSERT_TRUE(item) << c.what;
    if (c.visible) {
      ASSERT_TRUE(item->Bounds()) << c.what;
      ExpectRectNear(*item->Bounds(), *c.visible);
    } else {
      // Fully clipped, the item still exists but has no visible bounds.
      EXPECT_FALSE(item->Bounds()) << c.what;
    }
    // What is clipped stays whole, and the clip path's content is no item.
    ExpectRectNear(*item->GeometryBounds(), c.geometry);
    // A group counts together with its rect, a single element alone; anything more would mean that
    // content of the clip path or of defs had become an item.
    EXPECT_EQ(ItemCount(*file), item->Members() ? 2u : 1u) << c.what;
  }
}

// X is no path command, so reading stops there. The valid L 0 10 after it is not picked up again,
// and the three points before it are kept.
TEST(SvgReader, PathDataInErrorIsReadUpToTheError) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<path id="p" d="M0 0 L10 0 L10 10 X 5 5 L 0 10"/>)svg"));
  ASSERT_TRUE(file);
  EXPECT_EQ(PathWithId(*file, "p")->Anchors().size(), 3u);
}

// The root is in the SVG namespace under the prefix s, and no default namespace is declared. An
// unprefixed rect therefore belongs to none and is skipped, and the layer attributes are
// recognised under the prefix ink.
TEST(SvgReader, NamespacesCountNotPrefixes) {
  std::unique_ptr<TSvgFile> file = Read(R"svg(<s:svg xmlns:s="http://www.w3.org/2000/svg"
      xmlns:ink="http://www.inkscape.org/namespaces/inkscape" width="100" height="100">
    <s:g ink:groupmode="layer" ink:label="L"><s:rect id="r" width="1" height="1"/><rect id="plain" width="1" height="1"/></s:g>
  </s:svg>)svg");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Document()->Layers().back()->Name(), "L");
  EXPECT_TRUE(file->FindById("r"));
  EXPECT_FALSE(file->FindById("plain"));  // no namespace: not SVG
}

// For each element the reader records its role, its own transform and the mapping from its
// parent's units to the document, kept apart so that neither has to be worked out again from the
// finished points.
TEST(SvgReader, RecordsWhatTheWriterNeeds) {
  XmlDocument xml;
  ASSERT_TRUE(xml.LoadFromMemory(PointFile(R"svg(<g id="g" fill="red" transform="translate(1 2)">
      <path id="p" d="M0 0 H5 V5 Z M1 1 H2 V2 Z" transform="scale(2)"/><rect id="bad" transform="oops" width="1" height="1"/>
      <svg id="inner" width="10" height="10"><rect width="1" height="1"/></svg></g>)svg")));
  SvgResult error;
  std::optional<SvgReadResult> read = ReadSvg(xml, "x.svg", error);
  ASSERT_TRUE(read) << error.message;
  const ReadElement& group = read->elements.at(read->ids.at("g"));
  EXPECT_EQ(group.role, ElementRole::Group);
  // The mapping turns y over and raises it by the page height: x stays, and y becomes 100 - y. The
  // group's own translate is not part of it.
  EXPECT_EQ(group.ParentToDocument(), (Transform{1, 0, 0, -1, 0, 100}));
  EXPECT_EQ(group.local, Translation(1, 2));
  const ReadElement& path = read->elements.at(read->ids.at("p"));
  EXPECT_EQ(path.role, ElementRole::CompoundPath);
  EXPECT_EQ(path.memberCount, 2u);
  // For the path the group's translate(1 2) is included: x becomes x + 1, and y becomes 100 - (y +
  // 2) = 98 - y. The path's own scale(2) is again left to local.
  EXPECT_EQ(path.ParentToDocument(), (Transform{1, 0, 0, -1, 1, 98}));
  EXPECT_EQ(path.local, Scaling(2, 2));
  EXPECT_EQ(path.Inherited().fill, RgbColor(255, 0, 0));
  EXPECT_EQ(path.item->Typename(), "CompoundPathItem");
  // The unreadable transform is flagged and not just replaced by none, so it can be told apart
  // from an element that has no transform.
  EXPECT_TRUE(read->elements.at(read->ids.at("bad")).localInError);
  // A nested svg gives a group item like a g does; the role keeps the two apart.
  EXPECT_EQ(read->elements.at(read->ids.at("inner")).role, ElementRole::Viewport);
  const ReadLayer& layer = read->layers.at(read->document->Layers()[0].get());
  // The implicit layer has no group of its own in the file, so the root element stands for it.
  EXPECT_EQ(layer.element, xml.Root().Handle());
  EXPECT_EQ(layer.insertBefore, 0u);
}

}  // namespace
}  // namespace vexa::svg
