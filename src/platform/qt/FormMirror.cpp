#include <QCloseEvent>
#include <QMoveEvent>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"

namespace vexa::qt {

namespace {

class TFormMirror : public TMirror {
 public:
  explicit TFormMirror(widgets::TForm& form) : TMirror(form, new QWidget(nullptr)), form_(form) {
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
  }

 protected:
  void SyncState() override {
    QWidget* window = Widget();
    window->setWindowTitle(QString::fromStdString(form_.Caption()));
    ApplyFlags();
    SyncFocus();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    if (note.What == widgets::TChange::Focus) {
      SyncFocus();
    } else if (note.What == widgets::TChange::Text) {
      Widget()->setWindowTitle(QString::fromStdString(form_.Caption()));
    }
  }

  // The model's Left and Top are the frame's, its client size the widget's.
  void SyncGeometry() override {
    QWidget* window = Widget();
    window->move(form_.Left(), form_.Top());
    if (form_.BorderStyle() == widgets::bsSizeable || form_.BorderStyle() == widgets::bsSizeToolWin) {
      window->resize(form_.ClientWidth(), form_.ClientHeight());
    } else {
      window->setFixedSize(form_.ClientWidth(), form_.ClientHeight());
    }
  }

  void SyncVisibility() override {
    const bool showing = form_.Visible() && !Widget()->isVisible();
    if (showing) ApplyFlags();  // modal or not, as shown now
    TMirror::SyncVisibility();
    if (showing && form_.Active()) Widget()->activateWindow();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Widget() && !Syncing()) {
      if (event->type() == QEvent::Close) {
        event->ignore();
        widgets::TForm& form = form_;
        Deliver([&form] { widgets::CloseByTitleBar(form); });
        return true;
      }
      if (event->type() == QEvent::Move && event->spontaneous() && Widget()->isVisible()) {
        const QPoint at = Widget()->pos();
        if (at.x() != form_.Left() || at.y() != form_.Top()) {
          widgets::TForm& form = form_;
          Deliver([&form, at] { widgets::MoveWindow(form, at.x(), at.y()); });
        }
        return false;
      }
    }
    return TMirror::eventFilter(watched, event);
  }

 private:
  void ApplyFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form_.IsModal()) flags |= Qt::Dialog;
    if (form_.BorderIcons().Contains(widgets::biSystemMenu)) flags |= Qt::WindowCloseButtonHint;
    if (form_.FormStyle() == widgets::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    QWidget* window = Widget();
    if (window->windowFlags() != flags) window->setWindowFlags(flags);
    window->setWindowModality(form_.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
  }

  void SyncFocus() {
    widgets::TWinControl* focused = form_.ActiveControl();
    TFaceCore* face = CurrentFace();
    TMirror* mirror = focused && face ? face->MirrorOf(*focused) : nullptr;
    if (mirror && mirror->Widget()) mirror->Widget()->setFocus(Qt::OtherFocusReason);
  }

  widgets::TForm& form_;
};

}  // namespace

std::unique_ptr<TMirror> MakeFormMirror(widgets::TForm& form) { return std::make_unique<TFormMirror>(form); }

}  // namespace vexa::qt
