// Collection, flattening and area over synthetic lettering jobs of 10^3 to 10^6 anchors,
// and the subdivision of their curved segments beside Anti-Grain Geometry's curve4_div at
// the same tolerance (0.0316 mm), so that the ratio of the two is read from one run:
//   BM_Segments_rec_div_bezier     the recursion as the rule is written, segment by segment
//   BM_Segments_DivideSegment      the scalar fast subdivision, segment by segment
//   BM_Segments_SubpathsOneByOne   whole subpaths (anchors too), segment by segment
//   BM_Segments_SubpathsWide       whole subpaths, eight pieces at a time (AVX2); the
//                                  flattening pass uses it where the processor has AVX2
//   BM_Segments_AggCurve4Div       curve4_div on the same curved segments
//
//   collector_bench --benchmark_filter=Segments   only the curve comparison
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "LetteringJob.h"
#include "collector/BezierFlattening.h"
#include "collector/CollectorForm.h"
#include "collector/WideSubdivision.h"
#include "host/document/Document.h"
#include "platform/widgets/Form.h"

#ifdef VEXA_BENCH_AGG
#include <agg_curves.h>
#endif

namespace vexa::bench {
namespace {

using namespace CollectorForm;

// The tools' settings: six levels at most, control points within sqrt(0.001) mm.
constexpr std::int32_t kLevel = kDivLevel;
constexpr double kTolerance = kDivTolerance;

// Jobs are built once per size and kept for the whole run.
const std::shared_ptr<document::TDocument>& Job(std::int64_t anchors) {
  static std::map<std::int64_t, std::shared_ptr<document::TDocument>> jobs;
  std::shared_ptr<document::TDocument>& job = jobs[anchors];
  if (!job) job = LetteringJob(anchors);
  return job;
}

std::int64_t AnchorCount() {
  std::int64_t anchors = 0;
  for (const TOneShapeData& shape : clD.Shape) {
    for (const TSbpData& sbp : shape.Sbp) anchors += sbp.BezierCount - (sbp.Closed ? 1 : 0);
  }
  return anchors;
}

void CollectWithBezierData() {
  CollectShapeDataSetParameters(false, false, true, false);
  CollectShapeData(1);
}

// The area tool's sums: outer contours minus holes, in mm^2.
double FilledArea() {
  double outer = 0, inner = 0;
  for (const TOneShapeData& shape : clD.Shape) {
    for (const TSbpData& sbp : shape.Sbp) {
      if (!sbp.IsCurve) continue;
      double s = 0;
      const std::size_t n = sbp.Node.size();
      for (std::size_t k = 0; k < n; ++k) {
        const TNodeData& a = sbp.Node[k];
        const TNodeData& b = sbp.Node[(k + 1) % n];
        s += (a.X + b.X) * 0.5 * (a.Y - b.Y);
      }
      (sbp.IsOutside ? outer : inner) += std::fabs(s);
    }
  }
  return outer - inner;
}

std::int64_t NodeCount() {
  std::int64_t nodes = 0;
  for (const TOneShapeData& shape : clD.Shape) {
    for (const TSbpData& sbp : shape.Sbp) nodes += sbp.NodeCount;
  }
  return nodes;
}

void Finish(benchmark::State& state, std::int64_t anchors) {
  state.SetItemsProcessed(state.iterations() * anchors);
  state.SetComplexityN(anchors);
  state.counters["anchors"] = static_cast<double>(anchors);
  state.counters["nodes"] = static_cast<double>(NodeCount());
  state.counters["area_m2"] = FilledArea() / 1e6;
  clD = TShapeData{};
  widgets::DestroyAllForms();
}

void BM_CollectFlattenArea(benchmark::State& state) {
  auto host = OpenAsHost(Job(state.range(0)));
  double area = 0;
  for (auto _ : state) {
    CollectWithBezierData();
    CollectShapeDataDivBezier(kLevel, kTolerance);
    area = FilledArea();
    benchmark::DoNotOptimize(area);
  }
  Finish(state, AnchorCount());
}
BENCHMARK(BM_CollectFlattenArea)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_Collect(benchmark::State& state) {
  auto host = OpenAsHost(Job(state.range(0)));
  for (auto _ : state) CollectWithBezierData();
  CollectShapeDataDivBezier(kLevel, kTolerance);
  Finish(state, AnchorCount());
}
BENCHMARK(BM_Collect)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The flattening pass and the area sums on a collected store. The first pass grows the
// buffers; the counter shows the allocations of every later one (0).
void BM_FlattenArea(benchmark::State& state) {
  auto host = OpenAsHost(Job(state.range(0)));
  CollectWithBezierData();
  CollectShapeDataDivBezier(kLevel, kTolerance);
  const std::int64_t before = AllocationCount();
  for (auto _ : state) {
    CollectShapeDataDivBezier(kLevel, kTolerance);
    double area = FilledArea();
    benchmark::DoNotOptimize(area);
  }
  state.counters["allocations_per_pass"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  Finish(state, AnchorCount());
}
BENCHMARK(BM_FlattenArea)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The curved segments of a job, on the grid and in millimetres, and its subpaths' anchors
// on the grid.
struct TCurves {
  std::vector<TBezierINTNodeData> gridFrom, gridTo;
  std::vector<TBezierNodeData> mmFrom, mmTo;
  std::vector<std::vector<TBezierINTNodeData>> subpaths;
};

const TCurves& Curves() {
  static const TCurves curves = [] {
    auto host = OpenAsHost(Job(100000));
    CollectWithBezierData();
    CollectShapeDataDivBezier(kLevel, kTolerance);
    TCurves found;
    for (const TOneShapeData& shape : clD.Shape) {
      for (const TSbpData& sbp : shape.Sbp) {
        found.subpaths.push_back(sbp.BezierINT);
        for (std::size_t k = 0; k + 1 < sbp.BezierINT.size(); ++k) {
          const TBezierINTNodeData& a = sbp.BezierINT[k];
          const TBezierINTNodeData& b = sbp.BezierINT[k + 1];
          if (a.prx == a.x && a.pry == a.y && b.plx == b.x && b.ply == b.y) continue;
          found.gridFrom.push_back(a);
          found.gridTo.push_back(b);
          found.mmFrom.push_back(sbp.Bezier[k]);
          found.mmTo.push_back(sbp.Bezier[k + 1]);
        }
      }
    }
    clD = TShapeData{};
    widgets::DestroyAllForms();
    return found;
  }();
  return curves;
}

// Times passes over the job's curves at the tools' settings; `pass` returns how many
// points it wrote.
template <class Pass>
void TimeCurvePasses(benchmark::State& state, Pass pass) {
  const TCurves& curves = Curves();
  RecDivMaxLev = kLevel;
  m_distance_tolerance = kTolerance;
  std::int64_t points = 0;
  for (auto _ : state) {
    points = pass(curves);
    benchmark::DoNotOptimize(points);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(curves.gridFrom.size()));
  state.counters["segments"] = static_cast<double>(curves.gridFrom.size());
  state.counters["points"] = static_cast<double>(points);
}

// Curved segment after curved segment.
template <class Divide>
void RunSegments(benchmark::State& state, Divide divide) {
  TimeCurvePasses(state, [&divide](const TCurves& curves) {
    std::int64_t points = 0;
    for (std::size_t i = 0; i < curves.gridFrom.size(); ++i) {
      const TBezierINTNodeData& a = curves.gridFrom[i];
      const TBezierINTNodeData& b = curves.gridTo[i];
      TempPointCount = 0;
      divide(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y);
      points += TempPointCount;
    }
    return points;
  });
}

void BM_Segments_DivideSegment(benchmark::State& state) { RunSegments(state, DivideSegment); }
BENCHMARK(BM_Segments_DivideSegment)->Unit(benchmark::kMillisecond);

void BM_Segments_rec_div_bezier(benchmark::State& state) {
  RunSegments(state, [](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                        std::int32_t y3, std::int32_t x4, std::int32_t y4) {
    rec_div_bezier(x1, y1, x2, y2, x3, y3, x4, y4, 0);
  });
}
BENCHMARK(BM_Segments_rec_div_bezier)->Unit(benchmark::kMillisecond);

// Whole subpaths, anchors included: their points are more than the segments' alone.
template <class Write>
void RunSubpaths(benchmark::State& state, Write write) {
  TimeCurvePasses(state, [&write](const TCurves& curves) {
    std::int64_t points = 0;
    for (const std::vector<TBezierINTNodeData>& anchors : curves.subpaths) {
      write(anchors);
      points += TempPointCount;
    }
    return points;
  });
}

void BM_Segments_SubpathsOneByOne(benchmark::State& state) { RunSubpaths(state, WriteSubpathPointsOneByOne); }
BENCHMARK(BM_Segments_SubpathsOneByOne)->Unit(benchmark::kMillisecond);

// All curved segments of a subpath together, eight pieces at a time.
void BM_Segments_SubpathsWide(benchmark::State& state) {
  if (!WideSubdivisionSupported()) {
    state.SkipWithError("this processor has no AVX2");
    return;
  }
  RunSubpaths(state, [](const std::vector<TBezierINTNodeData>& anchors) { WriteSubpathPointsWide(anchors); });
}
BENCHMARK(BM_Segments_SubpathsWide)->Unit(benchmark::kMillisecond);

#ifdef VEXA_BENCH_AGG
// AGG's distance tolerance is (0.5 / scale)^2: scale 15.81 gives 0.001 mm^2, the tools'.
void BM_Segments_AggCurve4Div(benchmark::State& state) {
  const TCurves& curves = Curves();
  agg::curve4_div curve;
  curve.approximation_scale(0.5 / std::sqrt(kTolerance));
  curve.angle_tolerance(0);
  std::int64_t points = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < curves.mmFrom.size(); ++i) {
      const TBezierNodeData& a = curves.mmFrom[i];
      const TBezierNodeData& b = curves.mmTo[i];
      curve.init(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y);
    }
    benchmark::ClobberMemory();
  }
  for (std::size_t i = 0; i < curves.mmFrom.size(); ++i) {
    const TBezierNodeData& a = curves.mmFrom[i];
    const TBezierNodeData& b = curves.mmTo[i];
    curve.init(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y);
    curve.rewind(0);
    double x, y;
    while (!agg::is_stop(curve.vertex(&x, &y))) ++points;
    points -= 2;  // its two anchors
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(curves.mmFrom.size()));
  state.counters["segments"] = static_cast<double>(curves.mmFrom.size());
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_Segments_AggCurve4Div)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace vexa::bench

BENCHMARK_MAIN();
