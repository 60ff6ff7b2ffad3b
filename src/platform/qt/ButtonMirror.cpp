/*
 * Shows a model button as a QPushButton and carries its clicks back. Data flows one way, from the
 * model to the widget, in SyncState; a click flows the other way through Deliver, which runs it on
 * the model inside the face's failure handling. Clicks that arrive while Syncing() is true are
 * dropped.
 */
#include <QPushButton>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/qt/Pictures.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Headless.h"

namespace vexa::qt {

namespace {

class TButtonMirror : public TMirror {
 public:
  TButtonMirror(widgets::TButton& button, QWidget* parent)
      : TMirror(button, new QPushButton(parent)), button_(button) {
    connect(PushButton(), &QPushButton::clicked, this, [this] {
      if (Syncing()) return;
      widgets::TButton& clicked = button_;
      // The action captures the model button, not this mirror: a click handler that destroys the
      // button also erases the mirror while the action is still running.
      Deliver([&clicked] { widgets::Click(clicked); });
    });
  }

 protected:
  void SyncState() override {
    PushButton()->setText(CaptionText(button_.Caption()));
    PushButton()->setDefault(button_.Default());
    if (auto* bitButton = dynamic_cast<widgets::TBitBtn*>(&button_)) {
      const QIcon glyph = GlyphIcon(bitButton->Glyph());
      PushButton()->setIcon(glyph);
      if (!glyph.isNull()) PushButton()->setIconSize(QSize(bitButton->Glyph().Width(), bitButton->Glyph().Height()));
    }
  }
  bool WidgetUsesKey(const QKeyEvent& key) const override { return key.key() == Qt::Key_Space; }

 private:
  QPushButton* PushButton() const { return static_cast<QPushButton*>(Widget()); }

  widgets::TButton& button_;
};

}  // namespace

std::unique_ptr<TMirror> MakeButtonMirror(widgets::TButton& button, QWidget* parent) {
  return std::make_unique<TButtonMirror>(button, parent);
}

}  // namespace vexa::qt
