// The cut tool's settings file and its cutter profiles.
#pragma once

#include <string>

namespace vexa::CutVars {

// Section "Main": the window's fields, lists and check boxes.
extern std::string INIFileName;  // "c:\Vexa\ini\AI\Cut\Config.ini"
// One section per cutter profile (see CutterProfile.h); read only.
extern std::string ProfilesFileName;  // "c:\Vexa\ini\AI\Cut\Profiles.ini"

}  // namespace vexa::CutVars
