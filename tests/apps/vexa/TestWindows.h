// Small windows for driving the command-line user in-process: a tool-like window with one
// control of every kind an action can address, and a log of the events they fire.
#pragma once

#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Timer.h"
#include "ui/VexaNumericEdit.h"

#include <string>
#include <vector>

namespace vexa::testing {

template <class T>
T* AddControl(widgets::TForm& window, widgets::TWinControl& parent, const char* name) {
  auto* control = new T(&window);
  control->SetName(name);
  control->SetParent(&parent);
  return control;
}

// Caption "Vexa"; a numeric field on the second page of a page control; a combo box,
// check box with a grayed state, two radio buttons, an edit, a list view with three rows
// and a pop-up menu; OK and Cancel buttons. Every event is logged as "Name.Event".
class TToolFm : public widgets::TForm {
  VEXA_CLASS(TToolFm, TForm)

 public:
  explicit TToolFm(widgets::TComponent* owner, bool withOkButton = true) : TForm(owner) {
    SetCaption("Vexa");
    SetBorderStyle(widgets::bsSingle);
    SetBorderIcons({widgets::biSystemMenu});
    Pages = AddControl<widgets::TPageControl>(*this, *this, "Pages");
    auto* first = AddControl<widgets::TTabSheet>(*this, *Pages, "FirstPage");
    first->SetPageControl(Pages);
    auto* second = AddControl<widgets::TTabSheet>(*this, *Pages, "SecondPage");
    second->SetPageControl(Pages);
    Pages->OnChange = Log("Pages.OnChange");

    Width = AddControl<VexaNumericEdit::TVexaNumericEdit>(*this, *second, "Width");
    VexaNumericEdit::TVexaNumericEditDesign design;
    design.ValueType = VexaNumericEdit::vtFloat;
    design.MaxValue = 100;
    design.Value = 10;
    VexaNumericEdit::ApplyDesign(*Width, design);
    Width->OnChange = Log("Width.OnChange");

    Units = AddControl<widgets::TComboBox>(*this, *first, "Units");
    Units->SetStyle(widgets::csDropDownList);
    for (const char* unit : {"mm", "m", "inch"}) Units->Items().Add(unit);
    Units->SetItemIndex(0);
    Units->OnChange = Log("Units.OnChange");

    Keep = AddControl<widgets::TCheckBox>(*this, *first, "Keep");
    Keep->SetAllowGrayed(true);
    Keep->OnClick = Log("Keep.OnClick");
    Left = AddControl<widgets::TRadioButton>(*this, *first, "Left");
    Left->SetChecked(true);
    Right = AddControl<widgets::TRadioButton>(*this, *first, "Right");
    Right->OnClick = Log("Right.OnClick");
    Note = AddControl<widgets::TEdit>(*this, *first, "Note");
    Note->OnChange = Log("Note.OnChange");

    Rows = AddControl<widgets::TListView>(*this, *first, "Rows");
    Rows->SetViewStyle(widgets::vsReport);
    for (const char* row : {"first", "second", "third"}) Rows->Items().Add()->SetCaption(row);
    Rows->OnDblClick = [this](widgets::TObject*) {
      Events.push_back("Rows.OnDblClick " + std::to_string(Rows->ItemIndex()));
    };

    Menu = new widgets::TPopupMenu(this);
    Menu->SetName("Menu");
    Menu->OnPopup = [this](widgets::TObject*) {
      Events.push_back("Menu.OnPopup");
      CopyItem->SetEnabled(true);  // ready only once the menu is open
    };
    CopyItem = new widgets::TMenuItem(this);
    CopyItem->SetName("CopyItem");
    CopyItem->SetEnabled(false);
    CopyItem->OnClick = Log("CopyItem.OnClick");
    Menu->Items()->Add(CopyItem);
    Rows->SetPopupMenu(Menu);

    if (withOkButton) {
      OkButton = AddControl<widgets::TButton>(*this, *this, "OkButton");
      OkButton->SetModalResult(widgets::mrOk);
      OkButton->OnClick = Log("OkButton.OnClick");
    }
    CancelButton = AddControl<widgets::TButton>(*this, *this, "CancelButton");
    CancelButton->SetModalResult(widgets::mrCancel);
    OnKeyPress = [this](widgets::TObject*, char16_t& key) {
      if (key == 27) Close();
    };
    SetKeyPreview(true);
    DoCreate();
  }

  widgets::TNotifyEvent Log(std::string event) {
    return [this, event](widgets::TObject*) { Events.push_back(event); };
  }

  widgets::TPageControl* Pages;
  VexaNumericEdit::TVexaNumericEdit* Width;
  widgets::TComboBox* Units;
  widgets::TCheckBox* Keep;
  widgets::TRadioButton* Left;
  widgets::TRadioButton* Right;
  widgets::TEdit* Note;
  widgets::TListView* Rows;
  widgets::TPopupMenu* Menu;
  widgets::TMenuItem* CopyItem;
  widgets::TButton* OkButton = nullptr;
  widgets::TButton* CancelButton;
  std::vector<std::string> Events;
};

// A busy window with a progress bar that its own timer advances and then closes, as the
// collector's progress window does; it has a button named "OkButton" too.
class TBusyFm : public widgets::TForm {
  VEXA_CLASS(TBusyFm, TForm)

 public:
  explicit TBusyFm(widgets::TComponent* owner) : TForm(owner) {
    SetCaption("Vexa");
    Bar = AddControl<widgets::TProgressBar>(*this, *this, "ProgressBar1");
    OkButton = AddControl<widgets::TButton>(*this, *this, "OkButton");
    OkButton->SetModalResult(widgets::mrOk);
    Timer = new widgets::TTimer(this);
    Timer->SetInterval(10);
    Timer->OnTimer = [this](widgets::TObject*) {
      Bar->SetPosition(Bar->Position() + 50);
      if (Bar->Position() >= 100) Close();
    };
    DoCreate();
  }

  widgets::TProgressBar* Bar;
  widgets::TButton* OkButton;
  widgets::TTimer* Timer;
};

}  // namespace vexa::testing
