#include "tools/cut/TourSearch.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <random>

#include "tools/cut/CutGrid.h"
#include "tools/cut/NearestTour.h"

namespace vexa::CutOrder {

using CutPath::TCutBox;
using CutPath::TCutPath;
using CutPath::TCutPoint;

namespace {

constexpr std::size_t kNeighbours = 10;     // nearest paths a move may join a path to
constexpr std::size_t kLongestRun = 3;      // paths moved together, besides whole blocks
constexpr std::size_t kMostInBlock = 8;     // paths inside a letter's outline, its counters
constexpr std::size_t kFarthestMove = 1000; // places along the order a move may reach
constexpr int kMostPasses = 10;             // rounds of tries, each ended by choosing entries again
constexpr std::size_t kMostTriesPerPath = 20;
// Each shake costs a walk along the whole order: a job gets this many paths' worth of
// them, at most kMostShakes, so that a large job is barely shaken.
constexpr std::size_t kShakeWork = 500'000;
constexpr std::size_t kMostShakes = 500;
constexpr std::size_t kLongestShaken = 24;      // paths in each swapped stretch
constexpr std::uint64_t kShakeSeed = 20261224;  // the same job always gets the same order
constexpr double kLeastGain = 1e-9;         // mm; less is rounding, not a shorter tour

class TTourSearch {
 public:
  TTourSearch(const std::vector<TCutPath>& paths, const std::vector<TCutBox>& boxes,
              const std::vector<std::vector<std::size_t>>& around, TCutPoint start, TCutTour& tour)
      : paths_(paths), boxes_(boxes), around_(around), start_(start), order_(tour.Order), entry_(tour.Entry),
        place_(paths.size()), queued_(paths.size(), false) {
    for (std::size_t k = 0; k < order_.size(); ++k) place_[order_[k]] = k;
    for (std::size_t p = 0; p < paths.size(); ++p) {
      in_.push_back(EntryPoint(paths[p], entry_[p]));
      out_.push_back(ExitPoint(paths[p], entry_[p]));
    }
    FindNeighbours(boxes);
    FindBlocks();
  }

  // Every path is tried in turn; a path whose neighbours in the order changed is tried
  // again, until nothing shortens the travel or the tries run out. The job is then
  // shaken out of where the moves got stuck: two short stretches swapped, the moves tried
  // round them, and the result kept when it travels less.
  void Run() {
    for (int pass = 0; pass < kMostPasses; ++pass) {
      for (std::size_t p = 0; p < Size(); ++p) Queue(p);
      const bool moved = TryQueued(kMostTriesPerPath * Size());
      // New entries only open new moves when the last round still found some.
      if (!ChooseEntriesAgain() || !moved) break;
    }
    if (Size() < 8) return;
    std::mt19937_64 random(kShakeSeed);
    double best = Travel();
    TState kept = State();
    const std::size_t shakes = std::min(kMostShakes, kShakeWork / Size());
    for (std::size_t shake = 0; shake < shakes; ++shake) {
      if (!SwapStretches(random)) continue;
      TryQueued(kMostTriesPerPath * Size());
      ChooseEntriesAgain();
      const double travel = Travel();
      if (travel + kLeastGain < best) {
        best = travel;
        kept = State();
      } else {
        Restore(kept);
      }
    }
  }

 private:
  // Tries the queued paths, at most `tries` of them; whether a move was made.
  bool TryQueued(std::size_t tries) {
    bool moved = false;
    while (!queue_.empty() && tries-- > 0) {
      const std::size_t p = queue_.front();
      queue_.pop_front();
      queued_[p] = false;
      if (TryMovesAt(p)) {
        Queue(p);
        moved = true;
      }
    }
    while (!queue_.empty()) {
      queued_[queue_.front()] = false;
      queue_.pop_front();
    }
    return moved;
  }

  double Travel() const {
    double travel = 0;
    for (std::size_t k = 0; k < Size(); ++k) travel += Gap(Before(k), In(k));
    return travel;
  }

  struct TState {
    std::vector<std::size_t> Order, Entry;
  };
  TState State() const { return {order_, entry_}; }
  void Restore(const TState& state) {
    order_ = state.Order;
    for (std::size_t k = 0; k < Size(); ++k) place_[order_[k]] = k;
    for (std::size_t p = 0; p < Size(); ++p) SetEntry(p, state.Entry[p]);
  }

  // Two short stretches that follow each other change places (a double bridge), unless a
  // path of the first lies inside one of the second; the paths at the seams are queued.
  bool SwapStretches(std::mt19937_64& random) {
    const std::size_t first = static_cast<std::size_t>(random() % (Size() - 2));
    const std::size_t split = std::min(first + 1 + static_cast<std::size_t>(random() % kLongestShaken), Size() - 1);
    const std::size_t end = std::min(split + 1 + static_cast<std::size_t>(random() % kLongestShaken), Size());
    for (std::size_t k = first; k < split; ++k) {
      if (ContourAroundWithin(k, split, end - 1)) return false;
    }
    std::rotate(order_.begin() + static_cast<std::ptrdiff_t>(first), order_.begin() + static_cast<std::ptrdiff_t>(split),
                order_.begin() + static_cast<std::ptrdiff_t>(end));
    for (std::size_t k = first; k < end; ++k) place_[order_[k]] = k;
    const std::size_t seam = first + (end - split);
    Changed(first, first);
    Changed(seam, seam);
    Changed(end - 1, end - 1);
    return true;
  }

  bool TryMovesAt(std::size_t p) {
    for (std::size_t run = 1; run <= kLongestRun; ++run) {
      if (TryMoveRun(place_[p], run)) return true;
    }
    const auto [first, last] = BlockAt(place_[p]);
    if (first == place_[p] && last + 1 - first > kLongestRun && TryMoveRun(first, last + 1 - first)) return true;
    return TryReverseNear(p);
  }

  void Queue(std::size_t p) {
    if (queued_[p]) return;
    queued_[p] = true;
    queue_.push_back(p);
  }
  // The paths at the places where the order was changed, and their neighbours, are tried again.
  void Changed(std::size_t first, std::size_t last) {
    for (std::size_t k : {first - 1, first, first + 1, last - 1, last, last + 1}) {
      if (k < Size()) Queue(order_[k]);
    }
  }

  std::size_t Size() const { return order_.size(); }
  TCutPoint In(std::size_t k) const { return in_[order_[k]]; }
  TCutPoint Out(std::size_t k) const { return out_[order_[k]]; }
  void SetEntry(std::size_t p, std::size_t entry) {
    entry_[p] = entry;
    in_[p] = EntryPoint(paths_[p], entry);
    out_[p] = ExitPoint(paths_[p], entry);
  }
  // Where the knife is before the path at place k.
  TCutPoint Before(std::size_t k) const { return k == 0 ? start_ : Out(k - 1); }
  static std::size_t Apart(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

  // The nearest paths to each by the middles of their boxes, nearest first.
  void FindNeighbours(const std::vector<TCutBox>& boxes) {
    TCutBox extent = CutPath::BoxOf({});
    for (const TCutBox& box : boxes) extent = CutPath::BoxOf({{box.Left, box.Bottom}, {box.Right, box.Top}}, extent);
    TCutGrid grid(extent, boxes.size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) grid.Insert(i, MiddleOf(boxes[i]));
    neighbours_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const TCutPoint middle = MiddleOf(boxes[i]);
      std::vector<std::pair<double, std::size_t>> nearest;
      grid.Search(middle, 0, [&](std::size_t j) {
        if (j != i) {
          const std::pair<double, std::size_t> candidate{Gap(middle, MiddleOf(boxes[j])), j};
          if (nearest.size() < kNeighbours || candidate < nearest.back()) {
            nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), candidate), candidate);
            if (nearest.size() > kNeighbours) nearest.pop_back();
          }
        }
        return nearest.size() < kNeighbours ? std::numeric_limits<double>::max() : nearest.back().first;
      });
      for (const auto& [distance, j] : nearest) neighbours_[i].push_back(j);
    }
  }

  // Whether a contour around the path at place k sits at a place in [first, last].
  bool ContourAroundWithin(std::size_t k, std::size_t first, std::size_t last) const {
    for (std::size_t outer : around_[order_[k]]) {
      if (place_[outer] >= first && place_[outer] <= last) return true;
    }
    return false;
  }

  // A letter with its counters: the contour that owns the block and the paths inside
  // it, which the order keeps together, counters first, when it runs a stretch backwards.
  // A contour with more paths inside than this (a weed border) owns no block.
  void FindBlocks() {
    std::vector<std::size_t> insideCount(paths_.size(), 0);
    for (const std::vector<std::size_t>& outers : around_) {
      for (std::size_t outer : outers) ++insideCount[outer];
    }
    owner_.assign(paths_.size(), kNone);
    members_.assign(paths_.size(), 0);
    const auto owns = [&](std::size_t p) { return insideCount[p] >= 1 && insideCount[p] <= kMostInBlock; };
    for (std::size_t x = 0; x < paths_.size(); ++x) {
      std::size_t owner = owns(x) ? x : kNone;
      for (std::size_t outer : around_[x]) {
        if (owns(outer) && (owner == kNone || insideCount[outer] > insideCount[owner])) owner = outer;
      }
      owner_[x] = owner;
      if (owner != kNone) ++members_[owner];
    }
  }

  // The places [first, last] of the block the path at place k is in, when the block
  // lies together and ends on its contour; else the path alone.
  std::pair<std::size_t, std::size_t> BlockAt(std::size_t k) const {
    const std::size_t owner = owner_[order_[k]];
    if (owner == kNone) return {k, k};
    const std::size_t last = place_[owner], count = members_[owner];
    if (last + 1 < count || k > last || k + count <= last) return {k, k};
    const std::size_t first = last + 1 - count;
    for (std::size_t m = first; m < last; ++m) {
      if (owner_[order_[m]] != owner) return {k, k};
    }
    return {first, last};
  }

  // The pen-up travel into the places [first, last] and on to the next one.
  double StretchTravel(std::size_t first, std::size_t last) const {
    double travel = 0;
    for (std::size_t k = first; k <= last; ++k) travel += Gap(Before(k), In(k));
    if (last + 1 < Size()) travel += Gap(Out(last), In(last + 1));
    return travel;
  }

  // Runs the blocks of the places [first, last] backwards (each block keeps its counters
  // first, an open path alone turns round) when that shortens the travel and keeps
  // every path before its contours.
  bool TryReverse(std::size_t first, std::size_t last) {
    if (first >= last || last >= Size()) return false;
    const auto firstBlock = BlockAt(first);
    const auto lastBlock = BlockAt(last);
    first = firstBlock.first;
    last = lastBlock.second;
    if (first >= last || last - first > kFarthestMove || firstBlock == lastBlock) return false;
    // A first look at the two ends alone; the whole stretch is measured once it is turned.
    const bool hasNext = last + 1 < Size();
    const TCutPoint newIn = lastBlock.first == last ? Out(last) : In(lastBlock.first);
    const TCutPoint newOut = firstBlock.second == first ? In(first) : Out(firstBlock.second);
    const TCutPoint from = Before(first);
    double gain = Gap(from, In(first)) - Gap(from, newIn);
    if (hasNext) gain += Gap(Out(last), In(last + 1)) - Gap(newOut, In(last + 1));
    if (gain <= kLeastGain) return false;
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    for (std::size_t k = first; k <= last;) {
      const auto block = BlockAt(k);
      if (block.first != k || block.second > last) return false;
      blocks.push_back(block);
      k = block.second + 1;
    }
    for (const auto& [blockFirst, blockLast] : blocks) {
      for (std::size_t k = blockFirst; k <= blockLast; ++k) {
        if (ContourAroundWithin(k, blockLast + 1, last)) return false;
      }
    }

    const double before = StretchTravel(first, last);
    const std::vector<std::size_t> was(order_.begin() + static_cast<std::ptrdiff_t>(first),
                                       order_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    const auto turnAround = [&](std::size_t k) {
      const std::size_t p = order_[k];
      if (!paths_[p].Closed) SetEntry(p, paths_[p].Points.size() - 1 - entry_[p]);
    };
    std::size_t k = first;
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
      for (std::size_t m = block->first; m <= block->second; ++m) order_[k++] = was[m - first];
    }
    for (k = first; k <= last; ++k) place_[order_[k]] = k;
    for (const auto& [blockFirst, blockLast] : blocks) {
      if (blockFirst == blockLast) turnAround(place_[was[blockFirst - first]]);
    }
    if (StretchTravel(first, last) + kLeastGain < before) {
      Changed(first, last);
      return true;
    }
    for (const auto& [blockFirst, blockLast] : blocks) {
      if (blockFirst == blockLast) turnAround(place_[was[blockFirst - first]]);
    }
    std::copy(was.begin(), was.end(), order_.begin() + static_cast<std::ptrdiff_t>(first));
    for (k = first; k <= last; ++k) place_[order_[k]] = k;
    return false;
  }

  // 2-opt: the path p joined to each of its neighbours, and its end of the order run
  // backwards.
  bool TryReverseNear(std::size_t p) {
    bool shorter = false;
    for (std::size_t neighbour : neighbours_[p]) {
      const std::size_t k = place_[p], j = place_[neighbour];
      // Either p is followed by the neighbour, or the neighbour comes just before p.
      shorter |= j > k ? TryReverse(k + 1, j) : TryReverse(j, k - 1);
    }
    shorter |= TryReverse(place_[p] + 1, Size() - 1);
    return shorter;
  }

  // Whether the run at [first, first + run) may be taken out and put after place `gap`
  // (before the first place for gap == npos) and keep every path before its contours.
  bool RunMayGoAfter(std::size_t first, std::size_t run, std::size_t gap) const {
    const std::size_t last = first + run - 1;
    if (gap != kFront && gap > last) {
      // Later: none of the paths passed may be a contour around the run.
      for (std::size_t k = first; k <= last; ++k) {
        if (ContourAroundWithin(k, last + 1, gap)) return false;
      }
      return true;
    }
    // Earlier: none of the paths passed may lie inside a path of the run.
    const std::size_t passedFirst = gap == kFront ? 0 : gap + 1;
    for (std::size_t k = passedFirst; k < first; ++k) {
      if (ContourAroundWithin(k, first, last)) return false;
    }
    return true;
  }

  // Or-opt: the run of paths starting at place `first` moved next to a neighbour of its
  // first or last path, when that shortens the travel.
  bool TryMoveRun(std::size_t first, std::size_t run) {
    if (first + run > Size()) return false;
    const std::size_t last = first + run - 1;
    const bool hasNext = last + 1 < Size();
    double taken = Gap(Before(first), In(first));
    if (hasNext) taken += Gap(Out(last), In(last + 1)) - Gap(Before(first), In(last + 1));
    for (std::size_t end : {order_[first], order_[last]}) {
      for (std::size_t neighbour : neighbours_[end]) {
        const std::size_t j = place_[neighbour];
        if (j >= first && j <= last) continue;
        for (std::size_t gap : {j, j == 0 ? kFront : j - 1}) {
          if (TryMoveRunAfter(first, run, gap, taken)) return true;
        }
      }
    }
    return false;
  }

  bool TryMoveRunAfter(std::size_t first, std::size_t run, std::size_t gap, double taken) {
    const std::size_t last = first + run - 1;
    if (gap != kFront && gap + 1 >= first && gap <= last) return false;  // where it is already
    if (Apart(gap == kFront ? 0 : gap, first) > kFarthestMove) return false;
    const TCutPoint from = gap == kFront ? start_ : Out(gap);
    const std::size_t nextPlace = gap == kFront ? 0 : gap + 1;
    const bool hasNext = nextPlace < Size();
    const TCutPoint to = hasNext ? In(nextPlace) : TCutPoint{};
    const std::size_t p = order_[first];
    // No point of a path lies nearer than its box: most places are ruled out unmeasured.
    if (run == 1 && hasNext &&
        taken - (DistanceToBox(from, boxes_[p]) + DistanceToBox(to, boxes_[p]) - Gap(from, to)) <= kLeastGain) {
      return false;
    }
    // A single path is entered where it best fits its new place.
    const std::size_t entry = run == 1 ? BestEntryBetween(paths_[p], from, hasNext ? &to : nullptr) : entry_[p];
    const TCutPoint runIn = run == 1 ? EntryPoint(paths_[p], entry) : In(first);
    const TCutPoint runOut = run == 1 ? ExitPoint(paths_[p], entry) : Out(last);
    double put = Gap(from, runIn);
    if (hasNext) put += Gap(runOut, to) - Gap(from, to);
    if (taken - put <= kLeastGain || !RunMayGoAfter(first, run, gap)) return false;

    SetEntry(p, entry);
    const auto at = [&](std::size_t k) { return order_.begin() + static_cast<std::ptrdiff_t>(k); };
    std::size_t low, high, runFirst;
    if (gap != kFront && gap > last) {
      std::rotate(at(first), at(last + 1), at(gap + 1));
      low = first, high = gap, runFirst = gap + 1 - run;
    } else {
      low = gap == kFront ? 0 : gap + 1, high = last, runFirst = low;
      std::rotate(at(low), at(first), at(last + 1));
    }
    for (std::size_t k = low; k <= high; ++k) place_[order_[k]] = k;
    Changed(low, high);
    Changed(runFirst, runFirst + run - 1);
    return true;
  }

  // Every path entered again where it best joins the paths before and after it.
  bool ChooseEntriesAgain() {
    bool shorter = false;
    for (std::size_t k = 0; k < Size(); ++k) {
      const std::size_t p = order_[k];
      const bool hasNext = k + 1 < Size();
      const TCutPoint to = hasNext ? In(k + 1) : TCutPoint{};
      const TCutPoint* next = hasNext ? &to : nullptr;
      const std::size_t entry = BestEntryBetween(paths_[p], Before(k), next);
      if (TravelThrough(paths_[p], entry, Before(k), next) + kLeastGain <
          TravelThrough(paths_[p], entry_[p], Before(k), next)) {
        SetEntry(p, entry);
        shorter = true;
      }
    }
    return shorter;
  }

  static constexpr std::size_t kFront = std::numeric_limits<std::size_t>::max();
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  const std::vector<TCutPath>& paths_;
  const std::vector<TCutBox>& boxes_;
  const std::vector<std::vector<std::size_t>>& around_;
  TCutPoint start_;
  std::vector<std::size_t>& order_;
  std::vector<std::size_t>& entry_;
  std::vector<TCutPoint> in_, out_;  // per path: where the knife enters and leaves it
  std::vector<std::size_t> place_;  // per path: its place in the order
  std::deque<std::size_t> queue_;   // paths to try
  std::vector<bool> queued_;
  std::vector<std::vector<std::size_t>> neighbours_;
  std::vector<std::size_t> owner_;    // per path: the contour whose block it is in, or kNone
  std::vector<std::size_t> members_;  // per owning contour: the paths of its block
};

}  // namespace

void ShortenTour(const std::vector<TCutPath>& paths, const std::vector<TCutBox>& boxes,
                 const std::vector<std::vector<std::size_t>>& around, TCutPoint start, TCutTour& tour) {
  if (tour.Order.size() < 2) return;
  TTourSearch(paths, boxes, around, start, tour).Run();
}

}  // namespace vexa::CutOrder
