/*
 * Writes the visible, named controls of a form as lines of plain text. Dump walks the tree of
 * controls with its own stack, DumpControl turns one control into lines, and DumpedControl picks
 * what a control shows: a text, a list of items or rows of cells. Texts taken from controls pass
 * through OnOneLine, so a line break inside one cannot split an output line.
 */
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

void AddLine(std::string& out, std::string_view name, std::string_view text) {
  out += name;
  out += ": ";
  out += text;
  out += '\n';
}

// Indexes count from 0, so the first item of a control named List becomes "List[0]: text".
void AddItemLine(std::string& out, std::string_view name, std::size_t index, std::string_view text) {
  AddLine(out, std::string(name) + "[" + std::to_string(index) + "]", text);
}

TDumpedControl DumpedListView(const TListView& list) {
  TDumpedControl dumped;
  // Outside the report style Text stays unset, so no header line is printed and each row holds
  // just the caption.
  const bool report = list.ViewStyle() == vsReport;
  const int columns = list.Columns().Count();
  if (report) {
    std::string header;
    for (int c = 0; c < columns; ++c) {
      if (c > 0) header += '\t';
      header += OnOneLine(list.Columns().Items(c)->Caption());
    }
    dumped.Text = header;
  }
  for (int i = 0; i < list.Items().Count(); ++i) {
    const TListItem& item = *list.Items().Item(i);
    std::vector<std::string> row{OnOneLine(item.Caption())};
    for (int c = 1; report && c < columns; ++c) {
      // Column 0 is the caption, so column c shows sub-item c - 1. With three columns and one
      // sub-item the row is caption, sub-item, empty cell; sub-items beyond the last column are
      // left out.
      row.push_back(c - 1 < item.SubItems().Count() ? OnOneLine(item.SubItems()[c - 1]) : std::string());
    }
    dumped.Rows.push_back(std::move(row));
  }
  return dumped;
}

TDumpedControl DumpedTreeView(const TTreeView& tree) {
  TDumpedControl dumped;
  for (int i = 0; i < tree.Items().Count(); ++i) {
    const TTreeNode& node = *tree.Items().Item(i);
    // Two spaces for each level: a node at level 2 is indented by four.
    dumped.Items.push_back(std::string(2 * static_cast<std::size_t>(node.Level()), ' ') + OnOneLine(node.Text()));
  }
  return dumped;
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

TDumpedControl WithText(std::string_view text) {
  TDumpedControl dumped;
  dumped.Text = OnOneLine(text);
  return dumped;
}

void DumpControl(const TControl& control, std::string& out) {
  const std::string& name = control.Name();
  // Skips only this control's own lines; Dump still goes on to its children. The same holds for a
  // kind that DumpedControl does not know.
  if (name.empty()) return;
  const std::optional<TDumpedControl> dumped = DumpedControl(control);
  if (!dumped) return;
  // Text that is set but empty still gives a line with the name, unlike Text that is unset.
  if (dumped->Text) AddLine(out, name, *dumped->Text);
  for (std::size_t i = 0; i < dumped->Items.size(); ++i) AddItemLine(out, name, i, dumped->Items[i]);
  for (std::size_t i = 0; i < dumped->Rows.size(); ++i) {
    std::string row;
    for (std::size_t c = 0; c < dumped->Rows[i].size(); ++c) row += (c > 0 ? "\t" : "") + dumped->Rows[i][c];
    AddItemLine(out, name, i, row);
  }
}

void PushChildren(const TWinControl& parent, std::vector<const TControl*>& stack) {
  // Pushed last to first, so that the first child is popped first. A child's own children then
  // land above its later siblings, which prints each control before its contents and its contents
  // before the next sibling.
  for (int i = parent.ControlCount() - 1; i >= 0; --i) stack.push_back(parent.Controls(i));
}

}  // namespace

std::string OnOneLine(std::string_view text) {
  std::string line;
  bool first = true;
  for (std::string_view part : SplitAtLineBreaks(text)) {
    // The flag decides, not whether line is empty, so an empty first part is still followed by a
    // mark. The parts "a" and "b" give "a↵b".
    if (!first) line += kLineBreakMark;
    line += part;
    first = false;
  }
  return line;
}

// The first matching test wins, and dynamic_cast also accepts derived classes: TColorBox is caught
// by the TComboBox test. A kind that derives from another listed here must therefore be tested
// before it.
std::optional<TDumpedControl> DumpedControl(const TControl& control) {
  if (auto* check = dynamic_cast<const TCheckBox*>(&control)) {
    return WithText(CheckMark(check->State()) + check->Caption());
  }
  if (auto* radio = dynamic_cast<const TRadioButton*>(&control)) {
    return WithText((radio->Checked() ? "(o) " : "( ) ") + radio->Caption());
  }
  if (dynamic_cast<const TLabel*>(&control) || dynamic_cast<const TButton*>(&control) ||
      dynamic_cast<const TSpeedButton*>(&control) || dynamic_cast<const TToolButton*>(&control) ||
      dynamic_cast<const TGroupBox*>(&control) || dynamic_cast<const TTabSheet*>(&control)) {
    return WithText(control.Caption());
  }
  if (dynamic_cast<const TEdit*>(&control) || dynamic_cast<const TComboBox*>(&control)) {
    return WithText(control.Text());
  }
  if (auto* progress = dynamic_cast<const TProgressBar*>(&control)) {
    return WithText(std::to_string(progress->Percent()) + "%");
  }
  if (auto* checkList = dynamic_cast<const TCheckListBox*>(&control)) {
    TDumpedControl dumped;
    for (int i = 0; i < checkList->Items().Count(); ++i) {
      dumped.Items.push_back((checkList->Checked(i) ? "[x] " : "[ ] ") + OnOneLine(checkList->Items()[i]));
    }
    return dumped;
  }
  if (auto* listBox = dynamic_cast<const TListBox*>(&control)) {
    TDumpedControl dumped;
    for (int i = 0; i < listBox->Items().Count(); ++i) dumped.Items.push_back(OnOneLine(listBox->Items()[i]));
    return dumped;
  }
  if (auto* listView = dynamic_cast<const TListView*>(&control)) return DumpedListView(*listView);
  if (auto* tree = dynamic_cast<const TTreeView*>(&control)) return DumpedTreeView(*tree);
  // Differs from an empty TDumpedControl, which stands for a known kind with nothing in it.
  return std::nullopt;
}

std::string Dump(const TForm& form) {
  std::string out;
  std::vector<const TControl*> stack;
  PushChildren(form, stack);
  while (!stack.empty()) {
    const TControl* control = stack.back();
    stack.pop_back();
    // A hidden control's children are never pushed, so everything inside it is left out too. Only
    // Visible is asked, not IsShownByParent, so a page that is not the active one is still dumped
    // while its own flag is on.
    if (!control->Visible()) continue;
    DumpControl(*control, out);
    if (auto* container = dynamic_cast<const TWinControl*>(control)) PushChildren(*container, stack);
  }
  return out;
}

}  // namespace vexa::widgets
