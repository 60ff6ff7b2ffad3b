// The cutting order of lettering jobs of 1,000, 10,000 and 100,000 paths: rows of letter-like
// rings, every other letter with a counter inside, drawn in a shuffled order so that the
// order has real work to do.
//   BM_CutOrder/<paths>/<order>   order 1: holes first, 2: shortest travel
// The counters give each run's pen-up travel (m) against the document order's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "tools/cut/CutOrder.h"
#include "tools/cut/CutPath.h"

namespace vexa::bench {
namespace {

using CutPath::TCutPath;
using CutPath::TCutPoint;

constexpr int kRingPoints = 32;
constexpr double kPitch = 12;  // mm from letter to letter, and from row to row (x 2)

TCutPath Ring(TCutPoint middle, double rx, double ry, std::mt19937& random) {
  std::uniform_real_distribution<double> wobble(0.9, 1.1);
  TCutPath ring;
  ring.Closed = true;
  const double squash = wobble(random);
  for (int k = 0; k < kRingPoints; ++k) {
    const double a = 2 * std::numbers::pi * k / kRingPoints;
    ring.Points.push_back({middle.X + rx * squash * std::cos(a), middle.Y + ry * std::sin(a)});
  }
  ring.Points.push_back(ring.Points.front());
  return ring;
}

// About `count` paths of lettering in rows of a metre, shuffled the same way every time.
std::vector<TCutPath> Lettering(std::size_t count) {
  std::mt19937 random(20261224);
  const std::size_t perRow = 80;
  std::vector<TCutPath> paths;
  for (std::size_t letter = 0; paths.size() < count; ++letter) {
    const TCutPoint middle{kPitch * static_cast<double>(letter % perRow),
                           2 * kPitch * static_cast<double>(letter / perRow)};
    paths.push_back(Ring(middle, 5, 8, random));
    paths.back().Shape = static_cast<std::int32_t>(letter);
    if (letter % 2 == 0 && paths.size() < count) {
      paths.push_back(Ring(middle, 2.5, 5, random));
      paths.back().IsOutside = false;
      paths.back().Shape = static_cast<std::int32_t>(letter);
    }
  }
  std::shuffle(paths.begin(), paths.end(), random);
  return paths;
}

void BM_CutOrder(benchmark::State& state) {
  const std::vector<TCutPath> paths = Lettering(static_cast<std::size_t>(state.range(0)));
  const auto order = static_cast<CutOrder::TCutOrder>(state.range(1));
  double travel = 0;
  for (auto _ : state) {
    const std::vector<TCutPath> ordered = CutOrder::OrderPaths(paths, order, {0, 0});
    travel = CutOrder::TravelLength(ordered, {0, 0});
    benchmark::DoNotOptimize(travel);
  }
  state.counters["travel_m"] = travel / 1000;
  state.counters["document_m"] = CutOrder::TravelLength(paths, {0, 0}) / 1000;
}
BENCHMARK(BM_CutOrder)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace vexa::bench

BENCHMARK_MAIN();
