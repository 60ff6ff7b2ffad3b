/*
 * Describes how an edit reacts to the program and to the user: text changes, caret and selection,
 * typing, editing keys, the clipboard and the mouse. The fixture holds an edit that accepts digits
 * and logs its text at every OnChange; tests that need other characters place a plain TEdit beside
 * it. Keys are sent to the form, which passes them to the focused control, so a test calls Focus
 * or a helper that focuses before it presses anything. With key preview on, the form's handlers
 * see a key first and can alter or swallow it.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

// An edit that lets only digits through, as the numeric edit filters in KeyPress.
class TDigitsEdit : public TEdit {
 public:
  using TEdit::TEdit;
  // The key comes by reference, and setting it to 0 swallows it. Characters below 32 pass the
  // filter, because Backspace and the Ctrl shortcuts arrive as such characters.
  void KeyPress(char16_t& key) override {
    if (key >= 32 && (key < '0' || key > '9')) key = 0;
    TEdit::KeyPress(key);
  }
};

class EditTest : public WidgetsTest {
 protected:
  EditTest() {
    edit = new TDigitsEdit(&form);
    edit->SetName("Edit1");
    edit->SetParent(&form);
    // Hooked up last, so nothing done during the setup ends up in the log.
    edit->OnChange = [this](TObject*) { changes.push_back(edit->Text()); };
  }

  TForm& form = *new TForm(nullptr);
  TDigitsEdit* edit;
  std::vector<std::string> changes;
};

TEST_F(EditTest, SettingTheTextReportsAChangeOnlyWhenItDiffers) {
  edit->SetText("12");
  // The same text again is no change, so the log has two entries for three calls.
  edit->SetText("12");
  edit->SetText("");
  EXPECT_EQ(changes, (std::vector<std::string>{"12", ""}));
}

TEST_F(EditTest, SettingTheTextPutsTheCaretAtTheStart) {
  edit->SetText("123");
  // Selects everything first, so that a selection surviving the new text would show up below.
  edit->SelectAll();
  edit->SetText("45");
  EXPECT_EQ(edit->SelStart(), 0);
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(EditTest, TypingReplacesTheWholeTextAndReportsEachCharacter) {
  edit->SetText("999");
  changes.clear();
  // The first character replaces "999" in one step. The log starts with "1" and has no entry for
  // an emptied text in between.
  TypeText(*edit, "150");
  EXPECT_EQ(edit->Text(), "150");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "15", "150"}));
  EXPECT_EQ(edit->SelStart(), 3);
}

TEST_F(EditTest, AControlFilterThatSwallowsAKeyBlocksTheInsertion) {
  TypeText(*edit, "1a2");
  EXPECT_EQ(edit->Text(), "12");
  // Two changes for three keys: the swallowed letter must not report one.
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(EditTest, TheWindowPreviewsKeysFirstAndMayChangeThem) {
  std::vector<std::string> order;
  form.SetKeyPreview(true);
  form.OnKeyPress = [&](TObject*, char16_t& key) {
    order.push_back("form");
    // Turned into a digit before the edit's own filter sees it, so it gets through. The # becomes
    // 0 here and never reaches the edit's handler, which is why the order ends with "form".
    if (key == 'x') key = '7';
    if (key == '#') key = 0;
  };
  edit->OnKeyPress = [&](TObject*, char16_t&) { order.push_back("edit"); };
  TypeText(*edit, "x#");
  EXPECT_EQ(edit->Text(), "7");
  EXPECT_EQ(order, (std::vector<std::string>{"form", "edit", "form"}));
}

TEST_F(EditTest, WithoutKeyPreviewTheWindowDoesNotSeeKeys) {
  int formKeys = 0;
  form.OnKeyPress = [&](TObject*, char16_t&) { ++formKeys; };
  TypeText(*edit, "5");
  EXPECT_EQ(formKeys, 0);
  EXPECT_EQ(edit->Text(), "5");
}

TEST_F(EditTest, TypingOverASelectionReplacesIt) {
  edit->SetText("12345");
  Focus(*edit);
  // Start 1 and length 3 cover "234". The 9 takes their place and the caret ends behind it, at 2.
  edit->SetSelStart(1);
  edit->SetSelLength(3);
  EXPECT_EQ(edit->SelText(), "234");
  PressKey(form, '9');
  EXPECT_EQ(edit->Text(), "195");
  EXPECT_EQ(edit->SelStart(), 2);
}

TEST_F(EditTest, Backspace) {
  struct Case {
    const char* text;
    int selStart;
    int selLength;
    const char* expected;
  };
  const Case cases[] = {
      {"123", 3, 0, "12"},   // the character before the caret
      {"123", 1, 2, "1"},    // the selection
      {"123", 0, 0, "123"},  // nothing before the caret
      {"", 0, 0, ""},
  };
  Focus(*edit);
  for (const Case& c : cases) {
    edit->SetText(c.text);
    edit->SetSelStart(c.selStart);
    edit->SetSelLength(c.selLength);
    // Setting up the case may itself report a change, so the log is cleared right before the key.
    changes.clear();
    PressKey(form, 8);
    EXPECT_EQ(edit->Text(), c.expected) << c.text;
    // A Backspace that removes nothing must not report a change either.
    EXPECT_EQ(changes.size(), std::string(c.text) == c.expected ? 0u : 1u) << c.text;
  }
}

TEST_F(EditTest, OtherControlCharactersInsertNothing) {
  edit->SetText("12");
  Focus(*edit);
  changes.clear();
  // The digit filter lets these through, so it is the edit itself that has to ignore them.
  for (char16_t key : {u'\r', u'\t', u'\x1B', u'\x01'}) PressKey(form, key);
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_TRUE(changes.empty());
}

TEST_F(EditTest, AReadOnlyEditNeverChangesByTheUser) {
  edit->SetText("12");
  // Set after the text, and the log is cleared after both, so what follows tests the user's input
  // alone: typing, Backspace and pasting.
  edit->SetReadOnly(true);
  changes.clear();
  TypeText(*edit, "3");
  PressKey(form, 8);
  PasteText(*edit, "4");
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_TRUE(changes.empty());
}

TEST_F(EditTest, SelectionCountsUtf16CodeUnits) {
  // A plain edit, as the digit filter would refuse these characters.
  TEdit& plain = *Place<TEdit>(form, "Plain");
  TypeText(plain, "€𝄞a");  // one, two and one UTF-16 units
  EXPECT_EQ(plain.Text(), "€𝄞a");
  EXPECT_EQ(plain.GetTextLen(), 4);
  PressKey(form, 8);
  PressKey(form, 8);  // deletes the two units of the surrogate pair at once
  EXPECT_EQ(plain.Text(), "€");
}

TEST_F(EditTest, ClipboardShortcutsCopyCutAndPaste) {
  TEdit& plain = *Place<TEdit>(form, "Plain");
  plain.SetText("abc");
  Focus(plain);
  plain.SelectAll();
  PressKey(form, 3);  // Ctrl+C
  EXPECT_EQ(Clipboard().AsText(), "abc");
  // Selects the "b". Cutting it leaves "ac" with the caret at 1, where the paste then inserts
  // "xy".
  plain.SetSelStart(1);
  plain.SetSelLength(1);
  PressKey(form, 24);  // Ctrl+X
  EXPECT_EQ(plain.Text(), "ac");
  EXPECT_EQ(Clipboard().AsText(), "b");
  Clipboard().SetAsText("xy\r\nz");
  PressKey(form, 22);  // Ctrl+V pastes the first line only
  EXPECT_EQ(plain.Text(), "axyc");
}

TEST_F(EditTest, PasteReplacesTheTextWithOneChange) {
  edit->SetText("12");
  changes.clear();
  PasteText(*edit, "abc");  // pasting is not typing: no key filter
  EXPECT_EQ(edit->Text(), "abc");
  // Replacing the old text counts as one change, with no entry for an empty text before it.
  EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
}

// One key of a user's typing: a key-down (Delete, arrows, ...) or a typed character.
struct TStroke {
  // Any value but 0 makes this a key-down, and Press then ignores Character.
  TKey Key = 0;
  TShiftState Shift;
  char16_t Character = 0;
};
TStroke Down(TKey key, TShiftState shift = {}) { return {key, shift, 0}; }
TStroke Char(char16_t character) { return {0, {}, character}; }

// Sends the strokes to the form in order, so the control under test must have the focus
// beforehand.
void Press(TForm& form, const std::vector<TStroke>& strokes) {
  for (const TStroke& stroke : strokes) {
    if (stroke.Key != 0) {
      PressKeyDown(form, stroke.Key, stroke.Shift);
    } else {
      PressKey(form, stroke.Character);
    }
  }
}

TEST_F(EditTest, EditingKeysMoveTheCaretSelectAndDelete) {
  const TShiftState shift{ssShift};
  // The anchor is the fixed end of the selection and the caret the moving one. The edit reports
  // the lower of the two as the start and their distance as the length: anchor 5 and caret 3 give
  // start 3, length 2.
  struct Case {
    const char* name;
    const char* text;
    int anchor;
    int caret;
    std::vector<TStroke> strokes;
    const char* expected;
    int selStart;
    int selLength;
  };
  // Shift keeps the anchor: from 3, two Lefts bring the caret to 1 and one Right to 2, leaving
  // start 2, length 1. Without Shift, an arrow on a selection just drops it at that end, so 1 to 4
  // followed by Left puts the caret at 1 and not at 0 or 3. A surrogate pair counts as two units
  // but is one step: Left goes from 3 to 1 in "a𝄞".
  const Case cases[] = {
      {"left twice, then type", "12345", 5, 5, {Down(VK_LEFT), Down(VK_LEFT), Char('9')}, "123945", 4, 0},
      {"home, then type", "50", 2, 2, {Down(VK_HOME), Char('-')}, "-50", 1, 0},
      {"end after home", "50", 0, 0, {Down(VK_HOME), Down(VK_END), Char('1')}, "501", 3, 0},
      {"left at the start stays", "12", 0, 0, {Down(VK_LEFT)}, "12", 0, 0},
      {"right at the end stays", "12", 2, 2, {Down(VK_RIGHT)}, "12", 2, 0},
      {"shift+left selects backwards", "12345", 5, 5, {Down(VK_LEFT, shift), Down(VK_LEFT, shift)}, "12345", 3, 2},
      {"typing replaces a shift selection", "12345", 5, 5, {Down(VK_LEFT, shift), Down(VK_LEFT, shift), Char('0')},
       "1230", 4, 0},
      {"shift+right shrinks a backward selection", "123", 3, 3,
       {Down(VK_LEFT, shift), Down(VK_LEFT, shift), Down(VK_RIGHT, shift)}, "123", 2, 1},
      {"shift+home selects to the start", "123", 2, 2, {Down(VK_HOME, shift)}, "123", 0, 2},
      {"shift+end selects to the end", "123", 1, 1, {Down(VK_END, shift)}, "123", 1, 2},
      {"left collapses a selection onto its start", "12345", 1, 4, {Down(VK_LEFT), Char('x')}, "1x2345", 2, 0},
      {"right collapses a selection onto its end", "12345", 4, 1, {Down(VK_RIGHT), Char('x')}, "1234x5", 5, 0},
      {"delete takes the character after the caret", "123", 0, 0, {Down(VK_DELETE)}, "23", 0, 0},
      {"delete at the end does nothing", "123", 3, 3, {Down(VK_DELETE)}, "123", 3, 0},
      {"delete takes the selection", "123", 1, 3, {Down(VK_DELETE)}, "1", 1, 0},
      {"ctrl+a selects all, typing replaces it", "999", 1, 1, {Char(kSelectAllChar), Char('7')}, "7", 1, 0},
      {"left steps over a surrogate pair", "a𝄞", 3, 3, {Down(VK_LEFT), Down(VK_DELETE)}, "a", 1, 0},
      {"shift+left selects a whole surrogate pair", "𝄞", 2, 2, {Down(VK_LEFT, shift)}, "𝄞", 0, 2},
  };
  TEdit& plain = *Place<TEdit>(form, "Plain");
  Focus(plain);
  for (const Case& c : cases) {
    // The text must be set before the range, because setting it moves the caret back to the start.
    plain.SetText(c.text);
    plain.SelectRange(c.anchor, c.caret);
    Press(form, c.strokes);
    EXPECT_EQ(plain.Text(), c.expected) << c.name;
    EXPECT_EQ(plain.SelStart(), c.selStart) << c.name;
    EXPECT_EQ(plain.SelLength(), c.selLength) << c.name;
  }
}

TEST_F(EditTest, DeleteReportsOneChangeAndRunsTheEditsChangeHook) {
  edit->SetText("150");
  Focus(*edit);
  edit->SetSelStart(0);
  changes.clear();
  PressKeyDown(form, VK_DELETE);
  PressKeyDown(form, VK_DELETE);
  // The caret stays at 0, so the second Delete takes the 5 that moved up from behind the 1.
  EXPECT_EQ(changes, (std::vector<std::string>{"50", "0"}));
}

TEST_F(EditTest, TypingAfterADoubleClickReplacesTheWordAsShown) {
  edit->SetText("50");
  // Selects the whole "50", and the typing that follows must go into that selection without
  // selecting anew.
  DblClickText(*edit, 1);
  TypeIntoSelection(*edit, "5");
  EXPECT_EQ(edit->Text(), "5");  // not 505 nor 53

  TEdit& plain = *Place<TEdit>(form, "Plain");
  struct Case {
    int position;
    const char* selected;
  };
  // Positions count from 0 in "12 345", so 2 is the space and 3 the first digit of the second
  // word.
  const Case cases[] = {
      {4, "345"},  // inside a word
      {3, "345"},  // on its first character
      {2, " "},    // on the space between
      {99, "345"}, // past the end: the last word
  };
  plain.SetText("12 345");
  for (const Case& c : cases) {
    DblClickText(plain, c.position);
    EXPECT_EQ(plain.SelText(), c.selected) << c.position;
  }
}

TEST_F(EditTest, ADoubleClickFocusesClicksThenDoubleClicks) {
  std::vector<std::string> order;
  // Logs the selection length to show when the word gets selected: still 0 at the click and 3 by
  // the double click, after the focus has arrived.
  edit->OnClick = [&](TObject*) { order.push_back("click " + std::to_string(edit->SelLength())); };
  edit->OnDblClick = [&](TObject*) { order.push_back("dblclick " + std::to_string(edit->SelLength())); };
  edit->OnEnter = [&](TObject*) { order.push_back("enter"); };
  edit->SetText("123");
  DblClickText(*edit, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"enter", "click 0", "dblclick 3"}));
}

TEST_F(EditTest, TypingIntoASelectionMadeWithTheMouse) {
  edit->SetText("12345");
  // The first argument is where the drag begins and the second where it ends, so the caret stays
  // at 1 with "234" selected.
  SelectText(*edit, 4, 1);  // dragged from the right to the left
  EXPECT_EQ(edit->SelText(), "234");
  EXPECT_EQ(edit->Caret(), 1);
  TypeIntoSelection(*edit, "0");
  EXPECT_EQ(edit->Text(), "105");
}

TEST_F(EditTest, AReadOnlyEditMovesItsCaretButDeletesNothing) {
  TEdit& plain = *Place<TEdit>(form, "Plain");
  plain.SetText("123");
  plain.SetReadOnly(true);
  Focus(plain);
  plain.SetSelStart(0);
  // Delete does nothing and Right moves the caret to 1. Shift+End would leave two characters
  // selected, so the length of 3 below proves that select-all worked too.
  Press(form, {Down(VK_DELETE), Down(VK_RIGHT), Down(VK_END, {ssShift}), Char(kSelectAllChar)});
  EXPECT_EQ(plain.Text(), "123");
  EXPECT_EQ(plain.SelLength(), 3);
  PressKey(form, kCopyChar);
  EXPECT_EQ(Clipboard().AsText(), "123");
}

TEST_F(EditTest, KeyDownsReachTheWindowFirstAndMayBeSwallowed) {
  std::vector<std::string> order;
  form.SetKeyPreview(true);
  form.OnKeyDown = [&](TObject*, TKey& key, TShiftState) {
    order.push_back("form");
    // Swallowed here, Left never reaches the edit's handler and logs a lone "form". Home passes
    // the form and is swallowed by the edit's handler, which runs before the caret would move.
    if (key == VK_LEFT) key = 0;
  };
  edit->OnKeyDown = [&](TObject*, TKey& key, TShiftState shift) {
    order.push_back(shift.Contains(ssShift) ? "edit shift" : "edit");
    if (key == VK_HOME) key = 0;
  };
  edit->SetText("12");
  Focus(*edit);
  edit->SetSelStart(2);
  // Delete serves as a probe: had Left or Home moved the caret from the end, it would have removed
  // a character.
  Press(form, {Down(VK_LEFT), Down(VK_HOME, {ssShift}), Down(VK_DELETE)});
  EXPECT_EQ(order, (std::vector<std::string>{"form", "form", "edit shift", "form", "edit"}));
  EXPECT_EQ(edit->SelStart(), 2);  // neither Left nor Home moved the caret
  EXPECT_EQ(edit->Text(), "12");   // nothing after the caret to delete
}

}  // namespace
}  // namespace vexa::widgets::testing
