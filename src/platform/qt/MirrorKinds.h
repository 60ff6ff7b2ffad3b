// The makers of the mirrors of each kind of control, one source file per kind.
#pragma once

#include <memory>

#include "platform/qt/Mirror.h"

namespace vexa::widgets {
class TBevel;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TForm;
class TGroupBox;
class TLabel;
class TListView;
class TPanel;
class TImage;
class TListBox;
class TPageControl;
class TProgressBar;
class TSpeedButton;
class TTabSheet;
class TToolBar;
class TToolButton;
class TTreeView;
class TRadioButton;
}  // namespace vexa::widgets

namespace vexa::qt {

// A top-level window of the window's client size at its position, captioned as the
// window, with its main menu as a bar above the client area; closing it by its title bar
// asks the model (CloseByTitleBar).
std::unique_ptr<TMirror> MakeFormMirror(widgets::TForm& form);
// A push button; a click is the driver's Click.
std::unique_ptr<TMirror> MakeButtonMirror(widgets::TButton& button, QWidget* parent);
// A label with the model's caption, alignment, word wrap and font colour.
std::unique_ptr<TMirror> MakeLabelMirror(widgets::TLabel& label, QWidget* parent);
// A line edit whose text, caret and selection the model keeps (TTextFieldBridge).
std::unique_ptr<TMirror> MakeEditMirror(widgets::TEdit& edit, QWidget* parent);
// A combo box; the user's pick is the driver's SelectItem, an editable box's text is a
// model text field.
std::unique_ptr<TMirror> MakeComboBoxMirror(widgets::TComboBox& comboBox, QWidget* parent);
// A check box and a radio button; a click is the driver's Click, and the widget then
// shows the state the model gives (radio groups are the model's, not Qt's).
std::unique_ptr<TMirror> MakeCheckBoxMirror(widgets::TCheckBox& checkBox, QWidget* parent);
std::unique_ptr<TMirror> MakeRadioButtonMirror(widgets::TRadioButton& radio, QWidget* parent);
// Containers and decoration: a titled frame, a raised panel, a sunken frame or line.
std::unique_ptr<TMirror> MakeGroupBoxMirror(widgets::TGroupBox& groupBox, QWidget* parent);
std::unique_ptr<TMirror> MakePanelMirror(widgets::TPanel& panel, QWidget* parent);
std::unique_ptr<TMirror> MakeBevelMirror(widgets::TBevel& bevel, QWidget* parent);
// A list of rows with the model's columns; rows follow the model one by one.
std::unique_ptr<TMirror> MakeListViewMirror(widgets::TListView& listView, QWidget* parent);
std::unique_ptr<TMirror> MakeProgressBarMirror(widgets::TProgressBar& progress, QWidget* parent);
// A row of tabs over the pages; a tab click is the driver's SelectTab. A page shows only
// while it is the active one.
std::unique_ptr<TMirror> MakePageControlMirror(widgets::TPageControl& pageControl, QWidget* parent);
std::unique_ptr<TMirror> MakeTabSheetMirror(widgets::TTabSheet& sheet, QWidget* parent);
// Flat buttons that never take the focus: a speed button (down while pressed in its
// group) and a tool button with its tool bar's icon; a click is the driver's Click.
std::unique_ptr<TMirror> MakeSpeedButtonMirror(widgets::TSpeedButton& button, QWidget* parent);
std::unique_ptr<TMirror> MakeToolButtonMirror(widgets::TToolButton& button, QWidget* parent);
std::unique_ptr<TMirror> MakeToolBarMirror(widgets::TToolBar& toolBar, QWidget* parent);
// A list box, with a check box per item for a check list; a click on an item is the
// driver's SelectItem, a click on its check box the driver's CheckItem.
std::unique_ptr<TMirror> MakeListBoxMirror(widgets::TListBox& listBox, QWidget* parent);
// A tree of nodes, following the nodes the model adds, deletes and renames.
std::unique_ptr<TMirror> MakeTreeViewMirror(widgets::TTreeView& treeView, QWidget* parent);
// A picture.
std::unique_ptr<TMirror> MakeImageMirror(widgets::TImage& image, QWidget* parent);

}  // namespace vexa::qt
