// The command table: which tool entry procedure each command number runs.
#pragma once

#include <cstdint>

namespace vexa::CommandTable {

using TEntryProcedure = void (*)();

// The entry procedure of command MNo, compared as an unsigned 32-bit number (so
// negative numbers are never in the table), or nullptr when the number runs nothing:
// numbers outside the table and numbers whose tool is not part of this build.
TEntryProcedure EntryProcedureFor(std::uint32_t MNo);

// Whether MNo is one of the table's command numbers (2, 3, 4, 25, 26, 27, 38, 39, 41,
// 47 and 50 to 53), whether or not its tool is built.
bool IsCommand(std::uint32_t MNo);

}  // namespace vexa::CommandTable
