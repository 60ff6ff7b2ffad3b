/*
 * Shows a model tool bar as a bare frame and its buttons as flat QToolButtons. Each button looks
 * up its icon in the image list of the bar it sits on and sends its clicks to the model.
 */
#include <QFrame>
#include <QToolButton>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/qt/Pictures.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ToolBar.h"

namespace vexa::qt {

namespace {

// The bar itself is a plain strip; its buttons are placed at their own geometry.
class TToolBarMirror : public TMirror {
 public:
  TToolBarMirror(widgets::TToolBar& toolBar, QWidget* parent) : TMirror(toolBar, new QFrame(parent)) {}
};

// Unlike a speed button it is not made checkable, so a click leaves no state in the widget to put
// right and is delivered without a sync afterwards.
class TToolButtonMirror : public TMirror {
 public:
  TToolButtonMirror(widgets::TToolButton& button, QWidget* parent)
      : TMirror(button, new QToolButton(parent)), button_(button) {
    Tool()->setFocusPolicy(Qt::NoFocus);
    Tool()->setAutoRaise(true);
    connect(Tool(), &QToolButton::clicked, this, [this] {
      if (Syncing()) return;
      widgets::TToolButton& clicked = button_;
      Deliver([&clicked] { widgets::Click(clicked); });
    });
  }

 protected:
  void SyncState() override {
    auto* toolBar = dynamic_cast<widgets::TToolBar*>(button_.Parent());
    // A parent that is not a tool bar gives a null list, which ListIcon answers with an empty
    // icon, as it does for an index out of range.
    const QIcon icon = ListIcon(toolBar ? toolBar->Images() : nullptr, button_.ImageIndex());
    Tool()->setIcon(icon);
    Tool()->setText(CaptionText(button_.Caption()));
    // The caption is the fallback: with an image index of -1 the icon is null and the button shows
    // its text.
    Tool()->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    if (!button_.Hint().empty()) Tool()->setToolTip(QString::fromStdString(button_.Hint()));
  }

 private:
  QToolButton* Tool() const { return static_cast<QToolButton*>(Widget()); }

  widgets::TToolButton& button_;
};

}  // namespace

std::unique_ptr<TMirror> MakeToolBarMirror(widgets::TToolBar& toolBar, QWidget* parent) {
  return std::make_unique<TToolBarMirror>(toolBar, parent);
}

std::unique_ptr<TMirror> MakeToolButtonMirror(widgets::TToolButton& button, QWidget* parent) {
  return std::make_unique<TToolButtonMirror>(button, parent);
}

}  // namespace vexa::qt
