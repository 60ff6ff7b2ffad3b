/*
 * Turns a failed automation call into an EHostError whose text gives the member, the reason and
 * the code. RaiseCallFailed throws what CallFailureText builds; the reason is the host's
 * description if there is one, else the wording from Meaning, which asks HostWentAway before its
 * own table. The strings of an EXCEPINFO are used up on the way, so one can be reported only once.
 */
#include "host/com/HostErrors.h"

#include <winerror.h>

#include <cstdio>

#include "host/Illustrator_TLB.h"
#include "host/com/Variant.h"

namespace vexa::com {

namespace {

std::string HexCode(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
  return text;
}

// What the codes a caller may meet mean, in our own words.
std::string Meaning(HRESULT result) {
  if (HostWentAway(result)) return "the host has gone away";
  switch (result) {
    case DISP_E_UNKNOWNNAME:
    case DISP_E_MEMBERNOTFOUND:
      return "no such member";
    case DISP_E_TYPEMISMATCH:
    case DISP_E_BADVARTYPE:
      return "an argument of the wrong type";
    case DISP_E_BADPARAMCOUNT:
      return "the wrong number of arguments";
    case DISP_E_PARAMNOTFOUND:
      return "a missing argument";
    case DISP_E_OVERFLOW:
      return "a value out of range";
    case DISP_E_EXCEPTION:
      return "the host raised an error";
    case REGDB_E_CLASSNOTREG:
      return "class not registered";
    case CO_E_NOTINITIALIZED:
      return "COM is not initialised on this thread";
    case E_NOINTERFACE:
      return "no such interface";
    case E_OUTOFMEMORY:
      return "out of memory";
    default:
      return "call failed";
  }
}

// Converts by the BSTR's stored length, so embedded NULs survive, then nulls the caller's pointer
// so that a second free does nothing.
std::string TakeString(BSTR& text) {
  std::string utf8 = text != nullptr ? Utf8FromWide(std::wstring_view(text, SysStringLen(text))) : "";
  SysFreeString(text);
  text = nullptr;
  return utf8;
}

}  // namespace

bool HostWentAway(HRESULT result) {
  // The RPC_S codes are Win32 errors and must be wrapped before they can equal an HRESULT.
  return result == RPC_E_DISCONNECTED || result == RPC_E_SERVER_DIED ||
         result == RPC_E_SERVER_DIED_DNE || result == CO_E_OBJNOTCONNECTED ||
         result == HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE) ||
         result == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED) ||
         result == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED_DNE);
}

std::string CallFailureText(std::string_view member, HRESULT result, EXCEPINFO* info) {
  std::string description;
  if (info != nullptr) {
    // Must run before the strings are read: a host may leave them unset until this callback is
    // called.
    if (info->pfnDeferredFillIn != nullptr) info->pfnDeferredFillIn(info);
    description = TakeString(info->bstrDescription);
    // Called only to free the string; the text is dropped.
    TakeString(info->bstrSource);
    TakeString(info->bstrHelpFile);
    // An exception may carry its code in scode rather than in the call's result.
    if (result == DISP_E_EXCEPTION && FAILED(info->scode)) result = info->scode;
  }
  // With DISP_E_EXCEPTION, no description and an scode of E_OUTOFMEMORY, the member "Redraw" gives
  // "Redraw: out of memory (0x8007000E)".
  if (description.empty()) description = Meaning(result);
  return std::string(member) + ": " + description + " (" + HexCode(result) + ")";
}

void RaiseCallFailed(std::string_view member, HRESULT result, EXCEPINFO* info) {
  throw Illustrator_TLB::EHostError(CallFailureText(member, result, info));
}

}  // namespace vexa::com
