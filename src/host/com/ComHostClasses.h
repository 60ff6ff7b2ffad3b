// The plug-in libraries' way to the drawing host: the class registry's factories for this
// build's class identifiers create the host's objects through COM.
#pragma once

namespace vexa::com {

// Registers the application and RGB colour classes of this build. Creating one calls
// CoCreateInstance on the caller's thread, whose COM apartment the host has set up; the
// library never initialises COM itself. A failure raises EHostError.
void RegisterComHostClasses();

}  // namespace vexa::com
