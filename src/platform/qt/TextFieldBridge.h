// TTextFieldBridge: a QLineEdit showing a model text field (an edit, or the text of an
// editable combo box). The model edits: keys go to the model and the line edit shows
// the text, caret and selection the model then has. The mouse is Qt's: a click places
// the caret, a drag or a double-click selects as Qt shows it, and that selection goes to
// the model (SelectText), so what is typed next replaces what the user sees selected.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>

#include "platform/widgets/WinControl.h"

namespace vexa::qt {

class TTextFieldBridge : public QObject {
 public:
  // The model's anchor and caret of the text field.
  struct TSelection {
    int Anchor = 0;
    int Caret = 0;
  };

  TTextFieldBridge(QLineEdit& line, widgets::TWinControl& control, std::function<TSelection()> selection);

  // Shows the model's text, caret and selection.
  void Show();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectionMoved();

  QPointer<QLineEdit> line_;
  widgets::TWinControl& control_;
  std::function<TSelection()> selection_;
  bool showing_ = false;
};

}  // namespace vexa::qt
