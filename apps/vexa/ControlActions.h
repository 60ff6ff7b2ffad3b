// One user action on one window's controls, done as a user would through the headless
// driver, so that the events such a change fires run in their usual order.
//
//   --set NAME=VALUE   the value as the settings file writes it:
//                      numeric field   a number in internal units (locale separator),
//                                      set through SetValue as the settings restore does
//                      combo box       an item index, picked by the user (OnClick, OnChange)
//                      list box        an item index, clicked
//                      check box       0 or 1, clicked when it differs
//                      radio button    1 clicks it; 0 only for one that is not checked
//                      page control    a page index, its tab clicked
//                      edit            a text, pasted over the whole text (one change)
//   --type NAME=TEXT   the field's whole text selected, then TEXT typed key by key
//   --click NAME       a control clicked, or a menu item chosen (its menu popped up first)
//   --dblclick NAME=ROW  row ROW of a list view double-clicked
//   --key esc          Escape pressed on the window
#pragma once

#include <optional>
#include <string>

namespace vexa::widgets {
class TComponent;
class TForm;
}  // namespace vexa::widgets

namespace vexa::cli {

struct TAction;

// The key --key esc presses, as the window receives it.
inline constexpr char16_t kEscape = 27;

// Whether `window` can take the action: it has a component of the action's name (--key
// esc: every window can; --select: no window takes it).
bool WindowTakes(const widgets::TForm& window, const TAction& action);

// Does the action on `window`. A value the control cannot take, a control of a kind the
// action does not fit, or anything the driver refuses (a disabled control, a row that is
// not there) raises a usage error naming the action. Errors of the window's own event
// handlers pass through as they are.
void PerformOn(widgets::TForm& window, const TAction& action);

// The value --set gives a control to put it in the state it is in now, in the form the
// table above names ("12.5", "2", "1", a text); nullopt for a kind that --set does not take.
std::optional<std::string> CurrentValue(const widgets::TComponent& component);

}  // namespace vexa::cli
