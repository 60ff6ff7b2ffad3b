// The rows of the shared command table (HostCommands.txt, described in HostCommandTable.h)
// as data, for every runner of the table: the library's own suites and the host programs
// that run it through the plug-in libraries. Links no part of Vexa.
#pragma once

#include <cstddef>
#include <istream>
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

// The rows of HostCommands.txt. Throws std::runtime_error for a file it cannot read.
std::vector<THostCommandRow> ReadHostCommandRows();

// One action of a row: "click Form Control", "type Form Control text" or
// "select Form ComboBox index" (the index kept as text in `value`).
struct THostAction {
  std::string verb;
  std::string formClass;
  std::string control;
  std::string value;
};
THostAction ParseHostAction(const std::string& action);

// "" when selected item `index` shows the expected figures of a "size" or "position"
// expectation (`kind`) to a thousandth of a point (the hosts compute in doubles alike),
// else what differs.
std::string FigureDifference(const std::string& kind, std::size_t index, double expectedFirst, double expectedSecond,
                             double shownFirst, double shownSecond);

// The rest of the line after the words read so far, without its leading blanks.
std::string RestOfLine(std::istream& in);

}  // namespace vexa::testing
