/*
 * Acts on controls through their own User methods, so that the controls fire their events
 * themselves. Most actions start with Prepare, which turns the tabs in front of a control and then
 * checks that it can be reached; focus and the action itself follow. Row picks share PickRow,
 * while typed text goes through TypeIntoSelection to PressKey, which asks the form for its active
 * control again at every character. A refusal comes as an EDriverError and may leave tabs already
 * turned. No state is kept here between calls; the focus lives in the form.
 */
#include "platform/widgets/Headless.h"

#include <deque>
#include <vector>

#include "platform/text/Utf16.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TreeView.h"

namespace vexa::widgets {

namespace {

std::string NameOf(const TComponent& component) {
  return component.Name().empty() ? "an unnamed " + component.ClassName() : component.Name();
}

[[noreturn]] void Refuse(const TComponent& component, std::string_view why) {
  throw EDriverError("Cannot act on " + NameOf(component) + ": " + std::string(why));
}

// Brings the pages containing `control` to the front, outermost first, as the user clicks
// their tabs.
void RevealPages(const TControl& control) {
  std::vector<const TTabSheet*> pages;
  for (const TControl* c = &control; c; c = c->Parent()) {
    if (auto* page = dynamic_cast<const TTabSheet*>(c)) pages.push_back(page);
  }
  // The pages were collected from the control upwards, so an inner page on an outer one gives
  // {inner, outer}, and the reverse walk selects outer, then inner. A page already in front is
  // skipped, so its page control is not asked to change.
  for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
    TPageControl* pageControl = (*page)->PageControl();
    if (pageControl && pageControl->ActivePage() != *page) pageControl->UserSelectPage((*page)->PageIndex());
  }
}

// Throws unless a user could get at the control: it and every parent visible (the window
// excepted), shown by its parent and enabled.
void CheckReachable(const TControl& control) {
  // The message names the ancestor that blocks: a disabled Panel1 around Edit1 gives "Cannot act
  // on Edit1: Panel1 is disabled". A form skips only the visibility test; when disabled it still
  // refuses.
  for (const TControl* c = &control; c; c = c->Parent()) {
    const bool isWindow = dynamic_cast<const TForm*>(c) != nullptr;
    if (!isWindow && (!c->Visible() || !c->IsShownByParent())) Refuse(control, NameOf(*c) + " is not visible");
    if (!c->Enabled()) Refuse(control, NameOf(*c) + " is disabled");
  }
}

// The order matters: the check asks whether each parent shows its child, so a control on a back
// page can pass only once its tab has been turned.
void Prepare(const TControl& control) {
  RevealPages(control);
  CheckReachable(control);
}

void FocusForClick(TControl& control) {
  // Controls that are not a TWinControl, and those on no form, are passed over silently, and the
  // click goes on without a focus change.
  auto* win = dynamic_cast<TWinControl*>(&control);
  if (win && win->TakesFocusOnClick() && GetParentForm(*win)) win->SetFocus();
}

void CheckIndex(const TComponent& list, int index, int count) {
  if (index < 0 || index >= count) {
    Refuse(list, "it has no item " + std::to_string(index) + " (" + std::to_string(count) + " items)");
  }
}

// The user picking row `index` of a combo box, list box or list view.
template <class TList>
void PickRow(TList& list, int index) {
  Prepare(list);
  // Count is read after Prepare, since turning a tab can run handlers that fill or empty the list.
  // A bad index is refused before the focus moves.
  CheckIndex(list, index, list.Items().Count());
  FocusForClick(list);
  list.UserSelect(index);
}

}  // namespace

TComponent* FindComponentDeep(const TComponent& root, std::string_view name) {
  std::deque<const TComponent*> owners{&root};
  while (!owners.empty()) {
    const TComponent* owner = owners.front();
    owners.pop_front();
    // An owner is asked about its own components before the next one in the queue, so a name
    // directly on the form wins over the same name inside a frame.
    if (TComponent* found = owner->FindComponent(name)) return found;
    for (int i = 0; i < owner->ComponentCount(); ++i) owners.push_back(owner->Components(i));
  }
  return nullptr;
}

TComponent& FindOrFail(const TComponent& root, std::string_view name) {
  if (TComponent* found = FindComponentDeep(root, name)) return *found;
  throw EDriverError(NameOf(root) + " (" + root.ClassName() + ") has no component named " + std::string(name));
}

void Click(TControl& control) {
  Prepare(control);
  FocusForClick(control);
  control.UserClick();
}

void DblClick(TControl& control) {
  Click(control);
  control.DblClick();
}

void DblClick(TListView& listView, int row) {
  Prepare(listView);
  // PickRow would refuse -1, so the steps are repeated here with that value let through;
  // UserSelect then clears the selection. With three rows, -1 to 2 pass and 3 is refused.
  if (row != -1) CheckIndex(listView, row, listView.Items().Count());
  FocusForClick(listView);
  listView.UserSelect(row);
  listView.DblClick();
}

void ClickMenuItem(TMenuItem& item) {
  // The walk ends before the topmost item, the one without a parent, so that item's own state is
  // not tested.
  for (const TMenuItem* m = &item; m && m->Parent(); m = m->Parent()) {
    if (!m->Visible()) Refuse(item, NameOf(*m) + " is not visible");
    if (!m->Enabled()) Refuse(item, NameOf(*m) + " is disabled");
  }
  item.Click();
}

void SelectItem(TComboBox& comboBox, int index) { PickRow(comboBox, index); }

void SelectItem(TListBox& listBox, int index) { PickRow(listBox, index); }

void SelectItem(TListView& listView, int row) { PickRow(listView, row); }

void SelectItem(TTreeView& treeView, int index) { PickRow(treeView, index); }

void SelectTab(TPageControl& pageControl, int index) {
  Prepare(pageControl);
  CheckIndex(pageControl, index, pageControl.PageCount());
  // Prepare reveals the pages around the page control, not page `index`; that one is turned here,
  // and only if it is not already active.
  if (pageControl.ActivePageIndex() != index) pageControl.UserSelectPage(index);
}

void CheckItem(TCheckListBox& list, int index, bool checked) {
  Prepare(list);
  CheckIndex(list, index, list.Items().Count());
  FocusForClick(list);
  // UserToggle flips the check rather than setting it, so calling it on an item already in the
  // wanted state would undo that state.
  if (list.Checked(index) != checked) list.UserToggle(index);
}

void Focus(TWinControl& control) {
  Prepare(control);
  if (!GetParentForm(control)) Refuse(control, "it is on no window");
  if (!control.CanFocus()) Refuse(control, "it cannot take the focus");
  control.SetFocus();
}

void LeaveFocus(TWinControl& control) {
  TForm* form = GetParentForm(control);
  // There is no Prepare here, so a control that is hidden or disabled can still lose the focus.
  // Until another control gets it, PressKey sends characters to the form itself.
  if (form && control.Focused()) form->SetActiveControl(nullptr);
}

void TypeText(TWinControl& control, std::string_view text) {
  auto* comboBox = dynamic_cast<TComboBox*>(&control);
  if (comboBox && comboBox->Style() == csDropDownList) Refuse(control, "a drop-down list cannot be typed into");
  if (GetParentForm(control)) Focus(control);
  // The selection makes the first character replace the old text. An empty `text` presses no key,
  // so the old text is then left selected, not deleted.
  if (auto* edit = dynamic_cast<TEdit*>(&control)) edit->SelectAll();
  if (comboBox) comboBox->SelectAll();
  TypeIntoSelection(control, text);
}

void TypeIntoSelection(TWinControl& control, std::string_view text) {
  auto* comboBox = dynamic_cast<TComboBox*>(&control);
  if (comboBox && comboBox->Style() == csDropDownList) Refuse(control, "a drop-down list cannot be typed into");
  TForm* form = GetParentForm(control);
  // A control that already has the focus is not focused again, so the selection made by TypeText
  // or SelectText is still there for the first character.
  if (form && !control.Focused()) Focus(control);
  for (char16_t unit : text::Utf8ToUtf16(text)) {
    if (form) {
      // The focus is looked up per unit, so a handler that moves it sends the rest of the text to
      // another control. A character beyond U+FFFF arrives as two presses, its surrogates.
      PressKey(*form, unit);
    } else {
      control.HandleCharacter(unit);
    }
  }
}

void SelectText(TWinControl& control, int anchor, int caret) {
  auto* edit = dynamic_cast<TEdit*>(&control);
  auto* comboBox = dynamic_cast<TComboBox*>(&control);
  if (!edit && !(comboBox && comboBox->Style() != csDropDownList)) Refuse(control, "it has no text to select");
  // Focus refuses a control on no window, so such a control gets only the reachability check
  // before its text is selected.
  if (GetParentForm(control)) {
    Focus(control);
  } else {
    Prepare(control);
  }
  if (edit) edit->SelectRange(anchor, caret);
  if (comboBox) comboBox->SelectRange(anchor, caret);
}

void DblClickText(TEdit& edit, int position) {
  Click(edit);
  edit.SelectWordAt(position);
  edit.DblClick();
}

void PasteText(TEdit& edit, std::string_view text) {
  // Focus would throw for an edit on no window; that edit is pasted into directly.
  if (GetParentForm(edit)) Focus(edit);
  edit.SelectAll();
  edit.PasteText(text);
}

void PressKey(TForm& form, char16_t key) {
  TWinControl* target = form.ActiveControl();
  (target ? *target : form).HandleCharacter(key);
}

void PressKeyDown(TForm& form, TKey key, TShiftState shift) {
  TWinControl* target = form.ActiveControl();
  (target ? *target : form).HandleKeyDown(key, shift);
}

void CloseByTitleBar(TForm& form) {
  if (form.BorderStyle() == bsNone || !form.BorderIcons().Contains(biSystemMenu)) {
    Refuse(form, "the window has no close button");
  }
  form.Close();
}

void MoveWindow(TForm& form, int left, int top) { form.SetBounds(left, top, form.Width(), form.Height()); }

}  // namespace vexa::widgets
