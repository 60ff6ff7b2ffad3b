// The flatness test on exact grid differences that both fast subdivisions share, with the
// margins that tell when its outcome cannot differ from the rule's own arithmetic. For the
// collector's own files only.
#pragma once

#include "collector/BezierSubdivision.h"
#include "collector/SubdivisionSteps.h"

namespace vexa::CollectorForm::subdivision {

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
    tolerance_ = m_distance_tolerance * kGridPerMm * kGridPerMm;
    margin_ = 256 * uM2;
    nonzero_ = curve_collinearity_epsilon * kGridPerMm * kGridPerMm + margin_;
    acceptFactor_ = tolerance_ * kShrink;
    splitFactor_ = tolerance_ * kGrow;
    // Outside these bounds the margins' reasoning is not worth the care: test plainly.
    usable_ = tolerance_ >= 0 && tolerance_ <= 1e100;
  }

  bool Usable() const { return usable_; }

  // The tolerance in grid units squared, and the bound on the rule's own rounding of a
  // cross product or a squared chord length (grid units squared): for a wide test.
  double GridTolerance() const { return tolerance_; }
  double Margin() const { return margin_; }

  // The verdict from the distances of both control points to the chord (d2, d3, as exact
  // grid cross products rounded once) and the chord (dx, dy). `zeros(zero2, zero3)` tells
  // which control points lie on an anchor; `collinear()` and `plain()` are the rule's own
  // tests, for what this one cannot decide.
  template <class Zeros, class Collinear, class Plain>
  TVerdict Decide(double d2, double d3, double dx, double dy, const Zeros& zeros, const Collinear& collinear,
                  const Plain& plain) const {
    const bool big2 = d2 > nonzero_;
    const bool big3 = d3 > nonzero_;
    if (!(big2 && big3)) {
      bool zero2 = false, zero3 = false;
      zeros(zero2, zero3);
      if ((!big2 && !zero2) || (!big3 && !zero3)) return plain();
      if (zero2 && zero3) return collinear();
    }
    // Both distances, or the one that is not zero (exactly 0 here), against the tolerance.
    const double distance = d2 + d3;
    const double distanceMargin = 2 * margin_ + 4 * kRoundoff * distance;
    const double length = dx * dx + dy * dy;
    const double high = distance + distanceMargin;
    if (high * high <= acceptFactor_ * (length - margin_)) return TVerdict::Accept;
    const double low = distance - distanceMargin;
    if (low > 0 && low * low > splitFactor_ * (length + margin_)) return TVerdict::Split;
    return plain();
  }

 private:
  static constexpr double kRoundoff = 0x1p-53;
  // Cover the relative rounding of every step on both sides, with room to spare.
  static constexpr double kGrow = 1 + 1e-12;
  static constexpr double kShrink = 1 - 1e-12;

  double tolerance_ = 0;
  double margin_ = 0;
  double nonzero_ = 0;
  double acceptFactor_ = 0;
  double splitFactor_ = 0;
  bool usable_ = false;
};

}  // namespace vexa::CollectorForm::subdivision
