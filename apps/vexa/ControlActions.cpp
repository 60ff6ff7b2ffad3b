/*
 * Turns one command-line action into calls of the headless driver on a window's component.
 * PerformOn finds the component by name and passes it to the function for the action's kind, which
 * picks the gesture by the component's class. Values are parsed and checked here, and whatever
 * does not fit ends in Refuse. CurrentValue is the reverse of Set and has to cover the same
 * classes in the same order, so that a listed value can be given back to --set.
 */
#include "ControlActions.h"

#include "Options.h"
#include "RunError.h"
#include "WindowWalk.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Screen.h"
#include "ui/VexaNumericEdit.h"

#include <vector>

namespace vexa::cli {

namespace {

using widgets::TComponent;

// Does not return, so callers may use the checked pointer or optional directly after it.
[[noreturn]] void Refuse(const TAction& action, const std::string& why) {
  UsageError(action.Describe() + ": " + why);
}

std::int32_t IntegerValue(const TAction& action) {
  const std::optional<std::int32_t> value = locale::TryStrToInt(action.Value);
  if (!value) Refuse(action, "expected a whole number");
  return *value;
}

bool CheckedValue(const TAction& action) {
  if (action.Value != "0" && action.Value != "1") Refuse(action, "expected 0 or 1");
  return action.Value == "1";
}

// Brings the pages around `control` to the front as the user clicks their tabs, then
// checks that a user could reach it, as the driver does before each of its actions.
void MakeReachable(const widgets::TControl& control, const TAction& action) {
  // Filled from the control outwards, so the innermost page comes first.
  std::vector<const widgets::TTabSheet*> pages;
  for (const widgets::TControl* c = &control; c; c = c->Parent()) {
    if (auto* page = dynamic_cast<const widgets::TTabSheet*>(c)) pages.push_back(page);
  }
  // Walked backwards to select the outermost page first: for a control on an inner page that
  // itself sits on an outer page, the inner tabs can only be reached once the outer page is in
  // front.
  for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
    if (widgets::TPageControl* pageControl = (*page)->PageControl()) {
      widgets::SelectTab(*pageControl, (*page)->PageIndex());
    }
  }
  for (const widgets::TControl* c = &control; c; c = c->Parent()) {
    // A form's own Visible flag is not held against the control, but a disabled form still is.
    const bool isWindow = dynamic_cast<const widgets::TForm*>(c) != nullptr;
    if (!isWindow && !c->Visible()) Refuse(action, c->Name() + " is not visible");
    if (!c->Enabled()) Refuse(action, c->Name() + " is disabled");
  }
}

void SetNumericField(VexaNumericEdit::TVexaNumericEdit& field, const TAction& action) {
  const std::optional<double> value = locale::TryStrToFloat(action.Value);
  if (!value) {
    Refuse(action, std::string("expected a number in internal units with the decimal separator '") +
                       locale::DecimalSeparator() + "'");
  }
  // SetValue is a plain property change and not a driver gesture, so the check that the user could
  // reach the field has to be made here. The value is parsed first, so a malformed number is
  // refused without any page being switched.
  MakeReachable(field, action);
  field.SetValue(*value);
}

void SetCheckBox(widgets::TCheckBox& box, const TAction& action) {
  const widgets::TCheckBoxState wanted = CheckedValue(action) ? widgets::cbChecked : widgets::cbUnchecked;
  // A box that allows the grayed state passes through it on the way to unchecked.
  for (int click = 0; click < 3 && box.State() != wanted; ++click) widgets::Click(box);
}

void SetRadioButton(widgets::TRadioButton& button, const TAction& action) {
  const bool wanted = CheckedValue(action);
  // With this test first, 0 is accepted for a button that is not checked, and 1 does not click a
  // checked one again; only 0 on a checked button reaches the refusal.
  if (button.Checked() == wanted) return;
  if (!wanted) Refuse(action, "a radio button is unchecked by checking another one of its group");
  widgets::Click(button);
}

void SetEdit(widgets::TEdit& edit, const TAction& action) {
  if (edit.ReadOnly()) Refuse(action, edit.Name() + " is read-only");
  widgets::PasteText(edit, action.Value);
}

void Set(TComponent& component, const TAction& action) {
  // The order of these tests matters: a numeric field is also a TEdit and would have its text
  // pasted instead of its value set if the edit came first.
  if (auto* field = dynamic_cast<VexaNumericEdit::TVexaNumericEdit*>(&component)) {
    SetNumericField(*field, action);
  } else if (auto* comboBox = dynamic_cast<widgets::TComboBox*>(&component)) {
    widgets::SelectItem(*comboBox, IntegerValue(action));
  } else if (auto* listBox = dynamic_cast<widgets::TListBox*>(&component)) {
    widgets::SelectItem(*listBox, IntegerValue(action));
  } else if (auto* checkBox = dynamic_cast<widgets::TCheckBox*>(&component)) {
    SetCheckBox(*checkBox, action);
  } else if (auto* radioButton = dynamic_cast<widgets::TRadioButton*>(&component)) {
    SetRadioButton(*radioButton, action);
  } else if (auto* pageControl = dynamic_cast<widgets::TPageControl*>(&component)) {
    widgets::SelectTab(*pageControl, IntegerValue(action));
  } else if (auto* edit = dynamic_cast<widgets::TEdit*>(&component)) {
    SetEdit(*edit, action);
  } else {
    Refuse(action, "a " + component.ClassName() + " takes no value");
  }
}

void Type(TComponent& component, const TAction& action) {
  auto* control = dynamic_cast<widgets::TWinControl*>(&component);
  if (!control) Refuse(action, "a " + component.ClassName() + " cannot be typed into");
  widgets::TypeText(*control, action.Value);
}

// The pop-up menu whose tree holds `item`; null for an item of a main menu or of none.
widgets::TPopupMenu* PopupMenuOf(const widgets::TForm& window, const widgets::TMenuItem& item) {
  // Climbs to the top item of the tree, since a pop-up menu is recognised by owning that root and
  // not by the item itself.
  const widgets::TMenuItem* root = &item;
  while (root->Parent()) root = root->Parent();
  widgets::TPopupMenu* found = nullptr;
  AnyOwnedComponent(window, [&](TComponent& component) {
    auto* menu = dynamic_cast<widgets::TPopupMenu*>(&component);
    if (menu && menu->Items() == root) found = menu;
    return found != nullptr;
  });
  return found;
}

void Click(widgets::TForm& window, TComponent& component, const TAction& action) {
  if (auto* item = dynamic_cast<widgets::TMenuItem*>(&component)) {
    // The user opens the menu first, so its OnPopup prepares the items.
    if (widgets::TPopupMenu* menu = PopupMenuOf(window, *item)) {
      // The menu opens at the current cursor position, as it would under a right click there.
      const widgets::TPoint cursor = widgets::Screen().CursorPos();
      menu->Popup(cursor.X, cursor.Y);
    }
    widgets::ClickMenuItem(*item);
  } else if (auto* control = dynamic_cast<widgets::TControl*>(&component)) {
    widgets::Click(*control);
  } else {
    Refuse(action, "a " + component.ClassName() + " cannot be clicked");
  }
}

void DblClick(TComponent& component, const TAction& action) {
  auto* listView = dynamic_cast<widgets::TListView*>(&component);
  if (!listView) Refuse(action, "a " + component.ClassName() + " has no rows to double-click");
  widgets::DblClick(*listView, IntegerValue(action));
}

}  // namespace

// Gives nullopt for a class that Set would refuse, and an empty string for an empty edit, so
// callers can tell the two apart.
std::optional<std::string> CurrentValue(const TComponent& component) {
  // In the order of Set: a numeric field is an edit, a check list box a list box.
  if (auto* field = dynamic_cast<const VexaNumericEdit::TVexaNumericEdit*>(&component)) {
    return locale::FloatToStr(field->Value());
  }
  if (auto* combo = dynamic_cast<const widgets::TComboBox*>(&component)) return std::to_string(combo->ItemIndex());
  if (auto* listBox = dynamic_cast<const widgets::TListBox*>(&component)) return std::to_string(listBox->ItemIndex());
  if (auto* checkBox = dynamic_cast<const widgets::TCheckBox*>(&component)) return checkBox->Checked() ? "1" : "0";
  if (auto* radio = dynamic_cast<const widgets::TRadioButton*>(&component)) return radio->Checked() ? "1" : "0";
  if (auto* pageControl = dynamic_cast<const widgets::TPageControl*>(&component)) {
    return std::to_string(pageControl->ActivePageIndex());
  }
  if (auto* edit = dynamic_cast<const widgets::TEdit*>(&component)) return edit->Text();
  return std::nullopt;
}

bool WindowTakes(const widgets::TForm& window, const TAction& action) {
  switch (action.Kind) {
    case TActionKind::Key: return true;
    case TActionKind::Select: return false;
    // Only the name is compared, not the class or state. A --dblclick naming a button is therefore
    // taken by its window and then refused in PerformOn, rather than passed on to another window.
    default: return widgets::FindComponentDeep(window, action.Name) != nullptr;
  }
}

void PerformOn(widgets::TForm& window, const TAction& action) {
  try {
    if (action.Kind == TActionKind::Key) {
      // The action's name and value are not looked at, because Escape is the one key there is; it
      // goes to the window, so no component is looked up.
      widgets::PressKey(window, kEscape);
      return;
    }
    TComponent* component = widgets::FindComponentDeep(window, action.Name);
    if (!component) Refuse(action, widgets::DescribeForm(window) + " has no control named " + action.Name);
    switch (action.Kind) {
      case TActionKind::Set: Set(*component, action); break;
      case TActionKind::Type: Type(*component, action); break;
      case TActionKind::Click: Click(window, *component, action); break;
      case TActionKind::DblClick: DblClick(*component, action); break;
      case TActionKind::Key:
      case TActionKind::Select: break;
    }
  } catch (const widgets::EDriverError& e) {
    Refuse(action, e.what());
  }
}

}  // namespace vexa::cli
