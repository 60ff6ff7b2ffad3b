/*
 * Carries values between C++ types and the VARIANTs of automation calls, with TVariant as the
 * owner of whatever a VARIANT holds. The scalar writers fill a raw VARIANT and hand it to Adopt;
 * the list writers collect such values and pass them to FromVariants, which copies them into a
 * SAFEARRAY. In the other direction scalars go through Changed and arrays through ForEachElement,
 * whose visitor calls a scalar or point reader on each element. The member name travels down
 * through the readers so that a failure at any depth can name the call it came from.
 */
#include "host/com/Variant.h"

#include <oleauto.h>

#include <utility>

#include "host/com/Dispatch.h"
#include "host/com/HostErrors.h"
#include "platform/text/Utf16.h"

namespace vexa::com {

using Illustrator_TLB::EHostError;
using Illustrator_TLB::TPoint;
using Illustrator_TLB::TRect;

TVariant::TVariant() { VariantInit(&value_); }

TVariant::~TVariant() { VariantClear(&value_); }

// Delegating to the default constructor gives VariantCopy the initialised target it needs, and
// makes the object count as constructed, so the destructor still runs if the raise below happens.
TVariant::TVariant(const TVariant& other) : TVariant() {
  HRESULT hr = VariantCopy(&value_, const_cast<VARIANT*>(&other.value_));
  if (FAILED(hr)) RaiseCallFailed("VariantCopy", hr);
}

TVariant& TVariant::operator=(const TVariant& other) {
  // The copy is made before anything changes, so a failed copy leaves this value as it was. The
  // old value is cleared when `copy` goes out of scope.
  TVariant copy(other);
  std::swap(value_, copy.value_);
  return *this;
}

// Takes the bits and resets the source to VT_EMPTY without clearing it, which leaves exactly one
// owner of any string, array or object.
TVariant::TVariant(TVariant&& other) noexcept : value_(other.value_) { VariantInit(&other.value_); }

TVariant& TVariant::operator=(TVariant&& other) noexcept {
  TVariant moved(std::move(other));
  std::swap(value_, moved.value_);
  return *this;
}

TVariant TVariant::Adopt(const VARIANT& value) {
  TVariant adopted;
  // A plain overwrite loses nothing here, because a fresh TVariant is VT_EMPTY and owns nothing.
  adopted.value_ = value;
  return adopted;
}

VARIANT* TVariant::Receive() {
  VariantClear(&value_);
  return &value_;
}

bool TVariant::IsEmpty() const { return value_.vt == VT_EMPTY; }

namespace {

// Reports the numeric VARTYPE: an object where a number was wanted ends in "the host gave no
// number (variant type 9)".
[[noreturn]] void RaiseWrongKind(std::string_view member, std::string_view expected, VARTYPE vt) {
  throw EHostError(std::string(member) + ": the host gave no " + std::string(expected) +
                   " (variant type " + std::to_string(vt) + ")");
}

// `value` changed to `vt`, following a reference.
TVariant Changed(const VARIANT& value, VARTYPE vt, std::string_view member, std::string_view expected) {
  TVariant changed;
  // The source stays untouched because the result goes to a separate VARIANT; the cast only
  // satisfies the API's signature.
  HRESULT hr = VariantChangeType(changed.Receive(), const_cast<VARIANT*>(&value), 0, vt);
  if (FAILED(hr)) RaiseWrongKind(member, expected, value.vt);
  return changed;
}

// The value behind any number of VT_BYREF|VT_VARIANT steps.
const VARIANT& Dereferenced(const VARIANT& value) {
  // The result refers to the caller's storage and owns nothing. A null pvarVal ends the walk, so
  // the reference itself is returned and the readers below reject it as the wrong kind.
  const VARIANT* current = &value;
  while (current->vt == (VT_BYREF | VT_VARIANT) && current->pvarVal != nullptr) current = current->pvarVal;
  return *current;
}

// Returns a borrowed array, or null both for a value that is no array and for a null array
// pointer.
SAFEARRAY* ArrayOf(const VARIANT& value) {
  if ((value.vt & VT_ARRAY) == 0) return nullptr;
  return (value.vt & VT_BYREF) != 0 ? (value.pparray != nullptr ? *value.pparray : nullptr) : value.parray;
}

// Calls `visit(element)` with each element of a one-dimensional array as a VARIANT.
template <class Visit>
void ForEachElement(const VARIANT& value, std::string_view member, std::string_view expected, Visit visit) {
  const VARIANT& array = Dereferenced(value);
  SAFEARRAY* elements = ArrayOf(array);
  if (elements == nullptr) RaiseWrongKind(member, expected, array.vt);
  if (SafeArrayGetDim(elements) != 1) throw EHostError(std::string(member) + ": the host gave an array of more than one dimension");
  // These starting bounds describe an empty range, so the loop does not run if the bounds cannot
  // be read. The lower bound comes from the array, since automation arrays may start at 1 or
  // elsewhere.
  LONG lower = 0;
  LONG upper = -1;
  SafeArrayGetLBound(elements, 1, &lower);
  SafeArrayGetUBound(elements, 1, &upper);
  VARTYPE kind = VT_EMPTY;
  SafeArrayGetVartype(elements, &kind);
  for (LONG index = lower; index <= upper; ++index) {
    TVariant element;
    HRESULT hr = S_OK;
    if (kind == VT_VARIANT) {
      hr = SafeArrayGetElement(elements, &index, element.Receive());
    } else {
      // A typed array (VT_R8, VT_I4, VT_DISPATCH ...): read the element into a VARIANT of
      // that type; SafeArrayGetElement copies (and AddRefs) as the type needs.
      VARIANT raw;
      VariantInit(&raw);
      raw.vt = kind;
      // The data members of a VARIANT's union share one address, so &raw.byref is where an element
      // of type `kind` belongs. `raw` is adopted only on success; after a failure it holds nothing
      // to clear.
      hr = SafeArrayGetElement(elements, &index, &raw.byref);
      if (SUCCEEDED(hr)) element = TVariant::Adopt(raw);
    }
    if (FAILED(hr)) RaiseCallFailed(member, hr);
    // The element is cleared after this call, so a visitor must copy or add a reference to what it
    // keeps.
    visit(element.Get());
  }
}

TVariant FromVariants(std::vector<TVariant> elements) {
  SAFEARRAYBOUND bound{static_cast<ULONG>(elements.size()), 0};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 1, &bound);
  if (array == nullptr) RaiseCallFailed("SafeArrayCreate", E_OUTOFMEMORY);
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_ARRAY | VT_VARIANT;
  value.parray = array;
  // Adopted before it is filled, so the array is destroyed if an element cannot be stored.
  // SafeArrayPutElement copies, and `elements` keeps and later clears its own values.
  TVariant result = TVariant::Adopt(value);
  for (LONG index = 0; index < static_cast<LONG>(elements.size()); ++index) {
    HRESULT hr = SafeArrayPutElement(array, &index, const_cast<VARIANT*>(&elements[static_cast<std::size_t>(index)].Get()));
    if (FAILED(hr)) RaiseCallFailed("SafeArrayPutElement", hr);
  }
  return result;
}

}  // namespace

TVariant FromDouble(double number) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R8;
  value.dblVal = number;
  return TVariant::Adopt(value);
}

TVariant FromInt(std::int32_t number) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = number;
  return TVariant::Adopt(value);
}

TVariant FromBool(bool flag) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BOOL;
  // VARIANT_TRUE is -1, not 1, so a C++ bool cannot be stored directly.
  value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
  return TVariant::Adopt(value);
}

TVariant FromString(std::string_view utf8) {
  std::wstring wide = WideFromUtf8(utf8);
  // The explicit length keeps embedded NULs, and empty text becomes an empty BSTR rather than a
  // null one.
  BSTR text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  if (text == nullptr) RaiseCallFailed("SysAllocStringLen", E_OUTOFMEMORY);
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = text;
  return TVariant::Adopt(value);
}

TVariant FromDispatch(const TDispatch& object) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_DISPATCH;
  value.pdispVal = object.Get();
  // The VARIANT releases its pointer when cleared, so it needs a reference of its own beside the
  // one `object` holds.
  if (value.pdispVal != nullptr) value.pdispVal->AddRef();
  return TVariant::Adopt(value);
}

TVariant FromNumbers(const std::vector<double>& numbers) {
  std::vector<TVariant> elements;
  for (double number : numbers) elements.push_back(FromDouble(number));
  return FromVariants(std::move(elements));
}

TVariant FromPoint(TPoint point) { return FromNumbers({point.x, point.y}); }

TVariant FromRect(const TRect& rect) { return FromNumbers({rect.left, rect.top, rect.right, rect.bottom}); }

TVariant FromPointList(const std::vector<TPoint>& points) {
  std::vector<TVariant> elements;
  // Each element is itself an array: two points give an outer array of two, each holding two VT_R8
  // values.
  for (const TPoint& point : points) elements.push_back(FromPoint(point));
  return FromVariants(std::move(elements));
}

TVariant FromDispatchList(const std::vector<TDispatch>& objects) {
  std::vector<TVariant> elements;
  for (const TDispatch& object : objects) elements.push_back(FromDispatch(object));
  return FromVariants(std::move(elements));
}

double ToDouble(const VARIANT& value, std::string_view member) {
  return Changed(value, VT_R8, member, "number").Get().dblVal;
}

std::int32_t ToInt(const VARIANT& value, std::string_view member) {
  // Automation rounds halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return Changed(value, VT_I4, member, "whole number").Get().lVal;
}

bool ToBool(const VARIANT& value, std::string_view member) {
  return Changed(value, VT_BOOL, member, "Boolean").Get().boolVal != VARIANT_FALSE;
}

std::string ToString(const VARIANT& value, std::string_view member) {
  TVariant text = Changed(value, VT_BSTR, member, "text");
  BSTR bstr = text.Get().bstrVal;
  // A null BSTR means empty text in automation. `text` owns the characters and must live until
  // they are converted.
  return bstr != nullptr ? Utf8FromWide(std::wstring_view(bstr, SysStringLen(bstr))) : std::string();
}

TDispatch ToDispatch(const VARIANT& value, std::string_view member) {
  const VARIANT& object = Dereferenced(value);
  if (object.vt == VT_EMPTY || object.vt == VT_NULL) return {};
  if (object.vt == VT_DISPATCH) return TDispatch(object.pdispVal);
  if (object.vt == (VT_BYREF | VT_DISPATCH)) return TDispatch(object.ppdispVal != nullptr ? *object.ppdispVal : nullptr);
  if (object.vt == VT_UNKNOWN || object.vt == (VT_BYREF | VT_UNKNOWN)) {
    IUnknown* unknown = object.vt == VT_UNKNOWN ? object.punkVal : (object.ppunkVal != nullptr ? *object.ppunkVal : nullptr);
    if (unknown == nullptr) return {};
    IDispatch* dispatch = nullptr;
    // Success returns a reference already counted for the receiver, which is why the handle adopts
    // it.
    HRESULT hr = unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr)) RaiseCallFailed(member, hr);
    return TDispatch::Adopt(dispatch);
  }
  RaiseWrongKind(member, "object", object.vt);
}

std::vector<double> ToNumbers(const VARIANT& value, std::string_view member) {
  std::vector<double> numbers;
  // Each element is converted on its own, so an array of VT_I4 or of mixed numeric VARIANTs is
  // read as well.
  ForEachElement(value, member, "array of numbers",
                 [&](const VARIANT& element) { numbers.push_back(ToDouble(element, member)); });
  return numbers;
}

TPoint ToPoint(const VARIANT& value, std::string_view member) {
  std::vector<double> numbers = ToNumbers(value, member);
  if (numbers.size() != 2) {
    throw EHostError(std::string(member) + ": the host gave " + std::to_string(numbers.size()) +
                     " numbers for a point");
  }
  return {numbers[0], numbers[1]};
}

TRect ToRect(const VARIANT& value, std::string_view member) {
  std::vector<double> numbers = ToNumbers(value, member);
  if (numbers.size() != 4) {
    throw EHostError(std::string(member) + ": the host gave " + std::to_string(numbers.size()) +
                     " numbers for a rectangle");
  }
  // Same order as FromRect writes: left, top, right, bottom.
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<TPoint> ToPointList(const VARIANT& value, std::string_view member) {
  std::vector<TPoint> points;
  ForEachElement(value, member, "array of points",
                 [&](const VARIANT& element) { points.push_back(ToPoint(element, member)); });
  return points;
}

std::vector<TDispatch> ToDispatchList(const VARIANT& value, std::string_view member) {
  // References are followed first, so that a reference to an empty VARIANT also counts as an empty
  // list.
  const VARIANT& list = Dereferenced(value);
  if (list.vt == VT_EMPTY || list.vt == VT_NULL) return {};
  std::vector<TDispatch> objects;
  ForEachElement(list, member, "array of objects", [&](const VARIANT& element) {
    TDispatch object = ToDispatch(element, member);
    if (!object) throw EHostError(std::string(member) + ": the host gave an empty object in an array");
    objects.push_back(std::move(object));
  });
  return objects;
}

std::wstring WideFromUtf8(std::string_view utf8) {
  std::u16string units = text::Utf8ToUtf16(utf8);
  // wchar_t is 16 bits on Windows, so units are copied one for one and a surrogate pair stays two
  // units.
  return std::wstring(units.begin(), units.end());
}

std::string Utf8FromWide(std::wstring_view wide) {
  std::u16string units(wide.begin(), wide.end());
  return text::Utf16ToUtf8(units);
}

}  // namespace vexa::com
