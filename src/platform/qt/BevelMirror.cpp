#include <QFrame>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Panels.h"

namespace vexa::qt {

namespace {

// A sunken line when the bevel is a thin strip, else a sunken box.
class TBevelMirror : public TMirror {
 public:
  TBevelMirror(widgets::TBevel& bevel, QWidget* parent) : TMirror(bevel, new QFrame(parent)), bevel_(bevel) {}

 protected:
  void SyncGeometry() override {
    TMirror::SyncGeometry();
    auto* frame = static_cast<QFrame*>(Widget());
    QFrame::Shape shape = QFrame::Box;
    if (bevel_.Height() <= 3) shape = QFrame::HLine;
    if (bevel_.Width() <= 3) shape = QFrame::VLine;
    frame->setFrameStyle(shape | QFrame::Sunken);
  }

 private:
  widgets::TBevel& bevel_;
};

}  // namespace

std::unique_ptr<TMirror> MakeBevelMirror(widgets::TBevel& bevel, QWidget* parent) {
  return std::make_unique<TBevelMirror>(bevel, parent);
}

}  // namespace vexa::qt
