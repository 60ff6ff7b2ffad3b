// Reading an HPGL cut file back as a cutter does: pen-up and pen-down moves in plotter
// steps of 0.025 mm, for the cut tool's end-to-end tests.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vexa::testing {

// A page of 200 x 100 mm: an "O" (ring of radius 20 and 12 round (40, 50)) and a square
// of 30 mm, 60 mm to its right.
inline const std::string kCutDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <path id="O" fill-rule="evenodd" d="M 60,50 A 20,20 0 1 1 20,50 A 20,20 0 1 1 60,50 Z M 52,50 A 12,12 0 1 1 28,50 A 12,12 0 1 1 52,50 Z"/>
  <rect id="S" x="100" y="35" width="30" height="30"/>
</svg>
)";

// Two lines of real type with their counters (tests/apps/vexa/data/README.md).
inline const std::string kLettering = std::string(VEXA_SOURCE_DIR) + "/tests/apps/vexa/data/lettering.svg";

inline constexpr double kPlotterStepsPerMm = 40;

using TMmPair = std::pair<double, double>;

struct TStroke {
  std::vector<TMmPair> Points;  // mm
  double Length() const {
    double length = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
      length += std::hypot(Points[i].first - Points[i - 1].first, Points[i].second - Points[i - 1].second);
    }
    return length;
  }
};

struct TCutFileMoves {
  std::vector<TStroke> Strokes;  // the pen-down runs
  double Travel = 0;             // mm moved pen up, from the origin on
};

// Whether `p` lies inside the closed polyline `contour` (even-odd rule).
inline bool PointInside(TMmPair p, const std::vector<TMmPair>& contour) {
  bool inside = false;
  if (contour.empty()) return inside;
  for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const auto [xi, yi] = contour[i];
    const auto [xj, yj] = contour[j];
    if ((yi > p.second) != (yj > p.second) && p.first < xi + (p.second - yi) * (xj - xi) / (yj - yi)) inside = !inside;
  }
  return inside;
}

inline TCutFileMoves ReadCutFile(const std::string& text) {
  TCutFileMoves moves;
  TMmPair at{0, 0};
  bool down = false;
  std::istringstream in(text);
  for (std::string command; std::getline(in, command, ';');) {
    while (!command.empty() && (command.front() == '\n' || command.front() == '\r')) command.erase(0, 1);
    const std::string name = command.substr(0, 2);
    if (name != "PU" && name != "PD") continue;
    std::vector<double> numbers;
    std::istringstream args(command.substr(2));
    for (std::string number; std::getline(args, number, ',');) {
      numbers.push_back(std::stod(number) / kPlotterStepsPerMm);
    }
    if (name == "PU") down = false;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
      const TMmPair next{numbers[i], numbers[i + 1]};
      if (name == "PD") {
        if (!down) moves.Strokes.push_back({{at}});
        moves.Strokes.back().Points.push_back(next);
        down = true;
      } else {
        moves.Travel += std::hypot(next.first - at.first, next.second - at.second);
      }
      at = next;
    }
  }
  return moves;
}

// Every pair of cut contours where the later one lies inside the earlier: a counter cut
// after the letter around it.
inline std::vector<std::pair<std::size_t, std::size_t>> HolesCutAfterTheirContour(const std::vector<TStroke>& strokes,
                                                                          std::size_t& holes) {
  std::vector<std::pair<std::size_t, std::size_t>> late;
  holes = 0;
  for (std::size_t hole = 0; hole < strokes.size(); ++hole) {
    for (std::size_t outer = 0; outer < strokes.size(); ++outer) {
      if (outer == hole || !PointInside(strokes[hole].Points.front(), strokes[outer].Points)) continue;
      ++holes;
      if (hole > outer) late.emplace_back(outer, hole);
    }
  }
  return late;
}

}  // namespace vexa::testing
