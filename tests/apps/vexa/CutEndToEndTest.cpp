// vexa cut as a user runs it: a cut file for a small lettering job, read back as a cutter
// would read it.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// A page of 200 x 100 mm: an "O" (ring of radius 20 and 12 round (40, 50)) and a square
// of 30 mm, 60 mm to its right.
const std::string kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <path id="O" fill-rule="evenodd" d="M 60,50 A 20,20 0 1 1 20,50 A 20,20 0 1 1 60,50 Z M 52,50 A 12,12 0 1 1 28,50 A 12,12 0 1 1 52,50 Z"/>
  <rect id="S" x="100" y="35" width="30" height="30"/>
</svg>
)";

constexpr double kStepsPerMm = 40;

struct TStroke {
  std::vector<std::pair<double, double>> Points;  // mm
  double Length() const {
    double length = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
      length += std::hypot(Points[i].first - Points[i - 1].first, Points[i].second - Points[i - 1].second);
    }
    return length;
  }
};

// The pen-down runs of the file, as a cutter reads PU and PD.
std::vector<TStroke> ReadStrokes(const std::string& text) {
  std::vector<TStroke> strokes;
  std::pair<double, double> at{0, 0};
  bool down = false;
  std::istringstream in(text);
  for (std::string command; std::getline(in, command, ';');) {
    while (!command.empty() && (command.front() == '\n' || command.front() == '\r')) command.erase(0, 1);
    const std::string name = command.substr(0, 2);
    if (name != "PU" && name != "PD") continue;
    std::vector<double> numbers;
    std::istringstream args(command.substr(2));
    for (std::string number; std::getline(args, number, ',');) numbers.push_back(std::stod(number) / kStepsPerMm);
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
      const std::pair<double, double> next{numbers[i], numbers[i + 1]};
      if (name == "PD") {
        if (!down) strokes.push_back({{at}});
        strokes.back().Points.push_back(next);
      }
      at = next;
      down = name == "PD";
    }
    if (name == "PU") down = false;
  }
  return strokes;
}

class CutEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("drawing.svg", kDrawing);
  std::string job = folder.File("job.plt");
};

TEST_F(CutEndToEnd, WritesTheCutFileWithTheCounterFirstAndLeavesTheDocumentAlone) {
  const TProgramRun run = folder.Vexa({"cut", drawing, "-o", job});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_NE(run.Err.find("message: Cut file " + job + ": 3 paths, cut length 0.321 m"), std::string::npos) << run.Err;
  EXPECT_EQ(TVexaFolder::Read(drawing), kDrawing);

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
  EXPECT_NE(again.Out.find("1 paths, cut length 0.122 m, pen-up travel 0.000 m"), std::string::npos) << again.Out;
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
}

}  // namespace
}  // namespace vexa::testing
