// Everything the flattening keeps from one run to the next, in one object: the level
// limit and tolerance of the run, the point buffer, the grid anchors of the subpath being
// flattened, and the wide subdivision's work space.
// The collector's globals (RecDivMaxLev, m_distance_tolerance, TempPointCount, TempPoint)
// are its fields under their own names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "collector/ShapeData.h"

namespace vexa::CollectorForm {

namespace subdivision {

// Lanes of one register of the wide subdivision.
inline constexpr std::size_t kLanes = 8;
// Curved segments subdivided together: enough to fill the lanes from the first level on,
// few enough that every level's pieces stay in the cache.
inline constexpr std::size_t kChunkSegments = 128;
// Words of the key bits per segment (a bit for each of its 128 places).
inline constexpr std::size_t kWordsPerSegment = 2;
inline constexpr std::size_t kKeyWords = kChunkSegments * kWordsPerSegment;

// Frees what calloc gave.
struct TFreeStorage {
  void operator()(std::int32_t* storage) const { std::free(storage); }
};

// The wide subdivision's tables of pieces and points (its columns one after the other in
// `storage`, allocated zeroed on first use), and per chunk the bookkeeping of where its
// points go. The tables are sized for the deepest subdivision, which a job seldom reaches:
// calloc leaves the pages of fresh memory that no level writes untouched, so they cost no
// memory.
struct TWideWorkspace {
  std::unique_ptr<std::int32_t[], TFreeStorage> storage;
  std::int32_t* pieces[2] = {};    // this level's and the next one's
  std::int32_t* points = nullptr;  // accepted points and their keys
  // Per segment of the chunk, with room for a whole register past the last: the index of
  // its first anchor.
  std::array<std::int32_t, kChunkSegments + kLanes> anchor{};
  // Which keys got a point, a bit each; how many points come before each word, and where
  // the first of them goes.
  std::array<std::uint64_t, kKeyWords> keys{};
  std::array<std::int64_t, kKeyWords + 1> before{};
  std::array<std::int64_t, kKeyWords + 1> first{};

  void Release() {
    storage.reset();
    pieces[0] = pieces[1] = points = nullptr;
  }
};

}  // namespace subdivision

struct TFlatteningState {
  std::int32_t maxLevel = 0;      // RecDivMaxLev
  double tolerance = 0;           // m_distance_tolerance
  std::int32_t pointCount = 0;    // TempPointCount
  std::vector<TIntPoint> points;  // TempPoint
  // The integer copy of the subpath being flattened.
  std::vector<TBezierINTNodeData> gridAnchors;
  subdivision::TWideWorkspace wide;

  TFlatteningState() = default;
  // The work space points into its own storage.
  TFlatteningState(const TFlatteningState&) = delete;
  TFlatteningState& operator=(const TFlatteningState&) = delete;
};

// The one flattening of the library.
inline constinit TFlatteningState FlatteningState;

}  // namespace vexa::CollectorForm
