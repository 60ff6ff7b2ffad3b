// The window layer as a fresh process has it: no windows, no pending work, no user agent,
// an empty clipboard without an observer. The faces' tests start and end there.
#pragma once

#include "platform/widgets/Application.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Form.h"

namespace vexa::testing {

inline void CleanWindowLayer() {
  widgets::DestroyAllForms();
  widgets::Application().ProcessMessages();
  widgets::Application().SetUserAgent(nullptr);
  widgets::Clipboard().SetObserver(nullptr);
  widgets::Clipboard().Clear();
}

}  // namespace vexa::testing
