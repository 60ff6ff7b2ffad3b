// The arranging tools as users run them: align, distribute, set size, replace and
// bounding boxes on small drawings in millimetres, checked by reading the written
// document back.
#include "DrawingReadBack.h"
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// A page of 200 x 100 mm (y grows downward in the file, upward on the page).
const std::string kBoxes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <rect id="R" x="10" y="10" width="40" height="30"/>
  <rect id="M" x="100" y="50" width="10" height="20"/>
  <rect id="a" x="20" y="60" width="10" height="10"/>
  <rect id="b" x="60" y="70" width="20" height="5"/>
  <rect id="c" x="140" y="55" width="30" height="15"/>
</svg>
)";

constexpr double kPageHeight = 100;

class ArrangeEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("boxes.svg", kBoxes);
  std::string output = folder.File("out.svg");

  // Runs `vexa` and expects a clean run.
  void Run(const std::vector<std::string>& arguments) {
    const TProgramRun run = folder.Vexa(arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
  }
};

void ExpectBox(const TMmBox& box, double left, double top, double width, double height, const std::string& what) {
  EXPECT_NEAR(box.Left, left, kExactMm) << what;
  EXPECT_NEAR(box.Top, top, kExactMm) << what;
  EXPECT_NEAR(box.Width(), width, kExactMm) << what;
  EXPECT_NEAR(box.Height(), height, kExactMm) << what;
}

TEST_F(ArrangeEndToEnd, AlignCentresPutsTheSecondOnTheFirstsCentre) {
  Run({"align", drawing, "--select", "R,M", "--click", "T_PanelSB13", "-o", output});
  const TDrawing written(output);
  const TMmBox r = written.BoundsOf("R");
  const TMmBox m = written.BoundsOf("M");
  ExpectBox(r, 10, kPageHeight - 10, 40, 30, "R stays");
  EXPECT_NEAR(m.CentreX(), 10 + 40 / 2.0, kExactMm);
  EXPECT_NEAR(m.CentreY(), kPageHeight - (10 + 30 / 2.0), kExactMm);
  EXPECT_NEAR(m.Width(), 10, kExactMm);
  EXPECT_NEAR(m.Height(), 20, kExactMm);
}

TEST_F(ArrangeEndToEnd, DistributeHorizontallyLeavesTheGapGivenBetweenNeighbours) {
  Run({"align", drawing, "--select", "a,b,c", "--set", "T_PanelDistrOffset=5", "--click", "T_PanelDistrBH", "-o",
       output});
  const TDrawing written(output);
  const TMmBox a = written.BoundsOf("a");
  const TMmBox b = written.BoundsOf("b");
  const TMmBox c = written.BoundsOf("c");
  EXPECT_NEAR(a.Left, 20, kExactMm);
  EXPECT_NEAR(b.Left, 20 + 10 + 5, kExactMm);
  EXPECT_NEAR(c.Left, 20 + 10 + 5 + 20 + 5, kExactMm);
  // Only the horizontal place changes.
  EXPECT_NEAR(b.Top, kPageHeight - 70, kExactMm);
  EXPECT_NEAR(c.Top, kPageHeight - 55, kExactMm);
  EXPECT_NEAR(c.Width(), 30, kExactMm);
}

TEST_F(ArrangeEndToEnd, SetSizeMakesWidthsAndHeightsEqual) {
  const struct {
    const char* button;
    double width;  // of every object afterwards; 0 where each keeps its own
    double height;
  } cases[] = {
      {"T_PanelSetSizeWB", 30, 0},  // the widest of a, b, c (Maximum size is selected)
      {"T_PanelSetSizeHB", 0, 15},
      {"T_PanelSetSizeWHB", 30, 15},
  };
  const std::vector<std::pair<std::string, std::pair<double, double>>> own{
      {"a", {10, 10}}, {"b", {20, 5}}, {"c", {30, 15}}};
  for (const auto& c : cases) {
    Run({"setsize", drawing, "--select", "a,b,c", "--click", c.button, "-o", output});
    const TDrawing written(output);
    for (const auto& [id, size] : own) {
      const TMmBox box = written.BoundsOf(id);
      EXPECT_NEAR(box.Width(), c.width != 0 ? c.width : size.first, kExactMm) << c.button << " " << id;
      EXPECT_NEAR(box.Height(), c.height != 0 ? c.height : size.second, kExactMm) << c.button << " " << id;
    }
  }
}

TEST_F(ArrangeEndToEnd, ReplacePutsACopyOfTheMasterOnTheCentreOfEachTarget) {
  Run({"replace", drawing, "--select", "M", "--click", "SpeedButton2", "--select", "a,b,c", "--click", "SpeedButton3",
       "-o", output});
  const TDrawing written(output);
  ExpectBox(written.BoundsOf("M"), 100, kPageHeight - 50, 10, 20, "the master stays");
  ExpectBox(written.BoundsOf("R"), 10, kPageHeight - 10, 40, 30, "R is untouched");

  // Three copies of M (10 x 20) at the old centres of a, b and c; those are gone.
  std::vector<TMmPath> copies = written.PathsOtherThan({"R", "M"});
  ASSERT_EQ(copies.size(), 3u);
  const std::vector<TMmPoint> centres{{25, kPageHeight - 65}, {70, kPageHeight - 72.5}, {155, kPageHeight - 62.5}};
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const TMmBox copy = AnchorBox(copies[i]);
    EXPECT_NEAR(copy.Width(), 10, kExactMm) << i;
    EXPECT_NEAR(copy.Height(), 20, kExactMm) << i;
    EXPECT_NEAR(copy.CentreX(), centres[i].X, kExactMm) << i;
    EXPECT_NEAR(copy.CentreY(), centres[i].Y, kExactMm) << i;
  }
}

TEST_F(ArrangeEndToEnd, BoundingBoxesAddOneRectangleGrownOnEverySide) {
  Run({"bbox", drawing, "--select", "R,M", "--set", "VexaNumericEdit1=2", "-o", output});
  const TDrawing written(output);
  EXPECT_EQ(written.TopLevelCount(), 5u + 2u);
  const std::vector<TMmPath> boxes = written.PathsOtherThan({"R", "M", "a", "b", "c"});
  ASSERT_EQ(boxes.size(), 2u);
  const TMmBox expected[] = {{10 - 2, kPageHeight - 10 + 2, 50 + 2, kPageHeight - 40 - 2},
                             {100 - 2, kPageHeight - 50 + 2, 110 + 2, kPageHeight - 70 - 2}};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    ASSERT_EQ(boxes[i].Anchors.size(), 4u) << i;
    EXPECT_TRUE(boxes[i].Closed) << i;
    const TMmBox box = AnchorBox(boxes[i]);
    ExpectBox(box, expected[i].Left, expected[i].Top, expected[i].Width(), expected[i].Height(), "box " + std::to_string(i));
  }
}

// A 40 x 40 mm square seen through a 10 x 10 mm window (a clipping mask), and a
// 20 x 30 mm rectangle.
const std::string kClipPath = R"(<clipPath id="window"><rect x="20" y="20" width="10" height="10"/></clipPath>)";
const std::string kClipped = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <defs>)svg" + kClipPath + R"svg(</defs>
  <g id="clipped" clip-path="url(#window)"><rect id="member" x="10" y="10" width="40" height="40"/></g>
  <rect id="R" x="100" y="50" width="20" height="30"/>
</svg>
)svg";

TEST_F(ArrangeEndToEnd, AClippedGroupIsArrangedByWhatItShows) {
  const std::string clipped = folder.Write("clipped.svg", kClipped);

  Run({"bbox", clipped, "--select", "clipped", "--set", "VexaNumericEdit1=0", "-o", output});
  const std::vector<TMmPath> boxes = TDrawing(output).PathsOtherThan({"member", "R"});
  ASSERT_EQ(boxes.size(), 1u);
  ExpectBox(AnchorBox(boxes[0]), 20, kPageHeight - 20, 10, 10, "bounding box");

  // The window's centre onto R's; the window moves with what it shows.
  Run({"align", clipped, "--select", "R,clipped", "--click", "T_PanelSB13", "-o", output});
  ExpectBox(TDrawing(output).BoundsOf("clipped"), 110 - 5, kPageHeight - 65 + 5, 10, 10, "aligned");
  const std::string aligned = TVexaFolder::Read(output);
  EXPECT_NE(aligned.find(kClipPath), std::string::npos) << aligned;
  EXPECT_NE(aligned.find(R"svg(<g id="clipped" clip-path="url(#window)")svg"), std::string::npos) << aligned;

  // Seen 10 mm wide, it is the narrower one: it grows to R's 20 mm, and R stays.
  Run({"setsize", clipped, "--select", "R,clipped", "--click", "T_PanelSetSizeWB", "-o", output});
  const TDrawing sized(output);
  ExpectBox(sized.BoundsOf("clipped"), 20, kPageHeight - 20, 20, 10, "sized");
  ExpectBox(sized.BoundsOf("R"), 100, kPageHeight - 50, 20, 30, "R stays");
}

TEST_F(ArrangeEndToEnd, ABoundingBoxIsWrittenInTheMillimetresItWasDrawnIn) {
  // Through points and back, 5 - 2 mm would be written 3.0000000000000004.
  const std::string five = folder.Write("five.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="100mm" viewBox="0 0 100 100">
  <rect id="S" x="5" y="5" width="20" height="10"/>
</svg>
)");
  Run({"bbox", five, "--set", "VexaNumericEdit1=2", "-o", output});
  const std::string written = TVexaFolder::Read(output);
  EXPECT_NE(written.find(R"(d="M 3 3 L 3 17 L 27 17 L 27 3 Z")"), std::string::npos) << written;
}

}  // namespace
}  // namespace vexa::testing
