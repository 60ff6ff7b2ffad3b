/*
 * Shows a model edit field as a QLineEdit. The bridge handles text and selection, reading the
 * selection as the model's anchor and caret through the function given to it; this class adds the
 * read-only flag and reports that the model does the text editing.
 */
#include <QLineEdit>

#include "platform/qt/MirrorKinds.h"
#include "platform/qt/TextFieldBridge.h"
#include "platform/widgets/Edit.h"

namespace vexa::qt {

namespace {

class TEditMirror : public TMirror {
 public:
  TEditMirror(widgets::TEdit& edit, QWidget* parent)
      : TMirror(edit, new QLineEdit(parent)),
        edit_(edit),
        bridge_(*static_cast<QLineEdit*>(Widget()), edit,
                [&edit] { return TTextFieldBridge::TSelection{edit.Anchor(), edit.Caret()}; }) {}

 protected:
  void SyncState() override {
    static_cast<QLineEdit*>(Widget())->setReadOnly(edit_.ReadOnly());
    bridge_.Show();
  }
  bool ModelEditsText() const override { return true; }

 private:
  widgets::TEdit& edit_;
  // Built after the base class has created the line edit it refers to, and destroyed before that
  // base.
  TTextFieldBridge bridge_;
};

}  // namespace

std::unique_ptr<TMirror> MakeEditMirror(widgets::TEdit& edit, QWidget* parent) {
  return std::make_unique<TEditMirror>(edit, parent);
}

}  // namespace vexa::qt
