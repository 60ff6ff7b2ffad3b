// The drawing tools as users run them: weeding lines, grids and crop marks on a small
// drawing in millimetres, checked by reading the written document back.
#include "DrawingReadBack.h"
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// A page of 200 x 100 mm; R spans x 10 to 50 and, on the page, y 60 to 90.
const std::string kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <rect id="R" x="10" y="10" width="40" height="30"/>
</svg>
)";

class GenerateEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("drawing.svg", kDrawing);
  std::string output = folder.File("out.svg");

  // Runs `vexa` and returns the paths the command added.
  std::vector<TMmPath> Added(const std::vector<std::string>& arguments) {
    const TProgramRun run = folder.Vexa(arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    return TDrawing(output).PathsOtherThan({"R"});
  }
};

void ExpectPoints(const TMmPath& path, const std::vector<TMmPoint>& expected, const std::string& what) {
  ASSERT_EQ(path.Anchors.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(path.Anchors[i].X, expected[i].X, kExactMm) << what << " point " << i;
    EXPECT_NEAR(path.Anchors[i].Y, expected[i].Y, kExactMm) << what << " point " << i;
  }
}

TEST_F(GenerateEndToEnd, OneSnakeLineStartsAtTheArtboardsBottomLeftCorner) {
  // Defaults: lines 1000 mm wide, 5 mm apart.
  const std::vector<TMmPath> added = Added({"weeding", drawing, "--set", "Method=0", "--set", "LC=1", "-o", output});
  ASSERT_EQ(added.size(), 1u);
  EXPECT_FALSE(added[0].Closed);
  ExpectPoints(added[0], {{0, 0}, {1000, 0}, {1000, 5}, {0, 5}}, "snake");
  EXPECT_TRUE(std::filesystem::exists(folder.Root() / "ini/AI/Lapsha/Config.ini"));
}

TEST_F(GenerateEndToEnd, FillingAHeightThatIsAWholeMultipleOfTheSpacingDrawsEveryLine) {
  // 1 mm at 0.1 mm: ten spacings, eleven lines from the artboard's bottom edge up to 1 mm.
  const std::vector<TMmPath> added = Added({"weeding", drawing, "--decimal", ".", "--set", "Method=2", "--set",
                                            "Label5=1", "--set", "LH=0.1", "--set", "LF=1", "-o", output});
  ASSERT_EQ(added.size(), 11u);
  double top = 0;
  for (const TMmPath& line : added) top = std::max(top, line.Anchors[0].Y);
  EXPECT_NEAR(top, 1, kExactMm);
}

TEST_F(GenerateEndToEnd, AOneCellGridDrawsItsFourRulesInTurn) {
  // Defaults: cells of 50 x 50 mm from the artboard's bottom-left corner; first the
  // horizontal rules, each drawn the other way from the one before, then the vertical ones.
  const std::vector<TMmPath> added = Added({"grid", drawing, "--set", "GC=1", "--set", "GR=1", "-o", output});
  ASSERT_EQ(added.size(), 4u);
  ExpectPoints(added[0], {{0, 0}, {50, 0}}, "bottom rule");
  ExpectPoints(added[1], {{50, 50}, {0, 50}}, "top rule");
  ExpectPoints(added[2], {{0, 0}, {0, 50}}, "left rule");
  ExpectPoints(added[3], {{50, 50}, {50, 0}}, "right rule");
}

TEST_F(GenerateEndToEnd, RolandMarksSitOnTheGrownBoxWithCirclesInItsCorners) {
  const std::vector<TMmPath> added =
      Added({"cropmarks", drawing, "--select", "R", "--set", "Method=1", "-o", output});
  // The selection's box is [10, 50] x [60, 90]; grown by 10 mm it is [0, 60] x [50, 100].
  const std::vector<TMmPoint> vertices{{0, 50}, {0, 100}, {60, 50}, {60, 100}};
  std::vector<TMmPath> marks;
  std::vector<TMmPath> circles;
  for (const TMmPath& path : added) (path.Anchors.size() == 3 ? marks : circles).push_back(path);
  ASSERT_EQ(marks.size(), 4u);
  ASSERT_EQ(circles.size(), 4u);
  for (const TMmPoint& vertex : vertices) {
    const auto atVertex = [&](const TMmPath& mark) {
      return std::abs(mark.Anchors[1].X - vertex.X) < kExactMm && std::abs(mark.Anchors[1].Y - vertex.Y) < kExactMm;
    };
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), atVertex), 1) << vertex.X << ", " << vertex.Y;
    // The circle fills the 10 mm square between that corner and the selection's corner.
    const double centreX = vertex.X == 0 ? 5 : 55;
    const double centreY = vertex.Y == 50 ? 55 : 95;
    const auto inCorner = [&](const TMmPath& circle) {
      const TMmBox box = AnchorBox(circle);
      return std::abs(box.CentreX() - centreX) < kExactMm && std::abs(box.CentreY() - centreY) < kExactMm &&
             std::abs(box.Width() - 10) < kExactMm && std::abs(box.Height() - 10) < kExactMm;
    };
    EXPECT_EQ(std::count_if(circles.begin(), circles.end(), inCorner), 1) << centreX << ", " << centreY;
  }
}

TEST_F(GenerateEndToEnd, NewLinesAreUnfilledSoTheArtworkStaysVisible) {
  // Black, 1 pt wide: 25.4 / 72 mm in this millimetre document.
  const std::string cutLine = R"(fill="none" stroke="#000000" stroke-width="0.35277777777777775")";
  const std::vector<std::vector<std::string>> commands = {
      {"weeding", drawing, "--set", "LC=2", "-o", output},
      {"weeding", drawing, "--set", "Method=1", "--set", "LC=2", "-o", output},
      {"grid", drawing, "--set", "GC=1", "--set", "GR=1", "-o", output},
      {"bbox", drawing, "--select", "R", "--set", "VexaNumericEdit1=2", "-o", output},
  };
  for (const auto& arguments : commands) {
    const TProgramRun run = folder.Vexa(arguments);
    ASSERT_EQ(run.ExitStatus, 0) << arguments[0] << ": " << run.Err;
    const std::string written = TVexaFolder::Read(output);
    std::size_t added = 0;
    for (std::size_t at = written.find("<path id=\"vexa-"); at != std::string::npos;
         at = written.find("<path id=\"vexa-", at + 1)) {
      ++added;
      const std::string element = written.substr(at, written.find("/>", at) - at);
      EXPECT_NE(element.find(cutLine), std::string::npos) << arguments[0] << ": " << element;
    }
    EXPECT_GT(added, 0u) << arguments[0] << ": " << written;
  }
}

TEST_F(GenerateEndToEnd, CancelDrawsNothingAndSavesNoSettings) {
  const struct {
    const char* command;
    const char* change;  // a change made before cancelling
    const char* settings;
  } cases[] = {
      {"weeding", "LC=3", "ini/AI/Lapsha/Config.ini"},
      {"grid", "GC=2", "ini/AI/Grid/Config.ini"},
      {"cropmarks", "Method=1", "ini/AI/CropMark/Config.ini"},
  };
  for (const auto& c : cases) {
    const TProgramRun run = folder.Vexa({c.command, drawing, "--set", c.change, "--click", "Button1", "-o", output});
    EXPECT_EQ(run.ExitStatus, 0) << c.command << ": " << run.Err;
    EXPECT_EQ(TVexaFolder::Read(output), kDrawing) << c.command;
    EXPECT_FALSE(std::filesystem::exists(folder.Root() / c.settings)) << c.command;
  }
}

}  // namespace
}  // namespace vexa::testing
