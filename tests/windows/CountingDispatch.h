// Test fixture: an IDispatch on the stack that counts its references, records the calls
// it gets and answers with what the test sets up.
#pragma once

#include <oaidl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/com/Variant.h"

namespace vexa::testing {

class TCountingDispatch : public IDispatch {
 public:
  // One recorded Invoke; the arguments in their natural order.
  struct TCall {
    DISPID id = 0;
    WORD flags = 0;
    std::vector<com::TVariant> args;
    std::vector<DISPID> namedArgs;
  };

  // References taken beyond the owner's; the object is never deleted through Release.
  long References() const { return references_; }
  const std::vector<TCall>& Calls() const { return calls_; }

  // Names GetIDsOfNames knows.
  std::map<std::wstring, DISPID> names;
  // What Invoke answers: its result code, and (for DISP_E_EXCEPTION) `fillException`
  // fills the EXCEPINFO.
  HRESULT invokeResult = S_OK;
  std::function<void(EXCEPINFO&)> fillException;
  // The value a successful Invoke returns.
  com::TVariant returnValue;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* info, UINT* badArg) override;

 private:
  long references_ = 0;
  std::vector<TCall> calls_;
};

}  // namespace vexa::testing
