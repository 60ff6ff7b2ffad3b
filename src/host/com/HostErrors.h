// How a failed automation call becomes the host error every caller handles.
#pragma once

#include <oaidl.h>

#include <string>
#include <string_view>

namespace vexa::com {

// Whether `result` says the host process is gone (disconnected or no longer answering).
bool HostWentAway(HRESULT result);

// The message of a failed call of `member`: the host's own description from `info` when
// it gave one, else what the result code means, always with the code in hexadecimal.
// Frees the strings of `info` (after running its deferred fill-in).
std::string CallFailureText(std::string_view member, HRESULT result, EXCEPINFO* info);

// Raises EHostError with CallFailureText.
[[noreturn]] void RaiseCallFailed(std::string_view member, HRESULT result, EXCEPINFO* info = nullptr);

}  // namespace vexa::com
