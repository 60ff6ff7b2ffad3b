// The command table: which tool entry procedure each command number runs, and the name
// the command line gives it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vexa::CommandTable {

using TEntryProcedure = void (*)();

// One row of the table.
struct TCommandRow {
  std::uint32_t MNo;
  // The `vexa` command line's name for the command; empty for a number that repeats the
  // row above it (51 to 53 open what 50 opens).
  std::string_view CommandLineName;
  std::string_view Tool;
  TEntryProcedure Procedure;  // nullptr while the tool is not part of the build
  // What the command does, in one line of the command line's help; empty where the
  // command-line name is.
  std::string_view Description = {};
};

// Every row, in command-number order.
std::span<const TCommandRow> Commands();

// The entry procedure of command MNo, compared as an unsigned 32-bit number (so
// negative numbers are never in the table), or nullptr when the number runs nothing:
// numbers outside the table and numbers whose tool is not part of this build.
TEntryProcedure EntryProcedureFor(std::uint32_t MNo);

// Whether MNo is one of the table's command numbers (2, 3, 4, 25, 26, 27, 38, 39, 41,
// 47 and 50 to 53), whether or not its tool is built.
bool IsCommand(std::uint32_t MNo);

}  // namespace vexa::CommandTable
