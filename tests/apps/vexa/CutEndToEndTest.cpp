// vexa cut as a user runs it: a cut file for a small lettering job, read back as a cutter
// would read it.
#include "CutFileReading.h"
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

std::vector<TStroke> ReadStrokes(const std::string& text) { return ReadCutFile(text).Strokes; }

class CutEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("drawing.svg", kCutDrawing);
  std::string job = folder.File("job.plt");
};

TEST_F(CutEndToEnd, WritesTheCutFileWithTheCounterFirstAndLeavesTheDocumentAlone) {
  const TProgramRun run = folder.Vexa({"cut", drawing, "-o", job});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_NE(run.Out.find("== TCutSummaryFm \"Vexa\"\nListView1: \t\nListView1[0]: Cut file\t" + job +
                         "\nListView1[1]: Paths\t3\nListView1[2]: Cut length\t0.321 m\n"),
            std::string::npos)
      << run.Out;
  EXPECT_EQ(TVexaFolder::Read(drawing), kCutDrawing);

  const std::string text = TVexaFolder::Read(job);
  EXPECT_TRUE(text.starts_with("IN;\nSP1;\n")) << text.substr(0, 40);
  const std::vector<TStroke> strokes = ReadStrokes(text);
  ASSERT_EQ(strokes.size(), 3u);
  std::vector<double> lengths;
  for (const TStroke& stroke : strokes) lengths.push_back(stroke.Length());
  // The counter (2 pi 12), then the outline of the "O" (2 pi 20), then the square.
  EXPECT_NEAR(lengths[0], 2 * std::numbers::pi * 12, 0.1);
  EXPECT_NEAR(lengths[1], 2 * std::numbers::pi * 20, 0.1);
  EXPECT_NEAR(lengths[2], 4 * 30, 0.05);
  // The square in the cutter's frame: the job's box starts at the ring's left edge.
  for (const auto& [x, y] : strokes[2].Points) {
    const bool onSide = std::fabs(x - 80) < 0.05 || std::fabs(x - 110) < 0.05 || std::fabs(y - 15) < 0.05 ||
                        std::fabs(y - 45) < 0.05;
    EXPECT_TRUE(onSide) << x << "," << y;
  }
}

TEST_F(CutEndToEnd, TheSettingsAreRememberedAndTheSummaryIsInTheJson) {
  const TProgramRun first = folder.Vexa({"cut", drawing, "--select", "S", "-o", job, "--set", "ecOvercut=2"});
  ASSERT_EQ(first.ExitStatus, 0) << first.Err;
  const TProgramRun again = folder.Vexa({"cut", drawing, "--select", "S", "-o", job, "--json"});
  ASSERT_EQ(again.ExitStatus, 0) << again.Err;
  const std::vector<TStroke> strokes = ReadStrokes(TVexaFolder::Read(job));
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_NEAR(strokes[0].Length(), 120 + 2, 0.05);
  EXPECT_NE(again.Out.find(R"("command":"cut")"), std::string::npos) << again.Out;
  EXPECT_NE(again.Out.find(R"("rows":[["Cut file",")" + job + R"("],["Paths","1"],["Cut length","0.122 m"],)"
                           R"(["Pen-up travel","0.000 m"],["Estimated time","0 min 1 s"]])"),
            std::string::npos)
      << again.Out;
}

TEST_F(CutEndToEnd, OnRealTypeEveryCounterIsCutBeforeTheLetterAroundIt) {
  const std::string lettering = folder.Write("lettering.svg", TVexaFolder::Read(kLettering));
  // The outlines come from the typeface with each counter after its letter, so the
  // document's own order cuts them late.
  struct TCase {
    std::string Order;
    bool HolesFirst;
  };
  for (const TCase& c : {TCase{"2", true}, TCase{"1", true}, TCase{"0", false}}) {
    SCOPED_TRACE("ecOrder=" + c.Order);
    const TProgramRun run = folder.Vexa({"cut", lettering, "-o", job, "--set", "ecOrder=" + c.Order});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const std::vector<TStroke> strokes = ReadStrokes(TVexaFolder::Read(job));
    // One stroke for every contour of the drawing: 118 "M"s in its path data.
    ASSERT_EQ(strokes.size(), 118u);
    std::size_t holes = 0;
    const auto late = HolesCutAfterTheirContour(strokes, holes);
    // The counters of the two lines' a, b, d, e, g, o, p, B, D, O, P, 6 and &.
    EXPECT_EQ(holes, 36u);
    if (c.HolesFirst) {
      for (const auto& [outer, hole] : late) ADD_FAILURE() << "contour " << hole << " inside " << outer << " is cut after it";
    } else {
      EXPECT_FALSE(late.empty());
    }
  }
}

TEST_F(CutEndToEnd, WrongUsageAndAnUnwritableFileWriteNothing) {
  struct TCase {
    std::vector<std::string> Arguments;
    int ExitStatus;
    std::string Error;
  };
  const std::vector<TCase> cases{
      {{"cut", drawing}, 2, "vexa: cut: give -o FILE for the file it writes\n"},
      {{"cut", drawing, "-o", "-"}, 2, "vexa: cut: -o needs a file, not standard output\n"},
      {{"cut", drawing, "--in-place"}, 2, "vexa: cut writes no document; leave out --in-place\n"},
      // The cut file would replace the drawing.
      {{"cut", drawing, "-o", drawing}, 2,
       "vexa: cut: -o names the drawing " + drawing + "; give the file it writes another name\n"},
      {{"cut", drawing, "-o", folder.File("./drawing.svg")}, 2,
       "vexa: cut: -o names the drawing " + drawing + "; give the file it writes another name\n"},
  };
  for (const TCase& c : cases) {
    const TProgramRun run = folder.Vexa(c.Arguments);
    EXPECT_EQ(run.ExitStatus, c.ExitStatus);
    EXPECT_EQ(run.Err, c.Error);
  }
  const std::string nowhere = folder.File("missing/job.plt");
  const TProgramRun run = folder.Vexa({"cut", drawing, "-o", nowhere});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Err.find("message: The cut file was not written: " + nowhere), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  EXPECT_FALSE(std::filesystem::exists(job));
  EXPECT_EQ(TVexaFolder::Read(drawing), kCutDrawing);
}

}  // namespace
}  // namespace vexa::testing
