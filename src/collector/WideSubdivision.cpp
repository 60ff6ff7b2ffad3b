// DivideSegment for every curved segment of a subpath at once.
//
// A level's pieces lie in columns, one array per coordinate, and go through the AVX2
// registers eight at a time: split at the middle, tested, and then accepted (the middle
// point kept, with its place), dropped, or replaced by both halves in the next level's
// columns. The lanes are packed instead of branched on, so the work per piece does not
// depend on how the verdicts fall.
//
// A piece is a node of its segment's subdivision tree, numbered as in a heap: 1 is the
// segment, 2n and 2n + 1 are the halves of n. Depth first, a node's middle comes after
// the points of its left half and before those of its right half, so rec_div_bezier
// appends a segment's points in the order of their parameters. The middle of node n at
// level lev lies at parameter (2n + 1) / 2^(lev + 1) - 1; times 2^(last + 1), with last
// the deepest level, that is a whole number: the point's place. A segment's points are
// written in the order of their places.
#include "collector/WideSubdivision.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "collector/BezierFlattening.h"
#include "collector/BezierSubdivision.h"
#include "collector/FastFlatnessTest.h"
#include "collector/SubdivisionSteps.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VEXA_WIDE_SUBDIVISION 1
#endif

namespace vexa::CollectorForm {

// The tools' own flattening must be one the wide subdivision takes.
static_assert(kDivLevel <= kWideDeepestLevel);

#ifdef VEXA_WIDE_SUBDIVISION

namespace {

using namespace subdivision;

// The level of the last pieces, which are accepted untested.
constexpr std::int32_t kLastLevel = kWideDeepestLevel + 1;
constexpr std::size_t kMaxPieces = kChunkSegments << kLastLevel;
// A whole register may be read or written from any position up to the last piece.
// Columns start on cache lines, each two lines further round a 4 KiB page than the one
// before, so that the columns of one piece do not contend for the same cache sets.
constexpr std::size_t kLineInts = 64 / sizeof(std::int32_t);
constexpr std::size_t kColumnLength = kMaxPieces + kLanes + (2 * kLineInts - kLanes);
static_assert(kColumnLength % (4096 / sizeof(std::int32_t)) == 2 * kLineInts);

// A piece's tag: its node, its segment's number in the chunk times 128, and whether that
// segment was reflected in x and in y.
constexpr std::int32_t kNodeBits = 7;
constexpr std::int32_t kNodeMask = (1 << kNodeBits) - 1;
constexpr std::int32_t kSegmentMask = kNodeMask << kNodeBits;
constexpr std::int32_t kReflectedX = 1 << 30, kReflectedY = 1 << 29;

// -1 where the tag says the segment was reflected along that axis, else 1.
inline std::int32_t SignX(std::int32_t tag) { return (tag & kReflectedX) != 0 ? -1 : 1; }
inline std::int32_t SignY(std::int32_t tag) { return (tag & kReflectedY) != 0 ? -1 : 1; }
static_assert(kLastLevel + 1 <= kNodeBits && kChunkSegments <= 1 << kNodeBits);

enum TPieceColumn { kX1, kY1, kX2, kY2, kX3, kY3, kX4, kY4, kTag, kPieceColumns };
// Accepted points: x and y after each other (two columns long), and each one's key, its
// segment's number times 128 plus its place.
enum TPointColumn { kPointXY = 0, kPointKey = 2, kPointColumns };

static_assert(kWordsPerSegment == (std::size_t{1} << kNodeBits) / 64);
using TWorkspace = TWideWorkspace;

TWorkspace& Workspace() {
  TWorkspace& workspace = FlatteningState.wide;
  if (!workspace.storage) {
    const std::size_t ints = (2 * kPieceColumns + kPointColumns) * kColumnLength + kLineInts;
    workspace.storage.reset(static_cast<std::int32_t*>(std::calloc(ints, sizeof(std::int32_t))));
    if (!workspace.storage) throw std::bad_alloc();
    std::int32_t* table = workspace.storage.get();
    while (reinterpret_cast<std::uintptr_t>(table) % 64 != 0) ++table;
    workspace.pieces[0] = table;
    workspace.pieces[1] = table + kPieceColumns * kColumnLength;
    workspace.points = table + 2 * kPieceColumns * kColumnLength;
  }
  return workspace;
}

inline std::int32_t* Column(std::int32_t* table, std::size_t column) { return table + column * kColumnLength; }

// For every set of lanes (a bit each), their numbers in order: the permutation that packs
// them to the front of a register.
constexpr auto kPackOrders = [] {
  std::array<std::array<std::int32_t, kLanes>, 1 << kLanes> orders{};
  for (std::size_t lanes = 0; lanes < orders.size(); ++lanes) {
    std::size_t packed = 0;
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      if ((lanes >> lane) & 1) orders[lanes][packed++] = static_cast<std::int32_t>(lane);
    }
  }
  return orders;
}();

// The flatness test in single precision, one bound per lane. Every difference of two
// coordinates of a piece is exact in 32 bits; converted to float and multiplied, a cross
// product errs by at most 4 float roundings of the magnitudes of its two products, the sum
// of both distances by a little more. `relative` (2^-19) times the sum of the four
// products' magnitudes covers that with room to spare, and `absolute` covers what the
// rule's own double arithmetic may be off by (TFastTest::Margin, twice, and the
// collinearity epsilon). The factors carry the tolerance 2^-16 apart, far more than the
// relative rounding of the squares and the chord length.
struct TWideTest {
  __m256 absolute, relative, lengthMargin, acceptFactor, splitFactor;
};

// The nearest float on the given side of v.
float FloatAbove(double v) {
  const auto f = static_cast<float>(v);
  return f < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}
float FloatBelow(double v) {
  const auto f = static_cast<float>(v);
  return f > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}

// Whether the single-precision test covers this tolerance (in grid units squared) without
// leaving the float range.
bool FloatTestCovers(double gridTolerance) {
  return gridTolerance == 0 || (gridTolerance >= 0x1p-100 && gridTolerance <= 0x1p60);
}

// The helpers of the kernels below: compiled for AVX2 and always inlined, so that their
// registers never pass through memory.
#define VEXA_WIDE_INLINE [[gnu::target("avx2,popcnt"), gnu::always_inline]] inline

VEXA_WIDE_INLINE __m256i Load(const std::int32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// Stores the lanes that `order` names, packed to the front; the lanes after them are
// overwritten with whatever the order holds there.
VEXA_WIDE_INLINE void StorePacked(std::int32_t* at, __m256i values, __m256i order) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_permutevar8x32_epi32(values, order));
}

VEXA_WIDE_INLINE __m256i PackOrder(unsigned lanes) { return Load(kPackOrders[lanes].data()); }

// (a + b) / 2 truncated toward zero, in every lane. Reflected, no coordinate is negative
// or above 2^31 - 1, so the sum fits 32 bits unsigned and the half is a shift. Otherwise:
// the floor of the half sum, formed without overflow, raised by one where the sum is odd
// and negative.
template <bool kReflected>
VEXA_WIDE_INLINE __m256i Half(__m256i a, __m256i b) {
  if constexpr (kReflected) {
    return _mm256_srli_epi32(_mm256_add_epi32(a, b), 1);
  } else {
    const __m256i odd = _mm256_xor_si256(a, b);
    const __m256i floor = _mm256_add_epi32(_mm256_and_si256(a, b), _mm256_srai_epi32(odd, 1));
    return _mm256_add_epi32(floor, _mm256_and_si256(odd, _mm256_srli_epi32(floor, 31)));
  }
}

// Splits the lanes' pieces along one axis (0 for x, 1 for y) and stores both halves of
// the lanes that `order` packs, unless told not to: the left halves at `left`, the right
// ones at `right`. Per column the left halves go first; the right halves' store covers
// what that one wrote past its lanes. Returns the middles.
template <bool kReflected>
VEXA_WIDE_INLINE __m256i SplitAndStore(__m256i v1, __m256i v2, __m256i v3, __m256i v4, bool store,
                                       std::int32_t* halves, std::size_t axis, std::size_t left, std::size_t right,
                                       __m256i order) {
  const __m256i v12 = Half<kReflected>(v1, v2), v23 = Half<kReflected>(v2, v3), v34 = Half<kReflected>(v3, v4);
  const __m256i v123 = Half<kReflected>(v12, v23), v234 = Half<kReflected>(v23, v34);
  const __m256i v1234 = Half<kReflected>(v123, v234);
  if (!store) return v1234;
  StorePacked(Column(halves, kX1 + axis) + left, v1, order);
  StorePacked(Column(halves, kX1 + axis) + right, v1234, order);
  StorePacked(Column(halves, kX2 + axis) + left, v12, order);
  StorePacked(Column(halves, kX2 + axis) + right, v234, order);
  StorePacked(Column(halves, kX3 + axis) + left, v123, order);
  StorePacked(Column(halves, kX3 + axis) + right, v34, order);
  StorePacked(Column(halves, kX4 + axis) + left, v1234, order);
  StorePacked(Column(halves, kX4 + axis) + right, v4, order);
  return v1234;
}

VEXA_WIDE_INLINE unsigned Bits(__m256 lanes) { return static_cast<unsigned>(_mm256_movemask_ps(lanes)); }

// b - a as a float.
VEXA_WIDE_INLINE __m256 FloatDifference(__m256i b, __m256i a) { return _mm256_cvtepi32_ps(_mm256_sub_epi32(b, a)); }

VEXA_WIDE_INLINE __m256 Abs(__m256 v) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v); }

// The lanes whose verdict the test settles, as accept and split bits. It settles a piece
// when one of its control points lies clearly off the chord: the rule then tests the sum
// of both distances, or the far one alone when the other is within the collinearity
// epsilon, and the two differ by less than the margin.
VEXA_WIDE_INLINE void TestLanes(const TWideTest& t, __m256i x1, __m256i y1, __m256i x2, __m256i y2, __m256i x3,
                                __m256i y3, __m256i x4, __m256i y4, unsigned& accept, unsigned& split) {
  const __m256 dx = FloatDifference(x4, x1), dy = FloatDifference(y4, y1);
  const __m256 a2 = FloatDifference(x2, x4), b2 = FloatDifference(y2, y4);
  const __m256 a3 = FloatDifference(x3, x4), b3 = FloatDifference(y3, y4);
  const __m256 p2 = _mm256_mul_ps(a2, dy), q2 = _mm256_mul_ps(b2, dx);
  const __m256 p3 = _mm256_mul_ps(a3, dy), q3 = _mm256_mul_ps(b3, dx);
  const __m256 d2 = Abs(_mm256_sub_ps(p2, q2)), d3 = Abs(_mm256_sub_ps(p3, q3));
  const __m256 size = _mm256_add_ps(_mm256_add_ps(Abs(p2), Abs(q2)), _mm256_add_ps(Abs(p3), Abs(q3)));
  const __m256 margin = _mm256_add_ps(t.absolute, _mm256_mul_ps(t.relative, size));
  const __m256 distance = _mm256_add_ps(d2, d3);
  const __m256 length = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy));
  const __m256 high = _mm256_add_ps(distance, margin);
  const __m256 low = _mm256_sub_ps(distance, margin);
  // Settled, the distance exceeds the margin, so `low` is positive.
  const unsigned settled = Bits(_mm256_cmp_ps(_mm256_max_ps(d2, d3), margin, _CMP_GT_OQ));
  const __m256 accepts = _mm256_cmp_ps(
      _mm256_mul_ps(high, high), _mm256_mul_ps(t.acceptFactor, _mm256_sub_ps(length, t.lengthMargin)), _CMP_LE_OQ);
  const __m256 splits = _mm256_cmp_ps(_mm256_mul_ps(low, low),
                                      _mm256_mul_ps(t.splitFactor, _mm256_add_ps(length, t.lengthMargin)), _CMP_GT_OQ);
  accept = settled & Bits(accepts);
  split = settled & ~accept & Bits(splits);
}

// The verdicts the test left open, by the rule's own arithmetic. A reflected piece needs
// no taking back: every step of the rule changes sign with its terms, so the verdict is
// the same.
void SettleRest(std::int32_t* pieces, std::size_t at, unsigned rest, std::int32_t lev, unsigned& accept,
                unsigned& split) {
  for (; rest != 0; rest &= rest - 1) {
    const int lane = std::countr_zero(rest);
    const std::size_t i = at + static_cast<std::size_t>(lane);
    const TPiece piece{Column(pieces, kX1)[i], Column(pieces, kY1)[i], Column(pieces, kX2)[i], Column(pieces, kY2)[i],
                       Column(pieces, kX3)[i], Column(pieces, kY3)[i], Column(pieces, kX4)[i], Column(pieces, kY4)[i]};
    const TSplitOf<std::int32_t> middle = Split(piece);
    const TVerdict verdict = PlainVerdict(piece, middle.x1234, middle.y1234, lev);
    if (verdict == TVerdict::Accept) accept |= 1u << lane;
    if (verdict == TVerdict::Split) split |= 1u << lane;
  }
}

// The middle points of the lanes in `accept`, from `at` on, reflected back, each with its
// key: the segment and the place (2 node + 1) 2^(last - lev) - 2^(last + 1).
template <bool kReflected>
VEXA_WIDE_INLINE void StorePoints(std::int32_t* points, std::size_t at, __m256i x, __m256i y, __m256i tag,
                                  __m256i node, unsigned accept, __m128i placeShift, __m256i placeBase) {
  if constexpr (kReflected) {
    // All ones where the segment was reflected: negates by complement and increment.
    const __m256i negativeX = _mm256_srai_epi32(_mm256_slli_epi32(tag, 1), 31);
    const __m256i negativeY = _mm256_srai_epi32(_mm256_slli_epi32(tag, 2), 31);
    x = _mm256_sub_epi32(_mm256_xor_si256(x, negativeX), negativeX);
    y = _mm256_sub_epi32(_mm256_xor_si256(y, negativeY), negativeY);
  }
  const __m256i order = PackOrder(accept);
  const __m256i packedX = _mm256_permutevar8x32_epi32(x, order), packedY = _mm256_permutevar8x32_epi32(y, order);
  const __m256i low = _mm256_unpacklo_epi32(packedX, packedY), high = _mm256_unpackhi_epi32(packedX, packedY);
  std::int32_t* xy = Column(points, kPointXY) + 2 * at;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(xy), _mm256_permute2x128_si256(low, high, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(xy + kLanes), _mm256_permute2x128_si256(low, high, 0x31));
  const __m256i odd = _mm256_add_epi32(_mm256_add_epi32(node, node), _mm256_set1_epi32(1));
  const __m256i place = _mm256_sub_epi32(_mm256_sll_epi32(odd, placeShift), placeBase);
  const __m256i segment = _mm256_and_si256(tag, _mm256_set1_epi32(kSegmentMask));
  StorePacked(Column(points, kPointKey) + at, _mm256_or_si256(segment, place), order);
}

// What a level does with its pieces: level 0 splits them all, the levels after it test
// them, and the pieces below the deepest tested level are accepted untested. At the
// deepest tested level pieces rarely split, so their halves are stored only where one
// does.
enum class TLevel { SplitAll, Test, TestDeepest, AcceptAll };

// One level: the pieces' halves go to `halves` from `next` on, their accepted points to
// w.points from `accepted` on; both counts move on.
template <bool kReflected, TLevel kLevel>
[[gnu::target("avx2,popcnt")]] void SubdivideLevel(TWorkspace& w, const TWideTest& test, std::int32_t* pieces,
                                                   std::size_t count, std::int32_t* halves, std::int32_t lev,
                                                   std::int32_t last, std::size_t& next, std::size_t& accepted) {
  const __m256i nodeMask = _mm256_set1_epi32(kNodeMask);
  const __m256i one = _mm256_set1_epi32(1);
  const __m128i placeShift = _mm_cvtsi32_si128(last - lev);
  const __m256i placeBase = _mm256_set1_epi32(1 << (last + 1));
  for (std::size_t i = 0; i < count; i += kLanes) {
    const unsigned valid = count - i >= kLanes ? (1u << kLanes) - 1 : (1u << (count - i)) - 1;
    const __m256i x1 = Load(Column(pieces, kX1) + i), y1 = Load(Column(pieces, kY1) + i);
    const __m256i x2 = Load(Column(pieces, kX2) + i), y2 = Load(Column(pieces, kY2) + i);
    const __m256i x3 = Load(Column(pieces, kX3) + i), y3 = Load(Column(pieces, kY3) + i);
    const __m256i x4 = Load(Column(pieces, kX4) + i), y4 = Load(Column(pieces, kY4) + i);
    const __m256i tag = Load(Column(pieces, kTag) + i);
    unsigned accept = 0, split = 0;
    if constexpr (kLevel == TLevel::SplitAll) {
      split = valid;
    } else if constexpr (kLevel == TLevel::AcceptAll) {
      accept = valid;
    } else {
      TestLanes(test, x1, y1, x2, y2, x3, y3, x4, y4, accept, split);
      accept &= valid;
      split &= valid;
      const unsigned rest = valid & ~(accept | split);
      if (rest != 0) SettleRest(pieces, i, rest, lev, accept, split);
    }
    const bool storeHalves = kLevel == TLevel::TestDeepest ? split != 0 : kLevel != TLevel::AcceptAll;
    const __m256i halvesOrder = PackOrder(split);
    const std::size_t left = next, right = next + static_cast<std::size_t>(std::popcount(split));
    const __m256i x1234 = SplitAndStore<kReflected>(x1, x2, x3, x4, storeHalves, halves, 0, left, right, halvesOrder);
    const __m256i y1234 = SplitAndStore<kReflected>(y1, y2, y3, y4, storeHalves, halves, 1, left, right, halvesOrder);
    const __m256i node = _mm256_and_si256(tag, nodeMask);
    if (storeHalves) {
      const __m256i leftTag = _mm256_add_epi32(tag, node);
      StorePacked(Column(halves, kTag) + left, leftTag, halvesOrder);
      StorePacked(Column(halves, kTag) + right, _mm256_add_epi32(leftTag, one), halvesOrder);
    }
    next = right + (right - left);
    if constexpr (kLevel != TLevel::SplitAll) {
      StorePoints<kReflected>(w.points, accepted, x1234, y1234, tag, node, accept, placeShift, placeBase);
      accepted += static_cast<std::size_t>(std::popcount(accept));
    }
  }
}

// Subdivides the chunk's segments (level 0 of pieces[0]); returns how many points it
// accepted into `points`.
template <bool kReflected>
[[gnu::target("avx2,popcnt")]] std::size_t SubdivideChunk(TWorkspace& w, std::size_t segments, std::int32_t deepest,
                                                          const TFastTest& fast) {
  const double collinear = curve_collinearity_epsilon * kGridPerMm * kGridPerMm;
  const TWideTest test{_mm256_set1_ps(FloatAbove(2 * fast.Margin() + collinear)), _mm256_set1_ps(0x1p-19f),
                       _mm256_set1_ps(FloatAbove(fast.Margin())),
                       _mm256_set1_ps(FloatBelow(fast.GridTolerance() * (1 - 0x1p-16))),
                       _mm256_set1_ps(FloatAbove(fast.GridTolerance() * (1 + 0x1p-16)))};
  const std::int32_t last = deepest < 0 ? 0 : deepest + 1;
  std::size_t count = segments, accepted = 0;
  std::size_t from = 0;
  for (std::int32_t lev = 0; lev <= last && count > 0; ++lev) {
    std::int32_t* const pieces = w.pieces[from];
    std::int32_t* const halves = w.pieces[1 - from];
    std::size_t next = 0;
    if (lev > deepest) {
      SubdivideLevel<kReflected, TLevel::AcceptAll>(w, test, pieces, count, halves, lev, last, next, accepted);
    } else if (lev == 0) {
      SubdivideLevel<kReflected, TLevel::SplitAll>(w, test, pieces, count, halves, lev, last, next, accepted);
    } else if (lev < deepest) {
      SubdivideLevel<kReflected, TLevel::Test>(w, test, pieces, count, halves, lev, last, next, accepted);
    } else {
      SubdivideLevel<kReflected, TLevel::TestDeepest>(w, test, pieces, count, halves, lev, last, next, accepted);
    }
    count = next;
    from = 1 - from;
  }
  return accepted;
}

// Appends the points of segments from .. to - 1 (the chunk's curved ones, in order) and
// their end anchors, after what TempPoint holds (ending with anchor `from`). A point's
// place among the chunk's points is the number of keys below its own; a segment's points
// follow the anchors up to its own.
[[gnu::target("avx2,popcnt")]] void WriteChunk(TWorkspace& w, std::span<const TBezierINTNodeData> anchors,
                                               std::size_t from, std::size_t to, std::size_t segments,
                                               std::size_t accepted) {
  const std::size_t words = segments << kNodeBits >> 6;
  std::fill_n(w.keys.begin(), words, 0);
  const std::int32_t* keys = Column(w.points, kPointKey);
  auto mark = [&w](std::int32_t key) { w.keys[static_cast<std::size_t>(key >> 6)] |= std::uint64_t{1} << (key & 63); };
  // Four runs at once: neighbouring points mostly share a word, and one run alone would
  // wait for each update before the next.
  const std::size_t run = accepted / 4;
  for (std::size_t j = 0; j < run; ++j) {
    mark(keys[j]);
    mark(keys[j + run]);
    mark(keys[j + 2 * run]);
    mark(keys[j + 3 * run]);
  }
  for (std::size_t j = 4 * run; j < accepted; ++j) mark(keys[j]);
  const std::int64_t start = TempPointCount;
  for (std::size_t word = 0; word < words; ++word) {
    w.before[word + 1] = w.before[word] + std::popcount(w.keys[word]);
    w.first[word] = start + w.anchor[word / kWordsPerSegment] - static_cast<std::int64_t>(from) + w.before[word];
  }
  const std::int64_t end = start + static_cast<std::int64_t>(to - from) + w.before[words];
  GrowTempPoint(end);
  const std::int32_t* xy = Column(w.points, kPointXY);
  TIntPoint* const out = TempPoint.data();
  for (std::size_t j = 0; j < accepted; ++j) {
    const std::int32_t key = keys[j];
    const auto word = static_cast<std::size_t>(key >> 6);
    const std::uint64_t below = (std::uint64_t{1} << (key & 63)) - 1;
    std::uint64_t point;
    std::memcpy(&point, xy + 2 * j, sizeof point);
    out[w.first[word] + std::popcount(w.keys[word] & below)] = std::bit_cast<TIntPoint>(point);
  }
  for (std::size_t k = from, s = 0; k < to; ++k) {
    if (s < segments && static_cast<std::size_t>(w.anchor[s]) == k) ++s;
    const std::int64_t at = start + static_cast<std::int64_t>(k - from) + w.before[s * kWordsPerSegment];
    out[at] = {anchors[k + 1].x, anchors[k + 1].y};
  }
  TempPointCount = static_cast<std::int32_t>(end);
}

// The curved segments of a chunk, gathered into level 0 of pieces[0] eight segments at a
// time: from segment `from` on, up to kChunkSegments curved ones, and not past one with two
// points further apart than 2^31 - 1 grid units in x or y, which DivideSegment takes. A
// segment that lies in one quadrant (and off the grid's minimum) is reflected into the
// first.
struct TChunk {
  std::size_t end = 0;         // the first segment after the chunk
  std::size_t segments = 0;    // its curved segments
  std::int64_t magnitude = 0;  // their largest coordinate, unsigned
  bool oneQuadrant = true;     // whether every one of them lies in one quadrant
  bool tooWide = false;        // whether segment `end` is curved and too wide
};

// The lanes of `column` one lane down, and `last` in the last lane.
VEXA_WIDE_INLINE __m256i OneLaneOn(__m256i column, std::int32_t last) {
  const __m256i onLane = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 7);
  return _mm256_blend_epi32(_mm256_permutevar8x32_epi32(column, onLane), _mm256_set1_epi32(last), 0x80);
}

struct TSegmentColumns {
  __m256i x1, y1, x2, y2, x3, y3, x4, y4;
};

// The eight segments from the anchors at `a` (nine anchors, whole), in columns. Each anchor
// is read as one register (its seven fields and the next anchor's x) and the eight rows
// are transposed: gathering the columns costs several times as much on some processors.
// The end anchor's y and left control are the start anchor's, one lane on, with the
// ninth anchor's last.
VEXA_WIDE_INLINE TSegmentColumns LoadSegments(const TBezierINTNodeData* a) {
  static_assert(offsetof(TBezierINTNodeData, x) == 0 && offsetof(TBezierINTNodeData, y) == 4 &&
                offsetof(TBezierINTNodeData, plx) == 8 && offsetof(TBezierINTNodeData, ply) == 12 &&
                offsetof(TBezierINTNodeData, prx) == 16 && offsetof(TBezierINTNodeData, pry) == 20 &&
                sizeof(TBezierINTNodeData) == 28);
  const auto* fields = reinterpret_cast<const std::int32_t*>(a);
  constexpr std::size_t kStride = sizeof(TBezierINTNodeData) / sizeof(std::int32_t);
  const __m256i r0 = Load(fields), r1 = Load(fields + kStride), r2 = Load(fields + 2 * kStride);
  const __m256i r3 = Load(fields + 3 * kStride), r4 = Load(fields + 4 * kStride), r5 = Load(fields + 5 * kStride);
  const __m256i r6 = Load(fields + 6 * kStride), r7 = Load(fields + 7 * kStride);
  const __m256i t0 = _mm256_unpacklo_epi32(r0, r1), t1 = _mm256_unpackhi_epi32(r0, r1);
  const __m256i t2 = _mm256_unpacklo_epi32(r2, r3), t3 = _mm256_unpackhi_epi32(r2, r3);
  const __m256i t4 = _mm256_unpacklo_epi32(r4, r5), t5 = _mm256_unpackhi_epi32(r4, r5);
  const __m256i t6 = _mm256_unpacklo_epi32(r6, r7), t7 = _mm256_unpackhi_epi32(r6, r7);
  // Fields 0 and 4, 1 and 5, 2 and 6, 3 and 7 of rows 0-3 (and of rows 4-7).
  const __m256i u0 = _mm256_unpacklo_epi64(t0, t2), u1 = _mm256_unpackhi_epi64(t0, t2);
  const __m256i u2 = _mm256_unpacklo_epi64(t1, t3), u3 = _mm256_unpackhi_epi64(t1, t3);
  const __m256i u4 = _mm256_unpacklo_epi64(t4, t6), u5 = _mm256_unpackhi_epi64(t4, t6);
  const __m256i u6 = _mm256_unpacklo_epi64(t5, t7), u7 = _mm256_unpackhi_epi64(t5, t7);
  const __m256i x = _mm256_permute2x128_si256(u0, u4, 0x20), y = _mm256_permute2x128_si256(u1, u5, 0x20);
  const __m256i plx = _mm256_permute2x128_si256(u2, u6, 0x20), ply = _mm256_permute2x128_si256(u3, u7, 0x20);
  const __m256i prx = _mm256_permute2x128_si256(u0, u4, 0x31), pry = _mm256_permute2x128_si256(u1, u5, 0x31);
  const __m256i nextX = _mm256_permute2x128_si256(u3, u7, 0x31);
  const TBezierINTNodeData& ninth = a[kLanes];
  return {x, y, prx, pry, OneLaneOn(plx, ninth.plx), OneLaneOn(ply, ninth.ply), nextX, OneLaneOn(y, ninth.y)};
}

// v, negated where `reflect` is all ones.
VEXA_WIDE_INLINE __m256i Reflected(__m256i v, __m256i reflect) {
  return _mm256_sub_epi32(_mm256_xor_si256(v, reflect), reflect);
}

VEXA_WIDE_INLINE __m256i LaneMask(unsigned lanes) {
  const __m256i bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<std::int32_t>(lanes)), bits), bits);
}

[[gnu::target("avx2,popcnt")]] TChunk GatherChunk(TWorkspace& w, std::span<const TBezierINTNodeData> anchors,
                                                  std::size_t from) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i lowest = _mm256_set1_epi32(std::numeric_limits<std::int32_t>::min());
  std::int32_t* const level0 = w.pieces[0];
  const std::size_t segmentCount = anchors.size() - 1;
  TChunk chunk;
  chunk.end = from;
  __m256i magnitude = zero;
  TBezierINTNodeData lastAnchors[kLanes + 1] = {};
  while (chunk.end < segmentCount && chunk.segments < kChunkSegments) {
    const std::size_t k = chunk.end;
    const std::size_t lanes = std::min(kLanes, segmentCount - k);
    const unsigned valid = (1u << lanes) - 1;
    // Segment k + i runs from anchor k + i to anchor k + i + 1. Fewer than eight are read
    // from a copy of the last anchors; the lanes past them are never taken.
    const TBezierINTNodeData* rows = anchors.data() + k;
    if (lanes < kLanes) {
      std::copy_n(rows, lanes + 1, lastAnchors);
      rows = lastAnchors;
    }
    const TSegmentColumns c = LoadSegments(rows);
    const __m256i x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2, x3 = c.x3, y3 = c.y3, x4 = c.x4, y4 = c.y4;
    // Straight: both controls on their own anchors.
    const unsigned straight = Bits(_mm256_castsi256_ps(_mm256_and_si256(
        _mm256_and_si256(_mm256_cmpeq_epi32(x2, x1), _mm256_cmpeq_epi32(y2, y1)),
        _mm256_and_si256(_mm256_cmpeq_epi32(x3, x4), _mm256_cmpeq_epi32(y3, y4)))));
    const unsigned curved = valid & ~straight;

    const __m256i minX = _mm256_min_epi32(_mm256_min_epi32(x1, x2), _mm256_min_epi32(x3, x4));
    const __m256i maxX = _mm256_max_epi32(_mm256_max_epi32(x1, x2), _mm256_max_epi32(x3, x4));
    const __m256i minY = _mm256_min_epi32(_mm256_min_epi32(y1, y2), _mm256_min_epi32(y3, y4));
    const __m256i maxY = _mm256_max_epi32(_mm256_max_epi32(y1, y2), _mm256_max_epi32(y3, y4));
    // An extent below 2^32 taken modulo 2^32 has its top bit set when it exceeds 2^31 - 1.
    const unsigned wide = curved & Bits(_mm256_castsi256_ps(
                                       _mm256_or_si256(_mm256_sub_epi32(maxX, minX), _mm256_sub_epi32(maxY, minY))));
    // Across an axis, or reaching the grid's minimum, which has no positive counterpart.
    const __m256i negativeX = _mm256_cmpgt_epi32(zero, minX), negativeY = _mm256_cmpgt_epi32(zero, minY);
    const __m256i mixed = _mm256_or_si256(
        _mm256_and_si256(negativeX, _mm256_or_si256(_mm256_cmpgt_epi32(maxX, zero), _mm256_cmpeq_epi32(minX, lowest))),
        _mm256_and_si256(negativeY, _mm256_or_si256(_mm256_cmpgt_epi32(maxY, zero), _mm256_cmpeq_epi32(minY, lowest))));
    const __m256i reflectX = _mm256_andnot_si256(mixed, negativeX), reflectY = _mm256_andnot_si256(mixed, negativeY);

    unsigned take = curved;
    std::size_t end = k + lanes;
    if (wide != 0) {
      const int first = std::countr_zero(wide);
      take &= (1u << first) - 1;
      end = k + static_cast<std::size_t>(first);
      chunk.tooWide = true;
    }
    while (static_cast<std::size_t>(std::popcount(take)) > kChunkSegments - chunk.segments) {
      const int highest = 31 - std::countl_zero(take);
      take &= ~(1u << highest);
      end = k + static_cast<std::size_t>(highest);
      chunk.tooWide = false;
    }

    const std::size_t at = chunk.segments;
    const __m256i order = PackOrder(take);
    StorePacked(Column(level0, kX1) + at, Reflected(x1, reflectX), order);
    StorePacked(Column(level0, kY1) + at, Reflected(y1, reflectY), order);
    StorePacked(Column(level0, kX2) + at, Reflected(x2, reflectX), order);
    StorePacked(Column(level0, kY2) + at, Reflected(y2, reflectY), order);
    StorePacked(Column(level0, kX3) + at, Reflected(x3, reflectX), order);
    StorePacked(Column(level0, kY3) + at, Reflected(y3, reflectY), order);
    StorePacked(Column(level0, kX4) + at, Reflected(x4, reflectX), order);
    StorePacked(Column(level0, kY4) + at, Reflected(y4, reflectY), order);
    const __m256i reflectedBits = _mm256_or_si256(_mm256_and_si256(reflectX, _mm256_set1_epi32(kReflectedX)),
                                                  _mm256_and_si256(reflectY, _mm256_set1_epi32(kReflectedY)));
    const __m256i segment = _mm256_add_epi32(lane, _mm256_set1_epi32(static_cast<std::int32_t>(at)));
    const __m256i tag = _mm256_or_si256(_mm256_permutevar8x32_epi32(reflectedBits, order),
                                        _mm256_or_si256(_mm256_slli_epi32(segment, kNodeBits), one));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Column(level0, kTag) + at), tag);
    StorePacked(w.anchor.data() + at, _mm256_add_epi32(lane, _mm256_set1_epi32(static_cast<std::int32_t>(k))), order);

    const __m256i largest = _mm256_max_epu32(_mm256_max_epu32(_mm256_abs_epi32(minX), _mm256_abs_epi32(maxX)),
                                             _mm256_max_epu32(_mm256_abs_epi32(minY), _mm256_abs_epi32(maxY)));
    magnitude = _mm256_max_epu32(magnitude, _mm256_and_si256(largest, LaneMask(take)));
    if ((take & Bits(_mm256_castsi256_ps(mixed))) != 0) chunk.oneQuadrant = false;
    chunk.segments += static_cast<std::size_t>(std::popcount(take));
    chunk.end = end;
    if (chunk.tooWide) break;
  }
  alignas(32) std::uint32_t largest[kLanes];
  _mm256_store_si256(reinterpret_cast<__m256i*>(largest), magnitude);
  chunk.magnitude = *std::max_element(largest, largest + kLanes);
  return chunk;
}

// Takes back the reflection of the chunk's segments, for a chunk that cannot be reflected
// as a whole.
void Unreflect(TWorkspace& w, std::size_t segments) {
  std::int32_t* const level0 = w.pieces[0];
  for (std::size_t s = 0; s < segments; ++s) {
    std::int32_t& tag = Column(level0, kTag)[s];
    for (std::size_t c : {kX1, kX2, kX3, kX4}) Column(level0, c)[s] *= SignX(tag);
    for (std::size_t c : {kY1, kY2, kY3, kY4}) Column(level0, c)[s] *= SignY(tag);
    tag &= ~(kReflectedX | kReflectedY);
  }
}

}  // namespace

bool WideSubdivisionSupported() {
  static const bool supported = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  return supported;
}

bool WriteSubpathPointsWide(std::span<const TBezierINTNodeData> anchors) {
  const std::int32_t deepest = DeepestLevel();
  const TFastTest usable(0);
  // (Segments are numbered in 32 bits; a longer subpath could not be written anyway.)
  if (!WideSubdivisionSupported() || deepest > kWideDeepestLevel || !usable.Usable() ||
      !FloatTestCovers(usable.GridTolerance()) || anchors.size() > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  TempPointCount = 0;
  if (anchors.empty()) return true;
  TWorkspace& w = Workspace();
  GrowTempPoint(1);
  TempPoint[0] = {anchors[0].x, anchors[0].y};
  TempPointCount = 1;
  for (std::size_t k = 0; k + 1 < anchors.size();) {
    const TChunk chunk = GatherChunk(w, anchors, k);
    const std::size_t end = chunk.end, segments = chunk.segments;
    std::size_t accepted = 0;
    if (segments > 0) {
      const TFastTest test(static_cast<double>(chunk.magnitude));
      if (chunk.oneQuadrant) {
        accepted = SubdivideChunk<true>(w, segments, deepest, test);
      } else {
        Unreflect(w, segments);
        accepted = SubdivideChunk<false>(w, segments, deepest, test);
      }
    }
    WriteChunk(w, anchors, k, end, segments, accepted);
    k = end;
    if (chunk.tooWide) {
      const TBezierINTNodeData& a = anchors[k];
      const TBezierINTNodeData& b = anchors[k + 1];
      DivideSegment(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y);
      Write_Temp_Point(b.x, b.y);
      ++k;
    }
  }
  return true;
}

void ReleaseWideSubdivision() { FlatteningState.wide.Release(); }

#else  // no AVX2 on this architecture

bool WideSubdivisionSupported() { return false; }
bool WriteSubpathPointsWide(std::span<const TBezierINTNodeData>) { return false; }
void ReleaseWideSubdivision() {}

#endif

}  // namespace vexa::CollectorForm
