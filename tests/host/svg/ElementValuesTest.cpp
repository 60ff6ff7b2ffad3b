/*
 * Checks how ElementValues turns attribute text into user units. Each test loads a one-element
 * document and reads its root against a viewport of 200 by 100, which percentages refer to.
 */
#include "host/svg/ElementValues.h"

#include <gtest/gtest.h>

#include <string>

#include "host/svg/XmlTesting.h"

namespace vexa::svg {
namespace {

// A document whose root `svg` element has the attributes.
XmlDocument WithAttributes(const std::string& attributes) {
  return xmltesting::Loaded("<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + "/>");
}

TEST(ElementValues, LengthsResolvePercentagesAlongTheirAxis) {
  const ElementValues values(96);
  const Viewport viewport{200, 100};
  const XmlDocument xml = WithAttributes(R"(x="10%" y="10%" r="10%" w="1in" bad="1 2" empty="")");
  const XmlElement root = xml.Root();
  EXPECT_DOUBLE_EQ(values.Length(root, "x", Axis::X, viewport), 20);
  EXPECT_DOUBLE_EQ(values.Length(root, "y", Axis::Y, viewport), 10);
  // A radius belongs to neither axis, so its percentage is taken of the viewport's diagonal.
  EXPECT_DOUBLE_EQ(values.Length(root, "r", Axis::Other, viewport), viewport.Diagonal() / 10);
  EXPECT_DOUBLE_EQ(values.Length(root, "w", Axis::X, viewport), 96);
  // The constructor's argument is the pixels per inch, so the same 1in gives 72 here.
  EXPECT_DOUBLE_EQ(ElementValues(72).Length(root, "w", Axis::X, viewport), 72);
  // Malformed, empty and missing attributes all give the caller's fallback.
  EXPECT_DOUBLE_EQ(values.Length(root, "bad", Axis::X, viewport, 7), 7);
  EXPECT_DOUBLE_EQ(values.Length(root, "empty", Axis::X, viewport, 7), 7);
  EXPECT_DOUBLE_EQ(values.Length(root, "missing", Axis::X, viewport, 7), 7);
}

TEST(ElementValues, FirstCoordinateIsTheFirstOfAList) {
  const struct {
    std::string value;
    double first;
  } cases[] = {
      {"5", 5},
      {"5 6 7", 5},
      {"5,6", 5},
      {" ,\t8 , 9", 8},
      {"50%", 100},
      {"", -1},      // no coordinate: the fallback
      {"x 5", -1},   // the first is no length
      {"5px,", 5},
  };
  const ElementValues values(96);
  for (const auto& c : cases) {
    const XmlDocument xml = WithAttributes("x=\"" + c.value + "\"");
    // The fallback of -1 is a value that no readable case yields. Separators before the first
    // number are skipped, and 50% is half of the width 200.
    EXPECT_DOUBLE_EQ(values.FirstCoordinate(xml.Root(), "x", Axis::X, {200, 100}, -1), c.first) << c.value;
  }
}

}  // namespace
}  // namespace vexa::svg
