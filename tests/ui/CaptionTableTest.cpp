/*
 * Checks the global tables of messages, button texts and per-tool captions, and the text helpers
 * beside them. LoadCaptions fills the tables with built-in texts and lays the entries of a
 * language file over them, so a test writes that file before loading; ReleaseCaptions makes the
 * captions unavailable again. The tests without a fixture cover zero padding and the numeric keys
 * that are computed from component names.
 */
#include "ui/TranslateForm.h"

#include "support/TempSettingsRoot.h"
#include "ui/MessageIndex.h"

#include <gtest/gtest.h>

namespace vexa::TranslateForm {
namespace {

class CaptionTable : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT as well, so captions loaded by one test do not carry over into the
  // next.
  void TearDown() override { ReleaseCaptions(); }
  testing::TempSettingsRoot root;
};

TEST_F(CaptionTable, BuiltInTextsWithoutALanguageFile) {
  LoadCaptions();
  EXPECT_EQ(ErrorStrAI[0], "Create document!");
  EXPECT_EQ(ErrorStrAI[1], "Select objects!");
  EXPECT_EQ(ErrorStrAI[29], "Lost object not in curves");
  // A slot without a built-in text still exists and holds an empty string.
  EXPECT_EQ(ErrorStrAI[2], "");
  EXPECT_EQ(ButtonCapAI[2], "OK");
  EXPECT_EQ(ProcCapAI[3], (std::vector<std::string>{"Object Area", "Outer Area", "Inner Area", "Bitmap Area"}));
  // An ASSERT, because the lines below index up to 10 and would read past the end of a shorter
  // group.
  ASSERT_EQ(ProcCapAI[9].size(), 11u);
  EXPECT_EQ(ProcCapAI[9][0], "Name");
  EXPECT_EQ(ProcCapAI[9][8], "Common");
  EXPECT_EQ(ProcCapAI[9][9], "Common");
  EXPECT_EQ(ProcCapAI[9][10], "Changes will be done after next function launch.");
  ASSERT_EQ(ProcCapAI[32].size(), 35u);
  EXPECT_EQ(ProcCapAI[32][12], "Select ONE shape!");
  EXPECT_EQ(ProcCapAI[32][23], "Set master-shape!");
  EXPECT_TRUE(ProcCapAI[0].empty());
  EXPECT_TRUE(ProcCapAI[46].empty());
}

// These are the texts of slots 0, 1 and 29, so a constant that drifts to another slot is noticed
// here.
TEST_F(CaptionTable, TheNamedMessagesAreTheirTexts) {
  LoadCaptions();
  EXPECT_EQ(ErrorStrAI[MessageIndex::kCreateDocument], "Create document!");
  EXPECT_EQ(ErrorStrAI[MessageIndex::kSelectObjects], "Select objects!");
  EXPECT_EQ(ErrorStrAI[MessageIndex::kLostObjects], "Lost object not in curves");
}

TEST_F(CaptionTable, LanguageFileOverridesEntryByEntry) {
  // Keys are slot numbers padded to three digits. Group 32 has 35 slots, 000 to 034, so 035 is one
  // too far. The section name [ButtonCapAItions] has to be spelled exactly like this to be found.
  root.Write("ini/LangR5.ini",
             "[Errors]\n"
             "001=Выделите объекты!\n"
             "[ButtonCapAItions]\n"
             "002=Да\n"
             "[ProgressCaptions9]\n"
             "000=Имя\n"
             "[ProgressCaptions32]\n"
             "012=\n"
             "034=last slot\n"
             "035=beyond the group\n"
             "[ProgressCaptions5]\n"
             "000=a group of length 0 reads nothing\n");
  LoadCaptions();
  EXPECT_EQ(ErrorStrAI[1], "Выделите объекты!");
  EXPECT_EQ(ErrorStrAI[0], "Create document!");
  EXPECT_EQ(ButtonCapAI[2], "Да");
  EXPECT_EQ(ProcCapAI[9][0], "Имя");
  EXPECT_EQ(ProcCapAI[9][1], "Sheet");
  EXPECT_EQ(ProcCapAI[32][12], "");  // present but empty empties the text
  EXPECT_EQ(ProcCapAI[32][34], "last slot");
  // The surplus entry 035 must not make the group grow.
  EXPECT_EQ(ProcCapAI[32].size(), 35u);
  EXPECT_TRUE(ProcCapAI[5].empty());
}

TEST_F(CaptionTable, KeysAreCaseInsensitiveAsInProfileFiles) {
  // It is the section name that differs in case here, [errors] instead of [Errors].
  root.Write("ini/LangR5.ini", "[errors]\n000=Нет документа\n");
  LoadCaptions();
  EXPECT_EQ(ErrorStrAI[0], "Нет документа");
}

TEST_F(CaptionTable, ProcCaptionGivesEmptyTextOutsideTheTable) {
  LoadCaptions();
  EXPECT_EQ(ProcCaption(3, 1), "Outer Area");
  EXPECT_EQ(ProcCaption(9, 10), "Changes will be done after next function launch.");
  EXPECT_EQ(ProcCaption(3, 4), "");   // past the group's last entry
  EXPECT_EQ(ProcCaption(0, 0), "");   // a group the program never shows
  EXPECT_EQ(ProcCaption(47, 0), "");  // past the last group
  // After the release even a pair that was valid a moment ago gives an empty text instead of an
  // access outside the table.
  ReleaseCaptions();
  EXPECT_EQ(ProcCaption(9, 10), "");
}

TEST_F(CaptionTable, FillArrayFromIniDoesNothingBelowSlotZero) {
  root.Write("ini/x.ini", "[S]\n000=zero\n001=one\n");
  std::vector<std::string> slots{"a", "b"};
  // The second argument is the index of the last slot to fill, not a count: -1 fills nothing and 0
  // fills one slot, which is why "b" survives the next call.
  FillArrayFromINI(slots, -1, "c:\\Vexa\\ini\\x.ini", "S");
  EXPECT_EQ(slots, (std::vector<std::string>{"a", "b"}));
  FillArrayFromINI(slots, 0, "c:\\Vexa\\ini\\x.ini", "S");
  EXPECT_EQ(slots, (std::vector<std::string>{"zero", "b"}));
  // With the file missing, the slots keep what they hold.
  FillArrayFromINI(slots, 1, "c:\\Vexa\\ini\\missing.ini", "S");
  EXPECT_EQ(slots, (std::vector<std::string>{"zero", "b"}));
}

// A negative number is padded like a single digit, whatever its length, and the zeros go in front
// of the sign: -5 at width 3 gets two zeros, just as 5 does.
TEST(AddZero, PadsToTheGivenWidthWithoutTruncating) {
  struct Case {
    std::int32_t val, zeros;
    const char* expected;
  } cases[] = {
      {0, 3, "000"}, {5, 3, "005"}, {42, 3, "042"}, {100, 3, "100"}, {1000, 3, "1000"},
      {7, 1, "7"},   {7, 0, "7"},   {-5, 3, "00-5"}, {12, 7, "0000012"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddZero(c.val, c.zeros), c.expected) << c.val << "," << c.zeros;
}

// For a name of one unit c the key is 1 + c + 2c: "A" is 65, so 1 + 65 + 130 = 196, padded to
// seven digits. An empty name gives zero.
TEST(ConvertComponentName, KeysOfKnownNames) {
  struct Case {
    const char* name;
    const char* key;
  } cases[] = {
      {"", "0000000"},
      {"A", "0000196"},
      {"Button1", "0034195"},
      {"T_PanelSetSizeMax", "0058146"},
      {"T_PanelSetSizeMin", "0058134"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertComponentName(c.name), c.key) << c.name;
}

TEST(ConvertComponentName, CountsUtf16CodeUnits) {
  // "Ж" is one UTF-16 unit (0x416): k = 1 + 0x416 + 2 * 0x416.
  EXPECT_EQ(ConvertComponentName("Ж"), AddZero(1 + 3 * 0x416, 7));
  // A character outside the BMP is two units, a surrogate pair: 2 + 0xD83D * 0xDE00 +
  // 2 * (0xD83D + 0xDE00) passes 2^31 and wraps.
  EXPECT_EQ(ConvertComponentName("\xF0\x9F\x98\x80"), "000000-1148693892");
}

TEST(ConvertComponentName, WrapsAsSigned32BitArithmetic) {
  // Both characters used below take three bytes in UTF-8 but a single UTF-16 unit, so the number
  // of repeats is also the length in units.
  const auto repeat = [](const char* utf8, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += utf8;
    return s;
  };
  // U+D7FF twice: 2 + 0xD7FF * 0xD7FF + 4 * 0xD7FF wraps to a negative key, which keeps
  // all six zeros in front of its minus sign.
  EXPECT_EQ(ConvertComponentName(repeat("\xED\x9F\xBF", 2)), "000000-1237209089");
  // Twelve U+FFFF: six products past 32 bits wrap back to a small positive key.
  EXPECT_EQ(ConvertComponentName(repeat("\xEF\xBF\xBF", 12)), "0131076");
}

}  // namespace
}  // namespace vexa::TranslateForm
