#include "platform/text/ShortDecimal.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vexa::text {

namespace {

constexpr std::array<double, kShortDecimalPlaces + 1> kPowersOfTen{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr double kFirstValueWithoutPlaces = 1e12;
static_assert(kShortDecimalDigits == 12, "kFirstValueWithoutPlaces is 10 to the kShortDecimalDigits");

// How many places a short decimal of this magnitude (below kFirstValueWithoutPlaces)
// can have.
int PlacesFor(double magnitude) {
  if (magnitude < kPowersOfTen.back()) return kShortDecimalPlaces;
  const int wholeDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  return std::max(0, kShortDecimalDigits - wholeDigits);
}

// std::round for |value| < 2^62, without a library call: the truncation and the fraction
// it leaves are exact. Without branches, as the fractions of real data fall either way.
double RoundHalfAway(double value) {
  const auto whole = static_cast<double>(static_cast<std::int64_t>(value));
  const double fraction = value - whole;
  return whole + static_cast<double>(fraction >= 0.5) - static_cast<double>(fraction <= -0.5);
}

}  // namespace

double SnapToShortDecimal(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kFirstValueWithoutPlaces)) return value;
  const double scale = kPowersOfTen[static_cast<std::size_t>(PlacesFor(magnitude))];
  // The scaled value stays near or below 10^12, far below 2^53, where every whole number
  // is a double, and a whole number divided by an exact power of ten is the double
  // nearest to the decimal, in one rounding.
  const double decimal = RoundHalfAway(value * scale) / scale;
  if (std::fabs(value - decimal) > kDecimalNoiseAbsolute + kDecimalNoiseRelative * magnitude) return value;
  return decimal == 0 ? 0.0 : decimal;
}

}  // namespace vexa::text
