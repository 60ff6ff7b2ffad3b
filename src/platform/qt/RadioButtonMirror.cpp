#include <QRadioButton>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/Headless.h"

namespace vexa::qt {

namespace {

// As on the platform, the whole control answers a click, not only its box and text.
class TWholeRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& at) const override { return rect().contains(at); }
};

class TRadioButtonMirror : public TMirror {
 public:
  TRadioButtonMirror(widgets::TRadioButton& radio, QWidget* parent)
      : TMirror(radio, new TWholeRadioButton(parent)), radio_(radio) {
    // The model's groups (the buttons of one parent) decide, not Qt's.
    Button()->setAutoExclusive(false);
    connect(Button(), &QRadioButton::clicked, this, [this] {
      if (Syncing()) return;
      widgets::TRadioButton& clicked = radio_;
      HandOver([&clicked] { widgets::Click(clicked); }, [this] { SyncState(); });
    });
  }

 protected:
  void SyncState() override {
    Button()->setText(CaptionText(radio_.Caption()));
    Button()->setChecked(radio_.Checked());
  }
  bool WidgetUsesKey(const QKeyEvent& key) const override { return key.key() == Qt::Key_Space; }

 private:
  QRadioButton* Button() const { return static_cast<QRadioButton*>(Widget()); }

  widgets::TRadioButton& radio_;
};

}  // namespace

std::unique_ptr<TMirror> MakeRadioButtonMirror(widgets::TRadioButton& radio, QWidget* parent) {
  return std::make_unique<TRadioButtonMirror>(radio, parent);
}

}  // namespace vexa::qt
