/*
 * Decides whether a piece of a cubic is accepted as flat, split or dropped, from how far its
 * control points lie off the chord, or from the curve's middle when neither is measurably off.
 */
#include "collector/SubdivisionSteps.h"

#include <cmath>

namespace vexa::CollectorForm::subdivision {

TVerdict CollinearVerdict(double x1, double y1, double x4, double y4, double x1234, double y1234, std::int32_t lev) {
  // Tested before the distance, so at these levels even a piece whose middle fits is dropped.
  if (lev > kCollinearDropLevel) return TVerdict::Drop;
  const double ex = x1234 - (x1 + x4) / 2;
  const double ey = y1234 - (y1 + y4) / 2;
  return ex * ex + ey * ey <= m_distance_tolerance ? TVerdict::Accept : TVerdict::Split;
}

TVerdict PlainVerdict(const TPiece& p, std::int32_t x1234, std::int32_t y1234, std::int32_t lev) {
  const double x1 = p.x1 / kGridPerMm, y1 = p.y1 / kGridPerMm;
  const double x2 = p.x2 / kGridPerMm, y2 = p.y2 / kGridPerMm;
  const double x3 = p.x3 / kGridPerMm, y3 = p.y3 / kGridPerMm;
  const double x4 = p.x4 / kGridPerMm, y4 = p.y4 / kGridPerMm;
  const double dx = x4 - x1;
  const double dy = y4 - y1;
  const double d2 = std::fabs((x2 - x4) * dy - (y2 - y4) * dx);
  const double d3 = std::fabs((x3 - x4) * dy - (y3 - y4) * dx);
  // d2 and d3 are distances times the chord length, so the tolerance is scaled by that length
  // squared, sparing a root and a division.
  const double limit = m_distance_tolerance * (dx * dx + dy * dy);
  const double eps = curve_collinearity_epsilon;
  if (d2 > eps && d3 > eps) return (d2 + d3) * (d2 + d3) <= limit ? TVerdict::Accept : TVerdict::Split;
  if (d2 > eps) return d2 * d2 <= limit ? TVerdict::Accept : TVerdict::Split;
  if (d3 > eps) return d3 * d3 <= limit ? TVerdict::Accept : TVerdict::Split;
  // Coinciding anchors make d2 and d3 zero and lead here too; the coordinates go in as grid units.
  return CollinearVerdict(p.x1, p.y1, p.x4, p.y4, x1234, y1234, lev);
}

}  // namespace vexa::CollectorForm::subdivision
