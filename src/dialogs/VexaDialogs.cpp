/*
 * Builds two small modal dialogs in code: a message box and a prompt for a number. Each call takes
 * its window through a TCommandWindow over DialogFm, adds a label and an OK button (plus a numeric
 * edit for the prompt), and derives the client height from the controls before blocking in
 * ShowModal. Only mrOk counts as acceptance; the prompt reports anything else through a global
 * flag.
 */
#include "dialogs/VexaDialogs.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "ui/TranslateForm.h"


namespace vexa::VexaDialogs {

TDialogFm* DialogFm = nullptr;
// Rewritten by each InputBoxDouble call, so read it before the next one; it alone tells a
// cancelled 0 from an entered 0.
bool InputBoxDoubleCancel = false;

namespace {

// The caption goes in last, once width, wrapping and auto-size are set, because ShowMessage lays
// out from the resulting size.
widgets::TLabel* AddLabel(TDialogFm& window, const std::string& text, bool wordWrap, widgets::TAlignment alignment) {
  auto* label = new widgets::TLabel(&window);
  label->SetName("Label1");
  label->SetParent(&window);
  label->SetBounds(20, 10, 260, label->Height());
  label->SetWordWrap(wordWrap);
  label->SetAlignment(alignment);
  label->SetAutoSize(true);
  label->SetCaption(text);
  return label;
}

// The confirming button of every dialog: 75 x 25, first in tab order.
widgets::TButton* AddOkButton(TDialogFm& window, int top) {
  // Left 113 centres the 75-wide button in the callers' 300-wide client area: (300 - 75) / 2 =
  // 112.5.
  auto* button = widgets::Place<widgets::TButton>(&window, &window, "Button1", 113, top, 75, 25);
  button->SetTabStop(true);
  button->SetTabOrder(0);
  button->SetCaption(TranslateForm::ButtonCapAI[2]);
  button->SetModalResult(widgets::mrOk);
  return button;
}

}  // namespace

TDialogFm::TDialogFm(widgets::TComponent* owner) : TForm(owner) {
  widgets::DesignWindow(*this, "Vexa", 301, 218);
  SetBorderIcons({widgets::biSystemMenu});
  OnCreate = widgets::BindEvent(this, &TDialogFm::FormCreate);
  OnKeyPress = widgets::BindEvent(this, &TDialogFm::FormKeyPress);
  DoCreate();
}

void TDialogFm::FormCreate(widgets::TObject*) {
  SetExStyle(ExStyle() | widgets::WS_EX_TOOLWINDOW);
  // Key preview lets the form see Escape even while the edit or button has the focus.
  SetKeyPreview(true);
}

void TDialogFm::FormKeyPress(widgets::TObject*, char16_t& Key) {
  widgets::CloseOnEscape(*this, Key);
}

bool ShowMessage(const std::string& Message_) {
  const widgets::TCommandWindow<TDialogFm> shown(DialogFm);
  TDialogFm& window = *shown;
  window.SetClientWidth(300);
  widgets::TLabel* label = AddLabel(window, Message_, true, widgets::taCenter);
  // Centres on x = 150: a label 200 wide starts at 50.
  label->SetLeft(150 - label->Width() / 2);
  widgets::TButton* button = AddOkButton(window, label->Height() + 30);
  window.SetClientHeight(button->Top() + 25 + 6);
  return window.ShowModal() == widgets::mrOk;
}

double InputBoxDouble(const std::string& ACaption, const std::string& APrompt, double ADefault,
                      VexaNumericEdit::TVexaConvertType Units, std::int32_t Dec, double MinVal, double MaxVal) {
  const widgets::TCommandWindow<TDialogFm> shown(DialogFm);
  TDialogFm& window = *shown;
  window.SetClientWidth(300);
  window.SetCaption(ACaption);
  AddLabel(window, APrompt, false, widgets::taLeftJustify);

  auto* edit = new VexaNumericEdit::TVexaNumericEdit(&window);
  edit->SetName("VexaNumericEdit1");
  edit->SetParent(&window);
  edit->SetBounds(20, 30, 260, edit->Height());
  edit->SetValueType(VexaNumericEdit::vtFloat);
  edit->SetDecimal(static_cast<std::uint8_t>(Dec));  // a byte, as the property is
  edit->SetMinValue(MinVal);
  edit->SetMaxValue(MaxVal);
  edit->SetEnableConvert(true);
  edit->SetValue(ADefault);
  edit->SetConvertType(Units);

  // With an edit 21 high, the button's top is 30 + 21 + 10 = 61 and the client height 96.
  widgets::TButton* button = AddOkButton(window, edit->Top() + edit->Height() + 10);
  window.SetClientHeight(button->Top() + 25 + 10);
  InputBoxDoubleCancel = false;
  if (window.ShowModal() == widgets::mrOk) return edit->Value();
  InputBoxDoubleCancel = true;
  return 0;
}

}  // namespace vexa::VexaDialogs
