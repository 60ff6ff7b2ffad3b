#include "collector/BezierSubdivision.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace vexa::CollectorForm {

std::int32_t RecDivMaxLev = 0;
double m_distance_tolerance = 0;
std::int32_t TempPointCount = 0;
std::vector<TIntPoint> TempPoint;

namespace {

// Grid units per millimetre.
constexpr double kGridPerMm = 10000;
// How many points the buffer grows by.
constexpr std::int32_t kTempPointStep = 1000;
// Below this level, collinear pieces are split further; from it on they are dropped.
constexpr std::int32_t kCollinearDropLevel = 5;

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

// a - b as a double, exactly (grid differences need 33 bits).
template <class C>
inline double Difference(C a, C b) {
  return static_cast<double>(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}

// What a tested piece does.
enum class TVerdict { Accept, Drop, Split };

inline std::int32_t DeepestLevel() { return std::min(RecDivMaxLev, kSubdivisionLevelLimit); }

// All four points on one line: accepted when the curve's middle lies on the chord's
// middle (distance in grid units), dropped from level 6 on, else split. Exact in any
// orientation: every value is an integer or a half below 2^53.
TVerdict CollinearVerdict(double x1, double y1, double x4, double y4, double x1234, double y1234, std::int32_t lev) {
  if (lev > kCollinearDropLevel) return TVerdict::Drop;
  const double ex = x1234 - (x1 + x4) / 2;
  const double ey = y1234 - (y1 + y4) / 2;
  return ex * ex + ey * ey <= m_distance_tolerance ? TVerdict::Accept : TVerdict::Split;
}

// The flatness test of a piece at level lev > 0, in millimetres, exactly as written.
TVerdict PlainVerdict(const TPiece& p, std::int32_t x1234, std::int32_t y1234, std::int32_t lev) {
  const double x1 = p.x1 / kGridPerMm, y1 = p.y1 / kGridPerMm;
  const double x2 = p.x2 / kGridPerMm, y2 = p.y2 / kGridPerMm;
  const double x3 = p.x3 / kGridPerMm, y3 = p.y3 / kGridPerMm;
  const double x4 = p.x4 / kGridPerMm, y4 = p.y4 / kGridPerMm;
  const double dx = x4 - x1;
  const double dy = y4 - y1;
  const double d2 = std::fabs((x2 - x4) * dy - (y2 - y4) * dx);
  const double d3 = std::fabs((x3 - x4) * dy - (y3 - y4) * dx);
  const double limit = m_distance_tolerance * (dx * dx + dy * dy);
  const double eps = curve_collinearity_epsilon;
  if (d2 > eps && d3 > eps) return (d2 + d3) * (d2 + d3) <= limit ? TVerdict::Accept : TVerdict::Split;
  if (d2 > eps) return d2 * d2 <= limit ? TVerdict::Accept : TVerdict::Split;
  if (d3 > eps) return d3 * d3 <= limit ? TVerdict::Accept : TVerdict::Split;
  return CollinearVerdict(p.x1, p.y1, p.x4, p.y4, x1234, y1234, lev);
}

void RecDivBezier(const TPiece& p, std::int32_t lev) {
  const TSplitOf<std::int32_t> s = Split(p);
  if (lev > DeepestLevel()) {
    Write_Temp_Point(s.x1234, s.y1234);
    return;
  }
  if (lev > 0) {
    const TVerdict verdict = PlainVerdict(p, s.x1234, s.y1234, lev);
    if (verdict == TVerdict::Accept) Write_Temp_Point(s.x1234, s.y1234);
    if (verdict != TVerdict::Split) return;
  }
  RecDivBezier(LeftHalf(p, s), lev + 1);
  RecDivBezier(RightHalf(p, s), lev + 1);
}

// The fast flatness test. PlainVerdict rounds every grid value to millimetres first, so
// its cross products carry an absolute error of at most about 48 u M^2 (in grid units
// squared; u the double's unit roundoff, M the largest coordinate magnitude) and its
// squared chord length as much; the same products from exact grid differences err by at
// most 16 u M^2. A decision clear of its bound by four times their sum cannot differ;
// anything closer goes to PlainVerdict. A control point on an anchor, or two equal
// anchors, gives an exact zero in both ways of computing, and so does a reflection of
// the whole piece (every step is symmetric under a change of sign).
class TFastTest {
 public:
  // For the pieces of a segment whose coordinates are all within `magnitude` of 0.
  explicit TFastTest(double magnitude) {
    const double uM2 = magnitude * magnitude * kRoundoff;
    const double tolerance = m_distance_tolerance * kGridPerMm * kGridPerMm;
    margin_ = 256 * uM2;
    nonzero_ = curve_collinearity_epsilon * kGridPerMm * kGridPerMm + margin_;
    acceptFactor_ = tolerance * kShrink;
    splitFactor_ = tolerance * kGrow;
    // Outside these bounds the margins' reasoning is not worth the care: test plainly.
    usable_ = tolerance >= 0 && tolerance <= 1e100;
  }

  // `plain(p, s, lev)` is PlainVerdict for the piece as rec_div_bezier sees it.
  template <class C, class Plain>
  TVerdict operator()(const TPieceOf<C>& p, const TSplitOf<C>& s, std::int32_t lev, const Plain& plain) const {
    if (!usable_) return plain(p, s, lev);
    const double dx = Difference(p.x4, p.x1);
    const double dy = Difference(p.y4, p.y1);
    const double d2 = std::fabs(Difference(p.x2, p.x4) * dy - Difference(p.y2, p.y4) * dx);
    const double d3 = std::fabs(Difference(p.x3, p.x4) * dy - Difference(p.y3, p.y4) * dx);
    const bool big2 = d2 > nonzero_;
    const bool big3 = d3 > nonzero_;
    if (!(big2 && big3)) {
      const bool anchorsMeet = p.x1 == p.x4 && p.y1 == p.y4;
      const bool zero2 = anchorsMeet || (p.x2 == p.x1 && p.y2 == p.y1) || (p.x2 == p.x4 && p.y2 == p.y4);
      const bool zero3 = anchorsMeet || (p.x3 == p.x1 && p.y3 == p.y1) || (p.x3 == p.x4 && p.y3 == p.y4);
      if ((!big2 && !zero2) || (!big3 && !zero3)) return plain(p, s, lev);
      if (zero2 && zero3) {
        return CollinearVerdict(static_cast<double>(p.x1), static_cast<double>(p.y1), static_cast<double>(p.x4),
                                static_cast<double>(p.y4), static_cast<double>(s.x1234),
                                static_cast<double>(s.y1234), lev);
      }
    }
    // Both distances, or the one that is not zero (exactly 0 here), against the tolerance.
    const double distance = d2 + d3;
    const double distanceMargin = 2 * margin_ + 4 * kRoundoff * distance;
    const double length = dx * dx + dy * dy;
    const double high = distance + distanceMargin;
    if (high * high <= acceptFactor_ * (length - margin_)) return TVerdict::Accept;
    const double low = distance - distanceMargin;
    if (low > 0 && low * low > splitFactor_ * (length + margin_)) return TVerdict::Split;
    return plain(p, s, lev);
  }

 private:
  static constexpr double kRoundoff = 0x1p-53;
  // Cover the relative rounding of every step on both sides, with room to spare.
  static constexpr double kGrow = 1 + 1e-12;
  static constexpr double kShrink = 1 - 1e-12;

  double margin_ = 0;
  double nonzero_ = 0;
  double acceptFactor_ = 0;
  double splitFactor_ = 0;
  bool usable_ = false;
};

// Appends to the point buffer with Write_Temp_Point's growth rule, keeping the count in a
// register; the globals are brought up to date whenever the buffer grows and at the end.
class TPointWriter {
 public:
  TPointWriter() : count_(TempPointCount) {}
  ~TPointWriter() { TempPointCount = count_; }
  TPointWriter(const TPointWriter&) = delete;
  TPointWriter& operator=(const TPointWriter&) = delete;

  void Write(std::int32_t x, std::int32_t y) {
    if (static_cast<std::size_t>(count_) + 3 > TempPoint.size()) {
      TempPointCount = count_;
      Write_Temp_Point(x, y);
      count_ = TempPointCount;
      return;
    }
    TempPoint[static_cast<std::size_t>(count_)] = {x, y};
    ++count_;
  }

 private:
  std::int32_t count_;
};

// Depth first, left half before right: each split continues with its left half and keeps
// the right one for later, so at most one piece per level waits. The points go out
// multiplied by (sx, sy), which undoes a reflection.
template <class C, class Verdict>
void Subdivide(TPieceOf<C> piece, const Verdict& verdict, std::int32_t sx, std::int32_t sy) {
  const std::int32_t deepest = DeepestLevel();
  TPointWriter out;
  struct TWaiting {
    TPieceOf<C> piece;
    std::int32_t lev;
  };
  TWaiting waiting[kSubdivisionLevelLimit + 2];
  std::size_t waitingCount = 0;
  std::int32_t lev = 0;
  for (;;) {
    const TSplitOf<C> s = Split(piece);
    TVerdict v = TVerdict::Split;
    if (lev > deepest) {
      v = TVerdict::Accept;
    } else if (lev > 0) {
      v = verdict(piece, s, lev);
    }
    if (v == TVerdict::Split) {
      waiting[waitingCount++] = {RightHalf(piece, s), lev + 1};
      piece = LeftHalf(piece, s);
      ++lev;
      continue;
    }
    if (v == TVerdict::Accept) {
      out.Write(static_cast<std::int32_t>(sx * static_cast<std::int64_t>(s.x1234)),
                static_cast<std::int32_t>(sy * static_cast<std::int64_t>(s.y1234)));
    }
    if (waitingCount == 0) break;
    --waitingCount;
    piece = waiting[waitingCount].piece;
    lev = waiting[waitingCount].lev;
  }
}

// 1 when no value is negative, -1 when none is positive, else 0.
std::int32_t CommonSign(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  if (a >= 0 && b >= 0 && c >= 0 && d >= 0) return 1;
  if (a <= 0 && b <= 0 && c <= 0 && d <= 0) return -1;
  return 0;
}

}  // namespace

void Write_Temp_Point(std::int32_t xp, std::int32_t yp) {
  if (TempPointCount > std::numeric_limits<std::int32_t>::max() - kTempPointStep) {
    throw std::length_error("TempPoint: too many points");
  }
  ++TempPointCount;
  if (TempPoint.size() < static_cast<std::size_t>(TempPointCount) + 2) {
    TempPoint.resize(static_cast<std::size_t>(TempPointCount) + kTempPointStep);
  }
  TempPoint[static_cast<std::size_t>(TempPointCount) - 1] = {xp, yp};
}

void rec_div_bezier(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                    std::int32_t y3, std::int32_t x4, std::int32_t y4, std::int32_t lev) {
  RecDivBezier({x1, y1, x2, y2, x3, y3, x4, y4}, std::clamp(lev, 0, kSubdivisionLevelLimit + 1));
}

void DivideSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                   std::int32_t y3, std::int32_t x4, std::int32_t y4) {
  std::int64_t magnitude = 0;
  for (std::int64_t v : {x1, y1, x2, y2, x3, y3, x4, y4}) magnitude = std::max(magnitude, v < 0 ? -v : v);
  const TFastTest test(static_cast<double>(magnitude));
  const TPiece segment{x1, y1, x2, y2, x3, y3, x4, y4};

  const std::int32_t sx = CommonSign(x1, x2, x3, x4);
  const std::int32_t sy = CommonSign(y1, y2, y3, y4);
  if (sx == 0 || sy == 0) {
    auto plain = [](const TPiece& p, const TSplitOf<std::int32_t>& s, std::int32_t lev) {
      return PlainVerdict(p, s.x1234, s.y1234, lev);
    };
    Subdivide(segment, [&](const TPiece& p, const auto& s, std::int32_t lev) { return test(p, s, lev, plain); }, 1, 1);
    return;
  }
  // Reflected so that no coordinate is negative (values up to 2^31 fit 32 unsigned bits).
  using TReflected = TPieceOf<std::uint32_t>;
  auto reflect = [](std::int32_t v, std::int32_t sign) { return static_cast<std::uint32_t>(sign * std::int64_t{v}); };
  auto back = [](std::uint32_t v, std::int32_t sign) { return static_cast<std::int32_t>(sign * std::int64_t{v}); };
  const TReflected reflected{reflect(x1, sx), reflect(y1, sy), reflect(x2, sx), reflect(y2, sy),
                             reflect(x3, sx), reflect(y3, sy), reflect(x4, sx), reflect(y4, sy)};
  auto plain = [&](const TReflected& p, const TSplitOf<std::uint32_t>& s, std::int32_t lev) {
    const TPiece original{back(p.x1, sx), back(p.y1, sy), back(p.x2, sx), back(p.y2, sy),
                          back(p.x3, sx), back(p.y3, sy), back(p.x4, sx), back(p.y4, sy)};
    return PlainVerdict(original, back(s.x1234, sx), back(s.y1234, sy), lev);
  };
  Subdivide(reflected, [&](const TReflected& p, const auto& s, std::int32_t lev) { return test(p, s, lev, plain); },
            sx, sy);
}

void ReleaseTempPoint() {
  TempPoint = {};
  TempPointCount = 0;
}

}  // namespace vexa::CollectorForm
