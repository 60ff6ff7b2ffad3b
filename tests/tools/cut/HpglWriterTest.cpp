/*
 * Checks the way from drawn contours to cutter commands: `PlanCut` arranges paths and strokes in
 * the cutter's frame, `TCutterFrame` maps single points into it, and `WriteHpgl` turns strokes
 * into text and a summary. A `TCutterProfile` supplies the resolution, origin corner, rotation,
 * mirroring and speed used on the way. Lengths are millimetres until the writer rounds them to
 * whole steps. Reading profiles from a settings file is covered too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/TempSettingsRoot.h"
#include "tools/cut/CutJob.h"
#include "tools/cut/CutterProfile.h"
#include "tools/cut/HpglWriter.h"

namespace vexa::testing {
namespace {

using CutPath::TCutPoint;
using CutterProfile::TCutterProfile;
using CutterProfile::TOriginCorner;
using HpglWriter::WriteHpgl;

// `getline` drops the line breaks, and a break at the very end adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HpglWriter, StartsTheCutterSendsSpeedAndForceOnlyWhenSetAndPutsThePenAway) {
  const std::vector<std::vector<TCutPoint>> strokes{{{0, 0}, {10, 0}, {10, 5}}};
  const TCutterProfile profile;
  struct TCase {
    HpglWriter::THpglSettings Settings;
    std::vector<std::string> Expected;
  };
  // The settings are speed, then force, and a zero leaves the command out. At the default 40 steps
  // per millimetre the point (10, 5) becomes 400,200. The first point of the stroke is reached
  // with the pen up, and the rest follow in one `PD` line.
  const std::vector<TCase> cases{
      {{0, 0}, {"IN;", "SP1;", "PU0,0;", "PD400,0,400,200;", "PU;", "SP0;"}},
      {{30, 0}, {"IN;", "SP1;", "VS30;", "PU0,0;", "PD400,0,400,200;", "PU;", "SP0;"}},
      {{0, 120}, {"IN;", "SP1;", "FS120;", "PU0,0;", "PD400,0,400,200;", "PU;", "SP0;"}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Lines(WriteHpgl(strokes, 1, profile, c.Settings).Text), c.Expected);
  }
}

TEST(HpglWriter, CoordinatesAreWholeStepsOfTheProfilesResolution) {
  const std::vector<std::vector<TCutPoint>> strokes{{{1.01, 2.5}, {25.4, 0.0124}}};
  TCutterProfile fine;
  fine.StepsPerMm = 100;
  // At 40 steps, 1.01 mm is 40.4 and becomes 40, while 0.0124 mm is 0.496 and becomes 0. At 100
  // steps the same values give 101 and 1.
  const std::vector<std::pair<TCutterProfile, std::string>> cases{
      {TCutterProfile{}, "PU40,100;PD1016,0;"},  // 1016 steps per inch
      {fine, "PU101,250;PD2540,1;"},
  };
  for (const auto& [profile, expected] : cases) {
    std::string moves;
    for (const std::string& line : Lines(WriteHpgl(strokes, 1, profile, {}).Text)) {
      // A bare `PU;` only lifts the pen and has no coordinates, so it is no move.
      if (line.starts_with("PU") && line != "PU;") moves += line;
      if (line.starts_with("PD")) moves += line;
    }
    EXPECT_EQ(moves, expected);
  }
}

TEST(HpglWriter, NoLineOutgrowsTheCuttersBufferAndALongStrokeGoesOnPenDown) {
  std::vector<TCutPoint> stroke;
  // Neighbouring points lie far more than a step apart, so none of them may be merged away and the
  // pairs can be counted exactly.
  for (int k = 0; k < 5000; ++k) stroke.push_back({k * 0.9, (k % 2) * 1234.5});
  const std::string text = WriteHpgl({stroke}, 1, TCutterProfile{}, {}).Text;
  const std::vector<std::string> lines = Lines(text);
  std::size_t penDown = 0;
  std::size_t pairs = 0;
  // The whole line must match, so a break inside a coordinate pair or a missing semicolon fails.
  const std::regex pdLine("PD-?\\d+,-?\\d+(,-?\\d+,-?\\d+)*;");
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), HpglWriter::kLongestLine);
    if (!line.starts_with("PD")) continue;
    EXPECT_TRUE(std::regex_match(line, pdLine)) << line;
    ++penDown;
    // A line with n pairs holds 2n - 1 commas: `PD400,0,400,200;` has three, and (3 + 1) / 2 gives
    // 2.
    pairs += static_cast<std::size_t>(std::count(line.begin(), line.end(), ',') + 1) / 2;
  }
  EXPECT_GT(penDown, 1u);
  // The first point is reached by the pen-up move, so 4999 of the 5000 points remain for the `PD`
  // lines.
  EXPECT_EQ(pairs, stroke.size() - 1);
  // One pen-up move to the start only.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("PU") && l != "PU;"; }), 1);
}

TEST(HpglWriter, TheSummaryMeasuresCutTravelPathsAndTime) {
  // Two 10 mm squares 20 mm apart, the first 5 mm from the origin.
  const std::vector<std::vector<TCutPoint>> strokes{
      {{5, 0}, {15, 0}, {15, 10}, {5, 10}, {5, 0}},
      {{35, 0}, {45, 0}, {45, 10}, {35, 10}, {35, 0}},
  };
  TCutterProfile profile;
  profile.Speed = 10;  // cm/s
  const HpglWriter::TCutSummary summary = WriteHpgl(strokes, 2, profile, {}).Summary;
  EXPECT_DOUBLE_EQ(summary.CutLength, 80);
  // Each square ends where it began, so the second move runs from (5, 0) to (35, 0), which is 30
  // mm.
  EXPECT_DOUBLE_EQ(summary.Travel, 5 + 30);
  EXPECT_EQ(summary.Paths, 2);
  EXPECT_EQ(summary.Strokes, 2);
  // The profile's speed is in cm/s and the lengths are in mm: 10 cm/s is 100 mm/s, so 115 mm take
  // 1.15 s. A speed of 50 in the settings takes precedence and gives 0.23 s.
  EXPECT_DOUBLE_EQ(summary.Seconds, (80 + 35) / 100.0);
  // A speed sent is the speed of the estimate.
  EXPECT_DOUBLE_EQ(WriteHpgl(strokes, 2, profile, {50, 0}).Summary.Seconds, (80 + 35) / 500.0);
}

TEST(HpglWriter, StrokesThatRoundToOneStepAndFarPointsWriteNothingHarmful) {
  const std::vector<std::vector<TCutPoint>> strokes{{{1, 1}, {1.001, 1.001}}, {{0, 0}, {1e300, -1e300}}};
  const std::vector<std::string> lines = Lines(WriteHpgl(strokes, 2, TCutterProfile{}, {}).Text);
  // Both points of the first stroke round to 40,40, so the stroke disappears along with its pen-up
  // move. The coordinates of 1e300 are held at 1000000000 steps in either direction.
  EXPECT_EQ(lines, (std::vector<std::string>{"IN;", "SP1;", "PU0,0;", "PD1000000000,-1000000000;", "PU;", "SP0;"}));
}

TEST(CutterFrame, TheProfilesCornerSitsOnTheOriginAndTheJobIsTurnedOrMirroredAsSet) {
  // A job box from (10, 20) to (40, 30): 30 wide, 10 high; the point is 5 right of its
  // left edge and 2 above its bottom.
  const TCutPoint point{15, 22};
  struct TCase {
    TOriginCorner Origin;
    std::int32_t Rotation;
    bool Mirror;
    TCutPoint Expected;
  };
  // A right or top origin measures from that edge, as in 30 - 5 and 10 - 2. A quarter turn takes
  // (5, 2) to (10 - 2, 5), and the turned job is 10 wide. Mirroring comes after the turn: 10 - 8
  // gives 2, hence (2, 5). Mirroring first would have given (8, 25).
  const std::vector<TCase> cases{
      {TOriginCorner::BottomLeft, 0, false, {5, 2}},
      {TOriginCorner::BottomRight, 0, false, {30 - 5, 2}},
      {TOriginCorner::TopLeft, 0, false, {5, 10 - 2}},
      {TOriginCorner::TopRight, 0, false, {30 - 5, 10 - 2}},
      {TOriginCorner::BottomLeft, 90, false, {10 - 2, 5}},
      {TOriginCorner::BottomLeft, 0, true, {30 - 5, 2}},
      {TOriginCorner::BottomLeft, 90, true, {2, 5}},
  };
  for (const TCase& c : cases) {
    TCutterProfile profile;
    profile.Origin = c.Origin;
    profile.Rotation = c.Rotation;
    profile.Mirror = c.Mirror;
    const TCutPoint moved = CutJob::TCutterFrame(profile, 10, 20, 40, 30).ToCutter(point);
    EXPECT_NEAR(moved.X, c.Expected.X, 1e-12) << static_cast<int>(c.Origin) << " " << c.Rotation << " " << c.Mirror;
    EXPECT_NEAR(moved.Y, c.Expected.Y, 1e-12) << static_cast<int>(c.Origin) << " " << c.Rotation << " " << c.Mirror;
  }
}

TEST(CutterProfile, ProfilesFileAddsUsableSectionsAfterTheBuiltInOnes) {
  TempSettingsRoot root;
  // The sections pair usable ones with ones to be skipped. An empty section is usable and takes
  // the defaults, while a zero resolution, a rotation of 45 or an unknown corner number drops the
  // whole section.
  root.Write("ini/AI/Cut/Profiles.ini", "[Wide roll]\nStepsPerInch=1000\nOrigin=1\nRotation=90\nMirror=1\nSpeed=35\n"
                         "[Defaults]\n"
                         "[No resolution]\nStepsPerMm=0\n"
                         "[Turned oddly]\nRotation=45\n"
                         "[Bad corner]\nOrigin=7\n");
  // The tool asks for the file by this Windows path, and the temporary root answers with the file
  // written above.
  const std::string name = "c:\\Vexa\\ini\\AI\\Cut\\Profiles.ini";
  const std::vector<TCutterProfile> profiles = CutterProfile::AllProfiles(name);
  const std::size_t builtIn = CutterProfile::BuiltInProfiles().size();
  // Two of the five sections survive, and they keep their file order behind the built-in profiles.
  ASSERT_EQ(profiles.size(), builtIn + 2);
  const TCutterProfile& wide = profiles[builtIn];
  EXPECT_EQ(wide.Name, "Wide roll");
  EXPECT_DOUBLE_EQ(wide.StepsPerMm, 1000 / 25.4);
  EXPECT_EQ(wide.Origin, TOriginCorner::BottomRight);
  EXPECT_EQ(wide.Rotation, 90);
  EXPECT_TRUE(wide.Mirror);
  EXPECT_DOUBLE_EQ(wide.Speed, 35);
  const TCutterProfile& defaults = profiles[builtIn + 1];
  EXPECT_EQ(defaults.Name, "Defaults");
  EXPECT_DOUBLE_EQ(defaults.StepsPerMm, 40);
  // A missing file is no error and leaves just the built-in profiles.
  EXPECT_EQ(CutterProfile::AllProfiles("c:\\Vexa\\ini\\AI\\Cut\\None.ini").size(), builtIn);
}

TEST(CutJob, PlansTheJobInTheCuttersFrameWithTheBorderRoundItAndCutLast) {
  CutPath::TCutPath square;
  square.Closed = true;
  square.Points = {{100, 100}, {110, 100}, {110, 110}, {100, 110}, {100, 100}};
  CutJob::TCutOptions options;
  options.WeedBorder = true;
  options.WeedMargin = 5;
  const CutJob::TCutJob job = CutJob::PlanCut({square}, options, TCutterProfile{});
  ASSERT_EQ(job.Paths.size(), 2u);
  // The margin of 5 makes the 10 mm square a 20 mm border. The frame is laid around the border, so
  // its lower left corner, drawn at (95, 95), lands on the origin.
  EXPECT_EQ(job.Paths.back().Points,
            (std::vector<TCutPoint>{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}));
  EXPECT_EQ(job.Strokes.size(), 2u);

  // The options carry over from step to step, so the border stays on here, and the overcut set
  // below still applies to the blade offset check.
  options.Flexcut = true;
  options.FlexCutLength = 4;
  options.FlexBridgeLength = 1;
  options.Overcut = 1;
  const CutJob::TCutJob perforated = CutJob::PlanCut({square}, options, TCutterProfile{});
  // 41 mm of the square (with its overcut) in 9 pieces, 81 mm of the border in 17.
  EXPECT_EQ(perforated.Strokes.size(), 9u + 17u);
  // An empty job gets no strokes, even with the border switched on.
  EXPECT_TRUE(CutJob::PlanCut({}, options, TCutterProfile{}).Strokes.empty());

  // The knife's axis swings round the border's corners outside the job, but never below
  // the cutter's origin.
  options.Flexcut = false;
  options.BladeOffset = 0.5;
  double lowest = 1e300;
  for (const auto& stroke : CutJob::PlanCut({square}, options, TCutterProfile{}).Strokes) {
    for (const TCutPoint& p : stroke) lowest = std::min({lowest, p.X, p.Y});
  }
  // The lowest coordinate has to lie on the origin from both sides: not below it, and not
  // needlessly shifted away from it.
  EXPECT_GE(lowest, -1e-9);
  EXPECT_LT(lowest, 0.01);
}

}  // namespace
}  // namespace vexa::testing
