// The steps both subdivisions of BezierSubdivision.h share: pieces on the grid, their
// split at the middle, and the flatness test exactly as the rule is written. For the
// collector's own files only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "collector/BezierSubdivision.h"
#include "collector/ShapeData.h"

namespace vexa::CollectorForm::subdivision {

// Below this level, collinear pieces are split further; from it on they are dropped.
inline constexpr std::int32_t kCollinearDropLevel = 5;

// (a + b) / 2 truncated toward zero, without overflow. The fast subdivision reflects a
// segment so that no coordinate is negative; there truncation is a shift.
inline std::int32_t Half(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}
inline std::uint32_t Half(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::uint32_t>((std::uint64_t{a} + b) >> 1);
}

// One piece of a segment: anchor, control, control, anchor.
template <class C>
struct TPieceOf {
  C x1, y1, x2, y2, x3, y3, x4, y4;
};
using TPiece = TPieceOf<std::int32_t>;

// The middle points of de Casteljau's split at t = 1/2.
template <class C>
struct TSplitOf {
  C x12, y12, x23, y23, x34, y34, x123, y123, x234, y234, x1234, y1234;
};

template <class C>
inline TSplitOf<C> Split(const TPieceOf<C>& p) {
  TSplitOf<C> s;
  s.x12 = Half(p.x1, p.x2);
  s.y12 = Half(p.y1, p.y2);
  s.x23 = Half(p.x2, p.x3);
  s.y23 = Half(p.y2, p.y3);
  s.x34 = Half(p.x3, p.x4);
  s.y34 = Half(p.y3, p.y4);
  s.x123 = Half(s.x12, s.x23);
  s.y123 = Half(s.y12, s.y23);
  s.x234 = Half(s.x23, s.x34);
  s.y234 = Half(s.y23, s.y34);
  s.x1234 = Half(s.x123, s.x234);
  s.y1234 = Half(s.y123, s.y234);
  return s;
}

template <class C>
inline TPieceOf<C> LeftHalf(const TPieceOf<C>& p, const TSplitOf<C>& s) {
  return {p.x1, p.y1, s.x12, s.y12, s.x123, s.y123, s.x1234, s.y1234};
}

template <class C>
inline TPieceOf<C> RightHalf(const TPieceOf<C>& p, const TSplitOf<C>& s) {
  return {s.x1234, s.y1234, s.x234, s.y234, s.x34, s.y34, p.x4, p.y4};
}

// What a tested piece does.
enum class TVerdict { Accept, Drop, Split };

// The deepest level that is tested; pieces below it are appended untested.
inline std::int32_t DeepestLevel() { return std::min(RecDivMaxLev, kSubdivisionLevelLimit); }

// All four points on one line: accepted when the curve's middle lies on the chord's
// middle (distance in grid units), dropped from level 6 on, else split. Exact in any
// orientation: every value is an integer or a half below 2^53.
TVerdict CollinearVerdict(double x1, double y1, double x4, double y4, double x1234, double y1234, std::int32_t lev);

// The flatness test of a piece at level lev > 0, in millimetres, exactly as written.
TVerdict PlainVerdict(const TPiece& p, std::int32_t x1234, std::int32_t y1234, std::int32_t lev);

}  // namespace vexa::CollectorForm::subdivision
