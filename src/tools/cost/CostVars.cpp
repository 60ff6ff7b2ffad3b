/*
 * Holds the paths of the three ini files and forms column keys: ColumnKey(3) gives "ecOutput3".
 */
#include "tools/cost/CostVars.h"

namespace vexa::CostVars {

std::string INIFileMain = "c:\\Vexa\\ini\\AI\\Cost\\Config.ini";
std::string INIFileSheet = "c:\\Vexa\\ini\\AI\\Cost\\Sheet.ini";
std::string INIFileService = "c:\\Vexa\\ini\\AI\\Cost\\Cut.ini";

std::string ColumnKey(int column) { return "ecOutput" + std::to_string(column); }

}  // namespace vexa::CostVars
