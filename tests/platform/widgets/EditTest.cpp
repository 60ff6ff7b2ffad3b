#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

// An edit that lets only digits through, as the numeric edit filters in KeyPress.
class TDigitsEdit : public TEdit {
 public:
  using TEdit::TEdit;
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
    edit->OnChange = [this](TObject*) { changes.push_back(edit->Text()); };
  }

  TForm& form = *new TForm(nullptr);
  TDigitsEdit* edit;
  std::vector<std::string> changes;
};

TEST_F(EditTest, SettingTheTextReportsAChangeOnlyWhenItDiffers) {
  edit->SetText("12");
  edit->SetText("12");
  edit->SetText("");
  EXPECT_EQ(changes, (std::vector<std::string>{"12", ""}));
}

TEST_F(EditTest, SettingTheTextPutsTheCaretAtTheStart) {
  edit->SetText("123");
  edit->SelectAll();
  edit->SetText("45");
  EXPECT_EQ(edit->SelStart(), 0);
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(EditTest, TypingReplacesTheWholeTextAndReportsEachCharacter) {
  edit->SetText("999");
  changes.clear();
  TypeText(*edit, "150");
  EXPECT_EQ(edit->Text(), "150");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "15", "150"}));
  EXPECT_EQ(edit->SelStart(), 3);
}

TEST_F(EditTest, AControlFilterThatSwallowsAKeyBlocksTheInsertion) {
  TypeText(*edit, "1a2");
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(EditTest, TheWindowPreviewsKeysFirstAndMayChangeThem) {
  std::vector<std::string> order;
  form.SetKeyPreview(true);
  form.OnKeyPress = [&](TObject*, char16_t& key) {
    order.push_back("form");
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
    changes.clear();
    PressKey(form, 8);
    EXPECT_EQ(edit->Text(), c.expected) << c.text;
    EXPECT_EQ(changes.size(), std::string(c.text) == c.expected ? 0u : 1u) << c.text;
  }
}

TEST_F(EditTest, OtherControlCharactersInsertNothing) {
  edit->SetText("12");
  Focus(*edit);
  changes.clear();
  for (char16_t key : {u'\r', u'\t', u'\x1B', u'\x01'}) PressKey(form, key);
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_TRUE(changes.empty());
}

TEST_F(EditTest, AReadOnlyEditNeverChangesByTheUser) {
  edit->SetText("12");
  edit->SetReadOnly(true);
  changes.clear();
  TypeText(*edit, "3");
  PressKey(form, 8);
  PasteText(*edit, "4");
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_TRUE(changes.empty());
}

TEST_F(EditTest, SelectionCountsUtf16CodeUnits) {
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
  EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
}

}  // namespace
}  // namespace vexa::widgets::testing
