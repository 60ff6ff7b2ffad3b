/*
 * Shows a model group box as a QGroupBox, and writes the title again from the model on each change
 * the base does not handle itself.
 */
#include <QGroupBox>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Panels.h"

namespace vexa::qt {

namespace {

class TGroupBoxMirror : public TMirror {
 public:
  TGroupBoxMirror(widgets::TGroupBox& groupBox, QWidget* parent)
      : TMirror(groupBox, new QGroupBox(parent)), groupBox_(groupBox) {}

 protected:
  // CaptionText drops the shortcut mark, so "&Size" is titled "Size".
  void SyncState() override { static_cast<QGroupBox*>(Widget())->setTitle(CaptionText(groupBox_.Caption())); }

 private:
  widgets::TGroupBox& groupBox_;
};

}  // namespace

std::unique_ptr<TMirror> MakeGroupBoxMirror(widgets::TGroupBox& groupBox, QWidget* parent) {
  return std::make_unique<TGroupBoxMirror>(groupBox, parent);
}

}  // namespace vexa::qt
