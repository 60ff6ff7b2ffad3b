// VARIANT values of automation calls and their conversions to and from the host
// interface's values. A value of the wrong kind raises EHostError naming the member it
// came from, as any other failed host call does.
#pragma once

#include <oaidl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/Illustrator_TLB.h"

namespace vexa::com {

class TDispatch;

// An owned VARIANT: cleared on destruction, deep-copied on copy.
class TVariant {
 public:
  TVariant();
  ~TVariant();
  TVariant(const TVariant& other);
  TVariant& operator=(const TVariant& other);
  TVariant(TVariant&& other) noexcept;
  TVariant& operator=(TVariant&& other) noexcept;

  // Takes over `value`, which the caller must not clear afterwards.
  static TVariant Adopt(const VARIANT& value);

  const VARIANT& Get() const { return value_; }
  // For a callee to write into; clears what was there first.
  VARIANT* Receive();
  bool IsEmpty() const;

 private:
  VARIANT value_;
};

TVariant FromDouble(double value);
TVariant FromInt(std::int32_t value);
TVariant FromBool(bool value);
TVariant FromString(std::string_view utf8);
// An empty handle gives VT_DISPATCH with a null pointer, as "Nothing" is passed.
TVariant FromDispatch(const TDispatch& object);
// A SAFEARRAY of VARIANT(VT_R8), the host's shape for points, positions and rectangles.
TVariant FromNumbers(const std::vector<double>& numbers);
TVariant FromPoint(Illustrator_TLB::TPoint point);
TVariant FromRect(const Illustrator_TLB::TRect& rect);
// A SAFEARRAY of VARIANT, each holding the two-number array of one point.
TVariant FromPointList(const std::vector<Illustrator_TLB::TPoint>& points);
// A SAFEARRAY of VARIANT(VT_DISPATCH).
TVariant FromDispatchList(const std::vector<TDispatch>& objects);

// The readers follow VT_BYREF and convert between the numeric kinds as automation does.
double ToDouble(const VARIANT& value, std::string_view member);
std::int32_t ToInt(const VARIANT& value, std::string_view member);
bool ToBool(const VARIANT& value, std::string_view member);
std::string ToString(const VARIANT& value, std::string_view member);
// An object, or an empty handle for VT_EMPTY, VT_NULL or a null object.
TDispatch ToDispatch(const VARIANT& value, std::string_view member);
// A one-dimensional array of numbers (of VARIANT or of a numeric kind), in order.
std::vector<double> ToNumbers(const VARIANT& value, std::string_view member);
// Exactly two numbers.
Illustrator_TLB::TPoint ToPoint(const VARIANT& value, std::string_view member);
// Exactly four numbers: left, top, right, bottom.
Illustrator_TLB::TRect ToRect(const VARIANT& value, std::string_view member);
// An array of two-number arrays.
std::vector<Illustrator_TLB::TPoint> ToPointList(const VARIANT& value, std::string_view member);
// An array of objects; VT_EMPTY or VT_NULL is an empty list. A null element raises.
std::vector<TDispatch> ToDispatchList(const VARIANT& value, std::string_view member);

// UTF-16 of the host and the system's UTF-8.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace vexa::com
