#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MenuItems.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Menus.h"

namespace vexa::qt {

namespace {

// The window holds the client area, where the controls go, under the main menu's bar
// when the window has a main menu.
class TFormMirror : public TMirror {
 public:
  explicit TFormMirror(widgets::TForm& form)
      : TMirror(form, new QWidget(nullptr)), form_(form), client_(new QWidget(Widget())) {
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
  }

  QWidget* ChildArea() const override { return client_; }

 protected:
  void SyncState() override {
    QWidget* window = Widget();
    window->setWindowTitle(QString::fromStdString(form_.Caption()));
    ApplyFlags();
    ShowMenuBar();
    SyncGeometry();
    SyncFocus();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    if (note.What == widgets::TChange::Focus) {
      SyncFocus();
    } else if (note.What == widgets::TChange::Text) {
      Widget()->setWindowTitle(QString::fromStdString(form_.Caption()));
    } else if (note.What == widgets::TChange::Repaint) {
      ShowMenuBar();
      SyncGeometry();
    }
  }

  // The model's Left and Top are the frame's, its client size the client area's.
  void SyncGeometry() override {
    QWidget* window = Widget();
    const int bar = bar_ ? bar_->sizeHint().height() : 0;
    const int width = form_.ClientWidth();
    const int height = form_.ClientHeight();
    if (bar_) bar_->setGeometry(0, 0, width, bar);
    if (client_) client_->setGeometry(0, bar, width, height);
    window->move(form_.Left(), form_.Top());
    if (form_.BorderStyle() == widgets::bsSizeable || form_.BorderStyle() == widgets::bsSizeToolWin) {
      window->resize(width, height + bar);
    } else {
      window->setFixedSize(width, height + bar);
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

  // The bar made again from the main menu's top-level entries as they are now (none
  // without a menu). An entry with sub-items opens a list of them made again each time it
  // opens; one without is clicked at once. Entries are found again by their place when
  // used, so a bar left behind by a changed menu never reaches a freed item.
  void ShowMenuBar() {
    if (bar_) {
      bar_->hide();
      bar_->deleteLater();  // the change may come from one of its own items
      bar_ = nullptr;
    }
    widgets::TMainMenu* menu = form_.Menu();
    if (!menu) return;
    bar_ = new QMenuBar(Widget());
    const widgets::TMenuItem& root = *menu->Items();
    for (int i = 0; i < root.Count(); ++i) {
      const widgets::TMenuItem& entry = *root.Items(i);
      if (!entry.Visible() || entry.Caption() == "-") continue;
      // The bar keeps the platform's "&" before a shortcut letter (Alt with the letter).
      const QString caption = QString::fromStdString(entry.Caption());
      if (entry.Count() == 0) {
        QAction* action = bar_->addAction(caption);
        action->setEnabled(entry.Enabled());
        connect(action, &QAction::triggered, this, [this, i] {
          if (widgets::TMenuItem* picked = Entry(i)) Deliver([picked] { widgets::ClickMenuItem(*picked); });
        });
        continue;
      }
      QMenu* list = bar_->addMenu(caption);
      list->setEnabled(entry.Enabled());
      connect(list, &QMenu::aboutToShow, this, [this, list, i] {
        list->clear();
        if (widgets::TMenuItem* opened = Entry(i)) AddMenuItems(*list, *opened);
      });
    }
    bar_->show();
  }

  // Top-level entry `index` of the main menu; null when there is no longer one.
  widgets::TMenuItem* Entry(int index) const {
    const widgets::TMainMenu* menu = form_.Menu();
    if (!menu || index >= menu->Items()->Count()) return nullptr;
    return menu->Items()->Items(index);
  }

  void SyncFocus() {
    widgets::TWinControl* focused = form_.ActiveControl();
    TFaceCore* face = CurrentFace();
    TMirror* mirror = focused && face ? face->MirrorOf(*focused) : nullptr;
    if (mirror && mirror->Widget()) mirror->Widget()->setFocus(Qt::OtherFocusReason);
  }

  widgets::TForm& form_;
  QPointer<QWidget> client_;
  QPointer<QMenuBar> bar_;
};

}  // namespace

std::unique_ptr<TMirror> MakeFormMirror(widgets::TForm& form) { return std::make_unique<TFormMirror>(form); }

}  // namespace vexa::qt
