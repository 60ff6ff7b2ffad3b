/*
 * Shows a model check box as a QCheckBox whose whole area takes the click. A click is handed to
 * the model together with SyncState as the second step, and SyncState writes caption, tristate and
 * check mark from the model, so the model decides which state is shown.
 */
#include <QCheckBox>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/Headless.h"

namespace vexa::qt {

namespace {

// As on the platform, the whole control answers a click, not only its box and text.
class TWholeCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& at) const override { return rect().contains(at); }
};

class TCheckBoxMirror : public TMirror {
 public:
  TCheckBoxMirror(widgets::TCheckBox& checkBox, QWidget* parent)
      : TMirror(checkBox, new TWholeCheckBox(parent)), checkBox_(checkBox) {
    connect(Box(), &QCheckBox::clicked, this, [this] {
      if (Syncing()) return;
      widgets::TCheckBox& clicked = checkBox_;
      // Qt has already moved its own check mark when clicked is emitted, so the widget may
      // disagree with the model, for instance when a handler sets another state; SyncState writes
      // the model's state over it.
      HandOver([&clicked] { widgets::Click(clicked); }, [this] { SyncState(); });
    });
  }

 protected:
  void SyncState() override {
    Box()->setText(CaptionText(checkBox_.Caption()));
    Box()->setTristate(checkBox_.AllowGrayed());
    switch (checkBox_.State()) {
      case widgets::cbUnchecked: Box()->setCheckState(Qt::Unchecked); break;
      case widgets::cbChecked: Box()->setCheckState(Qt::Checked); break;
      case widgets::cbGrayed: Box()->setCheckState(Qt::PartiallyChecked); break;
    }
  }
  bool WidgetUsesKey(const QKeyEvent& key) const override { return key.key() == Qt::Key_Space; }

 private:
  QCheckBox* Box() const { return static_cast<QCheckBox*>(Widget()); }

  widgets::TCheckBox& checkBox_;
};

}  // namespace

std::unique_ptr<TMirror> MakeCheckBoxMirror(widgets::TCheckBox& checkBox, QWidget* parent) {
  return std::make_unique<TCheckBoxMirror>(checkBox, parent);
}

}  // namespace vexa::qt
