/*
 * Defines the path that locates the weeding-lines tool's stored settings.
 */
#include "tools/generate/LapshaVars.h"

namespace vexa::LapshaVars {

std::string INIFileName = "c:\\Vexa\\ini\\AI\\Lapsha\\Config.ini";

}  // namespace vexa::LapshaVars
