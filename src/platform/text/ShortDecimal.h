// Rounding noise around short decimals: a length drawn as 200 mm that went through
// points comes back as 199.99999999999997 mm. A value within the noise of a short
// decimal is that decimal; every other value stays as it is.
#pragma once

namespace vexa::text {

// A short decimal has at most this many places and this many significant digits.
inline constexpr int kShortDecimalPlaces = 6;
inline constexpr int kShortDecimalDigits = 12;
// How far a value may lie from a short decimal and still be taken for it: a floor for
// values near zero (which carry the noise of the larger numbers they came from) and a
// share of the value, as the noise grows with the magnitude.
inline constexpr double kDecimalNoiseAbsolute = 1e-10;
inline constexpr double kDecimalNoiseRelative = 1e-13;

// The nearest short decimal (as the nearest double) when `value` lies within rounding
// noise of it, else `value` unchanged (also for infinities, NaN and values of
// kShortDecimalDigits whole digits or more). Zero comes back as +0.
double SnapToShortDecimal(double value);

}  // namespace vexa::text
