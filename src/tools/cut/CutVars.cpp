/*
 * Sets the starting values of two settings paths, changeable at run time.
 */
#include "tools/cut/CutVars.h"

namespace vexa::CutVars {

std::string INIFileName = "c:\\Vexa\\ini\\AI\\Cut\\Config.ini";
std::string ProfilesFileName = "c:\\Vexa\\ini\\AI\\Cut\\Profiles.ini";

}  // namespace vexa::CutVars
