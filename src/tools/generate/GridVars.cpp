/*
 * Defines the path that locates the grid tool's stored settings.
 */
#include "tools/generate/GridVars.h"

namespace vexa::GridVars {

std::string INIFileName = "c:\\Vexa\\ini\\AI\\Grid\\Config.ini";

}  // namespace vexa::GridVars
