/*
 * Checks how a clip-path value comes down to the id of a local reference, and how clipPathUnits
 * picks the coordinate system. Each case becomes the attributes of a one-element document, whose
 * root the tested function reads.
 */
#include "host/svg/ClipPathProperty.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::svg {
namespace {

// The root element of `<svg ATTRIBUTES/>`.
struct TElement {
  // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used in a
  // constructor.
  explicit TElement(const std::string& attributes) {
    EXPECT_TRUE(xml.LoadFromMemory("<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + "/>"));
  }
  XmlDocument xml;
};

TEST(ClipPathProperty, NamesTheIdOfALocalUrl) {
  const struct {
    const char* attributes;
    std::optional<std::string> id;
  } cases[] = {
      {R"svg(clip-path="url(#a)")svg", "a"},
      {R"svg(clip-path=" url( '#a b' ) ")svg", std::nullopt},  // an id holds no blank
      {R"svg(clip-path="url(&quot;#a&quot;)")svg", "a"},
      {R"svg(clip-path="URL(#a)")svg", "a"},
      {R"svg(clip-path="url(#a)" style="clip-path:url(#b)")svg", "b"},  // the style wins
      {R"svg(style="clip-path:url(#b) !important; clip-path:url(#c)")svg", "b"},
      {R"svg(clip-path="url(#a)" style="clip-path:none")svg", std::nullopt},
      {R"svg(clip-path="none")svg", std::nullopt},
      {R"svg(clip-path="url(other.svg#a)")svg", std::nullopt},  // another file's
      {R"svg(clip-path="url(#)")svg", std::nullopt},
      {R"svg(clip-path="url(#a")svg", std::nullopt},
      {R"svg(clip-path="url(#a) x")svg", std::nullopt},
      {R"svg(clip-path="circle(5px)")svg", std::nullopt},  // a basic shape is not read
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    TElement element(c.attributes);
    EXPECT_EQ(ClipPathReference(element.xml.Root()), c.id) << c.attributes;
  }
}

TEST(ClipPathProperty, UnitsAreUserSpaceUnlessObjectBoundingBox) {
  // The temporary TElement lives to the end of the full expression, so its document still exists
  // while the root is read. The blank before the keyword does not matter.
  EXPECT_TRUE(InObjectBoundingBoxUnits(TElement(R"svg(clipPathUnits=" objectBoundingBox")svg").xml.Root()));
  EXPECT_FALSE(InObjectBoundingBoxUnits(TElement(R"svg(clipPathUnits="userSpaceOnUse")svg").xml.Root()));
  EXPECT_FALSE(InObjectBoundingBoxUnits(TElement("").xml.Root()));
  // The last two arguments are the right and bottom edges, not a size: (1,1) lands on (50,30),
  // where a size would give (60,50).
  const Transform unitSquare = ObjectBoundingBoxTransform(10, 20, 50, 30);
  EXPECT_EQ(Apply(unitSquare, {0, 0}), (Point{10, 20}));
  EXPECT_EQ(Apply(unitSquare, {1, 1}), (Point{50, 30}));
}

}  // namespace
}  // namespace vexa::svg
