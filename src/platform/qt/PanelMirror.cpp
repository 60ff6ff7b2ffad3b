#include <QLabel>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Panels.h"

namespace vexa::qt {

namespace {

// A raised frame with the caption in its middle (a label is a frame that shows text).
class TPanelMirror : public TMirror {
 public:
  TPanelMirror(widgets::TPanel& panel, QWidget* parent) : TMirror(panel, new QLabel(parent)), panel_(panel) {
    auto* frame = static_cast<QLabel*>(Widget());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setAlignment(Qt::AlignCenter);
  }

 protected:
  void SyncState() override {
    auto* frame = static_cast<QLabel*>(Widget());
    frame->setText(CaptionText(panel_.Caption()));
    frame->setLineWidth(panel_.BevelWidth());
  }

 private:
  widgets::TPanel& panel_;
};

}  // namespace

std::unique_ptr<TMirror> MakePanelMirror(widgets::TPanel& panel, QWidget* parent) {
  return std::make_unique<TPanelMirror>(panel, parent);
}

}  // namespace vexa::qt
