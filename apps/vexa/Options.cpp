#include "Options.h"

#include "RunError.h"
#include "entry/CommandTable.h"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vexa::cli {

namespace {

// The width the help's own paragraphs are wrapped to.
constexpr std::size_t kHelpWidth = 90;

// What follows the list of commands in the help.
constexpr const char* kActionsAndExitStatus = R"(Actions, taken in the order given:
  --select IDS         comma-separated element ids in selection order, or "all" (every
                       top-level item of every layer); given before every other action it
                       sets the selection before the command runs (default: all)
  --set NAME=VALUE     set a control as the user would: a number in internal units for a
                       numeric field, an item index for a combo box, 0 or 1 for a check box or
                       radio button, a text for an edit
  --type NAME=TEXT     select the field's text and type TEXT character by character
  --click NAME         click a button, speed button, tool button or menu item
  --dblclick NAME=ROW  double-click row ROW (from 0) of a list
  --key esc            press Escape

A modal window takes the actions that name its controls; when none is left it is confirmed
with its OK button. The remaining actions go to the open windows, newest first. At the end
every open window is printed and closed; the document is saved to -o FILE, or over
DOCUMENT when the command changed it.

Exit status: 0 the command ran, 1 the document could not be read or written, a file the run
meant to write (settings, price list, CSV) was not written or the command failed, 2 wrong usage.)";

// Each command line name with its number, and the numbers that repeat its row:
// "length (2)", ..., "about (50; also 51, 52, 53)".
std::vector<std::string> CommandEntries() {
  std::vector<std::string> entries;
  bool repeated = false;
  for (const CommandTable::TCommandRow& row : CommandTable::Commands()) {
    const std::string number = std::to_string(row.MNo);
    if (!row.CommandLineName.empty()) {
      entries.push_back(std::string(row.CommandLineName) + " (" + number);
      repeated = false;
    } else if (!entries.empty()) {
      entries.back() += (repeated ? ", " : "; also ") + number;
      repeated = true;
    }
  }
  for (std::string& entry : entries) entry += ")";
  return entries;
}

// "Commands: length (2), area (3), ...", wrapped between entries.
std::string CommandsParagraph() {
  const std::vector<std::string> entries = CommandEntries();
  std::string text = "Commands:";
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string piece = entries[i] + (i + 1 < entries.size() ? "," : ".");
    if (text.size() - lineStart + 1 + piece.size() > kHelpWidth) {
      text += "\n";
      lineStart = text.size();
    } else {
      text += " ";
    }
    text += piece;
  }
  return text;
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
  return "--?";
}

// NAME=VALUE of --set, --type and --dblclick; the value may itself contain "=".
TAction NamedValueAction(TActionKind kind, const std::string& text) {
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
      break;
  }
  return {kind, text, {}};
}

char DecimalSeparatorOf(const std::string& text) {
  if (text != "," && text != ".") UsageError("--decimal " + text + ": expected , or .");
  return text[0];
}

}  // namespace

std::string TAction::Describe() const {
  std::string text = ActionOptionName(Kind) + " " + Name;
  if (Kind == TActionKind::Set || Kind == TActionKind::Type || Kind == TActionKind::DblClick) {
    text += "=" + Value;
  }
  return text;
}

std::optional<std::int32_t> CommandNumber(std::string_view text) {
  for (const CommandTable::TCommandRow& row : CommandTable::Commands()) {
    if (!row.CommandLineName.empty() && row.CommandLineName == text) return static_cast<std::int32_t>(row.MNo);
  }
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (number < 0 || !CommandTable::IsCommand(static_cast<std::uint32_t>(number))) return std::nullopt;
  return number;
}

TParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Runs one Vexa command on an SVG document, acting as the user on its windows.", "vexa"};
  app.footer(CommandsParagraph() + "\n\n" + kActionsAndExitStatus);
  app.set_version_flag("--version", std::string("vexa ") + VEXA_VERSION);

  std::string command;
  std::string document;
  app.add_option("COMMAND", command, "command name or number")->required();
  app.add_option("DOCUMENT", document, "the SVG document")->required();
  CLI::Option* output = app.add_option("-o", "write the document, changed or not, to FILE")->type_name("FILE");
  CLI::Option* root = app.add_option("--root", "settings folder (default ~/.vexa)")->type_name("DIR");
  CLI::Option* decimal = app.add_option("--decimal", "decimal separator: , or . (default: the locale's)");
  CLI::Option* saveAs = app.add_option("--save-as", "the name typed into the next file-save dialog")
                            ->type_name("FILE")->take_all()->expected(1);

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
    parsed.ExitStatus = kExitUsage;
    return parsed;
  }

  try {
    TOptions options;
    const std::optional<std::int32_t> number = CommandNumber(command);
    if (!number) UsageError("unknown command " + command + " (see --help)");
    options.Command = *number;
    options.Document = document;
    if (*output) options.Output = output->as<std::string>();
    if (*root) options.Root = root->as<std::string>();
    if (*decimal) options.DecimalSeparator = DecimalSeparatorOf(decimal->as<std::string>());
    options.SaveAs = saveAs->results();

    // parse_order lists an option once per value taken, in command-line order.
    std::map<const CLI::Option*, std::size_t> taken;
    for (const CLI::Option* option : app.parse_order()) {
      const auto kind = actionKinds.find(option);
      if (kind == actionKinds.end()) continue;
      const std::size_t index = taken[option]++;
      options.Actions.push_back(MakeAction(kind->second, option->results().at(index)));
    }
    parsed.Options = std::move(options);
  } catch (const ERunError& e) {
    err << "vexa: " << e.what() << "\n";
    parsed.ExitStatus = e.ExitStatus;
  }
  return parsed;
}

}  // namespace vexa::cli
