// Numbers as the user's locale writes them: the decimal separator, the platform's
// general and fixed floating-point text, and parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::locale {

// The user's decimal separator, '.' or ','. Taken from LC_NUMERIC of the environment
// (LC_ALL, then LC_NUMERIC, then LANG) the first time it is asked for; '.' when the
// environment names no locale or one that is not installed.
char DecimalSeparator();
// Replaces the decimal separator (the command line's --decimal, tests).
void SetDecimalSeparator(char separator);

// General format: up to 15 significant digits, no trailing zeros, no thousands
// separators, the locale separator: 6.6, 7, 0.3048, 100050, -0.5. Plain notation while
// the number (rounded to 15 digits) has at most 15 digits before the point and is at
// least 0.0001 in magnitude; otherwise the exponent form 1E-5, 1.5E-7, 1E15, -2.5E20,
// with "E", a "-" only for negative exponents and no leading zeros. Zero is "0".
// Not-a-number and infinities give "NAN", "INF" and "-INF".
std::string FloatToStr(double value);

// Fixed notation with exactly `decimals` digits after the locale separator (0 to 18),
// the number first rounded to at most 15 significant digits: 100 with 2 gives 100.00.
std::string FloatToStrF(double value, int decimals);

// Parses a number written with the locale separator: optional surrounding blanks,
// optional sign, digits with at most one separator, optional exponent (E or e, optional
// sign, digits). A text with the other separator, or anything else, does not parse.
std::optional<double> TryStrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double defaultValue);

// Parses a 32-bit signed integer: decimal with optional sign, or hexadecimal with the
// prefix 0x, 0X or $ (the bits taken as a 32-bit value, so 0xFFFFFFFF is -1); optional
// surrounding blanks. Out of range or anything else does not parse.
std::optional<std::int32_t> TryStrToInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);

// A 32-bit integer in plain decimal.
std::string IntToStr(std::int64_t value);

}  // namespace vexa::locale
