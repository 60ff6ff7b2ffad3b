/*
 * Starts and stops Qt for programs that use the face, and forwards the calls of TQtFace to the
 * TFaceCore it owns.
 */
#include "platform/qt/QtFace.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

#include "platform/qt/FaceCore.h"
#include "platform/qt/Mirror.h"
#include "platform/widgets/Form.h"

namespace vexa::qt {

std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv, bool offscreen) {
  // Qt chooses its platform plug-in while the QApplication is constructed, so the variable must be
  // set before that.
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QApplication>(argc, argv);
}

namespace {

void DropNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
TQtApplication::TQtApplication(int& argc, char** argv, bool offscreen) {
  qInstallMessageHandler(DropNotices);  // Qt starts with a notice already
  application_ = MakeQtApplication(argc, argv, offscreen);
}

TQtApplication::~TQtApplication() {
  // The application goes first, so messages from Qt's shutdown still pass through DropNotices;
  // nullptr then brings back Qt's default handler.
  application_.reset();
  qInstallMessageHandler(nullptr);
}

TQtFace::TQtFace(bool measureWithDesignFont) : core_(std::make_unique<TFaceCore>(measureWithDesignFont)) {}

// Defined here because unique_ptr needs the complete TFaceCore to delete it.
TQtFace::~TQtFace() = default;

QWidget* TQtFace::WidgetOf(const widgets::TControl& control) const {
  const TMirror* mirror = core_->MirrorOf(control);
  return mirror ? mirror->Widget() : nullptr;
}

void TQtFace::RunWhileWindowsShown() { core_->RunWhileWindowsShown(); }

widgets::TUserAgent& TQtFace::UserAgent() { return core_->UserAgent(); }

void TQtFace::ThrowHandedOverFailure() { core_->RethrowFailure(); }

bool TQtFace::SaveScreenshot(const widgets::TForm& form, const std::string& path) const {
  return core_->SaveScreenshot(form, path);
}

void TQtFace::SaveScreenshotsIn(const std::string& folder) { core_->SaveScreenshotsIn(folder); }

}  // namespace vexa::qt
