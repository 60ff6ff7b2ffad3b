// An owned IDispatch reference and the automation calls made through it.
//
// Typed members are called by their dispatch identifier, late-bound ones by name (looked
// up with GetIDsOfNames on every call: DISPIDs belong to the object that gave them). A
// failed call raises EHostError (HostErrors.h), never anything the host could crash on.
#pragma once

#include <oaidl.h>

#include <string_view>
#include <vector>

#include "host/com/Variant.h"

namespace vexa::com {

class TDispatch {
 public:
  TDispatch() = default;
  // Shares `object`: takes a reference of its own.
  explicit TDispatch(IDispatch* object);
  // Takes over a reference the caller already holds (a call's out parameter).
  static TDispatch Adopt(IDispatch* object);
  ~TDispatch();
  TDispatch(const TDispatch& other);
  TDispatch& operator=(const TDispatch& other);
  TDispatch(TDispatch&& other) noexcept;
  TDispatch& operator=(TDispatch&& other) noexcept;

  IDispatch* Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // `member` names the call in errors. Arguments are given in their natural order.
  TVariant GetProperty(DISPID id, std::string_view member, const std::vector<TVariant>& args = {}) const;
  void PutProperty(DISPID id, std::string_view member, const TVariant& value) const;
  TVariant Call(DISPID id, std::string_view member, const std::vector<TVariant>& args = {}) const;

  // The same by name. An unknown name raises "<name>: <typeName> has no such member".
  DISPID IdOfName(std::string_view name, std::string_view typeName) const;
  TVariant GetByName(std::string_view name, std::string_view typeName,
                     const std::vector<TVariant>& args = {}) const;
  void PutByName(std::string_view name, std::string_view typeName, const TVariant& value) const;
  TVariant CallByName(std::string_view name, std::string_view typeName,
                      const std::vector<TVariant>& args = {}) const;

 private:
  TVariant Invoke(DISPID id, std::string_view member, WORD flags, const std::vector<TVariant>& args) const;

  IDispatch* object_ = nullptr;
};

// Whether both references reach the same object: COM gives one object one IUnknown.
// False when either is empty.
bool SameObject(const TDispatch& a, const TDispatch& b);

// A typed member's dispatch identifier from its four-character code, the first
// character in the most significant byte: DispIdOf("aiAD").
constexpr DISPID DispIdOf(const char (&code)[5]) {
  return static_cast<DISPID>((static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 24) |
                             (static_cast<unsigned>(static_cast<unsigned char>(code[1])) << 16) |
                             (static_cast<unsigned>(static_cast<unsigned char>(code[2])) << 8) |
                             static_cast<unsigned>(static_cast<unsigned char>(code[3])));
}

}  // namespace vexa::com
