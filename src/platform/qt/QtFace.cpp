#include "platform/qt/QtFace.h"

#include <QApplication>
#include <QPixmap>

#include "platform/qt/FaceCore.h"
#include "platform/qt/Mirror.h"
#include "platform/widgets/Form.h"

namespace vexa::qt {

std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv, bool offscreen) {
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QApplication>(argc, argv);
}

TQtFace::TQtFace() : core_(std::make_unique<TFaceCore>()) {}

TQtFace::~TQtFace() = default;

QWidget* TQtFace::WidgetOf(const widgets::TControl& control) const {
  const TMirror* mirror = core_->MirrorOf(control);
  return mirror ? mirror->Widget() : nullptr;
}

void TQtFace::RunWhileWindowsShown() { core_->RunWhileWindowsShown(); }

bool TQtFace::SaveScreenshot(const widgets::TForm& form, const std::string& path) const {
  QWidget* window = WidgetOf(form);
  if (!window) return false;
  return window->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace vexa::qt
