// Shared fixture of the window-layer tests: every case starts and ends with no windows,
// no user agent, no observers and the default screen. Windows a fixture keeps as members
// must be created with new: the fixture destroys every window that is left.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/widgets/Widgets.h"

namespace vexa::widgets::testing {

class WidgetsTest : public ::testing::Test {
 protected:
  // Runs before the derived fixture builds its windows.
  WidgetsTest() { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    DestroyAllForms();
    Application().ProcessMessages();
    Application().SetUserAgent(nullptr);
    Application().SetOnProcessMessages(nullptr);
    Clipboard().SetObserver(nullptr);
    Clipboard().Clear();
    Screen().SetSize(1920, 1080);
    Screen().SetWorkAreaRect({0, 0, 1920, 1040});
    SetTextMetrics(nullptr);
  }
};

// Creates a control of type T placed on `parent`, owned by its window (or by `parent`
// when it is on none), with a name.
template <class T>
T* Place(TWinControl& parent, std::string_view name) {
  TComponent* owner = GetParentForm(parent);
  if (!owner) owner = &parent;
  T* control = new T(owner);
  control->SetName(name);
  control->SetParent(&parent);
  return control;
}

}  // namespace vexa::widgets::testing
