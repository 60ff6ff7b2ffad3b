// The crop-marks tool's settings file.
#pragma once

#include <string>

namespace vexa::CropVars {

// Section "Main": the method, the four gaps, the two arm lengths and the unit.
extern std::string INIFileName;  // "c:\Vexa\ini\AI\CropMark\Config.ini"

}  // namespace vexa::CropVars
