// The command line of `vexa`: what to run on which document, the run's settings, and the
// user's actions in the order they were given.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::cli {

enum class TActionKind { Select, Set, Type, Click, DblClick, Key };

// One user action. `Name` is the control (for Select: the id list, for Key: the key);
// `Value` is what follows "=" in NAME=VALUE.
struct TAction {
  TActionKind Kind;
  std::string Name;
  std::string Value;

  // The action as it was written ("--set Width=12"), for messages.
  std::string Describe() const;
};

// "-" as DOCUMENT or as -o FILE: standard input or output.
inline constexpr std::string_view kStandardStream = "-";

struct TOptions {
  std::int32_t Command = 0;
  // A tool that only the command line runs (CommandLineOnly.h); Command is then 0 and
  // -o names the tool's file, given to it as the first --save-as answer.
  std::string CommandLineOnly;
  std::string Document;                 // "-": standard input
  std::optional<std::string> Output;    // -o; "-": standard output
  bool InPlace = false;                 // --in-place
  bool Show = false;                    // --show
  bool Controls = false;                // --controls
  bool Json = false;                    // --json
  std::optional<std::string> Root;      // --root
  std::optional<char> DecimalSeparator;  // --decimal
  std::vector<std::string> SaveAs;      // --save-as, answers in order
  std::vector<TAction> Actions;         // in command-line order

  bool ReadsStandardInput() const { return Document == kStandardStream; }
  bool WritesStandardOutput() const { return Output == kStandardStream; }
};

// The command number of a COMMAND argument: one of the command table's numbers, or its
// command-line name there (length, area, cost, ...); nullopt for anything else.
std::optional<std::int32_t> CommandNumber(std::string_view text);
// The command-line name of a command number: its row's, or for a number that repeats
// the row above, that row's ("about" for 51); empty for a number outside the table.
std::string CommandName(std::int32_t number);

// The command's name as the command line gives it: the command-line-only tool's, or
// CommandName(Command).
std::string CommandNameOf(const TOptions& options);

// The outcome of reading the command line: options to run with, or the exit status of a
// run that ends here (help and version: 0, wrong usage: 2, with the reason written).
struct TParsedCommandLine {
  std::optional<TOptions> Options;
  int ExitStatus = 0;
};

// Reads argv. Help and version go to `out`, usage errors to `err` as
// "vexa: <reason>" followed by a hint to --help.
TParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace vexa::cli
