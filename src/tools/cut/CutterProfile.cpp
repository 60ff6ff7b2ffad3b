/*
 * Supplies the cutter set-ups as a fixed table followed by what an ini file adds. Each file
 * section starts as a copy of the first built-in profile, has its keys read over that, and is then
 * checked before it joins the list.
 */
#include "tools/cut/CutterProfile.h"

#include "platform/ini/IniFile.h"

#include <cmath>

namespace vexa::CutterProfile {

namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

const std::vector<TCutterProfile>& BuiltInProfiles() {
  static const std::vector<TCutterProfile> profiles{
      {"HPGL, origin bottom left", 40, TOriginCorner::BottomLeft, 0, false, 20},
      {"HPGL, roll feed turned 90", 40, TOriginCorner::BottomLeft, 90, false, 20},
      {"HPGL, origin bottom right", 40, TOriginCorner::BottomRight, 0, false, 20},
      {"HPGL, mirrored (back side)", 40, TOriginCorner::BottomLeft, 0, true, 20},
      {"Fine, 100 per mm", 100, TOriginCorner::BottomLeft, 0, false, 20},
  };
  return profiles;
}

std::vector<TCutterProfile> ProfilesFromFile(const std::string& fileName) {
  const ini::TIniFile file(fileName);
  const TCutterProfile& base = BuiltInProfiles().front();
  std::vector<TCutterProfile> profiles;
  for (const std::string& section : file.ReadSections()) {
    TCutterProfile profile = base;
    profile.Name = section;
    // The per-inch value only serves as the default for StepsPerMm, so StepsPerMm wins when both
    // keys are present. StepsPerInch=1016 gives 1016 / 25.4 = 40 per mm.
    const double perInch = file.ReadFloat(section, "StepsPerInch", base.StepsPerMm * kMmPerInch);
    profile.StepsPerMm = file.ReadFloat(section, "StepsPerMm", perInch / kMmPerInch);
    const std::int32_t origin = file.ReadInteger(section, "Origin", 0);
    profile.Rotation = file.ReadInteger(section, "Rotation", 0);
    profile.Mirror = file.ReadBool(section, "Mirror", false);
    profile.Speed = file.ReadFloat(section, "Speed", base.Speed);
    // Origin is checked while still a plain integer, so the cast below only ever yields one of the
    // four corners.
    const bool usable = std::isfinite(profile.StepsPerMm) && profile.StepsPerMm > 0 && origin >= 0 && origin <= 3 &&
                        (profile.Rotation == 0 || profile.Rotation == 90);
    if (!usable) continue;
    profile.Origin = static_cast<TOriginCorner>(origin);
    // Written as a negation so that NaN is replaced too; a bad speed does not cost the section its
    // place.
    if (!(profile.Speed > 0)) profile.Speed = base.Speed;
    profiles.push_back(std::move(profile));
  }
  return profiles;
}

std::vector<TCutterProfile> AllProfiles(const std::string& fileName) {
  // Works on a copy, leaving the shared table unchanged. Equal names are not merged.
  std::vector<TCutterProfile> profiles = BuiltInProfiles();
  for (TCutterProfile& profile : ProfilesFromFile(fileName)) profiles.push_back(std::move(profile));
  return profiles;
}

}  // namespace vexa::CutterProfile
