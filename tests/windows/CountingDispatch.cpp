/*
 * Lets a test stand in for an automation server: a client turns a name into an id through
 * GetIDsOfNames, then passes an id to Invoke. Invoke stores the call before it looks at the
 * prepared result code, so failed calls are recorded too. AddRef and Release only move a plain
 * counter, so the test must keep the object alive until its clients let go.
 */
#include "windows/CountingDispatch.h"

#include <oleauto.h>

namespace vexa::testing {

HRESULT TCountingDispatch::QueryInterface(REFIID iid, void** out) {
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG TCountingDispatch::AddRef() { return static_cast<ULONG>(++references_); }

ULONG TCountingDispatch::Release() { return static_cast<ULONG>(--references_); }

HRESULT TCountingDispatch::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

HRESULT TCountingDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  *info = nullptr;
  return E_NOTIMPL;
}

HRESULT TCountingDispatch::GetIDsOfNames(REFIID, LPOLESTR* requested, UINT count, LCID, DISPID* ids) {
  HRESULT result = S_OK;
  for (UINT i = 0; i < count; ++i) {
    auto found = names.find(requested[i]);
    // An unknown name does not stop the loop, so the ids of the other names are still filled in.
    ids[i] = found != names.end() ? found->second : DISPID_UNKNOWN;
    if (found == names.end()) result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

HRESULT TCountingDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                  EXCEPINFO* info, UINT*) {
  TCall call;
  call.id = id;
  call.flags = flags;
  // DISPPARAMS holds the arguments last first: a call with (1, 2) arrives as {2, 1}, and counting
  // down stores {1, 2}.
  for (UINT i = params->cArgs; i > 0; --i) {
    com::TVariant arg;
    VariantCopy(arg.Receive(), &params->rgvarg[i - 1]);
    call.args.push_back(std::move(arg));
  }
  call.namedArgs.assign(params->rgdispidNamedArgs, params->rgdispidNamedArgs + params->cNamedArgs);
  calls_.push_back(std::move(call));
  if (invokeResult == DISP_E_EXCEPTION && info != nullptr && fillException) fillException(*info);
  if (FAILED(invokeResult)) return invokeResult;
  if (result != nullptr) VariantCopy(result, const_cast<VARIANT*>(&returnValue.Get()));
  return S_OK;
}

}  // namespace vexa::testing
