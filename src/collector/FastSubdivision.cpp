// DivideSegment: the subdivision of rec_div_bezier, iterative and with cheaper flatness
// tests, giving the same points. A segment that lies in one quadrant (most do) is
// reflected into the first, where truncating halves are shifts.
#include "collector/BezierSubdivision.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "collector/FastFlatnessTest.h"
#include "collector/SubdivisionSteps.h"

namespace vexa::CollectorForm {

namespace {

using namespace subdivision;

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

// Which control points of the piece lie on an anchor (or both, when the anchors meet).
template <class C>
void ControlsOnAnchors(const TPieceOf<C>& p, bool& zero2, bool& zero3) {
  const bool anchorsMeet = p.x1 == p.x4 && p.y1 == p.y4;
  zero2 = anchorsMeet || (p.x2 == p.x1 && p.y2 == p.y1) || (p.x2 == p.x4 && p.y2 == p.y4);
  zero3 = anchorsMeet || (p.x3 == p.x1 && p.y3 == p.y1) || (p.x3 == p.x4 && p.y3 == p.y4);
}

// a - b as a double, exactly (grid differences need 33 bits).
template <class C>
inline double Difference(C a, C b) {
  return static_cast<double>(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}

// Depth first, left half before right; each split continues with its left half and
// keeps the right one for later, so at most one piece per level waits.
//
// C is std::int32_t for any segment, or std::uint32_t for one reflected into the first
// quadrant, where halving is a shift; `original` gives a piece back as rec_div_bezier sees
// it, and (sx, sy) undo the reflection of the points written.
template <class C, class Original>
void Subdivide(const TPieceOf<C>& segment, const TFastTest& test, const Original& original, std::int32_t sx,
               std::int32_t sy) {
  const std::int32_t deepest = DeepestLevel();
  TPointWriter out;
  struct TWaiting {
    TPieceOf<C> piece;
    std::int32_t lev;
  };
  TWaiting waiting[kSubdivisionLevelLimit + 2];
  std::size_t waitingCount = 0;
  TPieceOf<C> p = segment;
  std::int32_t lev = 0;
  for (;;) {
    const TSplitOf<C> s = Split(p);
    TVerdict verdict = TVerdict::Split;
    if (lev > deepest) {
      verdict = TVerdict::Accept;
    } else if (lev > 0) {
      auto plain = [&] {
        return PlainVerdict(original(p), static_cast<std::int32_t>(sx * std::int64_t{s.x1234}),
                            static_cast<std::int32_t>(sy * std::int64_t{s.y1234}), lev);
      };
      if (test.Usable()) {
        const double dx = Difference(p.x4, p.x1);
        const double dy = Difference(p.y4, p.y1);
        const double d2 = std::fabs(Difference(p.x2, p.x4) * dy - Difference(p.y2, p.y4) * dx);
        const double d3 = std::fabs(Difference(p.x3, p.x4) * dy - Difference(p.y3, p.y4) * dx);
        verdict = test.Decide(
            d2, d3, dx, dy, [&](bool& zero2, bool& zero3) { ControlsOnAnchors(p, zero2, zero3); },
            [&] {
              return CollinearVerdict(static_cast<double>(p.x1), static_cast<double>(p.y1),
                                      static_cast<double>(p.x4), static_cast<double>(p.y4),
                                      static_cast<double>(s.x1234), static_cast<double>(s.y1234), lev);
            },
            plain);
      } else {
        verdict = plain();
      }
    }
    if (verdict == TVerdict::Split) {
      waiting[waitingCount++] = {RightHalf(p, s), lev + 1};
      p = LeftHalf(p, s);
      ++lev;
      continue;
    }
    if (verdict == TVerdict::Accept) {
      out.Write(static_cast<std::int32_t>(sx * std::int64_t{s.x1234}),
                static_cast<std::int32_t>(sy * std::int64_t{s.y1234}));
    }
    if (waitingCount == 0) break;
    --waitingCount;
    p = waiting[waitingCount].piece;
    lev = waiting[waitingCount].lev;
  }
}

// 1 when no value is negative, -1 when none is positive, 0 when both kinds occur.
std::int32_t CommonSign(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  if (a >= 0 && b >= 0 && c >= 0 && d >= 0) return 1;
  if (a <= 0 && b <= 0 && c <= 0 && d <= 0) return -1;
  return 0;
}

}  // namespace

void DivideSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                   std::int32_t y3, std::int32_t x4, std::int32_t y4) {
  std::int64_t magnitude = 0;
  for (std::int64_t v : {x1, y1, x2, y2, x3, y3, x4, y4}) magnitude = std::max(magnitude, v < 0 ? -v : v);
  const TFastTest test(static_cast<double>(magnitude));

  const std::int32_t sx = CommonSign(x1, x2, x3, x4);
  const std::int32_t sy = CommonSign(y1, y2, y3, y4);
  if (sx == 0 || sy == 0) {
    Subdivide(TPiece{x1, y1, x2, y2, x3, y3, x4, y4}, test, [](const TPiece& p) { return p; }, 1, 1);
    return;
  }
  // Reflected so that no coordinate is negative (2^31, from the grid's minimum, still fits).
  auto reflect = [](std::int32_t v, std::int32_t sign) { return static_cast<std::uint32_t>(sign * std::int64_t{v}); };
  auto back = [](std::uint32_t v, std::int32_t sign) { return static_cast<std::int32_t>(sign * std::int64_t{v}); };
  const TPieceOf<std::uint32_t> reflected{reflect(x1, sx), reflect(y1, sy), reflect(x2, sx), reflect(y2, sy),
                                          reflect(x3, sx), reflect(y3, sy), reflect(x4, sx), reflect(y4, sy)};
  auto original = [&](const TPieceOf<std::uint32_t>& p) {
    return TPiece{back(p.x1, sx), back(p.y1, sy), back(p.x2, sx), back(p.y2, sy),
                  back(p.x3, sx), back(p.y3, sy), back(p.x4, sx), back(p.y4, sy)};
  };
  Subdivide(reflected, test, original, sx, sy);
}

}  // namespace vexa::CollectorForm
