// Shared fixture of the tests of single kinds of Win32 windows: a face over a clean
// window layer and one window, driven from the test's own thread (the messages a user's
// clicks and keys send reach the window at once).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/widgets/Design.h"
#include "platform/widgets/Widgets.h"
#include "platform/win32/Win32Face.h"
#include "support/CleanWindowLayer.h"

namespace vexa::win32::testing {

// The window layer clean before the fixture's window is made and after it is gone.
class TCleanWindowLayer : public ::testing::Test {
 protected:
  TCleanWindowLayer() { vexa::testing::CleanWindowLayer(); }
  ~TCleanWindowLayer() override { vexa::testing::CleanWindowLayer(); }
};

class Win32FaceFixture : public TCleanWindowLayer {
 protected:
  Win32FaceFixture() { form.SetBounds(0, 0, 320, 240); }
  ~Win32FaceFixture() override {
    widgets::DestroyAllForms();
    face.reset();
  }

  // The real window of `control` (an HWND), or null.
  void* WindowOf(const widgets::TControl& control) const { return face->WindowOf(control); }

  std::unique_ptr<TWin32Face> face = std::make_unique<TWin32Face>();
  widgets::TForm& form = *new widgets::TForm(nullptr);
};

}  // namespace vexa::win32::testing
