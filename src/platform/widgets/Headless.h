// The headless driver: free functions that act as the user on windows without a display.
// Every action fires the events a real user's action fires, in the same order. Before
// acting on a control, the driver brings the pages that contain it to the front (as the
// user clicks their tabs, which fires the page controls' OnChange) and checks that a user
// could reach it: the control and its parents visible and enabled. The window itself need
// not be shown. What no user could do throws EDriverError.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Component.h"
#include "platform/widgets/Errors.h"
#include "platform/widgets/Keys.h"

namespace vexa::widgets {

class TCheckListBox;
class TComboBox;
class TControl;
class TEdit;
class TForm;
class TListBox;
class TListView;
class TMenuItem;
class TPageControl;
class TTreeView;
class TWinControl;

// The component named `name` among those `root` owns, then among the components they own
// (frames), breadth first; null when there is none.
TComponent* FindComponentDeep(const TComponent& root, std::string_view name);
// As FindComponentDeep, but throws EDriverError when there is no such component.
TComponent& FindOrFail(const TComponent& root, std::string_view name);
// The component named `name`, which must be a T: Find<TEdit>(form, "Edit1"). Throws
// EDriverError when it is missing or of another kind.
template <class T>
T& Find(const TComponent& root, std::string_view name) {
  TComponent& found = FindOrFail(root, name);
  if (auto* typed = dynamic_cast<T*>(&found)) return *typed;
  throw EDriverError(std::string(name) + " is a " + found.ClassName() + ", not the kind of component asked for");
}

// Clicks the control. Buttons, check boxes, radio buttons, edits and lists take the focus
// first (so an edit being typed into loses it before the click handler runs); speed
// buttons, tool buttons and labels never take it. Then the control's UserClick: a button
// clicks, a check box toggles, a radio button checks itself.
void Click(TControl& control);
// Double-clicks the control: as Click, then OnDblClick.
void DblClick(TControl& control);
// Double-clicks row `row` of a list view (-1: its empty space): focus, the row selected,
// OnClick, then OnDblClick.
void DblClick(TListView& listView, int row);
// Clicks a menu item; it and its parent items must be enabled and visible.
void ClickMenuItem(TMenuItem& item);
// Picks item `index`: a combo box fires OnClick then OnChange; a list box or check list
// box fires OnClick; a list view row fires OnClick.
void SelectItem(TComboBox& comboBox, int index);
void SelectItem(TListBox& listBox, int index);
void SelectItem(TListView& listView, int row);
// Clicks the node at overall index `index` of a tree view: focus, the node selected
// (OnChange when it moved), OnClick.
void SelectItem(TTreeView& treeView, int index);
// Clicks the tab of page `index`; OnChange fires when another page becomes active.
void SelectTab(TPageControl& pageControl, int index);
// Clicks the check box of item `index` when its state differs from `checked` (OnClickCheck);
// a disabled item does not change, as for a real user.
void CheckItem(TCheckListBox& list, int index, bool checked);
// Puts the focus on the control (tabbing or clicking into it).
void Focus(TWinControl& control);
// Takes the focus away from the control when it has it; no other control gets it.
void LeaveFocus(TWinControl& control);
// Focuses the control, selects its whole text (edits and editable combo boxes), then
// presses each UTF-16 code unit of `text` in turn (PressKey on its window). A control on
// no window gets the characters directly. Typing into a drop-down list throws.
void TypeText(TWinControl& control, std::string_view text);
// Focuses the control, then presses each UTF-16 code unit of `text` in turn, so the text
// replaces what is selected now or goes in at the caret (a user typing after selecting
// with the mouse or the keys). Typing into a drop-down list throws.
void TypeIntoSelection(TWinControl& control, std::string_view text);
// Focuses an edit or an editable combo box and selects its text from `anchor` to `caret`
// (a drag of the mouse over the text); both are clamped to the text. Throws for any
// other control.
void SelectText(TWinControl& control, int anchor, int caret);
// Double-clicks an edit's text at `position`: as Click, then the word there is selected
// (see TTextField::SelectWordAt), then OnDblClick.
void DblClickText(TEdit& edit, int position);
// Focuses the edit, selects its whole text and pastes `text` over it (one change; nothing
// in a read-only edit).
void PasteText(TEdit& edit, std::string_view text);
// Presses one character key: it goes to the window's focused control or, without one, to
// the window itself (see TWinControl::HandleCharacter).
void PressKey(TForm& form, char16_t key);
// Presses a key that types no character (Delete, arrows, Home, End; see Keys.h) with the
// modifiers `shift`: a key-down to the window's focused control or, without one, to the
// window itself (see TWinControl::HandleKeyDown).
void PressKeyDown(TForm& form, TKey key, TShiftState shift = {});
// Clicks the window's close box (Close()); throws when the window has none.
void CloseByTitleBar(TForm& form);
// Drags the window to a new position (through its WMWindowPosChanging, as a real move).
void MoveWindow(TForm& form, int left, int top);

}  // namespace vexa::widgets
