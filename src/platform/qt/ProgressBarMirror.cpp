/*
 * Shows a model progress bar as a QProgressBar without its percentage text, copying range and
 * position at each state sync.
 */
#include <QProgressBar>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/ProgressBar.h"

namespace vexa::qt {

namespace {

class TProgressBarMirror : public TMirror {
 public:
  TProgressBarMirror(widgets::TProgressBar& progress, QWidget* parent)
      : TMirror(progress, new QProgressBar(parent)), progress_(progress) {
    static_cast<QProgressBar*>(Widget())->setTextVisible(false);
  }

 protected:
  void SyncState() override {
    auto* bar = static_cast<QProgressBar*>(Widget());
    // The range goes first, as QProgressBar ignores a value outside its current range: 150 of 200
    // would be lost while the maximum was still 100.
    bar->setRange(progress_.Min(), progress_.Max());
    bar->setValue(progress_.Position());
  }

 private:
  widgets::TProgressBar& progress_;
};

}  // namespace

std::unique_ptr<TMirror> MakeProgressBarMirror(widgets::TProgressBar& progress, QWidget* parent) {
  return std::make_unique<TProgressBarMirror>(progress, parent);
}

}  // namespace vexa::qt
