/*
 * Reads the command table's text file into rows and takes apart the small statements they hold.
 * ReadHostCommandRows keeps actions and expectations as plain text; a runner passes them later to
 * ParseHostAction and ParseWindowTextExpectation. The difference functions turn a comparison into
 * a message, with the empty string meaning a match, so that runners can simply collect what is not
 * empty.
 */
#include "entry/HostCommandRows.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace vexa::testing {

std::string RestOfLine(std::istream& in) {
  // When nothing is left the read fails and the result stays empty, so an omitted value is "" and
  // no error. Trailing blanks are kept.
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

std::string FigureDifference(const std::string& kind, std::size_t index, double expectedFirst, double expectedSecond,
                             double shownFirst, double shownSecond) {
  constexpr double kTolerance = 1e-3;
  // Both figures must be close: 10.0005 passes for 10, 10.002 does not. A NaN fails the comparison
  // and so is reported as a difference.
  if (std::abs(shownFirst - expectedFirst) <= kTolerance && std::abs(shownSecond - expectedSecond) <= kTolerance) {
    return "";
  }
  std::ostringstream out;
  out << "item " << index << " has " << kind << " " << shownFirst << ", " << shownSecond << ", not " << expectedFirst
      << ", " << expectedSecond;
  return out.str();
}

THostAction ParseHostAction(const std::string& action) {
  std::istringstream in(action);
  THostAction parsed;
  in >> parsed.verb;
  if (parsed.verb == kSelectItems) {
    parsed.value = RestOfLine(in);
  } else if (parsed.verb == kExpect) {
    parsed.value = RestOfLine(in);
    // The expectation stays whole in `value`, to be parsed again when it is checked; here it only
    // yields the form to wait for and the control. Kinds that do not concern a window's text, such
    // as "items", are refused.
    const std::optional<TWindowTextExpectation> expectation = ParseWindowTextExpectation(parsed.value);
    if (!expectation) throw std::runtime_error("a modal window cannot be expected to show " + parsed.value);
    parsed.formClass = expectation->formClass;
    parsed.control = expectation->control;
  } else {
    in >> parsed.formClass >> parsed.control;
    // Takes the remaining words together: "type F C 12 mm" gives the value "12 mm", and "click F
    // C" gives an empty one.
    parsed.value = RestOfLine(in);
  }
  return parsed;
}

std::optional<TWindowTextExpectation> ParseWindowTextExpectation(const std::string& expectation) {
  std::istringstream in(expectation);
  TWindowTextExpectation parsed;
  in >> parsed.kind >> parsed.formClass;
  if (parsed.kind != "text" && parsed.kind != "line" && parsed.kind != "caption") return std::nullopt;
  if (parsed.kind != "caption") in >> parsed.control;
  if (parsed.kind == "line" && !(in >> parsed.line)) throw std::runtime_error("no line number in " + expectation);
  parsed.expected = RestOfLine(in);
  return parsed;
}

namespace {

// Line `number` (from 1) of `text`, or nullopt when it has fewer lines.
std::optional<std::string> LineOf(const std::string& text, int number) {
  // In "a\r\nb" the first line ends at 1 and the next starts at 3, as CR LF counts as one end. A
  // text ending in a line end has one more, empty line, and an empty text has one empty line.
  std::size_t start = 0;
  for (int line = 1;; ++line) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (line == number) return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return std::nullopt;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

}  // namespace

std::string WindowTextDifference(const TWindowTextExpectation& expectation, const std::string& shown) {
  const std::string what = expectation.kind == "caption" ? "the title" : expectation.control;
  if (expectation.kind == "line") {
    const std::optional<std::string> line = LineOf(shown, expectation.line);
    if (!line) return what + " has no line " + std::to_string(expectation.line) + " in \"" + shown + "\"";
    if (*line == expectation.expected) return "";
    return what + " line " + std::to_string(expectation.line) + " shows \"" + *line + "\", not \"" +
           expectation.expected + "\"";
  }
  if (shown == expectation.expected) return "";
  return what + " shows \"" + shown + "\", not \"" + expectation.expected + "\"";
}

namespace {

// The line with each "${version}" replaced by this build's version, which the libraries
// carry (their version resource, their version note) and the about window shows.
std::string WithVersion(std::string line) {
  static const std::string kPlaceholder = "${version}";
  // The search resumes where the version was put in, so the loop ends only because the version
  // does not itself contain the placeholder.
  for (std::size_t at = line.find(kPlaceholder); at != std::string::npos; at = line.find(kPlaceholder, at)) {
    line.replace(at, kPlaceholder.size(), VEXA_PROJECT_VERSION);
  }
  return line;
}

}  // namespace

std::vector<THostCommandRow> ReadHostCommandRows() {
  std::ifstream file(VEXA_HOST_COMMANDS);
  if (!file) throw std::runtime_error("cannot read " + std::string(VEXA_HOST_COMMANDS));
  std::vector<THostCommandRow> rows;
  THostCommandRow row;
  std::vector<int> commands;
  bool inRow = false;
  for (std::string line; std::getline(file, line);) {
    // Drops the CR that getline leaves on lines ending in CR LF, which would otherwise become part
    // of names and expected texts.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = WithVersion(line);
    std::istringstream in(line);
    std::string keyword;
    if (!(in >> keyword) || keyword[0] == '#') continue;
    if (keyword == "row") {
      // The same variable serves one row after another, so it is emptied here to keep out the
      // previous row's drawing and actions.
      row = THostCommandRow{};
      commands.clear();
      row.name = RestOfLine(in);
      inRow = true;
    } else if (!inRow) {
      throw std::runtime_error("a statement outside a row: " + line);
    } else if (keyword == "command") {
      commands.clear();
      // Stops at the first word that is no number. A second command statement in a row replaces
      // the first.
      for (int command = 0; in >> command;) commands.push_back(command);
      if (commands.empty()) throw std::runtime_error("a command without a number: " + line);
    } else if (keyword == "modal") {
      row.modalActions.push_back(RestOfLine(in));
    } else if (keyword == "then") {
      row.floatingActions.push_back(RestOfLine(in));
    } else if (keyword == "expect") {
      row.expectations.push_back(RestOfLine(in));
    } else if (keyword == "end") {
      if (commands.empty()) throw std::runtime_error("row " + row.name + " names no command");
      // One row for each command: "command 50 51" gives two copies, named with " (command 50)" and
      // " (command 51)" appended. The suffix goes on the stored copy, so `row` keeps its plain
      // name for the next one.
      for (int command : commands) {
        rows.push_back(row);
        rows.back().command = command;
        if (commands.size() > 1) rows.back().name += " (command " + std::to_string(command) + ")";
      }
      inRow = false;
    } else {
      // A line with any other keyword belongs to the drawing and is kept whole, leading blanks
      // included. Blank lines and lines starting with # were skipped above.
      row.drawing += line + "\n";
    }
  }
  return rows;
}

}  // namespace vexa::testing
