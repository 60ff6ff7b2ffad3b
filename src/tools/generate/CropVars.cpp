/*
 * Holds the path of the settings file for the crop-marks tool.
 */
#include "tools/generate/CropVars.h"

namespace vexa::CropVars {

std::string INIFileName = "c:\\Vexa\\ini\\AI\\CropMark\\Config.ini";

}  // namespace vexa::CropVars
