// The rows of the shared command table (HostCommands.txt, described in HostCommandTable.h)
// as data, for every runner of the table: the library's own suites and the host programs
// that run it through the plug-in libraries. Links no part of Vexa.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace vexa::testing {

struct THostCommandRow {
  std::string name;
  int command = 0;
  std::string drawing;
  std::vector<std::string> modalActions;
  std::vector<std::string> floatingActions;
  std::vector<std::string> expectations;
};

// The rows of HostCommands.txt, "${version}" standing for this build's version.
// Throws std::runtime_error for a file it cannot read.
std::vector<THostCommandRow> ReadHostCommandRows();

// One action of a row: "click Form Control", "type Form Control text" or
// "select Form ComboBox index" (the index kept as text in `value`); "selectitems 1 3"
// (no form: the positions are the value), done on the host's drawing; and, among the
// modal actions, "expect <window text expectation>" (the form is the expectation's, the
// value the expectation).
struct THostAction {
  std::string verb;
  std::string formClass;
  std::string control;
  std::string value;
};
inline constexpr const char* kSelectItems = "selectitems";
inline constexpr const char* kExpect = "expect";
THostAction ParseHostAction(const std::string& action);

// What a window shows, checked alike on every face:
//   text <Form> <Control> <text>         the control's whole text
//   line <Form> <Control> <n> <text>     line n (from 1) of it; a line ends at CR, LF or CR LF
//   caption <Form> <text>                the window's title
struct TWindowTextExpectation {
  std::string kind;
  std::string formClass;
  std::string control;  // empty for a caption
  int line = 0;
  std::string expected;
};
// nullopt when the expectation is of another kind.
std::optional<TWindowTextExpectation> ParseWindowTextExpectation(const std::string& expectation);
// "" when `shown` (the control's text or the title) meets it, else what differs.
std::string WindowTextDifference(const TWindowTextExpectation& expectation, const std::string& shown);

// "" when selected item `index` shows the expected figures of a "size" or "position"
// expectation (`kind`) to a thousandth of a point (the hosts compute in doubles alike),
// else what differs.
std::string FigureDifference(const std::string& kind, std::size_t index, double expectedFirst, double expectedSecond,
                             double shownFirst, double shownSecond);

// The rest of the line after the words read so far, without its leading blanks.
std::string RestOfLine(std::istream& in);

}  // namespace vexa::testing
