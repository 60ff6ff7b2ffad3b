#include "platform/widgets/Dump.h"

#include <vector>

#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeView.h"

namespace vexa::widgets {

namespace {

constexpr std::string_view kLineBreakMark = "\xE2\x86\xB5";  // U+21B5, "↵"

std::string OneLine(std::string_view text) {
  std::string line;
  bool first = true;
  for (std::string_view part : SplitAtLineBreaks(text)) {
    if (!first) line += kLineBreakMark;
    line += part;
    first = false;
  }
  return line;
}

void AddLine(std::string& out, std::string_view name, std::string_view text) {
  out += name;
  out += ": ";
  out += OneLine(text);
  out += '\n';
}

void AddItemLine(std::string& out, std::string_view name, int index, std::string_view text) {
  AddLine(out, std::string(name) + "[" + std::to_string(index) + "]", text);
}

void DumpListView(const TListView& list, std::string& out) {
  const bool report = list.ViewStyle() == vsReport;
  const int columns = list.Columns().Count();
  if (report) {
    std::string header;
    for (int c = 0; c < columns; ++c) header += (c > 0 ? "\t" : "") + list.Columns().Items(c)->Caption();
    AddLine(out, list.Name(), header);
  }
  for (int i = 0; i < list.Items().Count(); ++i) {
    const TListItem& item = *list.Items().Item(i);
    std::string row = item.Caption();
    for (int c = 1; report && c < columns; ++c) {
      row += '\t';
      if (c - 1 < item.SubItems().Count()) row += item.SubItems()[c - 1];
    }
    AddItemLine(out, list.Name(), i, row);
  }
}

void DumpTreeView(const TTreeView& tree, std::string& out) {
  for (int i = 0; i < tree.Items().Count(); ++i) {
    const TTreeNode& node = *tree.Items().Item(i);
    AddItemLine(out, tree.Name(), i, std::string(2 * static_cast<std::size_t>(node.Level()), ' ') + node.Text());
  }
}

std::string CheckMark(TCheckBoxState state) {
  switch (state) {
    case cbChecked:
      return "[x] ";
    case cbGrayed:
      return "[-] ";
    default:
      return "[ ] ";
  }
}

void DumpControl(const TControl& control, std::string& out) {
  const std::string& name = control.Name();
  if (name.empty()) return;
  if (auto* check = dynamic_cast<const TCheckBox*>(&control)) {
    AddLine(out, name, CheckMark(check->State()) + check->Caption());
  } else if (auto* radio = dynamic_cast<const TRadioButton*>(&control)) {
    AddLine(out, name, (radio->Checked() ? "(o) " : "( ) ") + radio->Caption());
  } else if (dynamic_cast<const TLabel*>(&control) || dynamic_cast<const TButton*>(&control) ||
             dynamic_cast<const TSpeedButton*>(&control) || dynamic_cast<const TToolButton*>(&control) ||
             dynamic_cast<const TGroupBox*>(&control) || dynamic_cast<const TTabSheet*>(&control)) {
    AddLine(out, name, control.Caption());
  } else if (dynamic_cast<const TEdit*>(&control) || dynamic_cast<const TComboBox*>(&control)) {
    AddLine(out, name, control.Text());
  } else if (auto* progress = dynamic_cast<const TProgressBar*>(&control)) {
    AddLine(out, name, std::to_string(progress->Percent()) + "%");
  } else if (auto* checkList = dynamic_cast<const TCheckListBox*>(&control)) {
    for (int i = 0; i < checkList->Items().Count(); ++i) {
      AddItemLine(out, name, i, (checkList->Checked(i) ? "[x] " : "[ ] ") + checkList->Items()[i]);
    }
  } else if (auto* listBox = dynamic_cast<const TListBox*>(&control)) {
    for (int i = 0; i < listBox->Items().Count(); ++i) AddItemLine(out, name, i, listBox->Items()[i]);
  } else if (auto* listView = dynamic_cast<const TListView*>(&control)) {
    DumpListView(*listView, out);
  } else if (auto* tree = dynamic_cast<const TTreeView*>(&control)) {
    DumpTreeView(*tree, out);
  }
}

void PushChildren(const TWinControl& parent, std::vector<const TControl*>& stack) {
  for (int i = parent.ControlCount() - 1; i >= 0; --i) stack.push_back(parent.Controls(i));
}

}  // namespace

std::string Dump(const TForm& form) {
  std::string out;
  std::vector<const TControl*> stack;
  PushChildren(form, stack);
  while (!stack.empty()) {
    const TControl* control = stack.back();
    stack.pop_back();
    if (!control->Visible()) continue;
    DumpControl(*control, out);
    if (auto* container = dynamic_cast<const TWinControl*>(control)) PushChildren(*container, stack);
  }
  return out;
}

}  // namespace vexa::widgets
