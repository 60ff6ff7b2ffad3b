// Test fixtures for reading and writing SVG files: drawings from literal text, and
// what their items are in document points.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "host/svg/SvgFile.h"

namespace vexa::svg::testing {

// The drawing host's generator comment: its files count 72 px per inch, so in them one
// user unit is one point.
inline constexpr std::string_view kIllustratorComment =
    "<!-- Generator: Adobe Illustrator 16.0.0, SVG Export Plug-In . SVG Version: 6.00 Build 0)  -->\n";

// A file with the drawing host's generator comment, a page of `width` x `height` points
// and `body` as the root's content.
inline std::string PointFile(std::string_view body, double width = 200, double height = 100) {
  const std::string w = std::to_string(static_cast<int>(width));
  const std::string h = std::to_string(static_cast<int>(height));
  return std::string(kIllustratorComment) +
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + w +
         "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" + std::string(body) + "\n</svg>\n";
}

// The file read from `text`; fails the test (and returns null) when it cannot be read.
inline std::unique_ptr<TSvgFile> Read(std::string_view text) {
  SvgResult error;
  std::unique_ptr<TSvgFile> file = TSvgFile::LoadFromText(text, "drawing.svg", error);
  EXPECT_TRUE(file) << error.message;
  return file;
}

// The item of an element id; fails the test when there is none.
inline std::shared_ptr<document::TItem> ItemWithId(const TSvgFile& file, std::string_view id) {
  std::shared_ptr<document::TItem> item = file.FindById(id);
  EXPECT_TRUE(item) << "no item with id " << id;
  return item;
}

inline std::shared_ptr<document::TPathItem> PathWithId(const TSvgFile& file, std::string_view id) {
  return std::dynamic_pointer_cast<document::TPathItem>(ItemWithId(file, id));
}

// The items at the top of a layer, bottom first.
inline std::vector<std::shared_ptr<document::TItem>> TopItems(const document::TLayer& layer) {
  return layer.Items().Items();
}

inline void ExpectPointNear(document::TPoint actual, document::TPoint expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectRectNear(const document::TRect& actual, const document::TRect& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.left, expected.left, tolerance);
  EXPECT_NEAR(actual.top, expected.top, tolerance);
  EXPECT_NEAR(actual.right, expected.right, tolerance);
  EXPECT_NEAR(actual.bottom, expected.bottom, tolerance);
}

// Two paths have the same anchors, direction points and point types (to `tolerance`).
inline void ExpectSameGeometry(const document::TPathItem& actual, const document::TPathItem& expected,
                               double tolerance = 1e-9) {
  ASSERT_EQ(actual.Anchors().size(), expected.Anchors().size());
  EXPECT_EQ(actual.IsClosed(), expected.IsClosed());
  for (std::size_t i = 0; i < actual.Anchors().size(); ++i) {
    const document::TAnchor& a = actual.Anchors()[i];
    const document::TAnchor& e = expected.Anchors()[i];
    ExpectPointNear(a.anchor, e.anchor, tolerance);
    ExpectPointNear(a.leftDirection, e.leftDirection, tolerance);
    ExpectPointNear(a.rightDirection, e.rightDirection, tolerance);
    EXPECT_EQ(a.pointType, e.pointType) << "anchor " << i;
  }
}

}  // namespace vexa::svg::testing
