/*
 * Turns a command number into a tool call and stops errors at the C boundary. The text of a caught
 * error waits in one slot: a later error overwrites it, a later success leaves it.
 */
#include "entry/VexaStarter.h"

#include "entry/CommandTable.h"

#include <exception>
#include <utility>

namespace vexa::VexaStarter {

namespace {
std::optional<std::string> escapedError;
}

void RunCommand(std::int32_t MNo) {
  // The cast turns -1 into 4294967295, which matches no row.
  const auto procedure = CommandTable::EntryProcedureFor(static_cast<std::uint32_t>(MNo));
  if (procedure) procedure();
}

std::optional<std::string> TakeEscapedError() { return std::exchange(escapedError, std::nullopt); }

}  // namespace vexa::VexaStarter

extern "C" void VEXA_STDCALL Vexa_Starter(std::int32_t MNo, std::int32_t /*ProfileIndex*/) {
  try {
    vexa::VexaStarter::RunCommand(MNo);
  } catch (const std::exception& e) {
    vexa::VexaStarter::escapedError = e.what();
  } catch (...) {
    vexa::VexaStarter::escapedError = "unknown error";
  }
}
