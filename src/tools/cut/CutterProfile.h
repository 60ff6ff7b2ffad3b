// How a cutter reads coordinates: its steps per millimetre, the corner of the job that
// sits on its origin, whether the job is turned by 90 degrees or mirrored, and the speed
// it cuts at (for the time estimate). A few common set-ups are built in; more come from
// a profiles file, one section per profile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::CutterProfile {

enum class TOriginCorner : std::int32_t { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };

struct TCutterProfile {
  std::string Name;
  double StepsPerMm = 40;  // HPGL's plotter unit is 0.025 mm: 40 per mm, 1016 per inch
  TOriginCorner Origin = TOriginCorner::BottomLeft;
  std::int32_t Rotation = 0;  // 0 or 90 (counter-clockwise)
  bool Mirror = false;        // mirrored along the cutter's x axis (for cutting from behind)
  double Speed = 20;          // cm/s, the cutter's own speed when none is sent
};

// The profiles every installation has; the first is the default.
const std::vector<TCutterProfile>& BuiltInProfiles();

// The profiles of the file: one section per profile, its name the section's, with the
// keys StepsPerMm (or StepsPerInch), Origin (0 bottom-left, 1 bottom-right, 2 top-left,
// 3 top-right), Rotation (0 or 90), Mirror (0 or 1) and Speed (cm/s). A missing key
// takes the first built-in profile's value; a section whose resolution is not above
// zero, or whose rotation or origin is none of the above, is left out. A missing file
// gives none.
std::vector<TCutterProfile> ProfilesFromFile(const std::string& fileName);

// The built-in profiles followed by the file's.
std::vector<TCutterProfile> AllProfiles(const std::string& fileName);

}  // namespace vexa::CutterProfile
