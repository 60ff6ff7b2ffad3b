#include "platform/ini/NameFolding.h"

#include <gtest/gtest.h>

#include "platform/ini/IniFile.h"

namespace vexa::ini {
namespace {

TEST(SameName, IgnoresCaseOfTheSupportedAlphabets) {
  const struct {
    const char* a;
    const char* b;
  } same[] = {
      {"", ""},
      {"ecUnits", "ECUNITS"},
      {"T_PanelDistrOffset", "t_paneldistroffset"},
      {"ÀÉÎÕÜÝÞ", "àéîõüýþ"},      // Latin-1
      {"ŸĀĲŁŃŒŠŽ", "ÿāĳłńœšž"},   // Latin Extended-A, Ÿ with ÿ
      {"ΑΒΓΔΆΈΏΣ", "αβγδάέώσ"},    // Greek
      {"ΣΟΦΟΣ", "σοφος"},           // final sigma
      {"БАННЕР", "баннер"},         // Cyrillic
      {"ЁЖИК", "ёжик"},
      {"ЂЃЄЅІЇЈЉЊЋЌЍЎЏ", "ђѓєѕіїјљњћќѝўџ"},
      {"ҐӘӨҮ", "ґәөү"},             // beyond the basic Cyrillic letters
      {"Баннер 3×2", "БАННЕР 3×2"},
      {"Cost\xFF", "COST\xFF"},      // a stray byte stays as it is
  };
  for (const auto& c : same) EXPECT_TRUE(SameName(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(SameName, KeepsDifferentLettersApart) {
  const struct {
    const char* a;
    const char* b;
  } different[] = {
      {"Cost", "Costs"},
      {"Cost", "Co st"},
      {"e", "é"},
      {"ß", "SS"},
      {"I", "ı"},               // dotless i
      {"i", "İ"},               // dotted capital I
      {"×", "÷"},
      {"Е", "Ё"},               // Cyrillic Ie and Io
      {"A", "А"},               // Latin A and Cyrillic A
      {"\xC3\x80", "\xC3\xA1"},  // À and á
      {"\xFF", "\xFE"},
      {"\xD0", "\xF0"},          // stray lead bytes are not letters
  };
  for (const auto& c : different) EXPECT_FALSE(SameName(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(FoldName, KeepsInvalidUtf8Bytes) {
  const std::string cases[] = {
      "\xC0\x80",          // overlong
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xD0",              // cut short
      "\x80",
  };
  for (const std::string& text : cases) EXPECT_EQ(FoldName(text), text);
  EXPECT_EQ(FoldName("A\xD0Б"), "a\xD0б");
  EXPECT_EQ(FoldName("\xF0\x9F\x98\x80X"), "\xF0\x9F\x98\x80x");  // a 4-byte sequence
}

}  // namespace
}  // namespace vexa::ini
