// The Qt face's tests run offscreen: no display is needed, and each test drives the real
// widgets with QTest's key and mouse events.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtFace.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::unique_ptr<QApplication> application = vexa::qt::MakeQtApplication(argc, argv, true);
  return RUN_ALL_TESTS();
}
