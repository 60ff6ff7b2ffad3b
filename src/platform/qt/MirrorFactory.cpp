/*
 * Picks the mirror class for a model control by its runtime type. MakeMirror tests the control
 * against one kind after another through As and passes it to the maker of the first kind that
 * matches. A control that matches none gets a TPlainMirror. The caller owns the mirror that comes
 * back.
 */
#include "platform/qt/Mirrors.h"

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Widgets.h"

namespace vexa::qt {

namespace {

// What a kind without a mirror of its own shows: an empty widget at its geometry.
class TPlainMirror : public TMirror {
 public:
  TPlainMirror(widgets::TControl& control, QWidget* parent) : TMirror(control, new QWidget(parent)) {}
};

// The control as a TKind, or null when it is of another kind. Classes derived from TKind match
// too. The cast needs complete types, so the forward declarations in MirrorKinds.h would not be
// enough here.
template <class TKind>
TKind* As(widgets::TControl& control) {
  return dynamic_cast<TKind*>(&control);
}

}  // namespace

// The order of the tests matters: a class derived from a listed kind gets its base's mirror unless
// its own test stands above the base's.
std::unique_ptr<TMirror> MakeMirror(widgets::TControl& control, QWidget* parent) {
  using namespace widgets;
  // The form maker takes no parent, so `parent` has no effect for a form.
  if (auto* form = As<TForm>(control)) return MakeFormMirror(*form);
  if (auto* button = As<TButton>(control)) return MakeButtonMirror(*button, parent);
  if (auto* label = As<TLabel>(control)) return MakeLabelMirror(*label, parent);
  if (auto* edit = As<TEdit>(control)) return MakeEditMirror(*edit, parent);
  if (auto* comboBox = As<TComboBox>(control)) return MakeComboBoxMirror(*comboBox, parent);
  if (auto* checkBox = As<TCheckBox>(control)) return MakeCheckBoxMirror(*checkBox, parent);
  if (auto* radio = As<TRadioButton>(control)) return MakeRadioButtonMirror(*radio, parent);
  if (auto* groupBox = As<TGroupBox>(control)) return MakeGroupBoxMirror(*groupBox, parent);
  if (auto* panel = As<TPanel>(control)) return MakePanelMirror(*panel, parent);
  if (auto* bevel = As<TBevel>(control)) return MakeBevelMirror(*bevel, parent);
  if (auto* listView = As<TListView>(control)) return MakeListViewMirror(*listView, parent);
  if (auto* progress = As<TProgressBar>(control)) return MakeProgressBarMirror(*progress, parent);
  if (auto* pageControl = As<TPageControl>(control)) return MakePageControlMirror(*pageControl, parent);
  if (auto* sheet = As<TTabSheet>(control)) return MakeTabSheetMirror(*sheet, parent);
  if (auto* speedButton = As<TSpeedButton>(control)) return MakeSpeedButtonMirror(*speedButton, parent);
  if (auto* toolButton = As<TToolButton>(control)) return MakeToolButtonMirror(*toolButton, parent);
  if (auto* toolBar = As<TToolBar>(control)) return MakeToolBarMirror(*toolBar, parent);
  if (auto* listBox = As<TListBox>(control)) return MakeListBoxMirror(*listBox, parent);
  if (auto* image = As<TImage>(control)) return MakeImageMirror(*image, parent);
  if (auto* treeView = As<TTreeView>(control)) return MakeTreeViewMirror(*treeView, parent);
  return std::make_unique<TPlainMirror>(control, parent);
}

}  // namespace vexa::qt
