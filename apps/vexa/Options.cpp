/*
 * Turns argv into a TOptions, or into an exit status with the reason written, and builds the help
 * text from the command table. ParseCommandLine lets CLI11 collect the raw values, then looks up
 * the command, checks which options go together and rebuilds the actions in the order they were
 * typed. The helpers report wrong usage through UsageError, and ParseCommandLine turns the
 * resulting ERunError into a message and a status. CommandNumber and CommandName translate between
 * names and numbers by walking the same table, where a row without a name belongs to the named row
 * above it.
 */
#include "Options.h"

#include "CommandLineOnly.h"
#include "RunError.h"
#include "entry/CommandTable.h"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vexa::cli {

namespace {

// What follows the list of commands in the help.
constexpr const char* kActionsAndExitStatus = R"(Actions, taken in the order given:
  --select IDS         comma-separated element ids in selection order, or "all" (every
                       top-level item of every layer); given before every other action it
                       sets the selection before the command runs (default: all)
  --set NAME=VALUE     set a control as the user would, to VALUE in the control's stored
                       form, as the settings file holds it: a numeric field's number in
                       internal units (millimetres for lengths, whatever unit it shows),
                       an item index for a combo box or list, 0 or 1 for a check box or
                       radio button, a page index for a page control, a text for an edit
  --type NAME=TEXT     select the field's text and type TEXT character by character, as
                       the field shows it
  --click NAME         click a button, speed button, tool button or menu item
  --dblclick NAME=ROW  double-click row ROW (from 0) of a list
  --key esc            press Escape

To find the names that --set and --click take, run vexa --controls COMMAND DOCUMENT: it
lists every control of the command's windows with its current value in the form --set
takes, its items and its hint.

A modal window takes the actions that name its controls; when none is left it is confirmed
with its OK button. The remaining actions go to the open windows, newest first. At the end
every open window is printed and closed.

The document is written to -o FILE (- for standard output), or with --in-place over
DOCUMENT. A document read from standard input (DOCUMENT -) is written to standard output
when the command changed it. A command that changes a DOCUMENT file without -o or
--in-place writes nothing and ends with exit status 2. While the document goes to standard
output, the printed windows go to standard error.

Exit status: 0 the command ran, 1 the document could not be read or written, a file the run
meant to write (settings, price list, CSV) was not written or the command failed, 2 wrong
usage, or a changed document with nowhere to go.)";

// The width of the commands' name column in the help.
constexpr std::size_t kCommandColumn = 18;

// "  NAME" padded to the column (at least one space), then the text.
std::string HelpLine(std::string_view name, std::string_view text) {
  std::string line = "  " + std::string(name);
  // The sizes are unsigned, so they are compared before subtracting; a long name would otherwise
  // wrap round to a huge count. "  length (2)" has 12 characters and gets 6 spaces, while a line
  // of 18 or more gets one.
  line.append(kCommandColumn > line.size() ? kCommandColumn - line.size() : 1, ' ');
  return line + std::string(text);
}

// One line per command, "  length (2)      the cut length of ...", with the numbers
// that repeat its row after its text ("; also 51, 52, 53").
std::string CommandsParagraph() {
  struct TEntry {
    std::string Name;
    std::string Description;
    std::vector<std::string> Repeats;
  };
  std::vector<TEntry> entries;
  for (const CommandTable::TCommandRow& row : CommandTable::Commands()) {
    const std::string number = std::to_string(row.MNo);
    if (!row.CommandLineName.empty()) {
      entries.push_back({std::string(row.CommandLineName) + " (" + number + ")", std::string(row.Description), {}});
    } else if (!entries.empty()) {
      // A nameless row is credited to the last named one: a named row 50 followed by nameless 51
      // and 52 ends in "; also 51, 52". Nameless rows before the first named one are left out of
      // the help.
      entries.back().Repeats.push_back(number);
    }
  }
  std::string text = "Commands:";
  for (const TEntry& entry : entries) {
    std::string line = HelpLine(entry.Name, entry.Description);
    for (std::size_t i = 0; i < entry.Repeats.size(); ++i) line += (i == 0 ? "; also " : ", ") + entry.Repeats[i];
    text += "\n" + line;
  }
  text += "\n\nCommand-line only (not in the plug-in's menu):";
  for (const TCommandLineOnlyTool& tool : CommandLineOnlyTools()) {
    text += "\n" + HelpLine(tool.Name, tool.Description);
  }
  return text;
}

// Whether two names reach one file: the same file on disk, or, while either is missing,
// the same path once "." and ".." are folded away.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // This sees through links, so two different names for one file are caught. The error_code
  // overload keeps a file that does not exist yet from throwing; the result is then false and the
  // paths are compared instead.
  if (std::filesystem::equivalent(a, b, error)) return true;
  return std::filesystem::absolute(a, error).lexically_normal() ==
         std::filesystem::absolute(b, error).lexically_normal();
}

// A command-line-only tool writes its own file, named by -o, and never the document.
void TakeTheToolsFile(TOptions& options) {
  if (options.InPlace) UsageError(options.CommandLineOnly + " writes no document; leave out --in-place");
  // A --controls run writes nothing, so it needs no -o; CheckWhereTheDocumentGoes has already
  // refused one given with it.
  if (options.Controls) return;
  if (!options.Output) UsageError(options.CommandLineOnly + ": give -o FILE for the file it writes");
  if (options.WritesStandardOutput()) UsageError(options.CommandLineOnly + ": -o needs a file, not standard output");
  if (!options.ReadsStandardInput() && SameFile(*options.Output, options.Document)) {
    UsageError(options.CommandLineOnly + ": -o names the drawing " + options.Document +
               "; give the file it writes another name");
  }
  // -o goes in front of the --save-as names because the answers are used in order: -o a.csv
  // --save-as b.csv gives a.csv, then b.csv. SaveAs must therefore be filled before this function
  // is called.
  options.SaveAs.insert(options.SaveAs.begin(), *options.Output);
  // Output must be empty from here on, or WriteDocument would write the drawing over the tool's
  // file once the tool is done.
  options.Output.reset();
}

std::string ActionOptionName(TActionKind kind) {
  switch (kind) {
    case TActionKind::Select: return "--select";
    case TActionKind::Set: return "--set";
    case TActionKind::Type: return "--type";
    case TActionKind::Click: return "--click";
    case TActionKind::DblClick: return "--dblclick";
    case TActionKind::Key: return "--key";
  }
  // Reached only for a value outside the enumeration. As the switch has no default label,
  // compilers can warn when a new kind lacks its case.
  return "--?";
}

// NAME=VALUE of --set, --type and --dblclick; the value may itself contain "=".
TAction NamedValueAction(TActionKind kind, const std::string& text) {
  // The first "=" divides the text: "Width=a=b" gives the name "Width" and the value "a=b".
  // "Width=" is accepted with an empty value, but "=5" is refused because it names no control.
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) {
    UsageError(ActionOptionName(kind) + " " + text + ": expected NAME=VALUE");
  }
  return {kind, text.substr(0, equals), text.substr(equals + 1)};
}

TAction MakeAction(TActionKind kind, const std::string& text) {
  switch (kind) {
    case TActionKind::Set:
    case TActionKind::Type:
    case TActionKind::DblClick:
      return NamedValueAction(kind, text);
    case TActionKind::Click:
      if (text.empty()) UsageError("--click: expected the name of a control");
      return {kind, text, {}};
    case TActionKind::Key:
      if (text != "esc") UsageError("--key " + text + ": the only key is esc");
      return {kind, text, {}};
    case TActionKind::Select:
      // The id list passes unchecked, since ids can only be looked up once the document is open;
      // SelectItems gets it during the run.
      break;
  }
  return {kind, text, {}};
}

char DecimalSeparatorOf(const std::string& text) {
  // Comparing the whole text also rules out an empty one, so text[0] below exists.
  if (text != "," && text != ".") UsageError("--decimal " + text + ": expected , or .");
  return text[0];
}

// Has to run before TakeTheToolsFile, which moves -o out of Output and would hide it from these
// checks.
void CheckWhereTheDocumentGoes(const TOptions& options) {
  if (options.InPlace && options.Output) UsageError("--in-place and -o: give one of them");
  if (options.InPlace && options.ReadsStandardInput()) {
    UsageError("--in-place: the document comes from standard input; give -o FILE to write it");
  }
  if (options.Controls && (options.Output || options.InPlace)) {
    UsageError("--controls writes no document; leave out -o and --in-place");
  }
}

}  // namespace

std::string TAction::Describe() const {
  std::string text = ActionOptionName(Kind) + " " + Name;
  // These are the kinds that NamedValueAction splits, so joining them with "=" gives back the text
  // as typed.
  if (Kind == TActionKind::Set || Kind == TActionKind::Type || Kind == TActionKind::DblClick) {
    text += "=" + Value;
  }
  return text;
}

std::optional<std::int32_t> CommandNumber(std::string_view text) {
  // Names are tried before numbers, so a name made of digits would win over the number it spells.
  for (const CommandTable::TCommandRow& row : CommandTable::Commands()) {
    if (!row.CommandLineName.empty() && row.CommandLineName == text) return static_cast<std::int32_t>(row.MNo);
  }
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: "12x" stops at the x and is refused, as are "+4", an empty
  // text and a number too large for 32 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // The sign is tested first because the cast would turn a negative number into a large unsigned
  // one.
  if (number < 0 || !CommandTable::IsCommand(static_cast<std::uint32_t>(number))) return std::nullopt;
  return number;
}

std::string CommandNameOf(const TOptions& options) {
  return options.CommandLineOnly.empty() ? CommandName(options.Command) : options.CommandLineOnly;
}

std::string CommandName(std::int32_t number) {
  std::string_view name;
  for (const CommandTable::TCommandRow& row : CommandTable::Commands()) {
    // The last name seen is carried along, so a nameless row answers with the name of the row it
    // repeats.
    if (!row.CommandLineName.empty()) name = row.CommandLineName;
    // Both sides are compared as signed 64-bit values, so that a negative number cannot match a
    // large unsigned one.
    if (static_cast<std::int64_t>(row.MNo) == number) return std::string(name);
  }
  return {};
}

TParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Runs one Vexa command on an SVG document, acting as the user on its windows.", "vexa"};
  app.footer(CommandsParagraph() + "\n\n" + kActionsAndExitStatus);
  app.set_version_flag("--version", std::string("vexa ") + VEXA_VERSION);

  std::string command;
  std::string document;
  app.add_option("COMMAND", command, "command name or number")->required();
  app.add_option("DOCUMENT", document, "the SVG document, or - for standard input")->required();
  CLI::Option* output =
      app.add_option("-o", "write the document, changed or not, to FILE (- for standard output)")->type_name("FILE");
  bool inPlace = false;
  bool show = false;
  bool controls = false;
  bool json = false;
  app.add_flag("--in-place", inPlace, "save a changed document over DOCUMENT");
  app.add_flag("--show", show, "print every window as it opens too, before any action");
  app.add_flag("--controls", controls, "list every control of each window as it opens; act on nothing, write nothing");
  app.add_flag("--json", json, "print one JSON object instead of the text results");
  CLI::Option* root = app.add_option("--root", "settings folder (default ~/.vexa)")->type_name("DIR");
  CLI::Option* decimal = app.add_option("--decimal", "decimal separator: , or . (default: the locale's)");
  // With take_all, repeated options add up instead of being an error, and expected(1) makes each
  // occurrence take exactly one value.
  CLI::Option* saveAs = app.add_option("--save-as", "the name typed into the next file-save dialog")
                            ->type_name("FILE")->take_all()->expected(1);

  // Lets the loop over parse_order tell actions from other options. The keys are pointers to
  // options owned by app, so they hold only as long as app does.
  std::map<const CLI::Option*, TActionKind> actionKinds;
  const std::array<std::pair<const char*, TActionKind>, 6> actionOptions{{
      {"--select", TActionKind::Select},
      {"--set", TActionKind::Set},
      {"--type", TActionKind::Type},
      {"--click", TActionKind::Click},
      {"--dblclick", TActionKind::DblClick},
      {"--key", TActionKind::Key},
  }};
  for (const auto& [name, kind] : actionOptions) {
    CLI::Option* option = app.add_option(name, "see Actions below")->take_all()->expected(1);
    actionKinds[option] = kind;
  }

  TParsedCommandLine parsed;
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    parsed.ExitStatus = app.exit(e, out, err);
    return parsed;
  } catch (const CLI::ParseError& e) {
    err << "vexa: " << e.what() << "\nRun with --help for more information.\n";
    // CLI11 has exit codes of its own for parse errors; the program promises 2 for wrong usage, so
    // they are not passed on.
    parsed.ExitStatus = kExitUsage;
    return parsed;
  }

  try {
    TOptions options;
    const std::optional<std::int32_t> number = CommandNumber(command);
    const TCommandLineOnlyTool* onlyHere = CommandLineOnlyTool(command);
    if (!number && !onlyHere) UsageError("unknown command " + command + " (see --help)");
    if (number) options.Command = *number;
    if (onlyHere) options.CommandLineOnly = std::string(onlyHere->Name);
    options.Document = document;
    // An option tests true only if it was given, which leaves the optional empty otherwise.
    if (*output) options.Output = output->as<std::string>();
    if (*root) options.Root = root->as<std::string>();
    if (*decimal) options.DecimalSeparator = DecimalSeparatorOf(decimal->as<std::string>());
    options.SaveAs = saveAs->results();
    options.InPlace = inPlace;
    options.Show = show;
    options.Controls = controls;
    options.Json = json;
    CheckWhereTheDocumentGoes(options);
    if (onlyHere) TakeTheToolsFile(options);

    // parse_order lists an option once per value taken, in command-line order.
    std::map<const CLI::Option*, std::size_t> taken;
    for (const CLI::Option* option : app.parse_order()) {
      const auto kind = actionKinds.find(option);
      if (kind == actionKinds.end()) continue;
      // Counts the values already used of each option. For --set A=1 --click OK --set B=2 the
      // indexes are 0, 0 and 1, so the second --set reads B=2 and the three actions keep their
      // typed order.
      const std::size_t index = taken[option]++;
      options.Actions.push_back(MakeAction(kind->second, option->results().at(index)));
    }
    // Set last, so a usage error in any step above leaves Options empty and main returns
    // ExitStatus instead of running.
    parsed.Options = std::move(options);
  } catch (const ERunError& e) {
    err << "vexa: " << e.what() << "\n";
    parsed.ExitStatus = e.ExitStatus;
  }
  return parsed;
}

}  // namespace vexa::cli
