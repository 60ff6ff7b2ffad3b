// The grid tool's settings file.
#pragma once

#include <string>

namespace vexa::GridVars {

// Section "Main": the cell size, the counts and the unit.
extern std::string INIFileName;  // "c:\Vexa\ini\AI\Grid\Config.ini"

}  // namespace vexa::GridVars
