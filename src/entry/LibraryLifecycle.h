// The library's load and unload steps. The plug-in library runs them when the host
// loads and unloads it; the command-line host and tests call them directly, so that
// every run starts clean.
#pragma once

namespace vexa::LibraryLifecycle {

// Runs the units' initialisation steps once, in unit order: the caption and message
// table is filled (built-in texts, then the language file), the host link and the tool
// flags are cleared. Calling it again without LibraryUnload in between does nothing.
void LibraryLoad();

// Runs the units' finalisation steps in reverse order: windows still open are closed
// and freed, the host object, the collected store and the caption table are released.
// Does nothing when the library is not loaded.
void LibraryUnload();

// Whether LibraryLoad has run and LibraryUnload has not.
bool LibraryLoaded();

}  // namespace vexa::LibraryLifecycle
