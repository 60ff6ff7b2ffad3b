/*
 * Owns COM references and turns C++ calls into Automation invocations. By-name calls first resolve
 * the name through IdOfName and then join the by-identifier path, and both end in Invoke, the one
 * place that builds the parameters and checks the result. A failure leaves as an exception, so a
 * returned value means that the host reported success. The reference count follows the C++ object:
 * copies add a reference, moves transfer it, and the destructor releases it.
 */
#include "host/com/Dispatch.h"

#include <oleauto.h>

#include <string>
#include <utility>

#include "host/com/HostErrors.h"

namespace vexa::com {

TDispatch::TDispatch(IDispatch* object) : object_(object) {
  if (object_ != nullptr) object_->AddRef();
}

// Sets the pointer directly to skip the AddRef of the public constructor.
TDispatch TDispatch::Adopt(IDispatch* object) {
  TDispatch adopted;
  adopted.object_ = object;
  return adopted;
}

TDispatch::~TDispatch() {
  if (object_ != nullptr) object_->Release();
}

TDispatch::TDispatch(const TDispatch& other) : TDispatch(other.object_) {}

// The copy takes the new reference before the old one is released, at the end of the scope, so
// assigning an object to itself cannot drop its last reference.
TDispatch& TDispatch::operator=(const TDispatch& other) {
  TDispatch copy(other);
  std::swap(object_, copy.object_);
  return *this;
}

TDispatch::TDispatch(TDispatch&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

// Moving through a temporary keeps self-assignment harmless: the pointer goes out to the temporary
// and is swapped back.
TDispatch& TDispatch::operator=(TDispatch&& other) noexcept {
  TDispatch moved(std::move(other));
  std::swap(object_, moved.object_);
  return *this;
}

TVariant TDispatch::Invoke(DISPID id, std::string_view member, WORD flags,
                           const std::vector<TVariant>& args) const {
  if (object_ == nullptr) RaiseCallFailed(member, E_POINTER);
  // Automation takes the arguments last first. The callee only reads them (none is by
  // reference), so they are passed as shallow copies.
  std::vector<VARIANT> reversed;
  reversed.reserve(args.size() + 1);
  // Arguments (a, b, c) end up as c, b, a, so a is at index 2. The copies own nothing and are not
  // cleared; args must stay alive until the call returns.
  for (auto arg = args.rbegin(); arg != args.rend(); ++arg) reversed.push_back(arg->Get());
  DISPPARAMS params{};
  params.rgvarg = reversed.empty() ? nullptr : reversed.data();
  params.cArgs = static_cast<UINT>(reversed.size());
  DISPID putId = DISPID_PROPERTYPUT;
  // Automation requires the new value of a property put to be a named argument with this special
  // identifier. PutProperty passes one value, so both counts are 1.
  if ((flags & DISPATCH_PROPERTYPUT) != 0) {
    params.rgdispidNamedArgs = &putId;
    params.cNamedArgs = 1;
  }
  TVariant result;
  EXCEPINFO info{};
  UINT badArg = 0;
  // A put has no result, so no receiver is passed and the returned variant stays as constructed.
  HRESULT hr = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                               (flags & DISPATCH_PROPERTYPUT) != 0 ? nullptr : result.Receive(), &info,
                               &badArg);
  // The exception details are filled in only for DISP_E_EXCEPTION; with other codes the structure
  // is still zeroed and is not passed on.
  if (FAILED(hr)) RaiseCallFailed(member, hr, hr == DISP_E_EXCEPTION ? &info : nullptr);
  return result;
}

TVariant TDispatch::GetProperty(DISPID id, std::string_view member, const std::vector<TVariant>& args) const {
  // As script hosts do: a member read may be a property or a method without arguments.
  return Invoke(id, member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args);
}

void TDispatch::PutProperty(DISPID id, std::string_view member, const TVariant& value) const {
  Invoke(id, member, DISPATCH_PROPERTYPUT, {value});
}

TVariant TDispatch::Call(DISPID id, std::string_view member, const std::vector<TVariant>& args) const {
  // The same invocation as a read: hosts answer methods asked either way.
  return GetProperty(id, member, args);
}

// Separates a name the object does not know, reported with the kind's name, from a lookup that
// failed for another reason, such as a lost connection, reported with its HRESULT.
DISPID TDispatch::IdOfName(std::string_view name, std::string_view typeName) const {
  if (object_ == nullptr) RaiseCallFailed(name, E_POINTER);
  std::wstring wide = WideFromUtf8(name);
  LPOLESTR names[] = {wide.data()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (hr == DISP_E_UNKNOWNNAME || hr == DISP_E_MEMBERNOTFOUND) {
    Illustrator_TLB::RaiseNoMember(typeName, name);
  }
  if (FAILED(hr)) RaiseCallFailed(name, hr);
  return id;
}

TVariant TDispatch::GetByName(std::string_view name, std::string_view typeName,
                              const std::vector<TVariant>& args) const {
  return GetProperty(IdOfName(name, typeName), name, args);
}

void TDispatch::PutByName(std::string_view name, std::string_view typeName, const TVariant& value) const {
  PutProperty(IdOfName(name, typeName), name, value);
}

TVariant TDispatch::CallByName(std::string_view name, std::string_view typeName,
                               const std::vector<TVariant>& args) const {
  return Call(IdOfName(name, typeName), name, args);
}

namespace {

// The object's identity, its IUnknown (released at once: only its address is kept).
IUnknown* IdentityOf(const TDispatch& object) {
  IUnknown* identity = nullptr;
  if (!object || FAILED(object.Get()->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)))) {
    return nullptr;
  }
  identity->Release();
  return identity;
}

}  // namespace

// The null test comes first because two empty references would otherwise compare equal. Comparing
// bare addresses works as a and b keep their objects alive meanwhile.
bool SameObject(const TDispatch& a, const TDispatch& b) {
  IUnknown* identity = IdentityOf(a);
  return identity != nullptr && identity == IdentityOf(b);
}

}  // namespace vexa::com
