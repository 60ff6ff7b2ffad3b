#include <QLabel>
#include <QPixmap>

#include "platform/qt/MirrorKinds.h"
#include "platform/qt/Pictures.h"
#include "platform/widgets/Image.h"

namespace vexa::qt {

namespace {

// The picture at the top left, or stretched over the control; drawn again on Repaint.
class TImageMirror : public TMirror {
 public:
  TImageMirror(widgets::TImage& image, QWidget* parent) : TMirror(image, new QLabel(parent)), image_(image) {
    static_cast<QLabel*>(Widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 protected:
  void SyncState() override {
    auto* shown = static_cast<QLabel*>(Widget());
    shown->setScaledContents(image_.Stretch());
    shown->setPixmap(image_.Picture().Empty() ? QPixmap() : QPixmap::fromImage(QtImage(image_.Picture())));
  }

 private:
  widgets::TImage& image_;
};

}  // namespace

std::unique_ptr<TMirror> MakeImageMirror(widgets::TImage& image, QWidget* parent) {
  return std::make_unique<TImageMirror>(image, parent);
}

}  // namespace vexa::qt
