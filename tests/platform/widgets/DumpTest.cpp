/*
 * Fixes the text form of a window that Dump produces, so that other checks can compare whole
 * windows as strings. Each test builds a form with named controls and compares the complete dump,
 * line by line. Controls appear in the order they joined their parent, with children directly
 * after it, and the format of a line depends on the kind of control. A change in spacing, marks or
 * order breaks these strings.
 */
#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using DumpTest = WidgetsTest;

TEST_F(DumpTest, ShowsTheVisibleNamedControlsInOrder) {
  TForm form(nullptr);
  form.SetCaption("Vexa");
  Place<TLabel>(form, "Label1")->SetCaption("Units");
  auto* units = Place<TComboBox>(form, "ecUnits");
  units->SetStyle(csDropDownList);
  units->Items().Assign(std::vector<std::string>{"mm", "M", "inch"});
  // The dump shows the selected item "M" and not the list of choices.
  units->SetItemIndex(1);
  auto* group = Place<TGroupBox>(form, "GroupBox1");
  group->SetCaption("Options");
  Place<TCheckBox>(*group, "ecSort")->SetCaption("Sort by color name");
  auto* outline = Place<TCheckBox>(*group, "Outline");
  outline->SetCaption("Outline");
  outline->SetChecked(true);
  auto* radio = Place<TRadioButton>(*group, "Radio1");
  radio->SetCaption("Snake");
  radio->SetChecked(true);
  Place<TRadioButton>(*group, "Radio2")->SetCaption("Grid");
  auto* panel = new TPanel(&form);  // unnamed: no line, but its children are shown
  panel->SetParent(&form);
  Place<TEdit>(*panel, "LW")->SetText("1000.00");
  auto* hidden = Place<TPanel>(form, "Hidden");
  // Hiding the panel also drops the button inside it, although the button's own visibility is
  // untouched.
  hidden->SetVisible(false);
  Place<TButton>(*hidden, "Invisible")->SetCaption("Never shown");
  auto* checks = Place<TCheckListBox>(form, "ecOutput");
  checks->Items().Assign(std::vector<std::string>{"Color", "Name"});
  // A check list gives one line per item, with the index in brackets and the mark of that item.
  checks->SetChecked(0, true);
  auto* progress = Place<TProgressBar>(form, "ProgressBar1");
  progress->SetPosition(40);
  auto* list = Place<TListView>(form, "ListView1");
  list->SetViewStyle(vsReport);
  // These three columns set the number of cells in a row: the caption fills the first and two
  // sub-items the others, so the third sub-item below has no column and is left out.
  for (const char* caption : {"№", "Name", "Price"}) list->Columns().Add()->SetCaption(caption);
  TListItem* row = list->Items().Add();
  row->SetCaption("1");
  row->SubItems().Add("Banner");
  row->SubItems().Add("6.6");
  row->SubItems().Add("not in a column");
  // Has an empty caption and a single empty sub-item, yet its line still carries two tabs: missing
  // cells are filled up to the column count.
  TListItem* empty = list->Items().Add();
  empty->SubItems().Add("");
  Place<TButton>(form, "OKButton")->SetCaption("OK");

  EXPECT_EQ(Dump(form),
            "Label1: Units\n"
            "ecUnits: M\n"
            "GroupBox1: Options\n"
            "ecSort: [ ] Sort by color name\n"
            "Outline: [x] Outline\n"
            "Radio1: (o) Snake\n"
            "Radio2: ( ) Grid\n"
            "LW: 1000.00\n"
            "ecOutput[0]: [x] Color\n"
            "ecOutput[1]: [ ] Name\n"
            "ProgressBar1: 40%\n"
            "ListView1: №\tName\tPrice\n"
            "ListView1[0]: 1\tBanner\t6.6\n"
            "ListView1[1]: \t\t\n"
            "OKButton: OK\n");
}

TEST_F(DumpTest, ListsTreesPagesAndLineBreaks) {
  TForm form(nullptr);
  // The page control itself gives no line, but both of its sheets do, each followed by its
  // contents.
  auto* pages = Place<TPageControl>(form, "PageControl1");
  auto* first = Place<TTabSheet>(*pages, "TabSheet1");
  first->SetCaption("Main");
  auto* second = Place<TTabSheet>(*pages, "TabSheet2");
  second->SetCaption("Prices");
  // Each carriage return becomes one visible arrow, so a caption stays on one dump line. The tab
  // in the list box item below is kept as it is.
  Place<TLabel>(*second, "Label1")->SetCaption("Vexa\r\rversion: 1.0.0.0");
  auto* box = Place<TListBox>(*first, "eaRegLB");
  box->Items().Add("Developer\tVexa");
  auto* tree = Place<TTreeView>(form, "TreeView1");
  TTreeNode* root = tree->Items().AddChild(nullptr, "Root");
  // A child node is indented by two spaces, while the index in brackets simply counts on through
  // the tree.
  tree->Items().AddChild(root, "Child");
  // Without columns there is no header line, and the row shows its caption alone.
  auto* icons = Place<TListView>(form, "Icons");
  icons->Items().Add()->SetCaption("only captions");
  EXPECT_EQ(Dump(form),
            "TabSheet1: Main\n"
            "eaRegLB[0]: Developer\tVexa\n"
            "TabSheet2: Prices\n"
            "Label1: Vexa↵↵version: 1.0.0.0\n"
            "TreeView1[0]: Root\n"
            "TreeView1[1]:   Child\n"
            "Icons[0]: only captions\n");
}

}  // namespace
}  // namespace vexa::widgets::testing
