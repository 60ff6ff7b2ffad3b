/*
 * Shows a model combo box as a QComboBox, with a text bridge added while the style lets the user
 * type. A picked index goes to the model through HandOver, and the selection is then shown again
 * from the model. Items are filled in before the selection is set, both in the full sync and after
 * a change of items.
 */
#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/qt/TextFieldBridge.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Headless.h"

namespace vexa::qt {

namespace {

class TComboBoxMirror : public TMirror {
 public:
  TComboBoxMirror(widgets::TComboBox& comboBox, QWidget* parent)
      : TMirror(comboBox, new QComboBox(parent)), comboBox_(comboBox) {
    connect(Box(), &QComboBox::activated, this, [this](int index) {
      if (Syncing()) return;
      widgets::TComboBox& picked = comboBox_;
      HandOver([&picked, index] { widgets::SelectItem(picked, index); }, [this] { ShowSelection(); });
    });
  }

 protected:
  void SyncState() override {
    const bool editable = comboBox_.Style() != widgets::csDropDownList;
    if (Box()->isEditable() != editable) {
      // The bridge refers to the widget's line edit, which Qt deletes when the box stops being
      // editable, so the bridge has to go first. Turning editing on creates a new line edit, and a
      // new bridge is made for it.
      bridge_.reset();
      Box()->setEditable(editable);
      if (editable) {
        widgets::TComboBox& box = comboBox_;
        bridge_ = std::make_unique<TTextFieldBridge>(*Box()->lineEdit(), box, [&box] {
          return TTextFieldBridge::TSelection{box.Anchor(), box.Caret()};
        });
      }
    }
    ShowItems();
    ShowSelection();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    // The list is refilled for a change of items alone; other changes, such as a new index or
    // text, need just the selection.
    if (note.What == widgets::TChange::Items) ShowItems();
    ShowSelection();
  }

  // The model steps through the items with the arrows; the widget opens its list (F4,
  // Alt with an arrow, Space) and pages through it.
  bool WidgetUsesKey(const QKeyEvent& key) const override {
    switch (key.key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
        return key.modifiers().testFlag(Qt::AltModifier);
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_F4:
      case Qt::Key_Space:
        return true;
      default:
        return false;
    }
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(Widget()); }

  void ShowItems() {
    QStringList items;
    for (const std::string& item : comboBox_.Items().All()) items << QString::fromStdString(item);
    // Clearing also drops the widget's current index, so each caller follows with ShowSelection.
    Box()->clear();
    Box()->addItems(items);
  }

  void ShowSelection() {
    Box()->setCurrentIndex(comboBox_.ItemIndex());
    // Setting the index of an editable box puts that item's text in the line edit; the bridge
    // comes second so that the model's text and selection stand.
    if (bridge_) bridge_->Show();
  }

  widgets::TComboBox& comboBox_;
  std::unique_ptr<TTextFieldBridge> bridge_;
};

}  // namespace

std::unique_ptr<TMirror> MakeComboBoxMirror(widgets::TComboBox& comboBox, QWidget* parent) {
  return std::make_unique<TComboBoxMirror>(comboBox, parent);
}

}  // namespace vexa::qt
