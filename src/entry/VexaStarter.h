// The library's only export: the host module calls it with a command number each time
// the user picks one of the plug-in's menu commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#if defined(_WIN32)
// Exported by name (undecorated) through the module definition of the Windows build.
#define VEXA_EXPORT __declspec(dllexport)
#define VEXA_STDCALL __stdcall
#else
#define VEXA_EXPORT __attribute__((visibility("default")))
#define VEXA_STDCALL
#endif

// Runs the tool of command MNo (see CommandTable.h) on the caller's thread and returns
// when its entry procedure returns; numbers outside the table return at once.
// ProfileIndex is accepted and ignored. No error leaves this function, since a C++
// exception must not cross into the host module: an error that a tool lets escape ends
// the command and is kept for TakeEscapedError.
extern "C" VEXA_EXPORT void VEXA_STDCALL Vexa_Starter(std::int32_t MNo, std::int32_t ProfileIndex);

namespace vexa::VexaStarter {

// Runs command MNo like Vexa_Starter, but lets a tool's error reach the caller.
void RunCommand(std::int32_t MNo);

// The message of the last error that a command let escape from Vexa_Starter, once.
std::optional<std::string> TakeEscapedError();

}  // namespace vexa::VexaStarter
