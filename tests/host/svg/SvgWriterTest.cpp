/*
 * Reads SVG from literal text, changes the document through its items and checks what a save
 * produces, either as exact text or by reading it again and comparing the items with those still
 * in memory. Markup that no change touches has to survive byte for byte, so original substrings
 * are part of many expectations. Item positions are in points with y up, while written coordinates
 * are in the user space of an element with y down, so vertical moves change sign on the way out.
 * Elements that need a new id take the next free vexa-N, and the tests find them again by it.
 */
#include "host/svg/SvgWriter.h"

#include <filesystem>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/document/Color.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Shapes.h"
#include "host/svg/SvgTesting.h"

namespace vexa::svg {
namespace {

using document::TColor;
using document::THostColor;
using document::TItem;
using document::TPathItem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ExpectPointNear;
using testing::ExpectRectNear;
using testing::ExpectSameGeometry;
using testing::ItemWithId;
using testing::PathWithId;
using testing::PointFile;
using testing::Read;

// What the drawing host exports: its generator comment, a DOCTYPE that declares the
// namespaces as entities, its private data in a foreign namespace behind a switch, and
// an extension namespace of someone else's.
constexpr std::string_view kDrawingHostFile = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- Generator: Adobe Illustrator 16.0.0, SVG Export Plug-In . SVG Version: 6.00 Build 0)  -->
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
	<!ENTITY ns_svg "http://www.w3.org/2000/svg">
	<!ENTITY ns_xlink "http://www.w3.org/1999/xlink">
	<!ENTITY ns_ai "http://ns.adobe.com/AdobeIllustrator/10.0/">
	<!ENTITY st0 "fill:#FF0000;stroke:#000000;">
]>
<svg version="1.1" id="Layer_1" xmlns="&ns_svg;" xmlns:xlink="&ns_xlink;" xmlns:i="&ns_ai;" xmlns:x="urn:unknown" x:mark="1"
	 width="200px" height="100px" viewBox="0 0 200 100" xml:space="preserve">
<!-- a comment inside -->
<switch>
	<foreignObject requiredExtensions="&ns_ai;" x="0" y="0" width="1" height="1">
		<i:pgfRef xlink:href="#adobe_illustrator_pgf"/>
	</foreignObject>
	<g i:extraneous="self">
		<title id="vexa-1">taken</title>
		<path id="moved" style="&st0;" d="M10,10h20v20H10z"/>
		<g id="group" transform="translate(50 10)">
			<rect id="inGroup" x="0" y="0"
				width="20" height="10" fill="#00FF00"/>
			<circle id="round" cx="30" cy="5" r="5"/>
		</g>
		<path id="compound" fill-rule="evenodd" style="fill:#0000FF;opacity:0.5" d="M100,10h40v40h-40z M110,20h20v20h-20z"/>
		<rect id="doomed" x="150" y="60" width="10" height="10"/>
		<x:thing x:a="b"><x:inner/></x:thing>
	</g>
</switch>
<i:pgf id="adobe_illustrator_pgf"><![CDATA[eJzt1LEJADAIBMG]]></i:pgf>
</svg>
)svg";

// Replaces the first match only. When `from` is missing the test fails and the text comes back
// unchanged, so an expected edit cannot be dropped without notice.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Channels run from 0 to 255: Rgb(255, 255, 0) is written as #FFFF00.
std::shared_ptr<Illustrator_TLB::IColor> Rgb(double r, double g, double b) {
  return std::make_shared<THostColor>(TColor::RGB(r, g, b));
}

TEST(SvgWriter, AnUnchangedFileIsWrittenAsItWasRead) {
  std::unique_ptr<TSvgFile> file = Read(kDrawingHostFile);
  ASSERT_TRUE(file);
  // Equality is to the byte: the entity references &ns_svg; and &st0;, the CDATA section, the
  // comments and the tabs have to come back as they were, not in their resolved or normalised
  // form.
  EXPECT_EQ(file->SaveToText(), kDrawingHostFile);
  // Line breaks inside the root's start tag and the order of its attributes stay too.
  constexpr std::string_view kInkscapeFile = R"svg(<svg xmlns="http://www.w3.org/2000/svg"
  xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" version="1.1"
  xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd">
  <sodipodi:namedview inkscape:current-layer="l"/><g id="l" inkscape:groupmode="layer"><circle r="1"/></g>
</svg>
)svg";
  std::unique_ptr<TSvgFile> inkscape = Read(kInkscapeFile);
  ASSERT_TRUE(inkscape);
  EXPECT_EQ(inkscape->SaveToText(), kInkscapeFile);
}

// The changes of the drawing host's file that the next tests make, as a tool would.
void ChangeTheDrawingHostFile(TSvgFile& file) {
  std::shared_ptr<TItem> moved = ItemWithId(file, "moved");
  const Illustrator_TLB::TPoint at = moved->Position();
  // Document y points up, so y - 3 is a move down the page and appears as +3 in the written
  // matrix(1 0 0 1 5 3).
  moved->SetPosition({at.x + 5, at.y - 3});
  std::shared_ptr<TItem> group = ItemWithId(file, "group");
  // Doubling keeps the left edge. The group spans x 50 to 85 in the root's space, so the map is x'
  // = 2x - 50, which leaves 50 in place and is written as matrix(2 0 0 1 -50 0).
  group->SetWidth(group->Width() * 2);
  std::shared_ptr<TItem> compound = ItemWithId(file, "compound");
  compound->SetFillColor(Rgb(255, 255, 0));
  // Setting a width does not turn the stroke on. The compound path had no stroke, so it is written
  // with stroke="none" next to stroke-width="2".
  compound->SetStrokeWidth(2);
  ItemWithId(file, "doomed")->Delete();
  auto layer = file.Document()->ActiveLayer();
  // The arguments are top, left, width and height in points. With a page 100 high, top 50 becomes
  // user y 50 and the lower edge at 40 becomes y 60.
  layer->PathItems()->Rectangle(50, 10, 20, 10, false);
  // Copied after its group was widened, so the copy has to carry that scaling itself once it is
  // outside the group: matrix(2 0 0 1 -50 0) times translate(50 10) gives matrix(2 0 0 1 50 10).
  ItemWithId(file, "round")->Duplicate(layer);
}

TEST(SvgWriter, ChangesOnlyWhatWasChanged) {
  std::unique_ptr<TSvgFile> file = Read(kDrawingHostFile);
  ASSERT_TRUE(file);
  ChangeTheDrawingHostFile(*file);
  // The expected text is the source with one edit per change, so a stray difference anywhere else
  // in the file fails the comparison as well.
  std::string expected(kDrawingHostFile);
  // The move and the scaling in the user space of the elements' parents: y points down
  // there, and the group's parent space is the root's.
  expected = Replaced(expected, R"svg(<path id="moved" style="&st0;" d="M10,10h20v20H10z"/>)svg",
                      R"svg(<path id="moved" style="&st0;" d="M10,10h20v20H10z" transform="matrix(1 0 0 1 5 3)"/>)svg");
  // The new matrix goes in front of the existing transform, because the scaling happens in the
  // parent's space, after translate(50 10) has been applied.
  expected = Replaced(expected, R"svg(<g id="group" transform="translate(50 10)">)svg",
                      R"svg(<g id="group" transform="matrix(2 0 0 1 -50 0) translate(50 10)">)svg");
  // The fill leaves the style attribute, since a declaration there would win over the new fill
  // attribute. Opacity was not restyled and stays where it was.
  expected = Replaced(expected, R"svg(style="fill:#0000FF;opacity:0.5")svg",
                      R"svg(style="opacity:0.5")svg");
  expected = Replaced(expected, R"svg(d="M100,10h40v40h-40z M110,20h20v20h-20z"/>)svg",
                      R"svg(d="M100,10h40v40h-40z M110,20h20v20h-20z" fill="#FFFF00" stroke="none" stroke-width="2"/>)svg");
  // Only the element goes. The indentation before it and the line break after it are text nodes of
  // their own and remain as a blank line.
  expected = Replaced(expected, "\t\t<rect id=\"doomed\" x=\"150\" y=\"60\" width=\"10\" height=\"10\"/>\n", "\t\t\n");
  // New content on top of the implicit layer, with ids the file does not have.
  expected = Replaced(expected, "</i:pgf>\n</svg>",
                      "</i:pgf>\n"
                      R"svg(<path id="vexa-2" d="M 10 50 L 10 60 L 30 60 L 30 50 Z" fill="none" stroke="#000000" stroke-width="1" fill-rule="nonzero"/>)svg"
                      R"svg(<circle id="vexa-3" cx="30" cy="5" r="5" transform="matrix(2 0 0 1 50 10)"/></svg>)svg");
  // The numbering starts at vexa-2 because a title in the file already has the id vexa-1, even
  // though a title is not an item.
  EXPECT_EQ(file->SaveToText(), expected);
}

TEST(SvgWriter, ReadingTheWrittenFileFindsWhatTheHostMade) {
  std::unique_ptr<TSvgFile> file = Read(kDrawingHostFile);
  ASSERT_TRUE(file);
  ChangeTheDrawingHostFile(*file);
  std::unique_ptr<TSvgFile> again = Read(file->SaveToText());
  ASSERT_TRUE(again);
  ExpectSameGeometry(*PathWithId(*again, "moved"), *PathWithId(*file, "moved"));
  ExpectSameGeometry(*PathWithId(*again, "inGroup"), *PathWithId(*file, "inGroup"));
  ExpectSameGeometry(*PathWithId(*again, "round"), *PathWithId(*file, "round"));
  // The duplicate was never moved, so it has to cover the circle it came from, although one gets
  // its scaling from the group and the other from its own matrix.
  ExpectSameGeometry(*PathWithId(*again, "vexa-3"), *PathWithId(*file, "round"));
  std::shared_ptr<TItem> compound = ItemWithId(*again, "compound");
  const auto& style = std::static_pointer_cast<document::TStyledItem>(compound)->Style();
  EXPECT_EQ(style.fillColor, TColor::RGB(255, 255, 0));
  // The stroke has to stay off after reading while its width of 2 is still kept.
  EXPECT_FALSE(style.stroked);
  EXPECT_EQ(style.strokeWidth, 2);
  EXPECT_FALSE(again->FindById("doomed"));
  std::shared_ptr<TPathItem> rectangle = PathWithId(*again, "vexa-2");
  ASSERT_TRUE(rectangle);
  // Anchors are compared exactly, not within a tolerance: in this file one unit is one point, so
  // whole numbers survive the trip through text.
  EXPECT_EQ(rectangle->Anchors(), document::RectangleAnchors(50, 10, 20, 10, false));
  EXPECT_EQ(rectangle->Style(), document::NewPathStyle());
  // The new items are findable by their new ids in the changed document too.
  EXPECT_EQ(file->FindById("vexa-2")->Typename(), "PathItem");
  EXPECT_EQ(file->IdOf(*file->FindById("vexa-3")), "vexa-3");
  EXPECT_EQ(file->IdOf(*file->FindById("moved")), "moved");
}

TEST(SvgWriter, SavingAgainWritesTheSameText) {
  std::unique_ptr<TSvgFile> file = Read(kDrawingHostFile);
  ASSERT_TRUE(file);
  ChangeTheDrawingHostFile(*file);
  const std::string first = file->SaveToText();
  // Saving must not alter what the next save starts from. If the matrix were put into the source
  // element each time, the second text would show it twice.
  EXPECT_EQ(file->SaveToText(), first);
  // A later change is added to the earlier ones, not on top of what was written.
  std::shared_ptr<TItem> moved = ItemWithId(*file, "moved");
  // The second move adds to the first: 5 + 1 gives 6 across while 3 down stays. The match runs
  // from the path data to the end of the tag, so it leaves room for a single matrix only.
  moved->SetPosition({moved->Position().x + 1, moved->Position().y});
  const std::string second = file->SaveToText();
  EXPECT_THAT(second, HasSubstr(R"svg(d="M10,10h20v20H10z" transform="matrix(1 0 0 1 6 3)"/>)svg"));
  // The new rectangle keeps its id over saves instead of getting a fresh one each time.
  EXPECT_THAT(second, HasSubstr(R"svg(<path id="vexa-2" d="M 10 50)svg"));
}

// A CSS file (96 px per inch) whose view box scales, with turned and skewed groups.
constexpr std::string_view kTransformedFile = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="-20 10 200 150">
  <g id="outer" transform="rotate(30 50 50) skewX(10)">
    <g id="inner" transform="scale(1.5 0.5)">
      <path id="curve" d="M10 10 C 20 0 40 0 50 10 S 80 30 90 10 Q 100 0 110 10 A 20 10 15 0 1 130 40 Z"/>
      <rect id="box" x="5" y="60" width="30" height="20" rx="4" transform="translate(3 4) rotate(-20)"/>
    </g>
    <text id="label" x="0" y="100" font-size="12">Sign</text>
    <svg id="viewport" x="100" y="0" width="50" height="50" viewBox="0 0 10 10">
      <circle id="dot" cx="5" cy="5" r="4"/>
    </svg>
  </g>
</svg>
)svg";

TEST(SvgWriter, MovedAndScaledItemsLandWhereTheHostPutThem) {
  // Here 400 px are 300 pt and show 200 units, so a root unit is 1.5 pt, and the view box starts
  // at (-20, 10). Mistakes in scale, origin or order of multiplication therefore show up, which a
  // page with one point per unit would hide.
  std::unique_ptr<TSvgFile> file = Read(kTransformedFile);
  ASSERT_TRUE(file);
  std::shared_ptr<TItem> curve = ItemWithId(*file, "curve");
  curve->SetPosition({curve->Position().x + 12.5, curve->Position().y - 7.25});
  curve->SetHeight(curve->Height() * 1.3);
  std::shared_ptr<TItem> inner = ItemWithId(*file, "inner");
  // Changing a group moves what is in it, so the curve is now changed twice: on its own and
  // through its parent. The writer has to split this into one transform per element without
  // applying a part twice.
  inner->SetWidth(inner->Width() * 0.75);
  std::shared_ptr<TItem> box = ItemWithId(*file, "box");
  box->SetPosition({box->Position().x - 3, box->Position().y + 2});
  ItemWithId(*file, "label")->SetPosition({1, 2});
  std::shared_ptr<TItem> outer = ItemWithId(*file, "outer");
  outer->SetHeight(outer->Height() / 2);
  // The dot is moved before the viewport around it is widened, so its written matrix has to hold
  // both changes.
  ItemWithId(*file, "dot")->SetPosition({100, 50});
  std::shared_ptr<TItem> viewport = ItemWithId(*file, "viewport");
  viewport->SetWidth(viewport->Width() * 3);

  const std::string text = file->SaveToText();
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  // Both sides are compared in document points, which proves the combined effect of all nested
  // transforms without fixing how the writer divides them between the elements.
  for (std::string_view id : {"curve", "box", "dot"}) ExpectSameGeometry(*PathWithId(*again, id), *PathWithId(*file, id));
  // The label is text and has no anchors to compare, so its bounds stand in for them.
  ExpectRectNear(*ItemWithId(*again, "label")->Bounds(), *ItemWithId(*file, "label")->Bounds());
  // A nested svg takes no transform; its content does.
  EXPECT_THAT(text, HasSubstr(R"svg(<svg id="viewport" x="100" y="0" width="50" height="50" viewBox="0 0 10 10">)svg"));
  EXPECT_THAT(text, HasSubstr(R"svg(<circle id="dot" cx="5" cy="5" r="4" transform="matrix()svg"));
}

TEST(SvgWriter, TheContentOfANestedSvgThatDidNotMoveIsLeftAsItWas) {
  // Under a millimetre root the parent's transform times its inverse is not exactly the
  // identity; a zero height gives the content a transform that cannot be inverted.
  for (const char* height : {"50", "0"}) {
    SCOPED_TRACE(height);
    const std::string nested = std::string(R"svg(<svg x="300" y="0" width="50" height=")svg") + height +
                               R"svg(" viewBox="0 0 5 5"><rect width="5" height="5"/></svg>)svg";
    const std::string text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm" viewBox="0 0 210 297">
  )svg" + nested + R"svg(
  <rect id="other" width="10" height="10"/>
</svg>
)svg";
    std::unique_ptr<TSvgFile> file = Read(text);
    ASSERT_TRUE(file);
    // First without a change, then with one elsewhere in the file: a change must not make the
    // writer add a transform to the nested rect because of a rounding error in the last digits.
    EXPECT_EQ(file->SaveToText(), text);
    ItemWithId(*file, "other")->SetPosition({20, 30});
    // The nested markup is matched as a whole, so even a matrix very close to the identity on the
    // inner rect would fail here.
    EXPECT_THAT(file->SaveToText(), HasSubstr(nested));
  }
}

TEST(SvgWriter, NewGeometryRewritesThePathDataInTheElementsOwnSpace) {
  std::unique_ptr<TSvgFile> file = Read(kTransformedFile);
  ASSERT_TRUE(file);
  const std::vector<Illustrator_TLB::TPoint> points{{1, 2}, {30.5, 4}, {17, 40.25}};
  // Replacing the anchors of a rect means it can no longer be written as one. The points are given
  // in document space and have to be taken back through all transforms around the box, including
  // its own rotate(-20).
  ItemWithId(*file, "box")->SetEntirePath(points);
  ItemWithId(*file, "curve")->SetEntirePath({{0, 0}, {10, 0}});
  ItemWithId(*file, "outer")->SetPosition({0, 0});  // moves the new anchors too
  const std::string text = file->SaveToText();
  // The rect is a path now, with its id, transform and other attributes.
  EXPECT_THAT(text, HasSubstr(R"svg(<path id="box" transform="translate(3 4) rotate(-20)" d="M )svg"));
  EXPECT_THAT(text, Not(HasSubstr("rx=")));
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  ExpectSameGeometry(*PathWithId(*again, "box"), *PathWithId(*file, "box"));
  ExpectSameGeometry(*PathWithId(*again, "curve"), *PathWithId(*file, "curve"));
  // SetEntirePath replaces the anchors but not the closed state: the rect was closed, so the
  // triangle is too.
  EXPECT_TRUE(PathWithId(*again, "box")->IsClosed());
  EXPECT_EQ(PathWithId(*again, "box")->Anchors().size(), 3u);
}

TEST(SvgWriter, ACompoundPathWhoseMembersChangedIsRewrittenFromThem) {
  const std::string text = PointFile(R"svg(<g transform="translate(10 10)">
    <path id="moved" fill-rule="evenodd" d="M0 0 H50 V50 H0 Z M10 10 H40 V40 H10 Z M60 0 h10 v10 z"/>
    <path id="pruned" d="M0 60 h10 v10 h-10 z M20 60 h10 v10 h-10 z"/>
    <path id="grown" d="M100 0 h10 v10 z M120 0 h10 v10 z"/>
    <path id="whole" d="M100 50 h10 v10 z M120 50 h10 v10 z"/></g>)svg");
  std::unique_ptr<TSvgFile> file = Read(text);
  ASSERT_TRUE(file);
  std::shared_ptr<TItem> moved = ItemWithId(*file, "moved");
  // Moving a single member changes the shape of the compound path, which one transform on the
  // element cannot express. Its path data has to be written again from the members.
  moved->Members()->At(1)->SetPosition({0, 0});
  ItemWithId(*file, "pruned")->Members()->At(0)->Delete();
  auto grown = std::static_pointer_cast<document::TCompoundPathItem>(ItemWithId(*file, "grown"));
  // Adds a third subpath to the two in the file, placed by top and left in page points although
  // the element sits in a translated group.
  grown->PathItems()->Ellipse(90, 150, 10, 10, false);
  std::shared_ptr<TItem> whole = ItemWithId(*file, "whole");
  // All members move together here, so the path data stays as it was and a transform is enough.
  // One point up is -1 in user space.
  whole->SetPosition({whole->Position().x, whole->Position().y + 1});

  const std::string written = file->SaveToText();
  EXPECT_THAT(written, HasSubstr(R"svg(<path id="whole" d="M100 50 h10 v10 z M120 50 h10 v10 z" transform="matrix(1 0 0 1 0 -1)"/>)svg"));
  std::unique_ptr<TSvgFile> again = Read(written);
  ASSERT_TRUE(again);
  for (std::string_view id : {"moved", "grown", "whole"}) {
    std::shared_ptr<TItem> expected = ItemWithId(*file, id);
    std::shared_ptr<TItem> actual = ItemWithId(*again, id);
    // The count is checked first because the loop below indexes both member lists by the expected
    // count.
    ASSERT_EQ(actual->Members()->Count(), expected->Members()->Count()) << id;
    for (std::size_t i = 0; i < expected->Members()->Count(); ++i) {
      ExpectSameGeometry(static_cast<const TPathItem&>(*actual->Members()->At(i)),
                         static_cast<const TPathItem&>(*expected->Members()->At(i)));
    }
  }
  // One member left: the compound path reads back as a path.
  ExpectSameGeometry(*PathWithId(*again, "pruned"),
                     static_cast<const TPathItem&>(*ItemWithId(*file, "pruned")->Members()->At(0)));
  // The fill rule stays as the file had it.
  EXPECT_TRUE(std::static_pointer_cast<TPathItem>(ItemWithId(*again, "moved")->Members()->At(0))->IsEvenOdd());
}

TEST(SvgWriter, RestylingWritesPresentationAttributesAndCleansTheStyle) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<defs><linearGradient id="grad"/></defs>
    <g transform="scale(4)">
      <rect id="r" width="1" height="1" style="fill:red ; stroke : blue;stroke-width:0.5;opacity:0.3 !important"/>
      <rect id="only" width="1" height="1" style="fill:red"/>
      <rect id="gradient" width="1" height="1" fill="url(#grad)"/>
    </g>)svg"));
  ASSERT_TRUE(file);
  // The new fill is given in percent. In the file it becomes fractions, 7 to 0.07 and 0.1 to
  // 0.001, behind an RGB fallback: 255 * 0.93 rounds to ED, 255 * 0.71 to B5 and 255 * 0.999 to
  // FF.
  std::shared_ptr<TItem> r = ItemWithId(*file, "r");
  r->SetFillColor(std::make_shared<THostColor>(TColor::CMYK(7, 29, 0.1, 0)));
  // The width is in points, but the group scales by 4, so it is written as 6 / 4 = 1.5.
  r->SetStrokeWidth(6);
  std::shared_ptr<TItem> only = ItemWithId(*file, "only");
  // The gradient is taken from the other rectangle while that one is still filled; its own fill is
  // turned off further down.
  only->SetFillColor(ItemWithId(*file, "gradient")->FillColor());
  only->SetStroked(false);
  ItemWithId(*file, "gradient")->SetFilled(false);
  const std::string text = file->SaveToText();
  // The fill, stroke and stroke-width declarations leave the style, whatever the spacing around
  // them, and opacity keeps its !important.
  EXPECT_THAT(text, HasSubstr(R"svg(<rect id="r" width="1" height="1" style="opacity:0.3 !important" )svg"
                              R"svg(fill="#EDB5FF icc-color(cmyk, 0.07, 0.29, 0.001, 0)")svg"));
  // The stroke colour was not changed, yet it moves to an attribute with the rest of the paint,
  // and the keyword blue comes out as #0000FF.
  EXPECT_THAT(text, HasSubstr(R"svg(stroke="#0000FF" stroke-width="1.5"/>)svg"));
  // No declaration was left in this style, so the attribute disappears instead of staying behind
  // empty.
  EXPECT_THAT(text, HasSubstr(R"svg(<rect id="only" width="1" height="1" fill="url(#grad)" stroke="none" stroke-width="1"/>)svg"));
  EXPECT_THAT(text, HasSubstr(R"svg(<rect id="gradient" width="1" height="1" fill="none" stroke="none")svg"));
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  for (std::string_view id : {"r", "only"}) {
    EXPECT_EQ(std::static_pointer_cast<document::TStyledItem>(ItemWithId(*again, id))->Style(),
              std::static_pointer_cast<document::TStyledItem>(ItemWithId(*file, id))->Style())
        << id;
  }
  // Not filled is "none": the colour it would have is not kept.
  EXPECT_FALSE(std::static_pointer_cast<document::TStyledItem>(ItemWithId(*again, "gradient"))->Style().filled);
}

// Three layers, bottom first: an implicit one for the loose rect, then "bottom" and "top", with
// "top" active through current-layer. One root unit is 1 mm, or 72 / 25.4 points, and inside "top"
// it is half of that. The logo takes its fill from the style of its layer but has its stroke on
// itself, which matters when it is copied out of that layer.
constexpr std::string_view kLayeredFile = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
  xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
  width="200mm" height="100mm" viewBox="0 0 200 100">
  <sodipodi:namedview inkscape:current-layer="top"/>
  <rect id="loose" width="5" height="5"/>
  <g id="bottom" inkscape:groupmode="layer" inkscape:label="Bottom" style="fill:#00FF00">
    <g id="logo" transform="translate(10 10)" stroke="red">
      <circle id="dot" cx="5" cy="5" r="5"/>
      <title id="caption">Logo</title>
      <rect id="bar" x="12" width="3" height="10"/>
    </g>
  </g>
  <g id="top" inkscape:groupmode="layer" inkscape:label="Top" transform="translate(0 50) scale(0.5)">
    <path id="wave" d="M0 0 C 10 10 20 10 30 0"/>
  </g>
</svg>
)svg";

TEST(SvgWriter, AFileWithoutTheNamespaceGetsNewElementsWithoutOne) {
  constexpr std::string_view kFile = R"svg(<svg width="100" height="100"><rect id="r" width="5" height="5"/></svg>
)svg";
  std::unique_ptr<TSvgFile> file = Read(kFile);
  ASSERT_TRUE(file);
  file->Document()->ActiveLayer()->PathItems()->Rectangle(50, 10, 20, 10, false);
  ItemWithId(*file, "r")->SetPosition({30, 30});
  const std::string text = file->SaveToText();
  // Elements of this file are in no namespace. A new path has to match them, so not even an empty
  // xmlns may appear on it.
  EXPECT_THAT(text, Not(HasSubstr("xmlns")));
  EXPECT_THAT(text, HasSubstr(R"svg(<path id="vexa-1" d="M )svg"));
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  // The order is left, top, right, bottom: top 50, left 10, width 20 and height 10 give {10, 50,
  // 30, 40}.
  ExpectRectNear(*ItemWithId(*again, "vexa-1")->Bounds(), {10, 50, 30, 40}, 1e-9);
  ExpectPointNear(ItemWithId(*again, "r")->Position(), {30, 30}, 1e-9);
}

TEST(SvgWriter, RestylingInAFileWithAStyleSheetIsNotOverriddenByItsRules) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<style>.st0{fill:#E30613;stroke:#000} path{fill:lime}
    .st1{stroke-width:2 !important}</style>
    <rect id="a" class="st0 st1" width="1" height="1" style="opacity:0.5"/><rect id="b" class="st0" width="1" height="1"/>)svg"));
  ASSERT_TRUE(file);
  // In CSS a presentation attribute loses to any style sheet rule that sets the same property.
  // With .st0 setting a fill, the new blue has to go into the style attribute to show at all.
  ItemWithId(*file, "a")->SetFillColor(Rgb(0, 0, 255));
  ItemWithId(*file, "a")->SetStrokeWidth(5);
  // This becomes a path element, which the rule path{fill:lime} matches. Its default look has no
  // fill, so the writer has to override the rule for new elements as well.
  auto added = std::dynamic_pointer_cast<document::TStyledItem>(
      file->Document()->ActiveLayer()->PathItems()->Rectangle(50, 10, 20, 10, false));
  ASSERT_TRUE(added);
  const std::string text = file->SaveToText();
  // Only the width gets !important: .st1 sets it with !important, and an inline declaration
  // without it would lose. The fill and the stroke compete with normal rules, which an inline
  // style beats.
  EXPECT_THAT(text, HasSubstr(R"svg(style="opacity:0.5;fill:#0000FF;stroke:#000000;stroke-width:5 !important")svg"));
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  for (std::string_view id : {"a", "b", "vexa-1"}) {
    const auto before = id == "vexa-1" ? added : std::static_pointer_cast<document::TStyledItem>(ItemWithId(*file, id));
    // The item b was never touched and checks that the others' new styles leave it as it was.
    EXPECT_EQ(std::static_pointer_cast<document::TStyledItem>(ItemWithId(*again, id))->Style(), before->Style()) << id;
  }
}

TEST(SvgWriter, ChangesToAClonesItemGoToTheUseNeverToTheSharedOriginal) {
  constexpr std::string_view kOriginals = R"svg(<defs><path id="star" d="M0 0 H10 V10 Z"/></defs>
    <rect id="orig" width="5" height="5"/>)svg";
  std::unique_ptr<TSvgFile> file = Read(PointFile(std::string(kOriginals) + R"svg(
    <use id="moved" xlink:href="#star" x="10"/><use id="wider" xlink:href="#orig" x="50" transform="rotate(90)"/>
    <use id="doomed" xlink:href="#star"/><use id="copied" xlink:href="#orig" y="20"/>)svg"));
  ASSERT_TRUE(file);
  std::shared_ptr<TItem> moved = ItemWithId(*file, "moved");
  // The star is shown by two uses besides being defined once, so a move written to the original
  // would shift both. It has to go to this use element only.
  moved->SetPosition({moved->Position().x + 5, moved->Position().y - 3});
  std::shared_ptr<TItem> wider = ItemWithId(*file, "wider");
  // The use is turned by 90 degrees, so its width on the page comes from the height of the
  // original rect. The scaling has to be applied outside the rotation.
  wider->SetWidth(wider->Width() * 2);
  ItemWithId(*file, "doomed")->Delete();
  auto copy = std::dynamic_pointer_cast<TItem>(
      ItemWithId(*file, "copied")->Duplicate(file->Document()->ActiveLayer()));
  ASSERT_TRUE(copy);
  // The copy moves on its own after it was made, so its source "copied" has to stay where it is.
  copy->SetPosition({copy->Position().x + 30, copy->Position().y});

  const std::string text = file->SaveToText();
  // Both originals are matched as one string, which shows that none of the four changes reached
  // them.
  EXPECT_THAT(text, HasSubstr(kOriginals));
  EXPECT_THAT(text, Not(HasSubstr("doomed")));
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  for (std::string_view id : {"moved", "wider", "copied", "orig", "star"}) {
    // An element in defs is not drawn where it stands, so it has no item whose bounds could be
    // compared.
    if (id == "star") {
      EXPECT_FALSE(again->FindById(id));  // in defs
      continue;
    }
    ExpectRectNear(*ItemWithId(*again, id)->Bounds(), *ItemWithId(*file, id)->Bounds(), 1e-9);
  }
  // The id of the copy is asked from the changed document instead of being written out here, so
  // this test does not depend on the numbering.
  std::shared_ptr<TItem> copyAgain = ItemWithId(*again, file->IdOf(*copy));
  ASSERT_TRUE(copyAgain);
  EXPECT_EQ(copyAgain->Typename(), "GroupItem");
  ExpectRectNear(*copyAgain->Bounds(), *copy->Bounds(), 1e-9);
}

TEST(SvgWriter, AChangeInsideACloneOnItsOwnIsAnErrorNotALoss) {
  const std::string text = PointFile(R"svg(<defs><g id="pair"><rect width="5" height="5"/><rect x="9" width="5" height="5"/></g></defs>
    <use id="u" xlink:href="#pair"/>)svg");
  // One change of style and one of position, each tried on a freshly read file so that one error
  // cannot hide the absence of the other.
  const std::function<void(TItem&)> changes[] = {
      [](TItem& member) { member.SetFillColor(Rgb(0, 0, 255)); },
      [](TItem& member) { member.SetPosition({member.Position().x + 1, member.Position().y}); },
  };
  for (const auto& change : changes) {
    std::unique_ptr<TSvgFile> file = Read(text);
    ASSERT_TRUE(file);
    std::shared_ptr<TItem> clone = ItemWithId(*file, "u");
    ASSERT_EQ(clone->Members()->Count(), 1u);  // the group it shows
    // The use holds the group, and the group holds the two rects. Index 1 is the rect at x = 9,
    // which has no element of its own within the use that could take the change.
    change(*clone->Members()->At(0)->Members()->At(1));
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vexa-clone-change.svg";
    // Clears what an earlier run may have left, so that the check for existence below speaks for
    // this save.
    std::filesystem::remove(path);
    const SvgResult saved = file->Save(path);
    EXPECT_EQ(saved.status, SvgStatus::Unwritable);
    EXPECT_EQ(saved.message,
              "an object inside a clone (a use element) was changed on its own; only the whole clone can change");
    // The error has to come before the target is created: neither a partial file nor one without
    // the change may appear.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(SvgWriter, NewPathsGoOnTopOfTheirLayerWithTheDefaultStyle) {
  std::unique_ptr<TSvgFile> file = Read(kLayeredFile);
  ASSERT_TRUE(file);
  const auto& layers = file->Document()->Layers();
  ASSERT_EQ(layers.size(), 3u);
  auto active = file->Document()->ActiveLayer();
  EXPECT_EQ(active, layers[2]);
  // A new path starts without anchors and gets them from the next call. The second Add below stays
  // empty and gets neither an element nor an id.
  std::shared_ptr<Illustrator_TLB::IPageItem> line = active->PathItems()->Add();
  line->SetEntirePath({{10, 20}, {30, 40}});
  active->PathItems()->Add();  // never given anchors: nothing to write
  std::shared_ptr<Illustrator_TLB::IPageItem> compound = active->CompoundPathItems()->Add();
  compound->PathItems()->Ellipse(80, 10, 40, 40, false);
  compound->PathItems()->Rectangle(70, 20, 20, 20, true);
  // Made last but numbered first: ids follow the order in which elements are written, from the
  // bottom layer up, not the order of creation.
  layers[0]->PathItems()->Rectangle(10, 0, 5, 5, false);

  const std::string text = file->SaveToText();
  // Bottom layer first: the implicit layer's new content stays below the other layers.
  EXPECT_THAT(text, HasSubstr(R"svg(<rect id="loose" width="5" height="5"/>
  <path id="vexa-1" d="M )svg"));
  // Later elements are drawn over earlier ones in SVG, so content of the implicit layer has to
  // stand before the next layer's group, not at the end of the root.
  EXPECT_LT(text.find("vexa-1"), text.find("id=\"bottom\""));
  // On top of the active layer, in its user space: y down from 100 mm, then 50 mm down
  // and halved.
  EXPECT_THAT(text, HasSubstr(R"svg(<path id="wave" d="M0 0 C 10 10 20 10 30 0"/>
  <path id="vexa-2" d="M 7.055555555555555 85.88888888888889 L 21.166666666666664 71.77777777777777" )svg"
                              R"svg(fill="none" stroke="#000000" stroke-width="0.7055555555555555" fill-rule="nonzero"/>)svg"
                              R"svg(<path id="vexa-3" d="M )svg"));

  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  // The point (10, 20) is 3.53 mm across and 7.06 mm up. From the top that is 92.94 mm, less 50 is
  // 42.94, and halved units give 7.06 and 85.89. The stroke of 1 pt becomes 0.3528 mm, or 0.7056
  // units.
  ExpectSameGeometry(*PathWithId(*again, "vexa-2"), *std::dynamic_pointer_cast<TPathItem>(line));
  std::shared_ptr<TItem> compoundAgain = ItemWithId(*again, "vexa-3");
  EXPECT_EQ(compoundAgain->Typename(), "CompoundPathItem");
  ASSERT_EQ(compoundAgain->Members()->Count(), 2u);
  auto written = std::dynamic_pointer_cast<TItem>(compound);
  for (std::size_t i = 0; i < 2; ++i) {
    ExpectSameGeometry(static_cast<const TPathItem&>(*compoundAgain->Members()->At(i)),
                       static_cast<const TPathItem&>(*written->Members()->At(i)));
  }
  const document::TStyle& style = std::static_pointer_cast<document::TStyledItem>(compoundAgain)->Style();
  EXPECT_EQ(style, document::NewPathStyle());
  // Each item has to come back in the layer it was made in, not just at the right place on the
  // page.
  EXPECT_EQ(ItemWithId(*again, "vexa-1")->Layer(), again->Document()->Layers()[0].get());
  EXPECT_EQ(ItemWithId(*again, "vexa-2")->Layer(), again->Document()->Layers()[2].get());
}

TEST(SvgWriter, ADuplicateCopiesItsOriginalsElementWithFreshIds) {
  std::unique_ptr<TSvgFile> file = Read(kLayeredFile);
  ASSERT_TRUE(file);
  const auto& layers = file->Document()->Layers();
  std::shared_ptr<TItem> logo = ItemWithId(*file, "logo");
  std::shared_ptr<Illustrator_TLB::IPageItem> copy = logo->Duplicate(layers[2]);
  // The position is in points on the page, so it means the same in the layer the copy went to as
  // in the one it came from.
  copy->SetPosition({100, 80});
  auto copied = std::dynamic_pointer_cast<TItem>(copy);
  // Members count items only: the dot is 0 and the bar is 1, because the title between them in the
  // file is not an item.
  copied->Members()->At(1)->Delete();  // the bar leaves the copy, not the original
  std::shared_ptr<Illustrator_TLB::IPageItem> wave = ItemWithId(*file, "wave")->Duplicate(layers[2]);
  // Moving the original after both copies were made shows that a copy no longer follows it.
  logo->SetPosition({0, 0});

  const std::string text = file->SaveToText();
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  std::shared_ptr<TItem> logoCopy = ItemWithId(*again, "vexa-1");
  EXPECT_EQ(logoCopy->Typename(), "GroupItem");
  EXPECT_EQ(logoCopy->Layer(), again->Document()->Layers()[2].get());
  // The deleted bar must not return with the copied markup, although the element being copied
  // still contains it.
  ASSERT_EQ(logoCopy->Members()->Count(), 1u);
  ExpectSameGeometry(static_cast<const TPathItem&>(*logoCopy->Members()->At(0)),
                     static_cast<const TPathItem&>(*copied->Members()->At(0)));
  // The copy keeps the look its old parents gave it and draws in its new layer.
  const auto& dotStyle = std::static_pointer_cast<document::TStyledItem>(logoCopy->Members()->At(0))->Style();
  // Green came from the old layer's style, which the new layer does not have. It is therefore
  // written on the copied group, next to the red stroke the group already had.
  EXPECT_EQ(dotStyle.fillColor, TColor::RGB(0, 255, 0));
  EXPECT_EQ(dotStyle.strokeColor, TColor::RGB(255, 0, 0));
  // The old translate is replaced by a matrix for the new parent. A unit in "top" is half as long
  // as in "bottom", so the copy has to be scaled up by 2 to keep its size.
  EXPECT_THAT(text, HasSubstr(R"svg(<g id="vexa-1" transform="matrix()svg"));
  EXPECT_THAT(text, HasSubstr(R"svg(stroke="red" fill="#00FF00">)svg"));
  // The title inside gets a fresh id too, since an id may occur only once in a document. That
  // leaves vexa-4 for the wave copied afterwards.
  EXPECT_THAT(text, HasSubstr(R"svg(<circle id="vexa-2" cx="5" cy="5" r="5"/>
      <title id="vexa-3">Logo</title>)svg"));
  // The originals stay, moved as the host moved them.
  ExpectSameGeometry(*PathWithId(*again, "dot"), *PathWithId(*file, "dot"));
  ExpectSameGeometry(*PathWithId(*again, "bar"), *PathWithId(*file, "bar"));
  ExpectSameGeometry(*PathWithId(*again, "vexa-4"), *std::dynamic_pointer_cast<TPathItem>(wave));
  EXPECT_EQ(file->FindById("vexa-1"), copied);
  EXPECT_EQ(file->FindById("vexa-2"), copied->Members()->At(0));
  EXPECT_FALSE(file->FindById("vexa-3"));  // the title is no item
}

TEST(SvgWriter, AClippedItemMovesScalesAndIsCopiedWithItsClipPathAsItWas) {
  // Under a group that doubles everything, a square seen through a window 20 pt wide.
  const std::string clipPath = R"svg(<clipPath id="c"><rect x="20" y="20" width="10" height="10"/></clipPath>)svg";
  std::unique_ptr<TSvgFile> file = Read(PointFile(clipPath + R"svg(
    <g transform="scale(2)"><g id="g" clip-path="url(#c)"><rect x="10" y="10" width="40" height="40"/></g></g>)svg",
                                                  400, 200));
  ASSERT_TRUE(file);
  std::shared_ptr<TItem> group = ItemWithId(*file, "g");
  // The window spans 20 to 30 in user units, doubled to 40 to 60. On a page 200 high its top is at
  // 160 and its bottom at 140. The square alone would reach from 20 to 100, so these are the
  // clipped bounds.
  ExpectRectNear(*group->Bounds(), {40, 200 - 40, 60, 200 - 60});
  group->SetPosition({100, 150});
  // The visible width grows from 20 to 40 and the height stays 20. The copy is made after this and
  // takes the scaling along.
  group->SetWidth(40);
  std::shared_ptr<Illustrator_TLB::IPageItem> copy = group->Duplicate(file->Document()->ActiveLayer());
  copy->SetPosition({300, 50});

  const std::string text = file->SaveToText();
  // The clip path needs no edit: its coordinates are in the user space of the element that refers
  // to it, so a transform on the group moves the window together with the square.
  EXPECT_THAT(text, HasSubstr(clipPath));
  std::unique_ptr<TSvgFile> again = Read(text);
  ASSERT_TRUE(again);
  ExpectRectNear(*ItemWithId(*again, "g")->Bounds(), {100, 150, 140, 130});
  ExpectRectNear(*ItemWithId(*again, "vexa-1")->Bounds(), {300, 50, 340, 30});
  ExpectRectNear(*ItemWithId(*again, "vexa-1")->GeometryBounds(), *std::dynamic_pointer_cast<TItem>(copy)->GeometryBounds());
  // The copy refers to the same clip path and places it through its own transform, so no second
  // clipPath is needed.
  EXPECT_THAT(text, HasSubstr(R"svg(<g id="vexa-1" clip-path="url(#c)")svg"));
}

TEST(SvgWriter, ACopyOfACompoundPathsMemberIsANewPath) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<path id="c" d="M0 0 h10 v10 z M20 0 h10 v10 z"/>)svg"));
  ASSERT_TRUE(file);
  std::shared_ptr<TItem> member = ItemWithId(*file, "c")->Members()->At(1);
  // A member is one subpath of its compound path and has no element to copy. The copy is written
  // as a path of its own, and the source keeps both members.
  std::shared_ptr<Illustrator_TLB::IPageItem> copy = member->Duplicate(file->Document()->ActiveLayer());
  std::unique_ptr<TSvgFile> again = Read(file->SaveToText());
  ASSERT_TRUE(again);
  std::shared_ptr<TPathItem> path = PathWithId(*again, "vexa-1");
  ASSERT_TRUE(path);
  ExpectSameGeometry(*path, static_cast<const TPathItem&>(*member));
  EXPECT_EQ(ItemWithId(*again, "c")->Members()->Count(), 2u);
}

TEST(SvgWriter, DeletedItemsLoseTheirElements) {
  std::unique_ptr<TSvgFile> file = Read(kLayeredFile);
  ASSERT_TRUE(file);
  ItemWithId(*file, "logo")->Delete();
  ItemWithId(*file, "wave")->Delete();
  const std::string text = file->SaveToText();
  EXPECT_THAT(text, Not(HasSubstr("logo")));
  // The caption is a title inside the logo and not an item. It has to go with the group's element,
  // or it would be left without an owner.
  EXPECT_THAT(text, Not(HasSubstr("caption")));
  EXPECT_THAT(text, Not(HasSubstr("wave")));
  // Deleting the only item of a layer empties the layer but does not remove it.
  EXPECT_THAT(text, HasSubstr(R"svg(<g id="top" inkscape:groupmode="layer")svg"));
}

TEST(SvgWriter, ATransformInErrorIsReplacedNotPrepended) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<rect id="r" width="1" height="1" transform="scale(2) nonsense"/>
    <rect id="n" width="1" height="1" transform="  "/>)svg"));
  ASSERT_TRUE(file);
  // The broken transform does not count, so the rect starts at the top left of the page, (0, 100)
  // in points. Reaching (10, 50) takes 10 to the right and 50 down.
  ItemWithId(*file, "r")->SetPosition({10, 50});
  ItemWithId(*file, "n")->SetPosition({10, 50});
  const std::string text = file->SaveToText();
  // A matrix put in front of the broken list would leave the whole attribute in error and the move
  // would be lost. A blank attribute is replaced in the same way.
  EXPECT_THAT(text, HasSubstr(R"svg(<rect id="r" width="1" height="1" transform="matrix(1 0 0 1 10 50)"/>)svg"));
  EXPECT_THAT(text, HasSubstr(R"svg(<rect id="n" width="1" height="1" transform="matrix(1 0 0 1 10 50)"/>)svg"));
}

TEST(SvgWriter, NewGeometryUnderASingularTransformIsAnError) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<g transform="scale(0)"><path id="p" d="M0 0 L1 1"/></g>)svg"));
  ASSERT_TRUE(file);
  // Writing these points would need the inverse of scale(0), which does not exist: all coordinates
  // in the group end up at one point.
  ItemWithId(*file, "p")->SetEntirePath({{1, 2}, {3, 4}});
  const SvgResult error = file->Save(std::filesystem::temp_directory_path() / "vexa-never-written.svg");
  EXPECT_FALSE(error);
  EXPECT_EQ(error.message, "a reshaped object cannot be written: the transform of the group around it cannot be inverted");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "vexa-never-written.svg"));
  // SaveToText has no result to report an error with, so an empty string is the sign of failure.
  EXPECT_EQ(file->SaveToText(), "");
}

}  // namespace
}  // namespace vexa::svg
