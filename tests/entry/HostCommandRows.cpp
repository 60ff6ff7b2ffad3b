#include "entry/HostCommandRows.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vexa::testing {

std::string RestOfLine(std::istream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

std::string FigureDifference(const std::string& kind, std::size_t index, double expectedFirst, double expectedSecond,
                             double shownFirst, double shownSecond) {
  constexpr double kTolerance = 1e-3;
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
  in >> parsed.verb >> parsed.formClass >> parsed.control;
  parsed.value = RestOfLine(in);
  return parsed;
}

std::vector<THostCommandRow> ReadHostCommandRows() {
  std::ifstream file(VEXA_HOST_COMMANDS);
  if (!file) throw std::runtime_error("cannot read " + std::string(VEXA_HOST_COMMANDS));
  std::vector<THostCommandRow> rows;
  THostCommandRow row;
  bool inRow = false;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string keyword;
    if (!(in >> keyword) || keyword[0] == '#') continue;
    if (keyword == "row") {
      row = THostCommandRow{};
      row.name = RestOfLine(in);
      inRow = true;
    } else if (!inRow) {
      throw std::runtime_error("a statement outside a row: " + line);
    } else if (keyword == "command") {
      in >> row.command;
    } else if (keyword == "modal") {
      row.modalActions.push_back(RestOfLine(in));
    } else if (keyword == "then") {
      row.floatingActions.push_back(RestOfLine(in));
    } else if (keyword == "expect") {
      row.expectations.push_back(RestOfLine(in));
    } else if (keyword == "end") {
      rows.push_back(row);
      inRow = false;
    } else {
      row.drawing += line + "\n";
    }
  }
  return rows;
}

}  // namespace vexa::testing
