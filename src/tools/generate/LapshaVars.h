// The weeding-lines tool's settings file.
#pragma once

#include <string>

namespace vexa::LapshaVars {

// Section "Main": the four numeric fields, the two mode buttons, the method and the unit.
extern std::string INIFileName;  // "c:\Vexa\ini\AI\Lapsha\Config.ini"

}  // namespace vexa::LapshaVars
