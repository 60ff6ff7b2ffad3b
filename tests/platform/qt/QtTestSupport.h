// Shared fixture of the Qt face's tests: a face over a clean window layer, real widgets
// found by their model controls, and windows shown and activated as a user sees them.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <memory>

#include "platform/qt/QtFace.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Widgets.h"
#include "support/CleanWindowLayer.h"

namespace vexa::qt::testing {

class QtFaceTest : public ::testing::Test {
 protected:
  QtFaceTest() {
    Reset();
    face = std::make_unique<TQtFace>();
  }
  ~QtFaceTest() override {
    widgets::DestroyAllForms();
    face.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Reset();
  }

  static void Reset() {
    vexa::testing::CleanWindowLayer();
    widgets::Screen().SetSize(1920, 1080);
    widgets::Screen().SetWorkAreaRect({0, 0, 1920, 1040});
  }

  // The real widget of `control`, as the kind of widget it must be.
  template <class TWidget>
  TWidget& WidgetOf(const widgets::TControl& control) {
    auto* widget = dynamic_cast<TWidget*>(face->WidgetOf(control));
    if (!widget) throw std::runtime_error(control.Name() + " has no widget of the kind asked for");
    return *widget;
  }

  // Shows the window modelessly and waits until its real window is active.
  QWidget& ShowActive(widgets::TForm& form) {
    form.Show();
    QWidget& window = WidgetOf<QWidget>(form);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
  }

  std::unique_ptr<TQtFace> face;
};

}  // namespace vexa::qt::testing
