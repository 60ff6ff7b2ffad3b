/*
 * Builds a plain data copy of a window: its controls are walked first, then the item trees of the
 * menus it owns, all into one list. Both walks use their own stack and skip nameless entries while
 * still descending into them. Enabled and visible are effective states, so a control or menu item
 * inside a disabled or hidden parent is reported as disabled or hidden itself.
 */
#include "WindowDescription.h"

#include "ControlActions.h"
#include "WindowWalk.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menus.h"
#include "ui/TranslateForm.h"

namespace vexa::cli {

namespace {

using widgets::TControl;

// Climbs up to and including the window, so a disabled window makes each of its controls count as
// disabled.
bool EnabledWithParents(const TControl& control) {
  for (const TControl* c = &control; c; c = c->Parent()) {
    if (!c->Enabled()) return false;
  }
  return true;
}

// The window itself counts as visible: a dump is taken of open windows only.
bool VisibleWithParents(const TControl& control) {
  // Stops before the topmost control, whose own Visible flag is therefore never read.
  for (const TControl* c = &control; c && c->Parent(); c = c->Parent()) {
    if (!c->Visible()) return false;
  }
  return true;
}

TControlDescription DescribeControl(const TControl& control) {
  TControlDescription described;
  described.Name = control.Name();
  described.Class = control.ClassName();
  described.Key = TranslateForm::ConvertComponentName(control.Name());
  described.Enabled = EnabledWithParents(control);
  described.Visible = VisibleWithParents(control);
  described.Hint = widgets::OnOneLine(control.Hint());
  described.Value = CurrentValue(control);
  // A kind the dump knows supplies its text, items and rows; any other kind falls back to its
  // caption and keeps InDump false, even when it is visible.
  if (std::optional<widgets::TDumpedControl> dumped = widgets::DumpedControl(control)) {
    described.InDump = described.Visible;
    described.Text = dumped->Text.value_or("");
    described.Items = std::move(dumped->Items);
    described.Rows = std::move(dumped->Rows);
  } else {
    described.Text = widgets::OnOneLine(control.Caption());
  }
  // Appended after whatever the dump supplied, since the dump itself shows just the text of a
  // combo box.
  if (auto* comboBox = dynamic_cast<const widgets::TComboBox*>(&control)) {
    for (int i = 0; i < comboBox->Items().Count(); ++i) {
      described.Items.push_back(widgets::OnOneLine(comboBox->Items()[i]));
    }
  }
  return described;
}

// Depth first in parent/children order, as the dump visits them; iterative, so deep
// nesting costs no stack.
void AddControls(const widgets::TForm& window, std::vector<TControlDescription>& out) {
  std::vector<const TControl*> stack;
  const auto pushChildren = [&stack](const widgets::TWinControl& parent) {
    // Pushed last to first, so the first child is popped first. With children A and B, where A
    // holds A1, the order is A, A1, B.
    for (int i = parent.ControlCount() - 1; i >= 0; --i) stack.push_back(parent.Controls(i));
  };
  pushChildren(window);
  while (!stack.empty()) {
    const TControl* control = stack.back();
    stack.pop_back();
    // A nameless control cannot be named by an action, so it is left out, but the controls inside
    // it are still visited.
    if (!control->Name().empty()) out.push_back(DescribeControl(*control));
    if (auto* container = dynamic_cast<const widgets::TWinControl*>(control)) pushChildren(*container);
  }
}

// The effective state travels down with each pending item instead of being looked up through
// parents: an enabled item under a disabled submenu is listed as disabled.
void AddMenuItems(const widgets::TMenuItem& root, std::vector<TControlDescription>& out) {
  struct TPending {
    const widgets::TMenuItem* Item;
    bool Enabled;
    bool Visible;
  };
  std::vector<TPending> stack;
  const auto pushSubItems = [&stack](const widgets::TMenuItem& parent, bool enabled, bool visible) {
    for (int i = parent.Count() - 1; i >= 0; --i) stack.push_back({parent.Items(i), enabled, visible});
  };
  // The root only holds the menu's top items; it is not listed, and its own flags are not
  // consulted.
  pushSubItems(root, true, true);
  while (!stack.empty()) {
    const TPending pending = stack.back();
    stack.pop_back();
    const widgets::TMenuItem& item = *pending.Item;
    const bool enabled = pending.Enabled && item.Enabled();
    const bool visible = pending.Visible && item.Visible();
    if (!item.Name().empty()) {
      TControlDescription described;
      described.Name = item.Name();
      described.Class = item.ClassName();
      described.Text = widgets::OnOneLine(item.Caption());
      described.Enabled = enabled;
      described.Visible = visible;
      out.push_back(std::move(described));
    }
    pushSubItems(item, enabled, visible);
  }
}

}  // namespace

TWindowDescription DescribeWindow(const widgets::TForm& window) {
  TWindowDescription described;
  described.Class = window.ClassName();
  described.Caption = widgets::OnOneLine(window.Caption());
  AddControls(window, described.Controls);
  AnyOwnedComponent(window, [&described](widgets::TComponent& component) {
    if (auto* menu = dynamic_cast<const widgets::TMenu*>(&component)) AddMenuItems(*menu->Items(), described.Controls);
    // Returning false keeps the walk going, so every menu the window owns is reached, not just the
    // first.
    return false;
  });
  return described;
}

}  // namespace vexa::cli
