/*
 * Shows a model speed button as a QToolButton. A click goes to the model, and the widget then
 * takes its looks and its down state from the model again.
 */
#include <QToolButton>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/qt/Pictures.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Headless.h"

namespace vexa::qt {

namespace {

class TSpeedButtonMirror : public TMirror {
 public:
  TSpeedButtonMirror(widgets::TSpeedButton& button, QWidget* parent)
      : TMirror(button, new QToolButton(parent)), button_(button) {
    Tool()->setFocusPolicy(Qt::NoFocus);
    connect(Tool(), &QToolButton::clicked, this, [this] {
      if (Syncing()) return;
      // The first callback captures the model button, not this mirror, so it does not depend on
      // the mirror staying alive. The second is needed because Qt has already toggled a checkable
      // button when clicked arrives.
      widgets::TSpeedButton& clicked = button_;
      HandOver([&clicked] { widgets::Click(clicked); }, [this] { SyncState(); });  // down as its group has it
    });
  }

 protected:
  void SyncState() override {
    Tool()->setText(CaptionText(button_.Caption()));
    Tool()->setAutoRaise(button_.Flat());
    // Must precede setChecked, which Qt ignores on a button that is not checkable; a button with
    // group index 0 therefore does not show as down.
    Tool()->setCheckable(button_.GroupIndex() != 0);
    Tool()->setChecked(button_.Down());
    const QIcon glyph = GlyphIcon(button_.Glyph());
    Tool()->setIcon(glyph);
    if (!glyph.isNull()) Tool()->setIconSize(QSize(button_.Glyph().Width(), button_.Glyph().Height()));
    // No glyph shows the caption alone, a glyph without a caption the icon alone, and both
    // together put the text beside the icon.
    Tool()->setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly
                               : button_.Caption().empty() ? Qt::ToolButtonIconOnly
                                                           : Qt::ToolButtonTextBesideIcon);
  }

 private:
  QToolButton* Tool() const { return static_cast<QToolButton*>(Widget()); }

  widgets::TSpeedButton& button_;
};

}  // namespace

std::unique_ptr<TMirror> MakeSpeedButtonMirror(widgets::TSpeedButton& button, QWidget* parent) {
  return std::make_unique<TSpeedButtonMirror>(button, parent);
}

}  // namespace vexa::qt
