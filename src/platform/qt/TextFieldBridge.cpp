#include "platform/qt/TextFieldBridge.h"

#include <QMouseEvent>

#include "platform/qt/FaceCore.h"
#include "platform/qt/KeyTranslation.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"

namespace vexa::qt {

TTextFieldBridge::TTextFieldBridge(QLineEdit& line, widgets::TWinControl& control,
                                   std::function<TSelection()> selection)
    : line_(&line), control_(control), selection_(std::move(selection)) {
  line.installEventFilter(this);
  connect(&line, &QLineEdit::selectionChanged, this, [this] { SelectionMoved(); });
  connect(&line, &QLineEdit::cursorPositionChanged, this, [this] { SelectionMoved(); });
}

void TTextFieldBridge::Show() {
  if (!line_) return;
  showing_ = true;
  const QString text = QString::fromStdString(control_.Text());
  if (line_->text() != text) line_->setText(text);
  const TSelection selection = selection_();
  if (selection.Anchor == selection.Caret) {
    line_->setCursorPosition(selection.Caret);
  } else {
    line_->setSelection(selection.Anchor, selection.Caret - selection.Anchor);
  }
  showing_ = false;
}

void TTextFieldBridge::SelectionMoved() {
  if (showing_ || !line_) return;
  // Only the mouse moves the selection of a text the model has; a text Qt puts in by
  // itself (a combo box's picked item) is the model's to decide on.
  if (line_->text() != QString::fromStdString(control_.Text())) return;
  const int caret = line_->cursorPosition();
  int anchor = caret;
  if (line_->hasSelectedText()) {
    const int start = line_->selectionStart();
    anchor = caret == start ? start + line_->selectionLength() : start;
  }
  const TSelection model = selection_();
  if (model.Anchor == anchor && model.Caret == caret) return;
  widgets::TWinControl& control = control_;
  Deliver([&control, anchor, caret] { widgets::SelectText(control, anchor, caret); });
}

bool TTextFieldBridge::eventFilter(QObject* watched, QEvent* event) {
  if (watched != line_ || showing_) return false;
  widgets::TForm* form = widgets::GetParentForm(control_);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const TModelKey key = TranslateKey(*static_cast<QKeyEvent*>(event));
      if (!key.Down && key.Characters.empty()) return false;  // Tab: Qt moves the focus
      if (form) Deliver([form, &key] { PressModelKey(*form, key); });
      return true;
    }
    case QEvent::ShortcutOverride:
      // The model decides what Ctrl+C, Ctrl+V and the editing keys do.
      event->accept();
      return true;
    case QEvent::MouseButtonPress: {
      widgets::TWinControl& control = control_;
      Deliver([&control] { widgets::Click(control); });
      return false;  // Qt places the caret; SelectionMoved tells the model
    }
    case QEvent::MouseButtonDblClick: {
      const QPointer<TTextFieldBridge> self = this;
      line_->event(event);  // Qt selects the word, SelectionMoved tells the model
      if (!self) return true;
      widgets::TWinControl& control = control_;
      Deliver([&control] { control.DblClick(); });
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vexa::qt
