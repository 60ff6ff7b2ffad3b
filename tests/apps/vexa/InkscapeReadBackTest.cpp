// The cut file read by an independent reader: Inkscape's own HPGL import, run headless,
// brings back every contour where it was drawn; and the pen-up travel compared with
// Inkscape's own HPGL export of the same drawing. Skipped where Inkscape, or the Python
// with lxml its extensions need, is not installed.
#include "CutFileReading.h"
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

namespace fs = std::filesystem;

constexpr double kTolerance = 0.05;  // mm between a contour read back and the drawn one
const std::string kSample = std::string(VEXA_SOURCE_DIR) + "/examples/sign.svg";
const fs::path kExtensions = "/usr/share/inkscape/extensions";

// Runs a shell command line, its errors unseen; true when it exits with 0.
bool Shell(const std::string& line) { return std::system((line + " 2>/dev/null").c_str()) == 0; }

// A Python that can run Inkscape's extensions (they need lxml); nullopt when there is none.
std::optional<std::string> ExtensionPython() {
  if (!fs::exists(kExtensions / "hpgl_input.py")) return std::nullopt;
  for (const std::string python : {"/usr/bin/python3", "python3"}) {
    if (Shell("cd '" + kExtensions.string() + "' && " + python + " -c 'import inkex' >/dev/null")) return python;
  }
  return std::nullopt;
}

// The contours of an SVG that Inkscape's HPGL import wrote, in the cutter's millimetres
// (its page has y growing downwards from the top).
std::vector<std::vector<TMmPair>> ImportedContours(const std::string& svg) {
  const std::regex viewBox(R"|(viewBox="[-\d.]+ [-\d.]+ [-\d.]+ ([-\d.]+)")|");
  std::smatch box;
  EXPECT_TRUE(std::regex_search(svg, box, viewBox)) << svg.substr(0, 400);
  const double height = box.empty() ? 0 : std::stod(box[1]);
  std::vector<std::vector<TMmPair>> contours;
  const std::regex path(R"|( d="([^"]*)")|");
  const std::regex number(R"([-+]?\d*\.?\d+(?:[eE][-+]?\d+)?)");
  for (auto p = std::sregex_iterator(svg.begin(), svg.end(), path); p != std::sregex_iterator(); ++p) {
    const std::string d = (*p)[1];
    std::vector<double> values;
    for (auto n = std::sregex_iterator(d.begin(), d.end(), number); n != std::sregex_iterator(); ++n) {
      values.push_back(std::stod(n->str()));
    }
    std::vector<TMmPair> contour;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) contour.push_back({values[i], height - values[i + 1]});
    contours.push_back(std::move(contour));
  }
  return contours;
}

double SegmentDistance(TMmPair p, TMmPair a, TMmPair b) {
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double squared = dx * dx + dy * dy;
  const double t = squared > 0 ? std::clamp(((p.first - a.first) * dx + (p.second - a.second) * dy) / squared, 0.0, 1.0) : 0;
  return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

double PolylineDistance(TMmPair p, const std::vector<TMmPair>& line) {
  double best = std::hypot(p.first - line.front().first, p.second - line.front().second);
  for (std::size_t i = 1; i < line.size(); ++i) best = std::min(best, SegmentDistance(p, line[i - 1], line[i]));
  return best;
}

class InkscapeReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    python = ExtensionPython();
    if (!python) GTEST_SKIP() << "Inkscape's HPGL import is not installed (inkscape, python3-lxml)";
  }

  // The contours Inkscape's import reads from vexa's cut file of `drawing`, and the
  // strokes the file holds.
  std::pair<std::vector<std::vector<TMmPair>>, std::vector<TStroke>> CutAndImport(const std::string& drawing) {
    const std::string job = folder.File("job.hpgl");  // the import knows HPGL by this name
    const TProgramRun run = folder.Vexa({"cut", drawing, "-o", job});
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    const std::string back = folder.File("back.svg");
    EXPECT_TRUE(Shell("cd '" + kExtensions.string() + "' && " + *python + " hpgl_input.py '" + job + "' > '" + back +
                      "'"));
    return {ImportedContours(TVexaFolder::Read(back)), ReadCutFile(TVexaFolder::Read(job)).Strokes};
  }

  struct TTravels {
    double Ours = 0;    // mm, vexa's cut file in shortest travel
    double Theirs = 0;  // mm, Inkscape's HPGL export
    std::vector<TStroke> OurStrokes;
  };

  // The pen-up travel of both cut files of `drawing`, read back; nullopt when Inkscape's
  // export does not run.
  std::optional<TTravels> Travels(const std::string& drawing) {
    const std::string theirs = folder.File("inkscape.hpgl");
    // Inkscape's extensions run the first python3 on the path; it must have lxml.
    const std::string path = fs::path(*python).is_absolute()
                                 ? "PATH='" + fs::path(*python).parent_path().string() + "':\"$PATH\" "
                                 : "";
    if (!Shell(path + "inkscape --export-filename='" + theirs + "' '" + drawing + "' >/dev/null") ||
        !fs::exists(theirs)) {
      return std::nullopt;
    }
    const std::string ours = folder.File("job.plt");
    const TProgramRun run = folder.Vexa({"cut", drawing, "-o", ours, "--set", "ecOrder=2"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    const TCutFileMoves moves = ReadCutFile(TVexaFolder::Read(ours));
    return TTravels{moves.Travel, ReadCutFile(TVexaFolder::Read(theirs)).Travel, moves.Strokes};
  }

  TVexaFolder folder;
  std::optional<std::string> python;
};

TEST_F(InkscapeReadBack, EveryContourComesBackWhereItWasDrawn) {
  const std::string drawing = folder.Write("drawing.svg", kCutDrawing);
  const auto [contours, strokes] = CutAndImport(drawing);
  // The import starts a new path at every "PD" command, so a long stroke comes back in
  // pieces.
  ASSERT_GE(contours.size(), 3u);
  // In the cutter's frame the job's box starts at the ring's left and bottom edges: the
  // ring round (20, 20), the square from (80, 5) to (110, 35).
  const auto distanceToDrawing = [](TMmPair p) {
    const double r = std::hypot(p.first - 20, p.second - 20);
    const std::vector<TMmPair> square{{80, 5}, {110, 5}, {110, 35}, {80, 35}, {80, 5}};
    return std::min({std::fabs(r - 20), std::fabs(r - 12), PolylineDistance(p, square)});
  };
  for (const std::vector<TMmPair>& contour : contours) {
    for (const TMmPair& p : contour) EXPECT_LE(distanceToDrawing(p), kTolerance) << p.first << "," << p.second;
  }
  // And all of the drawing is there: points round both circles and along the square.
  std::vector<TMmPair> drawn;
  for (int k = 0; k < 360; ++k) {
    const double a = 2 * std::numbers::pi * k / 360;
    drawn.push_back({20 + 20 * std::cos(a), 20 + 20 * std::sin(a)});
    drawn.push_back({20 + 12 * std::cos(a), 20 + 12 * std::sin(a)});
  }
  for (int k = 0; k <= 30; ++k) {
    drawn.insert(drawn.end(), {{80.0 + k, 5}, {80.0 + k, 35}, {80, 5.0 + k}, {110, 5.0 + k}});
  }
  for (const TMmPair& p : drawn) {
    double nearest = 1e300;
    for (const std::vector<TMmPair>& contour : contours) nearest = std::min(nearest, PolylineDistance(p, contour));
    EXPECT_LE(nearest, kTolerance) << p.first << "," << p.second;
  }
}

TEST_F(InkscapeReadBack, TheSampleComesBackAsWritten) {
  const auto [contours, strokes] = CutAndImport(kSample);
  ASSERT_GE(contours.size(), strokes.size());
  const auto nearest = [](TMmPair p, const auto& lines, const auto& pointsOf) {
    double best = 1e300;
    for (const auto& line : lines) best = std::min(best, PolylineDistance(p, pointsOf(line)));
    return best;
  };
  const auto strokePoints = [](const TStroke& stroke) -> const std::vector<TMmPair>& { return stroke.Points; };
  const auto contourPoints = [](const std::vector<TMmPair>& contour) -> const std::vector<TMmPair>& { return contour; };
  for (const std::vector<TMmPair>& contour : contours) {
    for (const TMmPair& p : contour) EXPECT_LE(nearest(p, strokes, strokePoints), kTolerance);
  }
  for (const TStroke& stroke : strokes) {
    for (const TMmPair& p : stroke.Points) EXPECT_LE(nearest(p, contours, contourPoints), kTolerance);
  }
}

TEST_F(InkscapeReadBack, PenUpTravelIsAtMostHalfOfInkscapesOwnExport) {
  const std::optional<TTravels> travels = Travels(kSample);
  if (!travels) GTEST_SKIP() << "Inkscape's HPGL export did not run";
  EXPECT_GT(travels->Ours, 0);
  EXPECT_LE(travels->Ours, 0.5 * travels->Theirs) << "ours " << travels->Ours << " mm, Inkscape's " << travels->Theirs << " mm";
}

// Whatever the order, the knife goes the length of both lines of type (0.55 m and
// 0.45 m): half of Inkscape's export (2.280 m) leaves little to spare.
TEST_F(InkscapeReadBack, OnRealTypePenUpTravelIsAtMostHalfOfInkscapesOwnExportWithEveryCounterFirst) {
  const std::optional<TTravels> travels = Travels(folder.Write("lettering.svg", TVexaFolder::Read(kLettering)));
  if (!travels) GTEST_SKIP() << "Inkscape's HPGL export did not run";
  EXPECT_GT(travels->Ours, 0);
  EXPECT_LE(travels->Ours, 0.5 * travels->Theirs)
      << "ours " << travels->Ours << " mm, Inkscape's " << travels->Theirs << " mm";
  std::size_t holes = 0;
  for (const auto& [outer, hole] : HolesCutAfterTheirContour(travels->OurStrokes, holes)) {
    ADD_FAILURE() << "contour " << hole << " inside " << outer << " is cut after it";
  }
  EXPECT_EQ(holes, 36u);
}

}  // namespace
}  // namespace vexa::testing
