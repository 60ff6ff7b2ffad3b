// Collection, flattening and area over synthetic lettering jobs of 10^3 to 10^6 anchors
// and over forty lines of real type, and the subdivision of their curved segments beside
// Anti-Grain Geometry's curve4_div at the same tolerance (0.0316 mm). The curve
// benchmarks run on both jobs (/synthetic: the 10^5-anchor job; /typeset: the real type):
//   BM_Segments_rec_div_bezier     the recursion as the rule is written, segment by segment
//   BM_Segments_DivideSegment      the scalar fast subdivision, segment by segment
//   BM_Segments_SubpathsOneByOne   whole subpaths (anchors too), segment by segment
//   BM_Segments_SubpathsWide       whole subpaths, eight pieces at a time (AVX2)
//   BM_Segments_Flattening         whole subpaths as the flattening pass writes them (wide
//                                  where the processor has AVX2, else one by one)
//   BM_Segments_AggCurve4Div       curve4_div on the curved segments alone
//   BM_Segments_AgainstAgg         the flattening and curve4_div in alternating rounds:
//                                  the median ratio of their times (agg_over_ours, with the
//                                  lowest and highest) and the points each side writes
//
//   collector_bench --benchmark_filter=Segments   only the curve comparison
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "AllocationCounter.h"
#include "LetteringJob.h"
#ifdef VEXA_BENCH_TYPESET
#include "TypesetJob.h"
#endif
#include "collector/BezierFlattening.h"
#include "collector/CollectorForm.h"
#include "collector/OuterContours.h"
#include "collector/WideSubdivision.h"
#include "host/document/Document.h"
#include "platform/widgets/Form.h"

#ifdef VEXA_BENCH_AGG
#include <agg_curves.h>
#endif

namespace vexa::bench {
namespace {

using namespace CollectorForm;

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
    CollectShapeDataDivBezier(kDivLevel, kDivTolerance);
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
  CollectShapeDataDivBezier(kDivLevel, kDivTolerance);
  Finish(state, AnchorCount());
}
BENCHMARK(BM_Collect)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The flattening pass and the area sums on a collected store. The first pass grows the
// buffers; the counter shows the allocations of every later one (0).
void BM_FlattenArea(benchmark::State& state) {
  auto host = OpenAsHost(Job(state.range(0)));
  CollectWithBezierData();
  CollectShapeDataDivBezier(kDivLevel, kDivTolerance);
  const std::int64_t before = AllocationCount();
  for (auto _ : state) {
    CollectShapeDataDivBezier(kDivLevel, kDivTolerance);
    double area = FilledArea();
    benchmark::DoNotOptimize(area);
  }
  state.counters["allocations_per_pass"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  Finish(state, AnchorCount());
}
BENCHMARK(BM_FlattenArea)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The jobs whose curves are compared.
enum class TCurveJob { Synthetic, Typeset };

#ifdef VEXA_BENCH_TYPESET
// The typeset job, built once per layout; nothing (and the benchmark skipped) when its
// typefaces are missing.
std::shared_ptr<document::TDocument> Typeset(benchmark::State& state, TTypesetLayout layout) {
  static std::map<TTypesetLayout, std::shared_ptr<document::TDocument>> jobs;
  std::shared_ptr<document::TDocument>& job = jobs[layout];
  try {
    if (!job) job = TypesetJob(layout);
  } catch (const ETypefaceMissing& e) {
    state.SkipWithError(e.what());
  }
  return job;
}
#endif

// The job's document, or nothing (and the benchmark skipped) when it cannot be built here.
std::shared_ptr<document::TDocument> CurveJob(benchmark::State& state, TCurveJob kind) {
  if (kind == TCurveJob::Synthetic) return Job(100000);
#ifdef VEXA_BENCH_TYPESET
  return Typeset(state, TTypesetLayout::ItemPerGlyph);
#else
  state.SkipWithError("built without FreeType");
  return nullptr;
#endif
}

// The curved segments of a job, on the grid and in millimetres, and its subpaths' anchors
// on the grid.
struct TCurves {
  std::vector<TBezierINTNodeData> gridFrom, gridTo;
  std::vector<TBezierNodeData> mmFrom, mmTo;
  std::vector<std::vector<TBezierINTNodeData>> subpaths;
  std::int64_t anchors = 0;
  std::int64_t subpathAnchors = 0;  // of every subpath, a closed one's first twice
};

TCurves FindCurves(const std::shared_ptr<document::TDocument>& job) {
  auto host = OpenAsHost(job);
  CollectWithBezierData();
  CollectShapeDataDivBezier(kDivLevel, kDivTolerance);
  TCurves found;
  found.anchors = AnchorCount();
  for (const TOneShapeData& shape : clD.Shape) {
    for (const TSbpData& sbp : shape.Sbp) {
      const std::vector<TBezierINTNodeData>& grid =
          found.subpaths.emplace_back(sbp.BezierINT.begin(), sbp.BezierINT.end());
      found.subpathAnchors += static_cast<std::int64_t>(grid.size());
      for (std::size_t k = 0; k + 1 < grid.size(); ++k) {
        const TBezierINTNodeData& a = grid[k];
        const TBezierINTNodeData& b = grid[k + 1];
        if (!IsCurvedSegment(a, b)) continue;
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
}

// The job's curves, found once per job; nothing when the job cannot be built.
const TCurves* Curves(benchmark::State& state, TCurveJob kind) {
  static std::map<TCurveJob, TCurves> found;
  if (auto it = found.find(kind); it != found.end()) return &it->second;
  const std::shared_ptr<document::TDocument> job = CurveJob(state, kind);
  if (!job) return nullptr;
  return &found.emplace(kind, FindCurves(job)).first->second;
}

void CountCurves(benchmark::State& state, const TCurves& curves, std::int64_t points) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(curves.gridFrom.size()));
  state.counters["segments"] = static_cast<double>(curves.gridFrom.size());
  state.counters["anchors"] = static_cast<double>(curves.anchors);
  state.counters["points"] = static_cast<double>(points);
}

// Times passes over the job's curves at the tools' settings; `pass` returns how many
// points it wrote.
template <class Pass>
void TimeCurvePasses(benchmark::State& state, TCurveJob kind, Pass pass) {
  const TCurves* curves = Curves(state, kind);
  if (!curves) return;
  RecDivMaxLev = kDivLevel;
  m_distance_tolerance = kDivTolerance;
  std::int64_t points = 0;
  for (auto _ : state) {
    points = pass(*curves);
    benchmark::DoNotOptimize(points);
  }
  CountCurves(state, *curves, points);
}

// Curved segment after curved segment.
template <class Divide>
std::int64_t DivideEachSegment(const TCurves& curves, Divide divide) {
  std::int64_t points = 0;
  for (std::size_t i = 0; i < curves.gridFrom.size(); ++i) {
    const TBezierINTNodeData& a = curves.gridFrom[i];
    const TBezierINTNodeData& b = curves.gridTo[i];
    TempPointCount = 0;
    divide(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y);
    points += TempPointCount;
  }
  return points;
}

void BM_Segments_DivideSegment(benchmark::State& state, TCurveJob kind) {
  TimeCurvePasses(state, kind, [](const TCurves& curves) { return DivideEachSegment(curves, DivideSegment); });
}
BENCHMARK_CAPTURE(BM_Segments_DivideSegment, synthetic, TCurveJob::Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Segments_DivideSegment, typeset, TCurveJob::Typeset)->Unit(benchmark::kMillisecond);

void BM_Segments_rec_div_bezier(benchmark::State& state, TCurveJob kind) {
  TimeCurvePasses(state, kind, [](const TCurves& curves) {
    return DivideEachSegment(curves, [](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                        std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) {
      rec_div_bezier(x1, y1, x2, y2, x3, y3, x4, y4, 0);
    });
  });
}
BENCHMARK_CAPTURE(BM_Segments_rec_div_bezier, synthetic, TCurveJob::Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Segments_rec_div_bezier, typeset, TCurveJob::Typeset)->Unit(benchmark::kMillisecond);

// Whole subpaths, anchors included: their points are more than the segments' alone.
template <class Write>
std::int64_t WriteEachSubpath(const TCurves& curves, Write write) {
  std::int64_t points = 0;
  for (const std::vector<TBezierINTNodeData>& anchors : curves.subpaths) {
    write(anchors);
    points += TempPointCount;
  }
  return points;
}

void BM_Segments_SubpathsOneByOne(benchmark::State& state, TCurveJob kind) {
  TimeCurvePasses(state, kind,
                  [](const TCurves& curves) { return WriteEachSubpath(curves, WriteSubpathPointsOneByOne); });
}
BENCHMARK_CAPTURE(BM_Segments_SubpathsOneByOne, synthetic, TCurveJob::Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Segments_SubpathsOneByOne, typeset, TCurveJob::Typeset)->Unit(benchmark::kMillisecond);

// All curved segments of a subpath together, eight pieces at a time.
void BM_Segments_SubpathsWide(benchmark::State& state, TCurveJob kind) {
  if (!WideSubdivisionSupported()) {
    state.SkipWithError("this processor has no AVX2");
    return;
  }
  TimeCurvePasses(state, kind, [](const TCurves& curves) {
    return WriteEachSubpath(curves, [](const std::vector<TBezierINTNodeData>& a) { WriteSubpathPointsWide(a); });
  });
}
BENCHMARK_CAPTURE(BM_Segments_SubpathsWide, synthetic, TCurveJob::Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Segments_SubpathsWide, typeset, TCurveJob::Typeset)->Unit(benchmark::kMillisecond);

std::int64_t Flattening(const TCurves& curves) { return WriteEachSubpath(curves, WriteSubpathPoints); }

void BM_Segments_Flattening(benchmark::State& state, TCurveJob kind) { TimeCurvePasses(state, kind, Flattening); }
BENCHMARK_CAPTURE(BM_Segments_Flattening, synthetic, TCurveJob::Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Segments_Flattening, typeset, TCurveJob::Typeset)->Unit(benchmark::kMillisecond);

#ifdef VEXA_BENCH_AGG
// AGG's distance tolerance is (0.5 / scale)^2: scale 15.81 gives 0.001 mm^2, the tools'.
agg::curve4_div AggCurve() {
  agg::curve4_div curve;
  curve.approximation_scale(0.5 / std::sqrt(kDivTolerance));
  curve.angle_tolerance(0);
  return curve;
}

// curve4_div's subdivision of every curved segment (init computes its points).
void AggPass(agg::curve4_div& curve, const TCurves& curves) {
  for (std::size_t i = 0; i < curves.mmFrom.size(); ++i) {
    const TBezierNodeData& a = curves.mmFrom[i];
    const TBezierNodeData& b = curves.mmTo[i];
    curve.init(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y);
  }
  benchmark::ClobberMemory();
}

// The interior points curve4_div gives the curved segments.
std::int64_t AggPoints(agg::curve4_div& curve, const TCurves& curves) {
  std::int64_t points = 0;
  for (std::size_t i = 0; i < curves.mmFrom.size(); ++i) {
    const TBezierNodeData& a = curves.mmFrom[i];
    const TBezierNodeData& b = curves.mmTo[i];
    curve.init(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y);
    curve.rewind(0);
    double x, y;
    while (!agg::is_stop(curve.vertex(&x, &y))) ++points;
    points -= 2;  // its two anchors
  }
  return points;
}

void BM_Segments_AggCurve4Div(benchmark::State& state, TCurveJob kind) {
  const TCurves* curves = Curves(state, kind);
  if (!curves) return;
  agg::curve4_div curve = AggCurve();
  for (auto _ : state) AggPass(curve, *curves);
  CountCurves(state, *curves, AggPoints(curve, *curves));
}
BENCHMARK_CAPTURE(BM_Segments_AggCurve4Div, synthetic, TCurveJob::Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Segments_AggCurve4Div, typeset, TCurveJob::Typeset)->Unit(benchmark::kMillisecond);

// Rounds of one curve4_div pass and one flattening pass, in alternating order, so that a
// slow spell of a shared machine falls on both; the ratio of each round's two times, and
// their median. The flattening writes whole subpaths, anchors and straight segments too,
// while curve4_div sees the curved segments only.
void BM_Segments_AgainstAgg(benchmark::State& state, TCurveJob kind) {
  const TCurves* curves = Curves(state, kind);
  if (!curves) return;
  RecDivMaxLev = kDivLevel;
  m_distance_tolerance = kDivTolerance;
  agg::curve4_div curve = AggCurve();
  using TClock = std::chrono::steady_clock;
  auto seconds = [](TClock::duration d) { return std::chrono::duration<double>(d).count(); };
  std::vector<double> ratios;
  std::int64_t points = 0;
  bool aggFirst = true;
  for (auto _ : state) {
    double agg = 0, ours = 0;
    for (int side = 0; side < 2; ++side) {
      const TClock::time_point start = TClock::now();
      if ((side == 0) == aggFirst) {
        AggPass(curve, *curves);
        agg = seconds(TClock::now() - start);
      } else {
        points = Flattening(*curves);
        benchmark::DoNotOptimize(points);
        ours = seconds(TClock::now() - start);
      }
    }
    aggFirst = !aggFirst;
    state.SetIterationTime(ours);
    ratios.push_back(agg / ours);
  }
  std::sort(ratios.begin(), ratios.end());
  CountCurves(state, *curves, points);
  // Whole subpaths hold their anchors too; inside the curved segments, the two sides
  // write about as many points.
  state.counters["interior_points"] = static_cast<double>(points - curves->subpathAnchors);
  state.counters["agg_points"] = static_cast<double>(AggPoints(curve, *curves));
  state.counters["agg_over_ours"] = ratios[ratios.size() / 2];
  state.counters["agg_over_ours_lowest"] = ratios.front();
  state.counters["agg_over_ours_highest"] = ratios.back();
  state.counters["wide"] = WideSubdivisionSupported() ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_Segments_AgainstAgg, synthetic, TCurveJob::Synthetic)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(41);
BENCHMARK_CAPTURE(BM_Segments_AgainstAgg, typeset, TCurveJob::Typeset)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(41);
#endif

#ifdef VEXA_BENCH_TYPESET
// The typeset job from collection to area, its glyphs one item each or all in one group.
void BM_TypesetCollectFlattenArea(benchmark::State& state, TTypesetLayout layout) {
  const std::shared_ptr<document::TDocument> job = Typeset(state, layout);
  if (!job) return;
  auto host = OpenAsHost(job);
  for (auto _ : state) {
    CollectWithBezierData();
    CollectShapeDataDivBezier(kDivLevel, kDivTolerance);
    double area = FilledArea();
    benchmark::DoNotOptimize(area);
  }
  Finish(state, AnchorCount());
}
BENCHMARK_CAPTURE(BM_TypesetCollectFlattenArea, item_per_glyph, TTypesetLayout::ItemPerGlyph)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypesetCollectFlattenArea, one_group, TTypesetLayout::OneGroup)->Unit(benchmark::kMillisecond);

// Telling holes from outer contours when one group holds every glyph: one shape of
// thousands of subpaths.
void BM_MarkOuterContours_OneGroup(benchmark::State& state) {
  const std::shared_ptr<document::TDocument> job = Typeset(state, TTypesetLayout::OneGroup);
  if (!job) return;
  auto host = OpenAsHost(job);
  CollectWithBezierData();
  CollectShapeDataDivBezier(kDivLevel, kDivTolerance);
  for (auto _ : state) {
    for (TOneShapeData& shape : clD.Shape) MarkOuterContours(shape);
    benchmark::ClobberMemory();
  }
  std::int64_t subpaths = 0;
  for (const TOneShapeData& shape : clD.Shape) subpaths += shape.SbpCount;
  state.counters["subpaths"] = static_cast<double>(subpaths);
  Finish(state, AnchorCount());
}
BENCHMARK(BM_MarkOuterContours_OneGroup)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace vexa::bench

BENCHMARK_MAIN();
