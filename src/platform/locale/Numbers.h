// Numbers as the user's locale writes them: the decimal separator, the platform's
// general and fixed floating-point text, and parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::locale {

// The user's decimal separator, '.' or ','. Taken the first time it is asked for from
// the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty
// (DecimalSeparatorOfLocale).
char DecimalSeparator();
// Replaces the decimal separator (the command line's --decimal, tests). Only '.' and
// ',' are taken; any other character leaves the separator as it was.
void SetDecimalSeparator(char separator);
// The decimal separator of a locale name such as "de_DE.UTF-8": the installed locale's
// own when it is one of '.' and ','; otherwise, and when the locale is not installed,
// ',' for the languages that write a comma (de, fr, ru, uk, ...) and '.' for all others,
// "C", "POSIX" and the empty name.
char DecimalSeparatorOfLocale(std::string_view localeName);

// General format: up to 15 significant digits, no trailing zeros, no thousands
// separators, the locale separator: 6.6, 7, 0.3048, 100050, -0.5. Plain notation while
// the number (rounded to 15 digits) has at most 15 digits before the point and is at
// least 0.0001 in magnitude; otherwise the exponent form 1E-5, 1.5E-7, 1E15, -2.5E20,
// with "E", a "-" only for negative exponents and no leading zeros. Zero (also -0) is "0".
// Not-a-number and infinities give "NAN", "INF" and "-INF".
std::string FloatToStr(double value);

// Fixed notation with exactly `decimals` digits after the locale separator (taken as 0
// below 0 and as 18 above 18): 100 with 2 gives 100.00. The number is first rounded to
// 15 significant digits, then its decimal digits half away from zero, so 2.675 gives
// 2.68 and -1.005 gives -1.01. A number that rounds to zero has no sign (-0.001 gives
// 0.00). With more than 15 digits before the point the exponent form of FloatToStr is
// used (1E15).
std::string FloatToStrF(double value, int decimals);

// Parses a number written with the locale separator: optional surrounding blanks
// (spaces, tabs), optional sign, digits with at most one separator and at least one
// digit (".5" and "5." parse), optional exponent (E or e, optional sign, digits). A text
// with the other separator, thousands separators, "inf", "nan", hexadecimal, or anything
// else does not parse; nor does a number too large for a double. One too small to hold
// reads as zero. Independent of the C library's locale.
std::optional<double> TryStrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double defaultValue);

// Parses a number read from a file: the notation of TryStrToFloat with either '.' or ','
// as the separator, whatever the locale, so that a file written under one locale reads
// under the other (numbers are never written with thousands separators, so "1,000" is
// one). A text with both separators does not parse. Not for text the user types, which
// keeps the locale's separator only.
std::optional<double> TryStoredStrToFloat(std::string_view text);

// Parses a 32-bit signed integer: decimal with optional sign, or hexadecimal with the
// prefix 0x, 0X or $ and 1 to 8 digits (the bits taken as a 32-bit value, so 0xFFFFFFFF
// is -1; a sign before the prefix negates them: -$10 is -16); optional surrounding
// blanks. Out of range or anything else does not parse.
std::optional<std::int32_t> TryStrToInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue);

// A 32-bit integer in plain decimal.
std::string IntToStr(std::int64_t value);

}  // namespace vexa::locale
