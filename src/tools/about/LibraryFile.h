// The file name of the library this code was loaded from.
#pragma once

#include <string>

namespace vexa::VexaConfig {

// The file name, without folders, of the shared library holding this code
// ("VexaAICS6_Starter.so"). Linked into a program instead (the static build), there is
// no library file: the name is then the one the library of this build's host version
// would have, "VexaAI" + "CS6" or "CS5" + "_Starter" + ".so" (".dll" on Windows).
std::string LibraryFileName();

}  // namespace vexa::VexaConfig
