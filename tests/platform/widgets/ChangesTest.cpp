/*
 * Pins which change notes observers receive and in what order, for controls, list rows, tree nodes
 * and timers. TRecorder turns a note into a line of text, Heard collects the lines that one action
 * causes, and the fixture supplies a window of named controls with known contents. A
 * TChangeObserverScope connects an observer for as long as the scope lives. Notes arrive while the
 * changing call is still running, so a control must already be consistent by then, which
 * TCheckReader tests for check lists.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

// What an observer heard, one line per note: "<name> <what>[ <how> <index>]".
class TRecorder : public TChangeObserver {
 public:
  // Only text is kept, never the component, so the lines stay readable after a "destroyed" note.
  void Changed(TComponent& component, const TChangeNote& note) override {
    std::string line = component.Name() + " " + WhatName(note.What);
    // An index of -1 means the note is about no single item, and the line then ends early. Items
    // and Rows are written in full even so, because clearing them carries -1: "lvCost rows cleared
    // -1". A check box gives "cbMarks checked", while an item of a check list gives "clbPrices
    // checked replaced 0".
    if (note.Index != -1 || note.What == TChange::Items || note.What == TChange::Rows) {
      line += " " + HowName(note.How) + " " + std::to_string(note.Index);
    }
    heard.push_back(line);
  }
  std::vector<std::string> heard;

 private:
  static std::string WhatName(TChange what) {
    switch (what) {
      case TChange::Parent: return "parent";
      case TChange::Bounds: return "bounds";
      case TChange::Visible: return "visible";
      case TChange::Enabled: return "enabled";
      case TChange::Text: return "text";
      case TChange::Font: return "font";
      case TChange::Selection: return "selection";
      case TChange::Items: return "items";
      case TChange::ItemIndex: return "itemindex";
      case TChange::Checked: return "checked";
      case TChange::Rows: return "rows";
      case TChange::Columns: return "columns";
      case TChange::Position: return "position";
      case TChange::ActivePage: return "activepage";
      case TChange::Focus: return "focus";
      case TChange::Repaint: return "repaint";
      case TChange::Timer: return "timer";
      case TChange::Destroyed: return "destroyed";
    }
    // Reached only by a value without a case above, so such a kind shows up as "?" in a failed
    // comparison.
    return "?";
  }
  static std::string HowName(TStringsChange how) {
    switch (how) {
      case TStringsChange::Inserted: return "inserted";
      case TStringsChange::Deleted: return "deleted";
      case TStringsChange::Replaced: return "replaced";
      case TStringsChange::Cleared: return "cleared";
    }
    return "?";
  }
};

using Lines = std::vector<std::string>;

class ChangesTest : public WidgetsTest {
 protected:
  // This setup runs before Heard installs a recorder, so its own changes are not in the expected
  // lines. The counts matter to the tests: with two units and two rows, an appended one is
  // reported at index 2.
  ChangesTest() {
    form.SetName("Form1");
    edit = Place<TEdit>(form, "Edit1");
    edit->SetText("50");
    units = Place<TComboBox>(form, "ecUnits");
    units->SetStyle(csDropDownList);
    units->Items().Assign(std::vector<std::string>{"mm", "M"});
    check = Place<TCheckBox>(form, "cbMarks");
    radioA = Place<TRadioButton>(form, "rbA");
    radioB = Place<TRadioButton>(form, "rbB");
    radioA->SetChecked(true);
    list = Place<TListView>(form, "lvCost");
    list->Items().Add()->SetCaption("row 0");
    list->Items().Add()->SetCaption("row 1");
    checks = Place<TCheckListBox>(form, "clbPrices");
    checks->Items().Add("a");
    progress = Place<TProgressBar>(form, "pbWork");
    tree = Place<TTreeView>(form, "tvWindows");
    windows = tree->Items().Add(nullptr, "Windows");
    tree->Items().AddChild(windows, "TGridFm");
    tree->Items().AddChild(windows, "TAlignFm");
    messages = tree->Items().Add(nullptr, "Messages");
  }

  // The notes `action` causes, heard by an observer installed just for it.
  Lines Heard(const std::function<void()>& action) {
    // The scope is declared after the recorder and so ends first; the observer is never left
    // connected to a recorder that is gone.
    TRecorder recorder;
    TChangeObserverScope scope(recorder);
    action();
    return recorder.heard;
  }

  TForm& form = *new TForm(nullptr);
  TEdit* edit;
  TComboBox* units;
  TCheckBox* check;
  TRadioButton* radioA;
  TRadioButton* radioB;
  TListView* list;
  TCheckListBox* checks;
  TProgressBar* progress;
  TTreeView* tree;
  TTreeNode* windows;
  TTreeNode* messages;
};

TEST_F(ChangesTest, EachKindOfChangeIsReportedAboutItsControl) {
  // The actions are only stored in the table. They run one by one in the loop at the end, each
  // with a recorder of its own.
  struct Case {
    const char* name;
    std::function<void()> action;
    Lines expected;
  };
  // The cases share one window and build on each other, so their order matters. The caret key
  // needs the focus that typing gave to Edit1, and "focus is left" needs ecUnits focused by the
  // case before it. Messages is renamed at index 4, not 3, because TCropFm was inserted at 3 just
  // before. Deleting Windows takes its three children along but gives one note. In the columns
  // case the third call sets a width already set and stays silent.
  const Case cases[] = {
      {"text by program", [&] { edit->SetText("7"); }, {"Edit1 text"}},
      {"typed text", [&] { TypeText(*edit, "1"); }, {"Form1 focus", "Edit1 selection", "Edit1 text", "Edit1 selection"}},
      {"caret key", [&] { PressKeyDown(form, VK_HOME); }, {"Edit1 selection"}},
      {"focus moves", [&] { Focus(*units); }, {"Form1 focus"}},
      {"focus is left", [&] { LeaveFocus(*units); }, {"Form1 focus"}},
      {"bounds", [&] { edit->SetBounds(1, 2, 3, 4); }, {"Edit1 bounds"}},
      {"visible", [&] { edit->SetVisible(false); }, {"Edit1 visible"}},
      {"enabled", [&] { edit->SetEnabled(false); }, {"Edit1 enabled"}},
      {"font", [&] { edit->SetFont(TFont{"Tahoma", 10}); }, {"Edit1 font"}},
      {"combo selection", [&] { SelectItem(*units, 1); }, {"Form1 focus", "ecUnits itemindex", "ecUnits text"}},
      {"combo items", [&] { units->Items().Add("inch"); }, {"ecUnits items inserted 2"}},
      {"check box", [&] { Click(*check); }, {"Form1 focus", "cbMarks checked"}},
      {"radio group", [&] { Click(*radioB); }, {"Form1 focus", "rbB checked", "rbA checked"}},
      {"row added", [&] { list->Items().Add(); }, {"lvCost rows inserted 2"}},
      {"row caption", [&] { list->Items()[0]->SetCaption("first"); }, {"lvCost rows replaced 0"}},
      {"row sub-item", [&] { list->Items()[1]->SubItems().Add("12"); }, {"lvCost rows replaced 1"}},
      {"row selected", [&] { SelectItem(*list, 1); }, {"Form1 focus", "lvCost itemindex"}},
      {"columns", [&] { list->Columns().Add()->SetWidth(80); list->Columns().Items(0)->SetWidth(80); },
       {"lvCost columns", "lvCost columns"}},
      {"row deleted", [&] { list->Items().Delete(0); }, {"lvCost rows deleted 0"}},
      {"rows cleared", [&] { list->Items().Clear(); }, {"lvCost rows cleared -1"}},
      {"check list item", [&] { CheckItem(*checks, 0, true); }, {"Form1 focus", "clbPrices checked replaced 0"}},
      {"progress", [&] { progress->SetPosition(40); }, {"pbWork position"}},
      {"repaint", [&] { progress->Repaint(); progress->Invalidate(); }, {"pbWork repaint", "pbWork repaint"}},
      {"main menu", [&] { form.SetMenu(new TMainMenu(&form)); }, {"Form1 bounds", "Form1 repaint"}},
      // Tree nodes by their overall index: Windows 0, TGridFm 1, TAlignFm 2, Messages 3.
      {"node added", [&] { tree->Items().AddChild(windows, "TCropFm"); }, {"tvWindows items inserted 3"}},
      {"node renamed", [&] { messages->SetText("Texts"); }, {"tvWindows items replaced 4"}},
      {"node deleted", [&] { tree->Items().Delete(windows); }, {"tvWindows items deleted 0"}},
      {"nodes cleared", [&] { tree->Items().Clear(); }, {"tvWindows items cleared -1"}},
  };
  // The case name is printed on failure; a later case may then fail only because an earlier one
  // left another state.
  for (const Case& c : cases) EXPECT_EQ(Heard(c.action), c.expected) << c.name;
}

TEST_F(ChangesTest, WhatDoesNotChangeIsNotReported) {
  edit->SetBounds(edit->Left(), edit->Top(), edit->Width(), edit->Height());
  const Lines heard = Heard([&] {
    edit->SetText("50");
    edit->SetBounds(edit->Left(), edit->Top(), edit->Width(), edit->Height());
    edit->SetVisible(true);
    radioA->SetChecked(true);
    list->Items()[0]->SetCaption("row 0");
    messages->SetText("Messages");
    // Deleting a null node is accepted and reports nothing.
    tree->Items().Delete(nullptr);
    // Nothing is selected yet, so this picks item 0 and causes all three expected notes. The next
    // line picks the same item again, with the focus already there, and is silent.
    SelectItem(*units, units->ItemIndex() == -1 ? 0 : units->ItemIndex());
    SelectItem(*units, 0);
  });
  // Only the first pick of the combo box changes something (and focuses it).
  EXPECT_EQ(heard, (Lines{"Form1 focus", "ecUnits itemindex", "ecUnits text"}));
}

TEST_F(ChangesTest, DeletingTheSelectedItemReportsTheListThenTheLostSelection) {
  // Selected outside Heard, so only the deletion is recorded. Losing the item also empties the
  // shown choice, hence the text note after the index note.
  units->SetItemIndex(1);
  EXPECT_EQ(Heard([&] { units->Items().Delete(1); }),
            (Lines{"ecUnits items deleted 1", "ecUnits itemindex", "ecUnits text"}));
}

TEST_F(ChangesTest, DeletingTheSelectedNodeReportsTheTreeThenTheLostSelection) {
  // Item(1) is TAlignFm, a child of the node deleted next: the selection is lost although the
  // selected node is not the one named in the call.
  tree->SetSelected(windows->Item(1));
  EXPECT_EQ(Heard([&] { tree->Items().Delete(windows); }), (Lines{"tvWindows items deleted 0", "tvWindows itemindex"}));
  // Messages is the only top-level node left, so it is selected to give Clear a selection to lose.
  tree->SetSelected(messages);
  EXPECT_EQ(Heard([&] { tree->Items().Clear(); }), (Lines{"tvWindows items cleared -1", "tvWindows itemindex"}));
}

// An observer that reads a check list's item as it hears of it, as a face shows it.
class TCheckReader : public TChangeObserver {
 public:
  void Changed(TComponent& component, const TChangeNote& note) override {
    auto* list = dynamic_cast<TCheckListBox*>(&component);
    // Checked notes are passed over as well, and so is a cleared list, whose index of -1 names no
    // item to read.
    if (!list || note.What != TChange::Items || note.Index < 0) return;
    // After a deletion the index no longer names the deleted item and may lie past the end, so the
    // remaining items are all read instead.
    if (note.How == TStringsChange::Deleted) {
      for (int i = 0; i < list->Items().Count(); ++i) read.push_back(list->Checked(i));
    } else {
      read.push_back(list->Checked(note.Index));
    }
  }
  std::vector<bool> read;
};

TEST_F(ChangesTest, ACheckListsStatesFollowItsItemsBeforeObserversHear) {
  // Set before the reader is connected, so that one item carries a state which has to move with
  // it.
  checks->SetChecked(0, true);
  TCheckReader reader;
  TChangeObserverScope scope(reader);
  checks->Items().Add("b");        // new: unchecked
  checks->Items().Insert(0, "z");  // new: unchecked
  checks->Items().Delete(0);       // left: a (checked), b
  // The insertion reads false at index 0. Had the states shifted only after the note, it would
  // have read the true that belongs to "a". The deletion then reads two items, "a" true and "b"
  // false.
  EXPECT_EQ(reader.read, (std::vector<bool>{false, false, true, false}));
}

TEST_F(ChangesTest, ADestroyedControlSaysSoAndAnEndedScopeHearsNothing) {
  TRecorder recorder;
  {
    TChangeObserverScope scope(recorder);
    // The recorder asks the component for its name, so the note has to come while the name can
    // still be read.
    delete check;
  }
  // The scope has ended, so this change must add no line to the log.
  edit->SetText("1");
  EXPECT_EQ(recorder.heard, (Lines{"cbMarks destroyed"}));
  EXPECT_FALSE(HasChangeObservers());
}

TEST_F(ChangesTest, AWindowSaysItIsDestroyedBeforeItsControlsAndOnlyOnce) {
  TForm& other = *new TForm(nullptr);
  other.SetName("Other");
  Place<TEdit>(other, "OtherEdit");
  const Lines heard = Heard([&] { delete &other; });
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "Other destroyed");  // while its controls are still whole
  // Only the first line and the number of "destroyed" notes are fixed; other notes may come in
  // between.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Other destroyed"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "OtherEdit destroyed"), 1);
}

TEST_F(ChangesTest, TimersReportWhenTheyStartAndStop) {
  auto* timer = new TTimer(&form);
  timer->SetName("tmPoll");
  // The timer is enabled from the start, so the new interval changes a running timer and the
  // second call stops it: one note for each.
  EXPECT_EQ(Heard([&] { timer->SetInterval(50); timer->SetEnabled(false); }), (Lines{"tmPoll timer", "tmPoll timer"}));
}

}  // namespace
}  // namespace vexa::widgets::testing
