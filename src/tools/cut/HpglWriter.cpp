/*
 * Turns strokes in millimetres into HPGL text and measures the result as it goes. Each stroke is
 * first rounded to whole plotter steps, and both the commands and the lengths come from those
 * steps, so text and summary agree. The knife's position is carried from one written stroke to the
 * next to add up the pen-up travel.
 */
#include "tools/cut/HpglWriter.h"

#include <algorithm>
#include <cmath>

namespace vexa::HpglWriter {

namespace {

struct TStep {
  std::int64_t X = 0;
  std::int64_t Y = 0;
  friend bool operator==(const TStep&, const TStep&) = default;
};

std::int64_t ToStep(double mm, double stepsPerMm) {
  const double steps = mm * stepsPerMm;
  if (!std::isfinite(steps)) return 0;
  // Clamping comes before rounding so that the value fits the integer. At 40 steps per mm, 12.34
  // mm is 493.6 and becomes 494.
  return static_cast<std::int64_t>(std::llround(std::clamp(steps, -double(kFarthestStep), double(kFarthestStep))));
}

double StepDistance(TStep a, TStep b, double stepsPerMm) {
  return std::hypot(double(b.X - a.X), double(b.Y - a.Y)) / stepsPerMm;
}

std::string Pair(TStep step) { return std::to_string(step.X) + "," + std::to_string(step.Y); }

// Writes "PD" commands through `steps`, breaking them before a line grows too long.
void WritePenDown(const std::vector<TStep>& steps, std::string& text) {
  std::string line = "PD";
  for (const TStep& step : steps) {
    const std::string pair = Pair(step);
    const bool first = line.size() == 2;
    // The two added ones count the comma before the pair and the closing semicolon. A line with no
    // pair yet is never broken, so no empty "PD" is written.
    if (!first && line.size() + 1 + pair.size() + 1 > kLongestLine) {
      text += line + ";\n";
      line = "PD";
    }
    if (line.size() > 2) line += ",";
    line += pair;
  }
  if (line.size() > 2) text += line + ";\n";
}

}  // namespace

THpglFile WriteHpgl(const std::vector<std::vector<CutPath::TCutPoint>>& strokes, std::int32_t pathCount,
                    const CutterProfile::TCutterProfile& profile, const THpglSettings& settings) {
  THpglFile file;
  std::string& text = file.Text;
  TCutSummary& summary = file.Summary;
  text = "IN;\nSP1;\n";
  if (settings.Speed > 0) text += "VS" + std::to_string(settings.Speed) + ";\n";
  if (settings.Force > 0) text += "FS" + std::to_string(settings.Force) + ";\n";

  const double perMm = profile.StepsPerMm;
  TStep at{0, 0};
  for (const std::vector<CutPath::TCutPoint>& stroke : strokes) {
    std::vector<TStep> steps;
    for (const CutPath::TCutPoint& p : stroke) {
      const TStep step{ToStep(p.X, perMm), ToStep(p.Y, perMm)};
      if (steps.empty() || !(steps.back() == step)) steps.push_back(step);
    }
    // A stroke that shrinks to a single step is dropped whole: no command, no travel, and the
    // knife position stays.
    if (steps.size() < 2) continue;
    text += "PU" + Pair(steps.front()) + ";\n";
    summary.Travel += StepDistance(at, steps.front(), perMm);
    for (std::size_t i = 1; i < steps.size(); ++i) summary.CutLength += StepDistance(steps[i - 1], steps[i], perMm);
    // The pen-up move already reached the first step, so the pen-down run starts at the second.
    steps.erase(steps.begin());
    WritePenDown(steps, text);
    at = steps.back();
    ++summary.Strokes;
  }
  text += "PU;\nSP0;\n";
  summary.Paths = pathCount;
  const double speedCmPerSecond = settings.Speed > 0 ? settings.Speed : profile.Speed;
  // Times ten turns cm/s into mm/s, and pen-up travel is timed at the cutting speed: 3000 mm in
  // all at 20 cm/s takes 15 s.
  if (speedCmPerSecond > 0) summary.Seconds = (summary.CutLength + summary.Travel) / (speedCmPerSecond * 10);
  return file;
}

}  // namespace vexa::HpglWriter
