// The cut file: HPGL as vinyl cutters take it. "IN;" and "SP1;" first, the speed ("VS")
// and force ("FS") only when set, then every stroke as one pen-up move to its start and
// pen-down moves along it in whole plotter steps, "PU;" and "SP0;" last. One command a
// line, none longer than kLongestLine characters (long strokes go on in further "PD"
// commands), since small cutters have small input buffers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/cut/CutPath.h"
#include "tools/cut/CutterProfile.h"

namespace vexa::HpglWriter {

inline constexpr std::size_t kLongestLine = 1000;

struct THpglSettings {
  std::int32_t Speed = 0;  // cm/s sent as "VS"; 0: not sent, the cutter's own
  std::int32_t Force = 0;  // grams sent as "FS"; 0: not sent
};

// What the file makes the cutter do, measured on the steps written.
struct TCutSummary {
  double CutLength = 0;      // mm, pen down
  double Travel = 0;         // mm, pen up, from the origin through every stroke
  std::int32_t Paths = 0;    // drawn paths cut (the weed border counts as one)
  std::int32_t Strokes = 0;  // pen-down runs (more than paths with flexcut)
  double Seconds = 0;        // at the speed sent, else at the profile's
};

struct THpglFile {
  std::string Text;
  TCutSummary Summary;
};

// The file for the strokes (millimetres in the cutter's frame). Coordinates beyond
// what a cutter can address are held at kFarthestStep.
THpglFile WriteHpgl(const std::vector<std::vector<CutPath::TCutPoint>>& strokes, std::int32_t pathCount,
                    const CutterProfile::TCutterProfile& profile, const THpglSettings& settings);
inline constexpr std::int64_t kFarthestStep = 1'000'000'000;

}  // namespace vexa::HpglWriter
